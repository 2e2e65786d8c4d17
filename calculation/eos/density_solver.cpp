#include "calculation/eos/density_solver.hpp"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "calculation/eos/isotherm.hpp"

namespace gasfill::eos {
namespace {

// The isotherm is sampled every kSampleStep reducing densities up to
// kMaxDelta; no fluid state of these equations is denser.
constexpr double kSampleStep = 0.1;
constexpr double kMaxDelta = 8;
constexpr int kSamples = 80;
static_assert(kSamples * kSampleStep == kMaxDelta);
// Each sample, each turning point and each refined extremum of the slope
// between samples is a knot of the isotherm: at most four a sample.
constexpr int kMaxKnots = 1 + 4 * kSamples;
// A turning point or a slope's extremum is located to this (relative).
constexpr double kKnotWidth = 1e-9;
constexpr int kMaxKnotSteps = 100;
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
        : eos_(eos),
          kelvin_(kelvin),
          rt_(eos.gasConstant * kelvin),
          isotherm_(eos, eos.reducingT / kelvin) {}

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

    double kelvin() const noexcept { return kelvin_; }

  private:
    const EquationOfState& eos_;
    double kelvin_;
    double rt_;
    Isotherm isotherm_;
};

bool usable(const StatePoint& s) {
    return std::isfinite(s.p) && std::isfinite(s.dpdrho) && std::isfinite(s.gibbs);
}

// Newton's method on p(ρ) = target inside [lo, hi], p(lo) < target ≤ p(hi)
// and p rising in between, from `start` inside it: a step that leaves the bracket or does not halve
// the error is replaced by bisection, so the bracket shrinks every step. Only a density that
// reproduces the target is returned.
std::optional<StatePoint> solveInBracket(const PressureIsotherm& iso, double target, double lo,
                                         double hi, const StatePoint& start) {
    // Near the root the pressure's rounding can exceed the last steps, so
    // the point that came closest is kept, not the last one.
    StatePoint closest = start;
    const auto reproduced = [target, &closest]() -> std::optional<StatePoint> {
        if (std::fabs(closest.p - target) <= kReproduced * target) return closest;
        return std::nullopt;
    };
    StatePoint s = start;
    double stepBefore = hi - lo;
    double step = stepBefore;
    for (int i = 0; i < kMaxNewtonSteps; ++i) {
        const double error = s.p - target;
        if (std::fabs(error) < std::fabs(closest.p - target)) closest = s;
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
        if (!(next > lo && next < hi)) return reproduced();  // down to adjacent doubles
        s = iso.at(next);
        if (!usable(s)) return std::nullopt;
        if (std::fabs(step) <= 4 * std::numeric_limits<double>::epsilon() * next) {
            if (std::fabs(s.p - target) < std::fabs(closest.p - target)) closest = s;
            return reproduced();
        }
    }
    return reproduced();
}

// A zero of ∂p/∂ρ between a and b, whose slopes differ in sign: a turning
// point of p(ρ), by regula falsi (Illinois' variant, so that a curved slope
// does not hold one end fixed). Returns the end whose slope is nearer zero.
StatePoint turningPoint(const PressureIsotherm& iso, StatePoint a, StatePoint b) {
    double slopeA = a.dpdrho, slopeB = b.dpdrho;
    int kept = 0;  // −1: a was kept last step, 1: b was
    for (int i = 0; i < kMaxKnotSteps && b.rho - a.rho > kKnotWidth * b.rho; ++i) {
        double next = (a.rho * slopeB - b.rho * slopeA) / (slopeB - slopeA);
        if (!(next > a.rho && next < b.rho)) next = 0.5 * (a.rho + b.rho);
        const StatePoint s = iso.at(next);
        if (!usable(s)) break;
        if (s.dpdrho == 0) return s;
        if ((s.dpdrho > 0) == (a.dpdrho > 0)) {
            a = s;
            slopeA = s.dpdrho;
            if (kept == 1) slopeB /= 2;
            kept = 1;
        } else {
            b = s;
            slopeB = s.dpdrho;
            if (kept == -1) slopeA /= 2;
            kept = -1;
        }
    }
    return std::fabs(a.dpdrho) <= std::fabs(b.dpdrho) ? a : b;
}

// The slope's extremum inside (a, c), by golden-section search: the lowest
// when `lowest`, else the highest. Stops early once the slope has changed
// sign, which is all the caller needs to know.
StatePoint slopeExtremum(const PressureIsotherm& iso, double a, double c, bool lowest) {
    constexpr double kGolden = 0.6180339887498949;
    const auto better = [lowest](const StatePoint& x, const StatePoint& y) {
        return lowest ? x.dpdrho < y.dpdrho : x.dpdrho > y.dpdrho;
    };
    const auto crossed = [lowest](const StatePoint& x) {
        return lowest ? !(x.dpdrho > 0) : x.dpdrho > 0;
    };
    StatePoint x1 = iso.at(c - kGolden * (c - a));
    StatePoint x2 = iso.at(a + kGolden * (c - a));
    for (int i = 0; i < kMaxKnotSteps && c - a > kKnotWidth * c; ++i) {
        if (!usable(x1) || !usable(x2) || crossed(x1) || crossed(x2)) break;
        if (better(x1, x2)) {
            c = x2.rho;
            x2 = x1;
            x1 = iso.at(c - kGolden * (c - a));
        } else {
            a = x1.rho;
            x1 = x2;
            x2 = iso.at(a + kGolden * (c - a));
        }
    }
    if (!usable(x1)) return x2;
    if (!usable(x2)) return x1;
    return better(x1, x2) ? x1 : x2;
}

// The isotherm cut into pieces on which p(ρ) is monotonic: the samples, the
// turning points between samples whose slopes differ in sign, and those of
// a slope that dips below zero (or rises above it) between samples of one
// sign, found from the slope's extremum there.
class Knots {
  public:
    Knots(const PressureIsotherm& iso, const EquationOfState& eos) noexcept {
        // The ideal-gas limit at ρ = 0: p = 0, ∂p/∂ρ = RT.
        StatePoint origin;
        origin.dpdrho = eos.gasConstant * iso.kelvin();
        std::array<StatePoint, kSamples + 1> samples;
        samples[0] = origin;
        int count = 1;
        for (; count <= kSamples; ++count) {
            samples[count] = iso.at(count * kSampleStep * eos.reducingDensity);
            if (!usable(samples[count])) break;  // the isotherm ends at the last usable sample
        }
        add(origin);
        for (int k = 1; k < count; ++k) {
            const StatePoint& before = samples[k - 1];
            const StatePoint& here = samples[k];
            if ((before.dpdrho > 0) != (here.dpdrho > 0)) add(turningPoint(iso, before, here));
            if (k + 1 < count) addHiddenTurns(iso, before, here, samples[k + 1]);
            add(here);
        }
        std::sort(knots_.begin(), knots_.begin() + count_,
                  [](const StatePoint& x, const StatePoint& y) { return x.rho < y.rho; });
    }

