#include "calculation/eos/mixture_density.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace gasfill::eos {
namespace {

// No liquid of these fluids is denser than this many reducing densities.
constexpr double kMaxDelta = 8;
constexpr int kMaxSteps = 200;
// A root reproduces the pressure at least this closely (relative).
constexpr double kReproduced = 1e-11;

struct Point {
    double rho = 0, p = 0, dpdrho = 0;
};

Point pointAt(const MixturePhase& phase, double rho) noexcept {
    const PhasePressure s = phase.pressure(rho);
    return {rho, s.p, s.dpdrho};
}

bool usable(const Point& s) noexcept {
    return std::isfinite(s.p) && std::isfinite(s.dpdrho);
}

// A root: the pressure reproduced, or (in a stiff liquid at a low pressure,
// where one ulp of ρ moves p by more than that) the Newton step below the
// resolution of ρ.
bool settled(const Point& s, double target, double tolerance) noexcept {
    const double error = s.p - target;
    if (std::fabs(error) <= tolerance * target) return true;
    return s.dpdrho > 0 &&
           std::fabs(error) <= 4 * std::numeric_limits<double>::epsilon() * s.rho * s.dpdrho;
}

// Newton's method on p(ρ) = target inside [lo, hi], p(lo) < target < p(hi):
// a step that leaves the bracket or does not halve the error is replaced by
// bisection. Only a density that reproduces the target is returned.
std::optional<Point> solveInBracket(const MixturePhase& phase, double target, double lo, double hi,
                                    Point s, double tolerance) noexcept {
    double stepBefore = hi - lo;
    double step = stepBefore;
    for (int i = 0; i < kMaxSteps; ++i) {
        const double error = s.p - target;
        if (settled(s, target, tolerance)) return s;
        if (error < 0) {
            lo = s.rho;
        } else {
            hi = s.rho;
        }
        double next = s.rho - error / s.dpdrho;
        const bool outside = !(s.dpdrho > 0) || !(next > lo && next < hi);
        if (outside || std::fabs(2 * error) > std::fabs(stepBefore * s.dpdrho))
            next = 0.5 * (lo + hi);
        stepBefore = step;
        step = next - s.rho;
        if (!(next > lo && next < hi)) break;  // down to adjacent doubles
        s = pointAt(phase, next);
        if (!usable(s)) return std::nullopt;
        if (std::fabs(step) <= 4 * std::numeric_limits<double>::epsilon() * next) break;
    }
    if (std::fabs(s.p - target) <= kReproduced * target || settled(s, target, tolerance)) return s;
    return std::nullopt;
}

// Plain Newton steps from a good guess, each staying on the rising branch,
// within kNearStep of the point before and at least halving the error; nullopt
// as soon as one does not, for the bracketed search to take over.
constexpr double kNearStep = 0.2;
constexpr int kNearSteps = 12;

std::optional<Point> newtonNear(const MixturePhase& phase, double target, Point s,
                                double tolerance) noexcept {
    for (int i = 0; i < kNearSteps; ++i) {
        const double error = s.p - target;
        if (settled(s, target, tolerance)) return s;
        const double next = s.rho - error / s.dpdrho;
        if (!(std::fabs(next - s.rho) <= kNearStep * s.rho)) return std::nullopt;
        const Point n = pointAt(phase, next);
        if (!usable(n) || !(n.dpdrho > 0) || !(std::fabs(n.p - target) <= 0.5 * std::fabs(error)))
            return std::nullopt;
        s = n;
    }
    return std::nullopt;
}

}  // namespace

std::optional<double> liquidDensityOf(const MixturePhase& phase, double pascal, double guess,
                                      double tolerance) noexcept {
    const double maxRho = kMaxDelta / phase.reducing().v;
    if (!(guess > 0) || !(guess < maxRho)) guess = 0.5 * maxRho;
    Point hi = pointAt(phase, guess);
    if (!usable(hi)) return std::nullopt;
    if (hi.dpdrho > 0 && guess > 1 / phase.reducing().v) {
        const auto root = newtonNear(phase, pascal, hi, tolerance);
        if (root) return root->rho;
    }
    if (hi.p < pascal && hi.dpdrho > 0) {
        const auto root = solveInBracket(phase, pascal, hi.rho, maxRho, hi, tolerance);
        if (root && root->dpdrho > 0) return root->rho;
    }
    // Up until on the rising branch above the target, keeping the last point below it.
    std::optional<Point> below;
    for (int i = 0;; ++i) {
        if (!usable(hi) || i == kMaxSteps) return std::nullopt;
        if (hi.p < pascal) {
            below = hi;
        } else if (hi.dpdrho > 0) {
            break;
        }
        if (hi.rho >= maxRho) return std::nullopt;
        hi = pointAt(phase, std::min(hi.rho * 1.05, maxRho));
    }
    // Down along the branch until below the target; a step that leaves the
    // branch while still above the target is taken again shorter.
    double fraction = 0.01;
    for (int i = 0; !below; ++i) {
        if (i == kMaxSteps) return std::nullopt;
        const Point next = pointAt(phase, hi.rho * (1 - fraction));
        if (!usable(next)) return std::nullopt;
        if (next.p < pascal) {
            below = next;
        } else if (next.dpdrho > 0) {
            hi = next;
            fraction = std::min(2 * fraction, 0.2);
        } else {
            fraction /= 4;
        }
    }
    const auto root = solveInBracket(phase, pascal, below->rho, hi.rho, hi, tolerance);
    if (!root || !(root->dpdrho > 0)) return std::nullopt;
    return root->rho;
}

std::optional<double> vapourDensityOf(const MixturePhase& phase, double pascal, double guess,
                                      double tolerance) noexcept {
    const double maxRho = kMaxDelta / phase.reducing().v;
    const double ideal = pascal / (phase.gasConstant() * phase.kelvin());
    double rho = std::min(ideal, 0.5 * maxRho);
    if (guess > ideal && guess < 1 / phase.reducing().v) {
        const Point near = pointAt(phase, guess);
        if (usable(near) && near.dpdrho > 0) {
            const auto root = newtonNear(phase, pascal, near, tolerance);
            if (root && root->rho < 1 / phase.reducing().v) return root->rho;
        }
        // Rising from ρ = 0 up to the guess: one root below it.
        if (usable(near) && near.dpdrho > 0 && near.p >= pascal) {
            const auto root = solveInBracket(phase, pascal, 0, guess, near, tolerance);
            if (root && root->dpdrho > 0) return root->rho;
        } else if (usable(near) && near.dpdrho > 0) {
            rho = guess;  // on the vapour branch below the root: up from there
        }
    }
    double lo = 0;
    Point s;
    for (int i = 0;; ++i) {
        if (i == kMaxSteps) return std::nullopt;
        s = pointAt(phase, rho);
        if (!usable(s)) return std::nullopt;
        if (s.p >= pascal) break;
        // Below the target past the vapour branch's highest pressure: no vapour root.
        if (!(s.dpdrho > 0)) return std::nullopt;
        lo = rho;
        const double newton = rho - (s.p - pascal) / s.dpdrho;
        rho = std::clamp(newton, rho * 1.0001, rho * 1.25);
        if (rho >= maxRho) return std::nullopt;
    }
    const auto root = solveInBracket(phase, pascal, lo, s.rho, s, tolerance);
    if (!root || !(root->dpdrho > 0)) return std::nullopt;
    return root->rho;
}

}  // namespace gasfill::eos
