#include "calculation/eos/equation_of_state.hpp"

#include <algorithm>
#include <cmath>

#include "calculation/eos/isotherm.hpp"

namespace gasfill::eos {

const EquationOfState* equationForCas(std::string_view cas) noexcept {
    const auto all = equationsOfState();
    const auto found = std::find_if(all.begin(), all.end(),
                                    [cas](const EquationOfState& eos) { return eos.cas == cas; });
    return found == all.end() ? nullptr : &*found;
}

ResidualHelmholtz residualHelmholtz(const EquationOfState& eos, double delta, double tau) noexcept {
    // The τ factors are rebuilt on each call, so many densities at one temperature are cheaper
    // through one Isotherm kept by the caller.
    return Isotherm(eos, tau).at(delta);
}

double pressureAt(const EquationOfState& eos, double molarDensity, double kelvin) noexcept {
    // Isotherm::at divides by δ, so zero density is answered here, before it could turn into NaN.
    if (molarDensity == 0) return 0;
    const double delta = molarDensity / eos.reducingDensity;
    const ResidualHelmholtz r = residualHelmholtz(eos, delta, eos.reducingT / kelvin);
    return molarDensity * eos.gasConstant * kelvin * (1 + delta * r.dDelta);
}

double saturationFitAt(const SaturationFit& fit, double kelvin) noexcept {
    // Just above the fit's end θ turns negative, and θ^t has no real value.
    const double theta = std::max(0.0, 1 - kelvin / fit.reducingT);
    double sum = 0;
    for (std::size_t i = 0; i < fit.n.size(); ++i) sum += fit.n[i] * std::pow(theta, fit.t[i]);
    // At θ = 0 positive exponents leave sum at 0, so either form returns reducingValue.
    if (fit.form == SaturationFit::Form::polynomial) return fit.reducingValue * (1 + sum);
    const double scale = fit.tauScaled ? fit.reducingT / kelvin : 1.0;
    return fit.reducingValue * std::exp(scale * sum);
}

}  // namespace gasfill::eos
