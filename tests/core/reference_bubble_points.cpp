#include "reference_bubble_points.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "number_cell.hpp"

namespace gasfill::test {
namespace {

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::istringstream in(text);
    for (std::string part; std::getline(in, part, separator);) parts.push_back(part);
    return parts;
}

}  // namespace

std::vector<ReferenceBubblePoint> readReferenceBubblePoints() {
    std::ifstream file(GASFILL_REFERENCE_BUBBLE_POINTS, std::ios::binary);
    EXPECT_TRUE(file.good()) << "cannot open " << GASFILL_REFERENCE_BUBBLE_POINTS;
    std::string line;
    while (std::getline(file, line) && line.starts_with("#")) {
    }
    EXPECT_EQ(line,
              "id\tT_C\tT_K\tcomponents_cas\tcomponents\tmass_pct\tmole_fraction\tp_bubble_Pa\t"
              "rho_sat_liquid_kg_per_m3\trho_ideal_mixing_kg_per_m3\tideal_deviation_pct\t"
              "un1965_class\tnote");
    std::vector<ReferenceBubblePoint> points;
    while (std::getline(file, line)) {
        if (line.empty()) continue;
        const std::vector<std::string> cell = split(line, '\t');
        EXPECT_GE(cell.size(), 12u) << line;
        if (cell.size() < 12) continue;
        ReferenceBubblePoint point;
        point.id = cell[0];
        point.kelvin = numberCell(cell[2]);
        point.cas = split(cell[3], ',');
        for (const std::string& m : split(cell[5], ',')) point.massPercent.push_back(numberCell(m));
        for (const std::string& m : split(cell[6], ','))
            point.moleFractions.push_back(numberCell(m));
        EXPECT_EQ(point.cas.size(), point.massPercent.size()) << line;
        EXPECT_EQ(point.cas.size(), point.moleFractions.size()) << line;
        point.pressure = numberCell(cell[7]);
        point.density = numberCell(cell[8]);
        point.un1965Class = cell[11];
        points.push_back(point);
    }
    return points;
}

}  // namespace gasfill::test
