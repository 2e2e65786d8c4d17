// How far the catalogue's density correlation lies from the reference
// densities, gas by gas.
#pragma once

#include <cstddef>
#include <vector>

#include "catalogue/gas_catalogue.hpp"
#include "tools/accuracy_docs/reference_points.hpp"

namespace gasfill::docs {

// The temperatures at which cylinders are filled and stored; a gas with points
// here is judged on them alone.
inline constexpr double kBandLowC = -40;
inline constexpr double kBandHighC = 60;

struct PointDeviation {
    double temperatureC = 0;
    double percent = 0;  // (ρ_correlation − ρ_reference) / ρ_reference × 100
};

struct GasAccuracy {
    const GasRecord* row = nullptr;
    double tolerancePercent = 0;
    std::vector<PointDeviation> points;    // every reference point, in table order
    std::vector<PointDeviation> compared;  // those in the band, or all when none is
    bool comparedInBand = true;
    PointDeviation largestCompared;  // largest |percent| of `compared`
    PointDeviation largestOverall;   // largest |percent| of `points`
};

// The deviation of the catalogue's correlation at one reference point. Throws
// std::runtime_error when the correlation has no value there (above Tc).
PointDeviation deviationAt(const GasRecord& row, const ReferencePoint& point);

// One entry per gas of the reference table, in selection-list order. Throws
// std::runtime_error when a point names no catalogue row, its list position
// is not that row's, or a gas's points disagree on the tolerance.
std::vector<GasAccuracy> gasAccuracies(const std::vector<ReferencePoint>& points);

// The median over the gases of |largestCompared.percent|.
double medianLargestDeviation(const std::vector<GasAccuracy>& gases);

// How many gases have |largestCompared.percent| at or below `limitPercent`.
std::size_t gasesWithin(const std::vector<GasAccuracy>& gases, double limitPercent);

}  // namespace gasfill::docs
