// Near the critical point the isotherms of some equations still have a loop
// above the critical temperature the equation states (三氟氯甲烷 up to 1.17 K,
// 氯化氢 0.13 K), with three roots of p(ρ) = p: the solver took one of the
// two outer roots by where Newton's method went, 0.674 kg/L for the stable
// 0.473 of 三氟氯甲烷 at 29.23 °C and 3.81166 MPa.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "calculation/eos/density_solver.hpp"
#include "calculation/eos/equation_of_state.hpp"
#include "calculation/pressure_rule.hpp"
#include "catalogue/gas_catalogue.hpp"

namespace gasfill {
namespace {

using eos::EquationOfState;

// The equations the pressure rule uses: those of the high-pressure gases
// (the LPG components' equations serve the mixture model, which solves its
// own phases).
bool isPressureRuleEquation(const EquationOfState& equation) {
    for (std::string_view name : selectionList())
        if (const GasRecord* row = findGas(name); row && pressureRuleEquation(*row) == &equation)
            return true;
    return false;
}

// One isotherm sampled densely up to three reducing densities (beyond every
// near-critical root), and from the samples every root of p(ρ) = p where p
// rises through it, refined by bisection. The stable state is the root of
// the lowest Gibbs energy.
class SampledIsotherm {
  public:
    SampledIsotherm(const EquationOfState& eos, double kelvin) : eos_(eos), kelvin_(kelvin) {
        constexpr int kCount = 6000;
        const double step = 3.0 / kCount * eos.reducingDensity;
        for (int i = 1; i <= kCount; ++i) samples_.push_back(at(i * step));
    }

    std::optional<double> stableDensity(double pascal) const {
        tie = false;
        std::optional<Point> best;
        for (std::size_t i = 1; i < samples_.size(); ++i) {
            if (!(samples_[i - 1].p < pascal && pascal <= samples_[i].p)) continue;
            double lo = samples_[i - 1].rho, hi = samples_[i].rho;
            for (int k = 0; k < 60; ++k) {
                const double middle = 0.5 * (lo + hi);
                (at(middle).p < pascal ? lo : hi) = middle;
            }
            const Point root = at(0.5 * (lo + hi));
            if (best && std::fabs(root.gibbs - best->gibbs) < kGibbsTie) tie = true;
            if (!best || root.gibbs < best->gibbs) best = root;
        }
        if (!best) return std::nullopt;
        return best->rho;
    }

    // Whether the last stableDensity found two roots whose Gibbs energies
    // (over RT) differ by less than kGibbsTie: the pressure lies on the
    // saturation pressure within the equation's precision, where either
    // root is the state and the rounding of each platform's libm decides.
    bool lastWasTie() const { return tie; }

    // The pressures between which p(ρ) has three roots: the first local
    // maximum and the last local minimum of the samples.
    std::optional<std::pair<double, double>> loop() const {
        std::optional<double> top, bottom;
        for (std::size_t i = 1; i < samples_.size(); ++i) {
            const bool rising = samples_[i].dpdrho > 0, roseBefore = samples_[i - 1].dpdrho > 0;
            if (roseBefore && !rising && !top) top = samples_[i - 1].p;
            if (!roseBefore && rising) bottom = samples_[i].p;
        }
        if (!top || !bottom || !(*bottom < *top)) return std::nullopt;
        return std::pair{*bottom, *top};
    }

  private:
    struct Point {
        double rho, p, dpdrho, gibbs;
    };

    Point at(double rho) const {
        const double delta = rho / eos_.reducingDensity;
        const eos::ResidualHelmholtz r =
            eos::residualHelmholtz(eos_, delta, eos_.reducingT / kelvin_);
        const double rt = eos_.gasConstant * kelvin_;
        return {rho, rho * rt * (1 + delta * r.dDelta),
                rt * (1 + 2 * delta * r.dDelta + delta * delta * r.dDelta2),
                std::log(delta) + r.alpha + delta * r.dDelta};
    }

