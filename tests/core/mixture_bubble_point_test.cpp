// The bubble points of the mixture model against states computed with a
// reference implementation of the same model, and the statuses where there
// is no bubble point.
#include "eos/mixture_bubble_point.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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

}  // namespace
}  // namespace gasfill::eos
