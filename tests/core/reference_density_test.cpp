// The catalogue's correlation against saturated-liquid densities from reference
// equations of state: a coefficient with a wrong leading digit, two swapped
// fields or a unit slip moves a gas outside its band.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "calculation/density.hpp"
#include "calculation/fixed_format.hpp"
#include "catalogue/gas_catalogue.hpp"
#include "tools/accuracy_docs/reference_points.hpp"

namespace gasfill {
namespace {

std::vector<docs::ReferencePoint> readReferencePoints() {
    std::ifstream file(GASFILL_REFERENCE_DENSITIES);
    EXPECT_TRUE(file.good()) << "cannot open " << GASFILL_REFERENCE_DENSITIES;
    return docs::readReferencePoints(file);
}

TEST(ReferenceDensities, CorrelationStaysWithinEachGassTolerance) {
    const std::vector<docs::ReferencePoint> points = readReferencePoints();
    ASSERT_GT(points.size(), 800u);
    std::set<std::string> gases;
    for (const docs::ReferencePoint& point : points) {
        SCOPED_TRACE(point.name + " at " + formatFixed(point.temperatureC, 3) + " °C");
        const GasRecord* row = findGas(point.name);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->listPosition, point.listPosition);
        const auto density = liquidDensity(*row, point.temperatureC);
        ASSERT_TRUE(density.has_value());
        const double deviationPercent = (*density - point.density) / point.density * 100;
        EXPECT_LE(std::abs(deviationPercent), point.tolerancePercent)
            << "correlation " << *density << " g/mL, reference " << point.density;
        gases.insert(point.name);
    }
    EXPECT_EQ(gases.size(), 66u);
}

}  // namespace
}  // namespace gasfill
