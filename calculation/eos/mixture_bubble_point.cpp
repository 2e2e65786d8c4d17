#include "calculation/eos/mixture_bubble_point.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

#include "calculation/eos/mixture_components.hpp"
#include "calculation/eos/mixture_density.hpp"

namespace gasfill::eos {
namespace {

// Converged when Σ K_i x_i is 1 and the vapour composition stays, to this;
// or, within kNoiseFloor, when Σ K_i x_i − 1 no longer shrinks: the liquid's
// ln Z, a small difference of large terms, carries rounding of about 1e-12.
constexpr double kConverged = 1e-12;
constexpr double kNoiseFloor = 1e-10;
constexpr int kMaxIterations = 500;
// Two roots closer than this (relative) are one: the liquid and its vapour
// are the same phase.
constexpr double kSamePhase = 1e-3;
// A phase that has no root at the pressure tried moves the pressure by this
// factor, or into the middle of the window between the highest pressure the
// liquid had no root at and the lowest the vapour had none at; this many
// times at most.
constexpr double kRootlessStep = 1.1;
constexpr int kMaxRootless = 60;
// Successive substitution converges linearly; every few steps it is
// extrapolated along its dominant eigenvector (Crowe and Nishio's GDEM), when
// the two last steps show a rate below kFastestRate, by at most
// kLargestExtrapolation in ln K and ln p.
constexpr int kStepsPerExtrapolation = 3;
constexpr double kFastestRate = 0.99;
constexpr double kLargestExtrapolation = 1.0;

constexpr double kNegligibleFraction = 1e-200;

BubblePoint withStatus(BubblePointStatus status) {
    BubblePoint result;
    result.status = status;
    return result;
}

// Wilson's K_i = (p_c,i/p) exp(5.373 (1 + ω_i)(1 − T_c,i/T)), times p: with
// ω from the saturation-pressure fit at 0.7 T_c (it extrapolates sensibly
// above T_c, for methane and ethane in a warm liquid).
double wilsonPressureTimesK(const EquationOfState& eos, double kelvin) {
    const double tc = eos.criticalT;
    const double ps = saturationFitAt(eos.saturationPressure, 0.7 * tc);
    const double omega = -std::log10(ps / eos.criticalP) - 1;
    return eos.criticalP * std::exp(5.373 * (1 + omega) * (1 - tc / kelvin));
}

// 1/ρ = Σ x_i/ρ_σL,i from the saturated-liquid fits; 3 ρ_c for a component
// above its critical temperature.
double liquidDensityGuess(const MixtureModel& model, std::span<const double> x, double kelvin) {
    double volume = 0;
    for (std::size_t i = 0; i < model.size(); ++i) {
        const EquationOfState& eos = model.component(i);
        double rho = kelvin < eos.criticalT ? saturationFitAt(eos.saturatedLiquid, kelvin) : 0;
        if (!(rho > eos.criticalDensity) || !std::isfinite(rho)) rho = 3 * eos.criticalDensity;
        volume += x[i] / rho;
    }
    return 1 / volume;
}

bool finite(std::span<const double> values) {
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

}  // namespace

BubblePoint bubblePointOf(const MixtureModel& model, std::span<const double> x, double kelvin) {
    using enum BubblePointStatus;
    const std::size_t n = model.size();
    if (n == 0) return withStatus(noComponents);
    if (!std::isfinite(kelvin)) return withStatus(temperatureNotFinite);
    double highestCritical = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const EquationOfState& eos = model.component(i);
        if (kelvin < eos.tripleT) return withStatus(belowTemperatureRange);
        if (kelvin > eos.maxT) return withStatus(aboveTemperatureRange);
        highestCritical = std::max(highestCritical, eos.criticalT);
    }
    // A mixture of these fluids has its critical points between its
    // components' critical temperatures.
    if (kelvin >= highestCritical) return withStatus(aboveCriticalRegion);

    std::vector<double> y(n), lnPhiL(n), lnPhiV(n), k(n);
    double p = 0;
    for (std::size_t i = 0; i < n; ++i) {
        k[i] = wilsonPressureTimesK(model.component(i), kelvin);
        p += x[i] * k[i];
    }
    for (std::size_t i = 0; i < n; ++i) y[i] = x[i] * k[i] / p;

