// The catalogue's correlation against saturated-liquid densities from reference
// equations of state: a coefficient with a wrong leading digit, two swapped
// fields or a unit slip moves a gas outside its band.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "calculation/density.hpp"
#include "calculation/number_text.hpp"
#include "catalogue/gas_catalogue.hpp"

namespace gasfill {
namespace {

struct ReferencePoint {
    int listPosition = 0;
    std::string name;
    double temperatureC = 0;
    double density = 0;
    double tolerancePercent = 0;
};

std::vector<std::string> splitTabs(const std::string& line) {
    std::vector<std::string> cells;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', start);
        cells.push_back(line.substr(start, tab - start));
        if (tab == std::string::npos) return cells;
        start = tab + 1;
    }
}

std::vector<ReferencePoint> readReferencePoints() {
    std::ifstream file(GASFILL_REFERENCE_DENSITIES);
    EXPECT_TRUE(file.good()) << "cannot open " << GASFILL_REFERENCE_DENSITIES;
    std::string line;
    std::getline(file, line);
    EXPECT_EQ(line, "list_pos\tname\tT_C\trho_g_per_mL\ttol_pct");
    std::vector<ReferencePoint> points;
    while (std::getline(file, line)) {
        const std::vector<std::string> cells = splitTabs(line);
        EXPECT_EQ(cells.size(), 5u) << line;
        if (cells.size() != 5) continue;
        ReferencePoint point;
        point.listPosition = static_cast<int>(readNumber(cells[0]).value_or(0));
        point.name = cells[1];
        point.temperatureC = readNumber(cells[2]).value_or(1e9);
        point.density = readNumber(cells[3]).value_or(0);
        point.tolerancePercent = readNumber(cells[4]).value_or(0);
        points.push_back(point);
    }
    return points;
}

TEST(ReferenceDensities, CorrelationStaysWithinEachGassTolerance) {
    const std::vector<ReferencePoint> points = readReferencePoints();
    ASSERT_GT(points.size(), 800u);
    std::set<std::string> gases;
    for (const ReferencePoint& point : points) {
        SCOPED_TRACE(point.name + " at " + std::to_string(point.temperatureC) + " °C");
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
