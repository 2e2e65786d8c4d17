#include "eos/residual_at_tau.hpp"

#include <array>
#include <cmath>

namespace gasfill::eos {
namespace {

// Whole exponents below this are taken from a table of powers of δ.
constexpr int kTablePowers = 16;

int wholeExponent(double x) {
    if (x >= 0 && x < kTablePowers && x == std::floor(x)) return static_cast<int>(x);
    return -1;
}

}  // namespace

ResidualAtTau::ResidualAtTau(const EquationOfState& eos) {
    delta_.reserve(eos.power.size() + eos.exponential.size());
    for (const PowerTerm& k : eos.power) {
        const double g = k.l > 0 ? 1.0 : 0.0;
        delta_.push_back({k.n, k.t, k.d, g, k.l, wholeExponent(k.d), wholeExponent(k.l), 0, 0});
    }
    for (const ExponentialTerm& k : eos.exponential)
        delta_.push_back({k.n, k.t, k.d, k.g, k.l, wholeExponent(k.d), wholeExponent(k.l), 0, 0});
    bells_.reserve(eos.gaussian.size());
    for (const GaussianTerm& k : eos.gaussian)
        bells_.push_back(
            {k.n, k.t, k.beta, k.gamma, k.d, k.eta, k.epsilon, 0, 0, wholeExponent(k.d), 0, 0});
}

ResidualAtTau::ResidualAtTau(const DepartureFunction& departure) {
    delta_.reserve(departure.power.size());
    for (const DeparturePowerTerm& k : departure.power)
        delta_.push_back({k.n, k.t, k.d, 0, 0, wholeExponent(k.d), 0, 0, 0});
    bells_.reserve(departure.exponential.size());
    for (const DepartureExponentialTerm& k : departure.exponential)
        bells_.push_back(
            {k.n, k.t, 0, 0, k.d, k.eta, k.epsilon, k.beta, k.gamma, wholeExponent(k.d), 0, 0});
}

void ResidualAtTau::setTau(double tau) noexcept {
    const double inverse = 1 / tau;
    // τ^t as exp(t ln τ): one logarithm for all terms.
    const double logTau = std::log(tau);
    const auto power = [logTau](double t) { return t == 0 ? 1.0 : std::exp(t * logTau); };
    for (DeltaTerm& k : delta_) {
        k.c = k.n * power(k.t);
        k.cTau = k.c * k.t * inverse;
    }
    for (BellTerm& k : bells_) {
        const double offset = tau - k.gammaTau;
        k.c = k.n * power(k.t) * std::exp(-k.beta * offset * offset);
        k.cTau = k.c * (k.t * inverse - 2 * k.beta * offset);
    }
}

ResidualDerivatives ResidualAtTau::at(double delta) const noexcept {
    std::array<double, kTablePowers> powers{};
    powers[0] = 1;
    for (int i = 1; i < kTablePowers; ++i) powers[i] = powers[i - 1] * delta;
    // exp(−δ^l) of the power terms, by whole l, worked out when first needed.
    std::array<double, kTablePowers> decay{};
    std::array<bool, kTablePowers> decayKnown{};

    ResidualDerivatives r;
    const double inverse = 1 / delta;
    for (const DeltaTerm& k : delta_) {
        const double deltaD = k.wholeD >= 0 ? powers[k.wholeD] : std::pow(delta, k.d);
        double damping = 1;
        double deltaL = 0;
        if (k.g != 0) {
            deltaL = k.wholeL >= 0 ? powers[k.wholeL] : std::pow(delta, k.l);
            if (k.g == 1 && k.wholeL >= 0) {
                if (!decayKnown[k.wholeL]) {
                    decay[k.wholeL] = std::exp(-deltaL);
                    decayKnown[k.wholeL] = true;
                }
                damping = decay[k.wholeL];
            } else {
                damping = std::exp(-k.g * deltaL);
            }
        }
        const double shape = deltaD * damping;
        const double f = k.c * shape;
        const double gl = k.g * k.l * deltaL;
        const double h = k.d - gl;
        r.alpha += f;
        r.dDelta += f * h * inverse;
        r.dDelta2 += f * (h * (h - 1) - gl * k.l) * inverse * inverse;
        r.dTau += k.cTau * shape;
    }
    for (const BellTerm& k : bells_) {
        const double offset = delta - k.epsilon;
        const double deltaD = k.wholeD >= 0 ? powers[k.wholeD] : std::pow(delta, k.d);
        const double shape =
            deltaD * std::exp(-k.eta * offset * offset - k.b * (delta - k.gammaDelta));
        const double f = k.c * shape;
        const double h = k.d * inverse - 2 * k.eta * offset - k.b;
        r.alpha += f;
        r.dDelta += f * h;
        r.dDelta2 += f * (h * h - k.d * inverse * inverse - 2 * k.eta);
        r.dTau += k.cTau * shape;
    }
    return r;
}

}  // namespace gasfill::eos