    MixturePhase liquid(model, kelvin), vapour(model, kelvin);
    liquid.setComposition(x);
    double liquidGuess = liquidDensityGuess(model, x, kelvin);
    double vapourGuess = 0;
    int rootless = 0;
    double noLiquidAt = 0, noVapourAt = 0;  // 0: not met yet
    double missBefore = 1;
    // The iterate (ln(y_i/x_i), ln p) and its last two steps.
    std::vector<double> step(n + 1), stepBefore(n + 1);
    int plainSteps = 0;
    bool havePrevious = false;
    double lnPBefore = 0, lnSumBefore = 0;
    for (int iteration = 1; iteration <= kMaxIterations; ++iteration) {
        if (!(p > 0) || !std::isfinite(p) || !finite(y)) return withStatus(noConvergence);
        vapour.setComposition(y);
        // Roots only as close as the equilibrium is yet: their error enters
        // ln f by at most the tolerance.
        const double tolerance = std::clamp(missBefore * 1e-2, kRootTolerance, 1e-6);
        const std::optional<double> rhoL = liquidDensityOf(liquid, p, liquidGuess, tolerance);
        const std::optional<double> rhoV =
            rhoL ? vapourDensityOf(vapour, p, vapourGuess, tolerance) : std::nullopt;
        if (!rhoL || !rhoV) {
            // Too low a pressure for this liquid, too high for this vapour.
            if (++rootless > kMaxRootless) return withStatus(aboveCriticalRegion);
            if (rhoL) {
                noVapourAt = noVapourAt == 0 ? p : std::min(noVapourAt, p);
            } else {
                noLiquidAt = std::max(noLiquidAt, p);
            }
            if (noVapourAt != 0 && noLiquidAt >= noVapourAt) {
                // The window has closed (the vapour's composition moved it): start again.
                noLiquidAt = rhoL ? 0 : p;
                noVapourAt = rhoL ? p : 0;
            }
            if (noLiquidAt != 0 && noVapourAt != 0) {
                p = std::sqrt(noLiquidAt * noVapourAt);
            } else {
                p = rhoL ? p / kRootlessStep : p * kRootlessStep;
            }
            plainSteps = 0;
            continue;
        }
        if (std::fabs(*rhoL - *rhoV) <= kSamePhase * *rhoL) return withStatus(aboveCriticalRegion);
        liquidGuess = *rhoL;
        liquid.lnFugacityCoefficients(*rhoL, lnPhiL, p);
        vapour.lnFugacityCoefficients(*rhoV, lnPhiV, p);
        double sum = 0;
        for (std::size_t i = 0; i < n; ++i) {
            k[i] = std::exp(lnPhiL[i] - lnPhiV[i]);
            sum += k[i] * x[i];
        }
        if (!std::isfinite(sum) || !(sum > 0)) return withStatus(noConvergence);
        double change = 0;
        stepBefore.swap(step);
        for (std::size_t i = 0; i < n; ++i) {
            const double next = k[i] * x[i] / sum;
            change = std::max(change, std::fabs(next - y[i]));
            step[i] = std::log(next / y[i]);
            y[i] = next;
        }
        // ln p by a secant step of ln Σ K_i x_i against ln p: p Σ K_i x_i alone
        // is the step for an ideal vapour, and short of it for a real one.
        double exponent = 1;
        const double lnP = std::log(p), lnSum = std::log(sum);
        if (havePrevious && lnP != lnPBefore) {
            const double slope = -(lnSum - lnSumBefore) / (lnP - lnPBefore);
            if (slope > 0.3 && slope < 3) exponent = 1 / slope;
        }
        lnPBefore = lnP;
        lnSumBefore = lnSum;
        havePrevious = true;
        step[n] = exponent * lnSum;
        const double miss = std::fabs(sum - 1);
        const bool settled = (miss <= kConverged && change <= kConverged) ||
                             (miss <= kNoiseFloor && change <= kNoiseFloor && miss >= missBefore);
        missBefore = miss;
        if (settled) {
            double highestPressure = model.component(0).maxP;
            for (std::size_t i = 1; i < n; ++i)
                highestPressure = std::min(highestPressure, model.component(i).maxP);
            if (p > highestPressure) return withStatus(abovePressureRange);
            // A dense, light-component-rich phase in equilibrium with the
            // liquid is no vapour of it.
            if (!(*rhoL * model.molarMass(x) > *rhoV * model.molarMass(y)))
                return withStatus(aboveCriticalRegion);
            BubblePoint result;
            result.status = ok;
            result.pressure = p;
            result.liquidMolarDensity = *rhoL;
            result.vapourMolarDensity = *rhoV;
            result.liquidDensity = *rhoL * model.molarMass(x);
            result.liquidDensityGPerMl = result.liquidDensity / 1000;
            result.liquidMoleFractions.assign(x.begin(), x.end());
            result.vapourMoleFractions = y;
            result.iterations = iteration;
            return result;
        }
        p *= std::exp(step[n]);
        vapourGuess = *rhoV * std::exp(step[n]);
        // Not back out of the window both phases were found in.
        if (noLiquidAt != 0 && noVapourAt != 0 && (p <= noLiquidAt || p >= noVapourAt))
            p = std::sqrt(noLiquidAt * noVapourAt);
        if (++plainSteps >= kStepsPerExtrapolation) {
            double along = 0, across = 0;
            for (std::size_t i = 0; i <= n; ++i) {
                along += step[i] * step[i];
                across += stepBefore[i] * step[i];
            }
            const double rate = along / across;
            if (rate > 0 && rate < kFastestRate) {
                double factor = rate / (1 - rate);
                double largest = 0;
                for (const double s : step) largest = std::max(largest, std::fabs(s) * factor);
                if (largest > kLargestExtrapolation) factor *= kLargestExtrapolation / largest;
                double total = 0;
                for (std::size_t i = 0; i < n; ++i) {
                    y[i] *= std::exp(step[i] * factor);
                    total += y[i];
                }
                for (double& yi : y) yi /= total;
                p *= std::exp(step[n] * factor);
                vapourGuess = 0;
                plainSteps = 0;
            }
        }
    }
    return withStatus(noConvergence);
}

BubblePoint bubblePoint(std::span<const BubblePointComponent> composition, FractionBasis basis,
                        double kelvin) {
    using enum BubblePointStatus;
    if (composition.empty()) return withStatus(noComponents);
    std::vector<const EquationOfState*> present;
    std::vector<double> amounts;     // moles, or mole-proportional
    std::vector<std::size_t> where;  // index in `composition`
    for (std::size_t i = 0; i < composition.size(); ++i) {
        const BubblePointComponent& c = composition[i];
        const EquationOfState* eos = mixtureComponentForCas(c.cas);
        if (eos == nullptr) return withStatus(unknownComponent);
        for (std::size_t j = 0; j < i; ++j)
            if (composition[j].cas == c.cas) return withStatus(duplicateComponent);
        if (!std::isfinite(c.fraction) || c.fraction < 0) return withStatus(badFraction);
        if (c.fraction == 0) continue;
        present.push_back(eos);
        amounts.push_back(basis == FractionBasis::mass ? c.fraction / eos->molarMass : c.fraction);
        where.push_back(i);
    }
    if (present.empty()) return withStatus(noComponents);
    double total = 0;
    for (const double a : amounts) total += a;
    if (!std::isfinite(total) || !(total > 0)) return withStatus(badFraction);
    // A mole fraction below kNegligibleFraction is left out too: it moves
    // nothing, and the vapour's share of it would be lost to underflow.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < amounts.size(); ++i) {
        const double x = amounts[i] / total;
        if (!(x >= kNegligibleFraction)) continue;
        present[kept] = present[i];
        where[kept] = where[i];
        amounts[kept++] = x;
    }
    present.resize(kept);
    where.resize(kept);
    amounts.resize(kept);

