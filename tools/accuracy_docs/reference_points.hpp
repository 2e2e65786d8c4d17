// The saturated-liquid densities of reference equations of state that the
// catalogue's correlation is compared with (tests/core/reference-densities.tsv).
#pragma once

#include <istream>
#include <string>
#include <vector>

namespace gasfill::docs {

struct ReferencePoint {
    int listPosition = 0;
    std::string name;
    double temperatureC = 0;
    double density = 0;  // g/mL
    double tolerancePercent = 0;
};

// The points in the order of the table. A malformed line throws
// std::runtime_error naming it: a table read in part would give a page that
// looks complete and is not.
std::vector<ReferencePoint> readReferencePoints(std::istream& in);

}  // namespace gasfill::docs
