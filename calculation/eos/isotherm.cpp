#include "calculation/eos/isotherm.hpp"

#include <array>
#include <cmath>
#include <limits>

#include "calculation/eos/residual_at_tau.hpp"

namespace gasfill::eos {
namespace {

// Whole exponents up to this are taken from a table of powers of δ.
constexpr int kTablePowers = 16;

// Gives x as an index into the table of δ powers, or -1 to send the caller to std::pow: 3 gives 3,
// but 1.5 and 16 give -1.
int wholeExponent(double x) {
    if (x >= 0 && x < kTablePowers && x == std::floor(x)) return static_cast<int>(x);
    return -1;
}

// The non-analytic terms are singular at δ = 1 and τ = 1; there they are
// evaluated a few ulps away, as the equation's authors did.
double awayFromOne(double x) {
    return x == 1 ? 1 + 10 * std::numeric_limits<double>::epsilon() : x;
}

void addNonAnalytic(const NonAnalyticTerm& k, double delta, double tau, ResidualHelmholtz& r) {
    const double dm1 = delta - 1;
    const double dm1sq = dm1 * dm1;
    // Powers of (δ − 1)² and of Δ from one logarithm and one power each.
    const double logSq = std::log(dm1sq);
    const double sqHalfBeta = std::exp(logSq / (2 * k.beta));  // ((δ − 1)²)^(1/(2β))
    const double sqA = std::exp(k.a * logSq);                  // ((δ − 1)²)^a
    const double theta = (1 - tau) + k.A * sqHalfBeta;
    const double Delta = theta * theta + k.B * sqA;
    const double psi = std::exp(-k.C * dm1sq - k.D * (tau - 1) * (tau - 1));
    const double psiD = -2 * k.C * dm1 * psi;
    const double psiDD = (2 * k.C * dm1sq - 1) * 2 * k.C * psi;

    const double outer = sqHalfBeta / dm1sq;  // ((δ − 1)²)^(1/(2β) − 1)
    const double DeltaD = dm1 * (k.A * theta * (2 / k.beta) * outer + 2 * k.B * k.a * sqA / dm1sq);
    // Product rule on DeltaD: DeltaD / dm1 recovers its bracket, and the rest is dm1 times the
    // bracket's derivative.
    const double DeltaDD =
        DeltaD / dm1 +
        dm1sq * (4 * k.B * k.a * (k.a - 1) * sqA / (dm1sq * dm1sq) +
                 2 * k.A * k.A * (1 / (k.beta * k.beta)) * outer * outer +
                 k.A * theta * (4 / k.beta) * (1 / (2 * k.beta) - 1) * outer / dm1sq);

    const double Deltab = std::pow(Delta, k.b);
    const double DeltabD = k.b * Deltab / Delta * DeltaD;
    const double DeltabDD =
        k.b * (Deltab / Delta * DeltaDD + (k.b - 1) * Deltab / (Delta * Delta) * DeltaD * DeltaD);

    r.alpha += k.n * Deltab * delta * psi;
    r.dDelta += k.n * (Deltab * (psi + delta * psiD) + DeltabD * delta * psi);
    r.dDelta2 += k.n * (Deltab * (2 * psiD + delta * psiDD) + 2 * DeltabD * (psi + delta * psiD) +
                        DeltabDD * delta * psi);
}

}  // namespace

Isotherm::Isotherm(const EquationOfState& eos, double tau) noexcept : eos_(eos), tau_(tau) {
    const TauPowers tauTo(tau);
    for (const PowerTerm& k : eos.power) {
        // With g set to 1, or to 0 for an undamped term, a power term takes the exponential term's
        // shape and at() needs one loop for both.
        const double g = k.l > 0 ? 1.0 : 0.0;
        delta_[deltaCount_++] = {k.n * tauTo(k.t),  k.d, g, k.l, wholeExponent(k.d),
                                 wholeExponent(k.l)};
    }
    for (const ExponentialTerm& k : eos.exponential)
        delta_[deltaCount_++] = {k.n * tauTo(k.t),  k.d, k.g, k.l, wholeExponent(k.d),
                                 wholeExponent(k.l)};
    for (const GaussianTerm& k : eos.gaussian) {
        // Terms with exactly equal η and ε share one bell entry, so at() computes that exponential
        // once however many terms use it.
        std::size_t bell = 0;
        while (bell < distinctBells_ &&
               !(bells_[bell].eta == k.eta && bells_[bell].epsilon == k.epsilon))
            ++bell;
        if (bell == distinctBells_) bells_[distinctBells_++] = {k.eta, k.epsilon};
        bellTerms_[bellCount_++] = {
            k.n * tauTo(k.t) * std::exp(-k.beta * (tau - k.gamma) * (tau - k.gamma)),
            k.d,
            k.eta,
            k.epsilon,
            wholeExponent(k.d),
            bell};
    }
}

ResidualHelmholtz Isotherm::at(double delta) const noexcept {
    std::array<double, kTablePowers> powers{};
    powers[0] = 1;
    for (int i = 1; i < kTablePowers; ++i) powers[i] = powers[i - 1] * delta;
    // exp(−δ^l) of the power terms, by whole l, worked out when first needed.
    std::array<double, kTablePowers> decay{};
    // A separate flag is needed because a stored exponential can itself underflow to zero.
    std::array<bool, kTablePowers> decayKnown{};

    ResidualHelmholtz r;
    const double inverse = 1 / delta;
    for (std::size_t i = 0; i < deltaCount_; ++i) {
        const DeltaTerm& k = delta_[i];
        const double deltaD = k.wholeD >= 0 ? powers[k.wholeD] : std::pow(delta, k.d);
        const double deltaL = k.wholeL >= 0 ? powers[k.wholeL] : std::pow(delta, k.l);
        double damping = 1;
        // The cache is keyed by l alone, so it serves just the terms with g = 1; other damped
        // terms need their own exponential.
        if (k.g == 1 && k.wholeL >= 0) {
            if (!decayKnown[k.wholeL]) {
                decay[k.wholeL] = std::exp(-deltaL);
                decayKnown[k.wholeL] = true;
            }
            damping = decay[k.wholeL];
        } else if (k.g != 0) {
            damping = std::exp(-k.g * deltaL);
        }
        const double f = k.c * deltaD * damping;
        const double gl = k.g * k.l * deltaL;
        // h is δ times the logarithmic derivative of f. With d = 2, g = l = 1 and δ = 0.5, h = 2 −
        // 0.5 = 1.5, so the first derivative is 3f and the second (0.75 − 0.5) · 4f = f.
        const double h = k.d - gl;
        r.alpha += f;
        r.dDelta += f * h * inverse;
        r.dDelta2 += f * (h * (h - 1) - gl * k.l) * inverse * inverse;
    }
    std::array<double, kMaxTermsPerType> bellAt;
    for (std::size_t i = 0; i < distinctBells_; ++i) {
        const double offset = delta - bells_[i].epsilon;
        bellAt[i] = std::exp(-bells_[i].eta * offset * offset);
    }
    for (std::size_t i = 0; i < bellCount_; ++i) {
        const BellTerm& k = bellTerms_[i];
        const double offset = delta - k.epsilon;
        const double deltaD = k.wholeD >= 0 ? powers[k.wholeD] : std::pow(delta, k.d);
        const double f = k.c * deltaD * bellAt[k.bell];
        const double h = k.d * inverse - 2 * k.eta * offset;
        r.alpha += f;
        r.dDelta += f * h;
        // From f″ = f (h² + h′), where h′ = −d/δ² − 2η.
        r.dDelta2 += f * (h * h - k.d * inverse * inverse - 2 * k.eta);
    }
    if (!eos_.nonAnalytic.empty()) {
        // Just these terms see the shifted values; the sums above keep the exact δ.
        const double d = awayFromOne(delta);
        const double t = awayFromOne(tau_);
        for (const NonAnalyticTerm& k : eos_.nonAnalytic) addNonAnalytic(k, d, t, r);
    }
    return r;
}

}  // namespace gasfill::eos
