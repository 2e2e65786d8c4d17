// The catalogue's correlation against saturated-liquid densities from reference
// equations of state: a coefficient with a wrong leading digit, two swapped
// fields or a unit slip moves a gas outside its band.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "calculation/density.hpp"
#include "catalogue/gas_catalogue.hpp"

namespace gasfill {
namespace {

struct ReferencePoint {
    int listPosition = 0;
    std::string name;
    double temperatureC = 0;
    double density = 0;  // g/mL
    double tolerancePercent = 0;
};

template <typename Number>
Number numberCell(std::istream& line) {
    std::string cell;
    std::getline(line, cell, '\t');
    Number value{};
    const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
    EXPECT_TRUE(error == std::errc() && end == cell.data() + cell.size() && !cell.empty())
        << "not a number: \"" << cell << '"';
    return value;
}

// catalogue/reference-densities.tsv: list_pos, name, T_C, rho_g_per_mL, tol_pct.
std::vector<ReferencePoint> readReferencePoints() {
    std::ifstream file(GASFILL_REFERENCE_DENSITIES, std::ios::binary);
    EXPECT_TRUE(file.good()) << "cannot open " << GASFILL_REFERENCE_DENSITIES;
    std::string line;
    std::getline(file, line);
    EXPECT_EQ(line, "list_pos\tname\tT_C\trho_g_per_mL\ttol_pct");
    std::vector<ReferencePoint> points;
    while (std::getline(file, line)) {
        if (line.empty()) continue;
        std::istringstream cells(line);
        ReferencePoint point;
        point.listPosition = numberCell<int>(cells);
        std::getline(cells, point.name, '\t');
        point.temperatureC = numberCell<double>(cells);
        point.density = numberCell<double>(cells);
        point.tolerancePercent = numberCell<double>(cells);
        EXPECT_TRUE(cells.eof()) << "more than five cells: " << line;
        points.push_back(point);
    }
    return points;
}

TEST(ReferenceDensities, CorrelationStaysWithinEachGassTolerance) {
    const std::vector<ReferencePoint> points = readReferencePoints();
    ASSERT_GT(points.size(), 800u);
    std::map<std::string, double> toleranceOf;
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
        // One band per gas: a second one would hide a point behind a looser band.
        const auto [known, added] = toleranceOf.emplace(point.name, point.tolerancePercent);
        EXPECT_EQ(known->second, point.tolerancePercent);
    }
    EXPECT_EQ(toleranceOf.size(), 76u);
}

// 60 °C is the temperature low-pressure liquefied gases are filled for: a
// reference table that stops short of it leaves the case that matters most
// unchecked.
TEST(ReferenceDensities, EveryGasLiquidAt60DegreesIsCheckedThere) {
    std::set<std::string> gases;
    std::set<std::string> checkedAt60;
    for (const ReferencePoint& point : readReferencePoints()) {
        gases.insert(point.name);
        if (point.temperatureC == 60) checkedAt60.insert(point.name);
    }
    for (const std::string& name : gases) {
        const GasRecord* row = findGas(name);
        ASSERT_NE(row, nullptr) << name;
        if (liquidDensity(*row, 60).has_value()) {
            EXPECT_TRUE(checkedAt60.contains(name)) << name;
        }
    }
}

}  // namespace
}  // namespace gasfill
