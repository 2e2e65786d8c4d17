#include "eos/density_solver.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "eos/isotherm.hpp"

namespace gasfill::eos {
namespace {

// The saturation fits are good to well under this; within it of the fitted
// saturation pressure both phases are solved for and compared.
constexpr double kSaturationMargin = 0.05;
// No fluid state of these equations is denser than this many reducing densities.
constexpr double kMaxDelta = 8;
constexpr int kMaxBracketSteps = 200;
constexpr double kIdealBelowDelta = 1e-13;
// A root reproduces the pressure at least this closely (relative).
constexpr double kReproduced = 1e-11;
constexpr int kMaxNewtonSteps = 200;

// p and ∂p/∂ρ at one density of the isotherm, and the part of the Gibbs
// energy that differs between two densities of it: g/RT − (terms of T alone).
struct StatePoint {
    double rho = 0;
    double p = 0;
    double dpdrho = 0;
    double gibbs = 0;
};

class PressureIsotherm {
  public:
    PressureIsotherm(const EquationOfState& eos, double kelvin) noexcept
        : eos_(eos), rt_(eos.gasConstant * kelvin), isotherm_(eos, eos.reducingT / kelvin) {}

    StatePoint at(double rho) const noexcept {
        const double delta = rho / eos_.reducingDensity;
        const ResidualHelmholtz r = isotherm_.at(delta);
        StatePoint s;
        s.rho = rho;
        s.p = rho * rt_ * (1 + delta * r.dDelta);
        s.dpdrho = rt_ * (1 + 2 * delta * r.dDelta + delta * delta * r.dDelta2);
        s.gibbs = std::log(delta) + r.alpha + delta * r.dDelta;
        return s;
    }

    double maxDensity() const noexcept { return kMaxDelta * eos_.reducingDensity; }