    std::span<const StatePoint> all() const noexcept { return {knots_.data(), count_}; }

  private:
    void add(const StatePoint& s) noexcept {
        if (count_ < knots_.size()) knots_[count_++] = s;
    }

    // A sample whose slope is an extremum of its neighbours' and of their
    // sign may hide two turning points on either side of it.
    void addHiddenTurns(const PressureIsotherm& iso, const StatePoint& before,
                        const StatePoint& here, const StatePoint& after) noexcept {
        const bool positive = here.dpdrho > 0;
        if ((before.dpdrho > 0) != positive || (after.dpdrho > 0) != positive) return;
        const bool valley = here.dpdrho < before.dpdrho && here.dpdrho <= after.dpdrho;
        const bool ridge = here.dpdrho > before.dpdrho && here.dpdrho >= after.dpdrho;
        if (positive ? !valley : !ridge) return;
        const StatePoint extremum = slopeExtremum(iso, before.rho, after.rho, positive);
        if ((extremum.dpdrho > 0) == positive) return;
        add(turningPoint(iso, before, extremum));
        add(extremum);
        add(turningPoint(iso, extremum, after));
    }

    std::array<StatePoint, kMaxKnots> knots_;
    std::size_t count_ = 0;
};

// Whether p(ρ) = target rises through a piece of the isotherm, and its root
// there when the solve gives one.
struct PieceRoot {
    bool crosses = false;
    std::optional<StatePoint> root;
};

// The root between knots `first` and `last`.
PieceRoot rootOnPiece(const PressureIsotherm& iso, const EquationOfState& eos, double target,
                      std::span<const StatePoint> knots, std::size_t first, std::size_t last) {
    for (std::size_t i = first + 1; i <= last; ++i) {
        const StatePoint& lo = knots[i - 1];
        const StatePoint& hi = knots[i];
        if (!(lo.p < target && target <= hi.p)) continue;
        // From the ideal-gas density on the piece from ρ = 0, where it lies
        // below the root while Z < 1; elsewhere from the upper knot.
        StatePoint start = hi;
        const double ideal = target / (eos.gasConstant * iso.kelvin());
        if (i == 1 && ideal > lo.rho && ideal < hi.rho) {
            const StatePoint s = iso.at(ideal);
            if (usable(s)) start = s;
        }
        return {true, solveInBracket(iso, target, lo.rho, hi.rho, start)};
    }
    return {};
}

// The vapour branch rises from ρ = 0 to the first turning point, the liquid
// branch from the last one to the densest state; where the isotherm has no
// turning point they are one. A root on each, and of the two the one of the
// lower Gibbs energy: the stable state. The rising pieces between lie inside
// the spinodals, where the equations' terms make loops of no physical
// meaning (some with a lower Gibbs energy than the liquid's): no root there.
std::optional<StatePoint> stableRoot(const PressureIsotherm& iso, const EquationOfState& eos,
                                     double target) {
    const Knots knots(iso, eos);
    const auto all = knots.all();
    std::size_t firstFalling = all.size(), lastFalling = 0;
    for (std::size_t i = 1; i < all.size(); ++i) {
        if (all[i].dpdrho > 0) continue;
        firstFalling = std::min(firstFalling, i);
        lastFalling = i;
    }
    if (firstFalling == all.size())
        return rootOnPiece(iso, eos, target, all, 0, all.size() - 1).root;
    const PieceRoot vapour = rootOnPiece(iso, eos, target, all, 0, firstFalling);
    const PieceRoot liquid = rootOnPiece(iso, eos, target, all, lastFalling, all.size() - 1);
    // A branch that holds a root the solve missed leaves the stable state
    // unknown: the other branch's root may be the metastable one.
    if ((vapour.crosses && !vapour.root) || (liquid.crosses && !liquid.root)) return std::nullopt;
    if (vapour.root && liquid.root)
        return liquid.root->gibbs <= vapour.root->gibbs ? liquid.root : vapour.root;
    return liquid.root ? liquid.root : vapour.root;
}

// Above the temperature where its loops end, p(ρ) rises from 0 throughout:
// Newton's method from the ideal-gas density, inside [0, the largest density].
std::optional<StatePoint> singleRoot(const PressureIsotherm& iso, const EquationOfState& eos,
                                     double target) {
    const double maxDensity = kMaxDelta * eos.reducingDensity;
    const double ideal = target / (eos.gasConstant * iso.kelvin());
    const StatePoint start = iso.at(std::min(ideal, 0.5 * maxDensity));
    if (!usable(start)) return std::nullopt;
    return solveInBracket(iso, target, 0, maxDensity, start);
}

bool turns(const EquationOfState& eos, double kelvin) {
    const PressureIsotherm iso(eos, kelvin);
    const Knots knots(iso, eos);
    const auto all = knots.all();
    return std::any_of(all.begin(), all.end(), [](const StatePoint& s) { return !(s.dpdrho > 0); });
}

// The highest temperature at which the isotherm turns, by bisection between
// 0.9 and 1.1 times the stated critical temperature: the loops of these
// equations end within a few kelvin of it, some above it. Where the
// isotherm does not turn at the lower end or still turns at the upper one,
// the equation's highest temperature, so that every isotherm is searched.
double findLoopsEnd(const EquationOfState& eos) {
    double below = std::max(eos.tripleT, 0.9 * eos.criticalT);
    double above = std::min(eos.maxT, 1.1 * eos.criticalT);
    if (!turns(eos, below) || turns(eos, above)) return eos.maxT;
    while (above - below > kKnotWidth * above) {
        const double middle = 0.5 * (below + above);
        (turns(eos, middle) ? below : above) = middle;
    }
    return above;
}

// findLoopsEnd, worked out once for each compiled-in equation.
double loopsEnd(const EquationOfState& eos) noexcept {
    const auto all = equationsOfState();
    static std::vector<std::atomic<double>> ends = [count = all.size()] {
        std::vector<std::atomic<double>> unknown(count);
        for (std::atomic<double>& end : unknown) end.store(-1);
        return unknown;
    }();
    const std::less<const EquationOfState*> before;
    if (before(&eos, all.data()) || !before(&eos, all.data() + all.size()))
        return findLoopsEnd(eos);
    std::atomic<double>& end = ends[static_cast<std::size_t>(&eos - all.data())];
    double known = end.load(std::memory_order_relaxed);
    if (known < 0) {
        known = findLoopsEnd(eos);
        end.store(known, std::memory_order_relaxed);
    }
    return known;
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
    const std::optional<StatePoint> root =
        kelvin > loopsEnd(eos) ? singleRoot(iso, eos, pascal) : stableRoot(iso, eos, pascal);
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
