#include "calculation/eos/mixture_model.hpp"

#include <cmath>
#include <utility>

#include "calculation/eos/mixture_data.hpp"

namespace gasfill::eos {
namespace {

// The pair's parameters oriented as (a, b).
struct OrientedPair {
    double betaT = 1, gammaT = 1, betaV = 1, gammaV = 1, F = 0;
    const DepartureFunction* departure = nullptr;
};

OrientedPair pairOf(std::string_view a, std::string_view b) noexcept {
    for (const BinaryPair& pair : binaryPairs()) {
        const bool forward = pair.cas1 == a && pair.cas2 == b;
        const bool reverse = pair.cas1 == b && pair.cas2 == a;
        if (!forward && !reverse) continue;
        OrientedPair oriented;
        oriented.betaT = forward ? pair.betaT : 1 / pair.betaT;
        oriented.betaV = forward ? pair.betaV : 1 / pair.betaV;
        oriented.gammaT = pair.gammaT;
        oriented.gammaV = pair.gammaV;
        oriented.F = pair.F;
        if (pair.departure >= 0)
            oriented.departure = &departureFunctions()[static_cast<std::size_t>(pair.departure)];
        return oriented;
    }
    return {};
}

}  // namespace

MixtureModel::MixtureModel(std::vector<const EquationOfState*> components)
    : components_(std::move(components)) {
    const std::size_t n = components_.size();
    if (n == 1) gasConstant_ = components_[0]->gasConstant;
    temperature_.beta2.assign(n * n, 1);
    temperature_.weight.assign(n * n, 0);
    volume_.beta2.assign(n * n, 1);
    volume_.weight.assign(n * n, 0);
    for (std::size_t i = 0; i < n; ++i) {
        const EquationOfState& a = *components_[i];
        temperature_.diagonal.push_back(a.reducingT);
        volume_.diagonal.push_back(1 / a.reducingDensity);
        for (std::size_t j = 0; j < n; ++j) {
            if (i == j) continue;
            const EquationOfState& b = *components_[j];
            const OrientedPair pair = pairOf(a.cas, b.cas);
            const double tc = std::sqrt(a.reducingT * b.reducingT);
            const double vc =
                std::pow(std::cbrt(1 / a.reducingDensity) + std::cbrt(1 / b.reducingDensity), 3) /
                8;
            temperature_.beta2[i * n + j] = pair.betaT * pair.betaT;
            temperature_.weight[i * n + j] = pair.betaT * pair.gammaT * tc;
            volume_.beta2[i * n + j] = pair.betaV * pair.betaV;
            volume_.weight[i * n + j] = pair.betaV * pair.gammaV * vc;
            if (i < j && pair.F != 0 && pair.departure != nullptr) {
                std::size_t slot = 0;
                while (slot < functions_.size() && functions_[slot] != pair.departure) ++slot;
                if (slot == functions_.size()) functions_.push_back(pair.departure);
                departures_.push_back({i, j, pair.F, slot});
            }
        }
    }
}

double MixtureModel::molarMass(std::span<const double> x) const noexcept {
    double m = 0;
    for (std::size_t i = 0; i < components_.size(); ++i) m += x[i] * components_[i]->molarMass;
    return m;
}

// Y_r = Σ_i x_i² Y_c,i + Σ_{i≠j} x_i x_j w_ij (x_i + x_j)/(β_ij² x_i + x_j):
// each unordered pair twice, its two orders being equal.
double MixtureModel::reduce(const Reducer& r, std::size_t n, std::span<const double> x,
                            std::span<double> derivative) noexcept {
    double y = 0;
    const bool wanted = !derivative.empty();
    for (std::size_t i = 0; i < n; ++i) {
        y += x[i] * x[i] * r.diagonal[i];
        if (wanted) derivative[i] = 2 * x[i] * r.diagonal[i];
        for (std::size_t k = 0; k < n; ++k) {
            if (k == i) continue;
            const double b2 = r.beta2[i * n + k];
            const double w = r.weight[i * n + k];
            const double d = b2 * x[i] + x[k];
            if (d == 0) continue;  // both fractions zero: the term is zero
            const double s = x[i] + x[k];
            y += w * x[i] * x[k] * s / d;
            if (wanted)
                derivative[i] +=
                    2 * w * (x[k] * s / d + x[i] * x[k] / d - x[i] * x[k] * s * b2 / (d * d));
        }
    }
    return y;
}

ReducingState MixtureModel::reducing(std::span<const double> x, std::span<double> dTdx,
                                     std::span<double> dvdx) const noexcept {
    const std::size_t n = components_.size();
    return {reduce(temperature_, n, x, dTdx), reduce(volume_, n, x, dvdx)};
}

MixturePhase::MixturePhase(const MixtureModel& model, double kelvin)
    : model_(model), kelvin_(kelvin) {
    const std::size_t n = model.size();
    x_.assign(n, 0);
    dTdx_.assign(n, 0);
    dvdx_.assign(n, 0);
    pure_.reserve(n);
    for (const EquationOfState* eos : model.components_) pure_.emplace_back(*eos);
    functions_.reserve(model.functions_.size());
    for (const DepartureFunction* f : model.functions_) functions_.emplace_back(*f);
    pureAt_.resize(n);
    departureAt_.resize(functions_.size());
}

void MixturePhase::setComposition(std::span<const double> x) {
    for (std::size_t i = 0; i < x_.size(); ++i) x_[i] = x[i];
    reducing_ = model_.reducing(x_, dTdx_, dvdx_);
    const TauPowers tau(reducing_.T / kelvin_);
    for (ResidualAtTau& r : pure_) r.setTau(tau);
    for (ResidualAtTau& r : functions_) r.setTau(tau);
    lastDensity_ = -1;
}

ResidualDerivatives MixturePhase::residual(double molarDensity) const noexcept {
    if (molarDensity == lastDensity_) return lastResidual_;
    const DeltaPowers delta(molarDensity * reducing_.v);
    ResidualDerivatives sum;
    const auto add = [&sum](double weight, const ResidualDerivatives& r) {
        sum.alpha += weight * r.alpha;
        sum.dDelta += weight * r.dDelta;
        sum.dDelta2 += weight * r.dDelta2;
        sum.dTau += weight * r.dTau;
    };
    for (std::size_t i = 0; i < pure_.size(); ++i) {
        pureAt_[i] = pure_[i].at(delta);
        add(x_[i], pureAt_[i]);
    }
    for (std::size_t slot = 0; slot < functions_.size(); ++slot)
        departureAt_[slot] = functions_[slot].at(delta);
    for (const MixtureModel::Departure& d : model_.departures_)
        add(x_[d.i] * x_[d.j] * d.F, departureAt_[d.slot]);
    lastDensity_ = molarDensity;
    lastResidual_ = sum;
    return sum;
}

PhasePressure MixturePhase::pressure(double molarDensity) const noexcept {
    const double delta = molarDensity * reducing_.v;
    const ResidualDerivatives r = residual(molarDensity);
    const double rt = model_.gasConstant() * kelvin_;
    return {molarDensity * rt * (1 + delta * r.dDelta),
            rt * (1 + 2 * delta * r.dDelta + delta * delta * r.dDelta2)};
}

// ln φ_i = α^r + n (∂α^r/∂n_i) − ln Z with
// n ∂α^r/∂n_i = δ α^r_δ (1 + n(∂v_r/∂n_i)/v_r) + τ α^r_τ n(∂T_r/∂n_i)/T_r
//               + α^r_{x_i} − Σ_k x_k α^r_{x_k},
// n ∂Y/∂n_i = ∂Y/∂x_i − Σ_k x_k ∂Y/∂x_k, α^r_{x_i} = α^r_i + Σ_{k≠i} x_k F_ik α^r_ik.
double MixturePhase::lnFugacityCoefficients(double molarDensity, std::span<double> lnPhi,
                                            double pascal) const noexcept {
    const std::size_t n = x_.size();
    const double delta = molarDensity * reducing_.v;
    const double tau = reducing_.T / kelvin_;
    const ResidualDerivatives r = residual(molarDensity);
    const double z = 1 + delta * r.dDelta;

    // α^r_{x_i} into lnPhi first.
    for (std::size_t i = 0; i < n; ++i) lnPhi[i] = pureAt_[i].alpha;
    for (const MixtureModel::Departure& d : model_.departures_) {
        lnPhi[d.i] += x_[d.j] * d.F * departureAt_[d.slot].alpha;
        lnPhi[d.j] += x_[d.i] * d.F * departureAt_[d.slot].alpha;
    }
    double meanAlphaX = 0, meanT = 0, meanV = 0;
    for (std::size_t i = 0; i < n; ++i) {
        meanAlphaX += x_[i] * lnPhi[i];
        meanT += x_[i] * dTdx_[i];
        meanV += x_[i] * dvdx_[i];
    }
    const double lnZ = pascal > 0
                           ? std::log(pascal / (molarDensity * model_.gasConstant() * kelvin_))
                           : std::log(z);
    for (std::size_t i = 0; i < n; ++i) {
        const double nDv = dvdx_[i] - meanV;
        const double nDT = dTdx_[i] - meanT;
        const double nDalpha = delta * r.dDelta * (1 + nDv / reducing_.v) +
                               tau * r.dTau * nDT / reducing_.T + lnPhi[i] - meanAlphaX;
        lnPhi[i] = r.alpha + nDalpha - lnZ;
    }
    return z;
}

}  // namespace gasfill::eos