  private:
    const EquationOfState& eos_;
    double rt_;
    Isotherm isotherm_;
};

bool usable(const StatePoint& s) {
    return std::isfinite(s.p) && std::isfinite(s.dpdrho) && std::isfinite(s.gibbs);
}

// Newton's method on p(ρ) = target inside [lo, hi], p(lo) < target < p(hi)
// (hi may be the largest density without having been evaluated): a step
// that leaves the bracket or does not halve the error is replaced by
// bisection, so the bracket shrinks every step. Only a density that
// reproduces the target is returned.
std::optional<StatePoint> solveInBracket(const PressureIsotherm& iso, double target, double lo,
                                         double hi, const StatePoint& start) {
    const auto reproduces = [target](const StatePoint& s) -> std::optional<StatePoint> {
        if (std::fabs(s.p - target) <= kReproduced * target) return s;
        return std::nullopt;
    };
    StatePoint s = start;
    double stepBefore = hi - lo;
    double step = stepBefore;
    for (int i = 0; i < kMaxNewtonSteps; ++i) {
        const double error = s.p - target;
        if (std::fabs(error) <= 1e-13 * target) return s;
        if (error < 0) {
            lo = s.rho;
        } else {
            hi = s.rho;
        }
        double next = s.rho - error / s.dpdrho;
        const bool newtonOutside = !(s.dpdrho > 0) || !(next > lo && next < hi);
        if (newtonOutside || std::fabs(2 * error) > std::fabs(stepBefore * s.dpdrho)) {
            next = 0.5 * (lo + hi);
        }
        stepBefore = step;
        step = next - s.rho;
        if (!(next > lo && next < hi)) return reproduces(s);  // down to adjacent doubles
        s = iso.at(next);
        if (!usable(s)) return std::nullopt;
        if (std::fabs(step) <= 4 * std::numeric_limits<double>::epsilon() * next)
            return reproduces(s);
    }
    return std::nullopt;
}

// The vapour root: p rises from 0 at ρ = 0 up to the vapour spinodal, and
// the fitted saturated-vapour density lies below it. The root must be below
// the critical density and mechanically stable.
std::optional<StatePoint> vapourRoot(const PressureIsotherm& iso, const EquationOfState& eos,
                                     double kelvin, double target) {
    double hi = saturationFitAt(eos.saturatedVapour, kelvin);
    if (!(hi > 0) || hi > eos.criticalDensity) hi = eos.criticalDensity;
    double lo = 0;
    StatePoint s = iso.at(hi);
    for (int i = 0; usable(s) && s.p <= target; ++i) {
        if (hi >= eos.criticalDensity || i == kMaxBracketSteps) return std::nullopt;
        lo = hi;
        hi = std::min(hi * 1.05, eos.criticalDensity);
        s = iso.at(hi);
    }
    if (!usable(s)) return std::nullopt;
    // Ideal gas from below is a good start; it is below the root while Z < 1.
    const double ideal = target / (eos.gasConstant * kelvin);
    StatePoint start = s;
    if (ideal > lo && ideal < hi) {
        start = iso.at(ideal);
        if (!usable(start)) start = s;
    }
    const auto root = solveInBracket(iso, target, lo, hi, start);
    if (!root || !(root->dpdrho > 0) || !(root->rho < eos.criticalDensity)) return std::nullopt;
    return root;
}

// The liquid root: the rising branch of p(ρ) above the liquid spinodal,
// searched for from the fitted saturated-liquid density. The root must be
// above the critical density and mechanically stable.
std::optional<StatePoint> liquidRoot(const PressureIsotherm& iso, const EquationOfState& eos,
                                     double kelvin, double target) {
    double start = saturationFitAt(eos.saturatedLiquid, kelvin);
    if (!(start > eos.criticalDensity)) start = eos.criticalDensity;
    StatePoint hi = iso.at(start);
    if (!usable(hi)) return std::nullopt;
    // Usually there: on the rising branch below the target, where Newton's
    // method runs up to the root.
    if (hi.p < target && hi.dpdrho > 0) {
        const auto root = solveInBracket(iso, target, hi.rho, iso.maxDensity(), hi);
        if (root && root->dpdrho > 0) return root;
    }
    // Otherwise up until on the rising branch and above the target, keeping
    // the last point below the target.
    std::optional<StatePoint> below;
    for (int i = 0;; ++i) {
        if (!usable(hi) || i == kMaxBracketSteps) return std::nullopt;
        if (hi.p < target) {
            below = hi;
        } else if (hi.dpdrho > 0) {
            break;
        }
        if (hi.rho >= iso.maxDensity()) return std::nullopt;
        hi = iso.at(std::min(hi.rho * 1.05, iso.maxDensity()));
    }
    // Started above the target: down along the branch until below it. A step
    // that leaves the branch while still above the target is taken again
    // shorter; a branch whose lowest pressure is above the target has no root.
    double fraction = 0.01;
    for (int i = 0; !below; ++i) {
        if (i == kMaxBracketSteps || hi.rho <= eos.criticalDensity) return std::nullopt;
        const StatePoint next = iso.at(std::max(hi.rho * (1 - fraction), eos.criticalDensity));
        if (!usable(next)) return std::nullopt;
        if (next.p < target) {
            below = next;
        } else if (next.dpdrho > 0) {
            hi = next;
            fraction = std::min(2 * fraction, 0.2);
        } else {
            fraction /= 4;
        }
    }
    const auto root = solveInBracket(iso, target, below->rho, hi.rho, hi);
    if (!root || !(root->dpdrho > 0) || !(root->rho > eos.criticalDensity)) return std::nullopt;
    return root;
}

// Above the critical temperature p(ρ) rises from 0 throughout: Newton's
// method from the ideal-gas density, inside [0, the largest density].
std::optional<StatePoint> singleRoot(const PressureIsotherm& iso, const EquationOfState& eos,
                                     double kelvin, double target) {
    const double ideal = target / (eos.gasConstant * kelvin);
    const StatePoint start = iso.at(std::min(ideal, 0.5 * iso.maxDensity()));
    if (!usable(start)) return std::nullopt;
    return solveInBracket(iso, target, 0, iso.maxDensity(), start);
}

}  // namespace

DensityResult densityAt(const EquationOfState& eos, double kelvin, double pascal) noexcept {
    using enum DensityStatus;
    if (!std::isfinite(kelvin)) return {temperatureNotFinite};
    if (!std::isfinite(pascal) || !(pascal > 0)) return {pressureNotPositive};
    if (pascal < kLowestPressure) return {belowPressureRange};
    if (kelvin < eos.tripleT) return {belowTemperatureRange};
    if (kelvin > eos.maxT) return {aboveTemperatureRange};
    if (pascal > eos.maxP) return {abovePressureRange};

    // Far below any filling pressure the gas is ideal to well within rounding
    // (the first correction is of the order of δ), and the terms' powers of δ
    // would underflow.
    const double ideal = pascal / (eos.gasConstant * kelvin);
    if (ideal < kIdealBelowDelta * eos.reducingDensity)
        return {ok, ideal, ideal * eos.molarMass / 1000};

    const PressureIsotherm iso(eos, kelvin);
    std::optional<StatePoint> root;
    if (kelvin >= eos.criticalT) {
        root = singleRoot(iso, eos, kelvin, pascal);
    } else {
        const double saturation = saturationFitAt(eos.saturationPressure, kelvin);
        std::optional<StatePoint> liquid, vapour;
        if (!(pascal < saturation * (1 - kSaturationMargin)))
            liquid = liquidRoot(iso, eos, kelvin, pascal);
        if (!(pascal > saturation * (1 + kSaturationMargin)))
            vapour = vapourRoot(iso, eos, kelvin, pascal);
        if (liquid && vapour) {
            root = liquid->gibbs <= vapour->gibbs ? liquid : vapour;
        } else {
            root = liquid ? liquid : vapour;
        }
    }
    if (!root || !(root->rho > 0) || !std::isfinite(root->rho)) return {noConvergence};
    return {ok, root->rho, root->rho * eos.molarMass / 1000};
}

std::string_view densityStatusName(DensityStatus status) noexcept {
    switch (status) {
        case DensityStatus::ok:
            return "ok";
        case DensityStatus::temperatureNotFinite:
            return "temperatureNotFinite";
        case DensityStatus::pressureNotPositive:
            return "pressureNotPositive";
        case DensityStatus::belowPressureRange:
            return "belowPressureRange";
        case DensityStatus::belowTemperatureRange:
            return "belowTemperatureRange";
        case DensityStatus::aboveTemperatureRange:
            return "aboveTemperatureRange";
        case DensityStatus::abovePressureRange:
            return "abovePressureRange";
        case DensityStatus::noConvergence:
            return "noConvergence";
    }
    return "unknown";
}

}  // namespace gasfill::eos
