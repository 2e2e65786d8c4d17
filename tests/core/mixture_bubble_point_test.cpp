// The bubble points of the mixture model against states computed with a
// reference implementation of the same model, and the statuses where there
// is no bubble point.
#include "calculation/eos/mixture_bubble_point.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <limits>
#include <string>

#include "reference_bubble_points.hpp"

namespace gasfill::eos {
namespace {

std::vector<BubblePointComponent> massComposition(const test::ReferenceBubblePoint& point) {
    std::vector<BubblePointComponent> composition;
    for (std::size_t i = 0; i < point.cas.size(); ++i)
        composition.push_back({point.cas[i], point.massPercent[i]});
    return composition;
}

// A slip in a reducing function, a departure term or a fugacity derivative
// moves the bubble pressure and the liquid density of some composition.
TEST(MixtureBubblePoint, MatchesTheReferenceStates) {
    const auto points = test::readReferenceBubblePoints();
    ASSERT_EQ(points.size(), 96u);
    double worstPressure = 0, worstDensity = 0;
    int mostIterations = 0;
    for (const test::ReferenceBubblePoint& point : points) {
        SCOPED_TRACE(point.id + " " + std::to_string(point.kelvin) + " K");
        const BubblePoint result =
            bubblePoint(massComposition(point), FractionBasis::mass, point.kelvin);
        EXPECT_EQ(bubblePointStatusName(result.status), "ok");
        if (result.status != BubblePointStatus::ok) continue;
        EXPECT_NEAR(result.pressure / point.pressure, 1, 1e-5) << result.pressure;
        EXPECT_NEAR(result.liquidDensity / point.density, 1, 1e-6) << result.liquidDensity;
        EXPECT_EQ(result.liquidDensityGPerMl, result.liquidDensity / 1000);
        for (std::size_t i = 0; i < point.cas.size(); ++i)
            EXPECT_NEAR(result.liquidMoleFractions[i], point.moleFractions[i], 1e-11);
        worstPressure = std::max(worstPressure, std::fabs(result.pressure / point.pressure - 1));
        worstDensity = std::max(worstDensity, std::fabs(result.liquidDensity / point.density - 1));
        mostIterations = std::max(mostIterations, result.iterations);
    }
    std::cout << "worst relative deviation: pressure " << worstPressure << ", density "
              << worstDensity << "; most iterations " << mostIterations << '\n';
}

struct StatusCase {
    const char* what;
    std::vector<BubblePointComponent> composition;
    double kelvin;
    BubblePointStatus status;
};

// Every way there is no bubble point gives its status, never a number: a
// liquid above its critical region, a fluid the model lacks, a bad fraction.
TEST(MixtureBubblePoint, NoBubblePointGivesAStatus) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    using enum BubblePointStatus;
    const StatusCase cases[] = {
        {"empty", {}, 333.15, noComponents},
        {"all zero", {{"74-98-6", 0}, {"106-97-8", 0}}, 333.15, noComponents},
        {"nitrogen", {{"74-98-6", 90}, {"7727-37-9", 10}}, 333.15, unknownComponent},
        {"carbon dioxide: an equation, no pair data", {{"124-38-9", 100}}, 280, unknownComponent},
        {"no CAS", {{"", 100}}, 333.15, unknownComponent},
        {"twice", {{"74-98-6", 50}, {"74-98-6", 50}}, 333.15, duplicateComponent},
        {"nan fraction", {{"74-98-6", nan}}, 333.15, badFraction},
        {"negative fraction", {{"74-98-6", 110}, {"106-97-8", -10}}, 333.15, badFraction},
        {"infinite fraction", {{"74-98-6", inf}}, 333.15, badFraction},
        {"overflowing sum", {{"74-98-6", 1e308}, {"106-97-8", 1e308}}, 333.15, badFraction},
        {"nan temperature", {{"74-98-6", 100}}, nan, temperatureNotFinite},
        {"infinite temperature", {{"74-98-6", 100}}, inf, temperatureNotFinite},
        {"below propane's triple point", {{"74-98-6", 100}}, 85, belowTemperatureRange},
        {"below n-pentane's triple point",
         {{"74-98-6", 90}, {"109-66-0", 10}},
         140,
         belowTemperatureRange},
        {"above isobutane's range", {{"75-28-5", 100}}, 600, aboveTemperatureRange},
        {"methane alone at 20 °C", {{"74-82-8", 100}}, 293.15, aboveCriticalRegion},
        {"propane alone at its critical temperature",
         {{"74-98-6", 100}},
         369.89,
         aboveCriticalRegion},
        {"propane/ethane 95/5 above propane's",
         {{"74-98-6", 95}, {"74-84-0", 5}},
         370,
         aboveCriticalRegion},
        {"methane/propane 50/50 at 60 °C",
         {{"74-82-8", 50}, {"74-98-6", 50}},
         333.15,
         aboveCriticalRegion},
        {"propane/ethane 50/50 at 60 °C",
         {{"74-98-6", 50}, {"74-84-0", 50}},
         333.15,
         aboveCriticalRegion},
        // A component above its own critical temperature is no obstacle.
        {"propane/ethane 98/2 at 60 °C", {{"74-98-6", 98}, {"74-84-0", 2}}, 333.15, ok},
        {"propane/methane 99/1 at 70 °C", {{"74-98-6", 99}, {"74-82-8", 1}}, 343.15, ok},
        {"propane 1 K below its critical temperature", {{"74-98-6", 100}}, 368.89, ok},
        {"n-pentane at −20 °C, 9 kPa", {{"109-66-0", 100}}, 253.15, ok},
        {"a zero fraction is left out",
         {{"74-98-6", 70}, {"75-28-5", 0}, {"106-97-8", 30}},
         333.15,
         ok},
    };
    for (const StatusCase& c : cases) {
        SCOPED_TRACE(c.what);
        const BubblePoint result = bubblePoint(c.composition, FractionBasis::mass, c.kelvin);
        EXPECT_EQ(bubblePointStatusName(result.status), bubblePointStatusName(c.status));
        if (result.status == ok) {
            EXPECT_TRUE(std::isfinite(result.pressure) && result.pressure > 0);
            EXPECT_TRUE(std::isfinite(result.liquidDensity) && result.liquidDensity > 0);
            EXPECT_GT(result.liquidMolarDensity, result.vapourMolarDensity);
            ASSERT_EQ(result.vapourMoleFractions.size(), c.composition.size());
        } else {
            EXPECT_EQ(result.pressure, 0);
            EXPECT_EQ(result.liquidDensity, 0);
        }
    }
}

// The composition comes back in the order given, a left-out component with
// zero in both phases; mass and mole fractions of the same liquid agree; the
// vapour is richer in the lighter component.
TEST(MixtureBubblePoint, CompositionInTheOrderGivenOnEitherBasis) {
    const std::vector<BubblePointComponent> mass = {
        {"106-97-8", 30}, {"75-28-5", 0}, {"74-98-6", 70}};
    const BubblePoint byMass = bubblePoint(mass, FractionBasis::mass, 333.15);
    ASSERT_EQ(byMass.status, BubblePointStatus::ok);
    EXPECT_EQ(byMass.liquidMoleFractions[1], 0);
    EXPECT_EQ(byMass.vapourMoleFractions[1], 0);
    EXPECT_NEAR(byMass.liquidMoleFractions[2], 0.754634593103, 1e-11);
    EXPECT_GT(byMass.vapourMoleFractions[2], byMass.liquidMoleFractions[2]);
    EXPECT_NEAR(byMass.vapourMoleFractions[0] + byMass.vapourMoleFractions[2], 1, 1e-14);
    // The same liquid by mole fractions (as percentages: they are scaled).
    const std::vector<BubblePointComponent> mole = {{"74-98-6", 75.4634593103},
                                                    {"106-97-8", 24.5365406897}};
    const BubblePoint byMole = bubblePoint(mole, FractionBasis::mole, 333.15);
    ASSERT_EQ(byMole.status, BubblePointStatus::ok);
    EXPECT_NEAR(byMole.pressure / byMass.pressure, 1, 1e-9);
    EXPECT_NEAR(byMole.liquidDensity / byMass.liquidDensity, 1, 1e-9);
    // Propane/n-butane 70/30 at 60 °C: 1.696 MPa absolute and 460.5 kg/m³.
    EXPECT_NEAR(byMass.pressure, 1.696e6, 0.0005e6);
    EXPECT_NEAR(byMass.liquidDensity, 460.5, 0.05);
}

}  // namespace
}  // namespace gasfill::eos