    const MixtureModel model(present);
    BubblePoint result = bubblePointOf(model, amounts, kelvin);
    if (result.status != ok) return result;
    // Back into the order given, zeros for the components left out.
    std::vector<double> liquid(composition.size(), 0), vapour(composition.size(), 0);
    for (std::size_t i = 0; i < where.size(); ++i) {
        liquid[where[i]] = result.liquidMoleFractions[i];
        vapour[where[i]] = result.vapourMoleFractions[i];
    }
    result.liquidMoleFractions = std::move(liquid);
    result.vapourMoleFractions = std::move(vapour);
    return result;
}

std::string_view bubblePointStatusName(BubblePointStatus status) noexcept {
    switch (status) {
        case BubblePointStatus::ok:
            return "ok";
        case BubblePointStatus::noComponents:
            return "noComponents";
        case BubblePointStatus::unknownComponent:
            return "unknownComponent";
        case BubblePointStatus::duplicateComponent:
            return "duplicateComponent";
        case BubblePointStatus::badFraction:
            return "badFraction";
        case BubblePointStatus::temperatureNotFinite:
            return "temperatureNotFinite";
        case BubblePointStatus::belowTemperatureRange:
            return "belowTemperatureRange";
        case BubblePointStatus::aboveTemperatureRange:
            return "aboveTemperatureRange";
        case BubblePointStatus::aboveCriticalRegion:
            return "aboveCriticalRegion";
        case BubblePointStatus::abovePressureRange:
            return "abovePressureRange";
        case BubblePointStatus::noConvergence:
            return "noConvergence";
    }
    return "unknown";
}

}  // namespace gasfill::eos
