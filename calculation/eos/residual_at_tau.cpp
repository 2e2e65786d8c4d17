#include "calculation/eos/residual_at_tau.hpp"

#include <array>
#include <cmath>

namespace gasfill::eos {
namespace {

// Whole exponents below this are taken from the table of powers of δ.
int wholeExponent(double x) {
    if (x >= 0 && x < DeltaPowers::kTablePowers && x == std::floor(x)) return static_cast<int>(x);
    return -1;
}

}  // namespace

void ResidualAtTau::classify() noexcept {
    for (DeltaTerm& k : delta_) {
        const bool undamped = k.g == 0;
        const bool tabled = k.g == 1 && k.wholeL >= 0 && k.wholeL < DeltaPowers::kDecays;
        k.damp = k.wholeD >= 0 && (undamped || tabled) ? (undamped ? 0 : k.wholeL) : -1;
        k.gl = k.g * k.l;
    }
}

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
    classify();
}

ResidualAtTau::ResidualAtTau(const DepartureFunction& departure) {
    delta_.reserve(departure.power.size());
    for (const DeparturePowerTerm& k : departure.power)
        delta_.push_back({k.n, k.t, k.d, 0, 0, wholeExponent(k.d), 0, 0, 0});
    bells_.reserve(departure.exponential.size());
    for (const DepartureExponentialTerm& k : departure.exponential)
        bells_.push_back(
            {k.n, k.t, 0, 0, k.d, k.eta, k.epsilon, k.beta, k.gamma, wholeExponent(k.d), 0, 0});
    classify();
}

TauPowers::TauPowers(double tau) noexcept : tau_(tau), logTau_(std::log(tau)) {
    whole_[0] = 1;
    for (int i = 1; i < kWholePowers; ++i) whole_[i] = whole_[i - 1] * tau;
    const double half = std::sqrt(tau);
    const double quarter = std::sqrt(half);
    const double eighth = std::sqrt(quarter);
    for (int k = 0; k < 8; ++k)
        eighths_[k] = (k & 4 ? half : 1.0) * (k & 2 ? quarter : 1.0) * (k & 1 ? eighth : 1.0);
}

double TauPowers::operator()(double t) const noexcept {
    const double eighths = 8 * t;
    if (t >= 0 && t < kWholePowers && eighths == std::floor(eighths)) {
        const int k = static_cast<int>(eighths);
        return whole_[k / 8] * eighths_[k % 8];
    }
    return std::exp(t * logTau_);
}

DeltaPowers::DeltaPowers(double d) noexcept : delta(d), inverse(1 / d) {
    powers[0] = 1;
    for (int i = 1; i < kTablePowers; ++i) powers[i] = powers[i - 1] * d;
    decay[0] = 1;  // no damping
    for (int l = 1; l < kDecays; ++l) decay[l] = std::exp(-powers[l]);
}

void ResidualAtTau::setTau(const TauPowers& powers) noexcept {
    const double tau = powers.tau();
    const double inverse = 1 / tau;
    for (DeltaTerm& k : delta_) {
        k.c = k.n * powers(k.t);
        k.cTau = k.c * k.t * inverse;
    }
    for (BellTerm& k : bells_) {
        const double offset = tau - k.gammaTau;
        k.c = k.n * powers(k.t) * std::exp(-k.beta * offset * offset);
        k.cTau = k.c * (k.t * inverse - 2 * k.beta * offset);
    }
}

ResidualDerivatives ResidualAtTau::at(const DeltaPowers& p) const noexcept {
    const double delta = p.delta;
    const double inverse = p.inverse;
    ResidualDerivatives r;
    // Σ f h and Σ f (h (h − 1) − g l² δ^l) of the δ^d terms, divided by δ and δ² at the end.
    double sumD = 0, sumD2 = 0;
    for (const DeltaTerm& k : delta_) {
        if (k.damp >= 0) {
            const double shape = p.powers[k.wholeD] * p.decay[k.damp];
            const double f = k.c * shape;
            const double gl = k.gl * p.powers[k.damp];
            const double h = k.d - gl;
            r.alpha += f;
            sumD += f * h;
            sumD2 += f * (h * (h - 1) - gl * k.l);
            r.dTau += k.cTau * shape;
            continue;
        }
        const double deltaD = k.wholeD >= 0 ? p.powers[k.wholeD] : std::pow(delta, k.d);
        double damping = 1;
        double deltaL = 0;
        if (k.g != 0) {
            deltaL = k.wholeL >= 0 ? p.powers[k.wholeL] : std::pow(delta, k.l);
            damping = k.g == 1 && k.wholeL >= 0 && k.wholeL < DeltaPowers::kDecays
                          ? p.decay[k.wholeL]
                          : std::exp(-k.g * deltaL);
        }
        const double shape = deltaD * damping;
        const double f = k.c * shape;
        const double gl = k.g * k.l * deltaL;
        const double h = k.d - gl;
        r.alpha += f;
        sumD += f * h;
        sumD2 += f * (h * (h - 1) - gl * k.l);
        r.dTau += k.cTau * shape;
    }
    r.dDelta = sumD * inverse;
    r.dDelta2 = sumD2 * inverse * inverse;
    for (const BellTerm& k : bells_) {
        const double offset = delta - k.epsilon;
        const double deltaD = k.wholeD >= 0 ? p.powers[k.wholeD] : std::pow(delta, k.d);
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