    static constexpr double kGibbsTie = 1e-7;

    const EquationOfState& eos_;
    double kelvin_;
    std::vector<Point> samples_;
    mutable bool tie = false;
};

// States inside such loops, the ratio the pressure rule shows: the stable
// root's, on the vapour-like side or the liquid-like side as the Gibbs
// energies decide (values from the equation's isotherm sampled densely).
struct LoopCase {
    const char* gas;
    double celsius;
    double gaugeMPa;
    double ratio;  // kg/L
};

TEST(NearCritical, ThePressureRuleTakesTheStableRootInsideALoopAboveTheStatedCriticalPoint) {
    // clang-format off
    const LoopCase cases[] = {
        {"三氟氯甲烷", 29.23, 3.81166,  0.47284},  // 0.674 was shown
        {"三氟氯甲烷", 29.23, 3.8165,   0.68763},  // the same loop, the liquid-like root stable
        {"三氟氯甲烷", 29.57, 3.8417,   0.49906},  // 0.641 was shown
        {"氯化氢",     51.44, 8.196925, 0.39815},  // 0.467 was shown
        {"氯化氢",     51.48, 8.2038,   0.46086},  // the liquid-like root stable
    };
    // clang-format on
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(std::string(c.gas) + " " + std::to_string(c.celsius) + " °C " +
                     std::to_string(c.gaugeMPa) + " MPa");
        const GasRecord* row = findGas(c.gas);
        ASSERT_NE(row, nullptr);
        const EquationOfState* equation = pressureRuleEquation(*row);
        ASSERT_NE(equation, nullptr);
        const PressureRatio result = pressureRatioAt(*equation, c.celsius, c.gaugeMPa);
        ASSERT_EQ(result.status, FillingStatus::ok);
        EXPECT_NEAR(*result.ratio, c.ratio, 1e-4);
    }
}

// Every gas the pressure rule fills, from 1.5 K below to 1.5 K above its
// stated critical temperature by 0.05 K: at 1 % steps of the critical
// pressure from 0.95 to 1.05 pc, and where the isotherm loops, at nine
// pressures across the loop.
TEST(NearCritical, DensityIsTheStableStateAroundEachCriticalPoint) {
    for (const EquationOfState& eos : eos::equationsOfState()) {
        if (!isPressureRuleEquation(eos)) continue;
        int compared = 0, differing = 0;
        for (int step = -30; step <= 30; ++step) {
            const double kelvin = eos.criticalT + 0.05 * step;
            const SampledIsotherm isotherm(eos, kelvin);
            std::vector<double> pressures;
            for (int k = -5; k <= 5; ++k) pressures.push_back(eos.criticalP * (1 + 0.01 * k));
            if (const auto loop = isotherm.loop())
                for (int k = 1; k <= 9; ++k)
                    pressures.push_back(loop->first + (loop->second - loop->first) * k / 10);
            for (const double pascal : pressures) {
                const std::optional<double> expected = isotherm.stableDensity(pascal);
                if (!expected || isotherm.lastWasTie()) continue;  // beyond the samples, or a tie
                ++compared;
                const eos::DensityResult result = eos::densityAt(eos, kelvin, pascal);
                // Inside a loop narrower than the samples' spacing the two
                // roots lie closer than this.
                if (result.status == eos::DensityStatus::ok &&
                    std::fabs(result.molarDensity / *expected - 1) <= 5e-4)
                    continue;
                if (++differing <= 3)
                    ADD_FAILURE() << eos.name << " " << kelvin << " K " << pascal
                                  << " Pa: " << eos::densityStatusName(result.status) << " "
                                  << result.molarDensity << " mol/m³, stable " << *expected;
            }
        }
        EXPECT_EQ(differing, 0) << eos.name << ": " << differing << " of " << compared;
        EXPECT_GT(compared, 61 * 11 * 9 / 10) << eos.name;
    }
}

}  // namespace
}  // namespace gasfill
