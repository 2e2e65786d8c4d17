// The bubble points of calculation/eos/mixtures/reference-bubble-points.tsv,
// computed with a reference implementation of the same mixture model.
#pragma once

#include <string>
#include <vector>

namespace gasfill::test {

struct ReferenceBubblePoint {
    std::string id;
    double kelvin = 0;
    std::vector<std::string> cas;
    std::vector<double> massPercent;
    std::vector<double> moleFractions;
    double pressure = 0;      // Pa, absolute
    double density = 0;       // kg/m³
    std::string un1965Class;  // of the composition, from its 70 °C and 50 °C rows
};

std::vector<ReferenceBubblePoint> readReferenceBubblePoints();

}  // namespace gasfill::test
