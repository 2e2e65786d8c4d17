/*
 * Compares the density correlation with reference points and condenses the result for each gas.
 * gasAccuracies checks every point against the catalogue and groups the points by list position;
 * accuracyOf then turns each group into deviations and picks the largest. Inconsistent reference
 * data throws std::runtime_error, so no partial result is returned. The median and the count work
 * on the finished list.
 */
#include "tools/accuracy_docs/gas_accuracy.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>

#include "calculation/density.hpp"

namespace gasfill::docs {
namespace {

// Of equal deviations the first point in table order is kept.
PointDeviation largestOf(const std::vector<PointDeviation>& deviations) {
    // Needs at least one deviation, as front() of an empty vector is undefined.
    PointDeviation largest = deviations.front();
    for (const PointDeviation& d : deviations)
        if (std::fabs(d.percent) > std::fabs(largest.percent)) largest = d;
    return largest;
}

bool inBand(const PointDeviation& d) {
    return d.temperatureC >= kBandLowC && d.temperatureC <= kBandHighC;
}

GasAccuracy accuracyOf(const GasRecord& row, const std::vector<ReferencePoint>& points) {
    GasAccuracy gas;
    gas.row = &row;
    gas.tolerancePercent = points.front().tolerancePercent;
    for (const ReferencePoint& point : points) {
        if (point.tolerancePercent != gas.tolerancePercent)
            throw std::runtime_error("reference densities: two tolerances for " + point.name);
        gas.points.push_back(deviationAt(row, point));
    }
    std::copy_if(gas.points.begin(), gas.points.end(), std::back_inserter(gas.compared), inBand);
    // A gas with no point in the band is judged on all its points, which also keeps largestOf from
    // getting an empty list.
    if (gas.compared.empty()) {
        gas.compared = gas.points;
        gas.comparedInBand = false;
    }
    gas.largestCompared = largestOf(gas.compared);
    gas.largestOverall = largestOf(gas.points);
    return gas;
}

}  // namespace

PointDeviation deviationAt(const GasRecord& row, const ReferencePoint& point) {
    const auto density = liquidDensity(row, point.temperatureC);
    if (!density)
        throw std::runtime_error("reference point above the critical temperature of " + point.name);
    // Positive when the correlation is denser: 0.505 against 0.500 gives +1 %.
    return {point.temperatureC, (*density - point.density) / point.density * 100};
}

std::vector<GasAccuracy> gasAccuracies(const std::vector<ReferencePoint>& points) {
    // The map's order puts the gases in ascending list position, whatever the order of the points.
    std::map<int, std::vector<ReferencePoint>> byPosition;
    for (const ReferencePoint& point : points) {
        const GasRecord* row = findGas(point.name);
        if (row == nullptr)
            throw std::runtime_error("reference densities: no catalogue row named " + point.name);
        if (row->listPosition != point.listPosition)
            throw std::runtime_error("reference densities: wrong list position for " + point.name);
        byPosition[point.listPosition].push_back(point);
    }
    // Every name was found above, so findGas can be dereferenced here, and no group is empty.
    std::vector<GasAccuracy> gases;
    for (const auto& [position, gasPoints] : byPosition)
        gases.push_back(accuracyOf(*findGas(gasPoints.front().name), gasPoints));
    return gases;
}

double medianLargestDeviation(const std::vector<GasAccuracy>& gases) {
    if (gases.empty()) return 0;
    std::vector<double> largest;
    for (const GasAccuracy& gas : gases) largest.push_back(std::fabs(gas.largestCompared.percent));
    std::sort(largest.begin(), largest.end());
    // An even count averages the two middle values: for 0.2, 0.4, 0.8 and 1.0, middle is 2 and the
    // median 0.6.
    const std::size_t middle = largest.size() / 2;
    return largest.size() % 2 == 1 ? largest[middle] : (largest[middle - 1] + largest[middle]) / 2;
}

// The sign is ignored and the limit itself counts as within.
std::size_t gasesWithin(const std::vector<GasAccuracy>& gases, double limitPercent) {
    return static_cast<std::size_t>(
        std::count_if(gases.begin(), gases.end(), [limitPercent](const GasAccuracy& gas) {
            return std::fabs(gas.largestCompared.percent) <= limitPercent;
        }));
}

}  // namespace gasfill::docs
