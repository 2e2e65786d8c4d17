/*
 * Turns a range and a step into the printed temperatures of a table's rows. The bounds and the
 * step are first scaled to integers at a common number of decimals, then the row count is checked
 * against the limit. Each row is calculated from its index and formatted with those same decimals.
 */
#include "cli/temperature_series.hpp"

#include <algorithm>
#include <cmath>

#include "calculation/fixed_format.hpp"

namespace gasfill::cli {
namespace {

// The fewest decimals (up to 6) in which every value is a whole number of units.
int decimalsFor(std::initializer_list<double> values) {
    for (int decimals = 0; decimals < 6; ++decimals) {
        const double scale = std::pow(10.0, decimals);
        bool whole = true;
        for (const double v : values) {
            const double scaled = v * scale;
            // The tolerance absorbs binary error: 0.29 * 100 gives 28.999999999999996, which must
            // still count as whole.
            if (std::fabs(scaled - std::round(scaled)) > 1e-9 * std::max(1.0, std::fabs(scaled)))
                whole = false;
        }
        if (whole) return decimals;
    }
    return 6;
}

}  // namespace

std::optional<std::vector<std::string>> temperatureSeries(double from, double to, double step,
                                                          std::string& error) {
    if (!(step > 0)) {
        error = "the step must be a positive number of degrees";
        return std::nullopt;
    }
    if (from > to) {
        error = "the first temperature must not be above the last";
        return std::nullopt;
    }
    // Whole units of 10^-decimals keep the series free of accumulated rounding.
    const int decimals = decimalsFor({from, to, step});
    const double scale = std::pow(10.0, decimals);
    const double firstUnits = std::round(from * scale);
    const double lastUnits = std::round(to * scale);
    const double stepUnits = std::round(step * scale);
    // From 0 to 1 by 0.3 this is 10 / 3 units, so 4 rows ending at 0.9; an end off the grid is
    // left out.
    const double count = std::floor((lastUnits - firstUnits) / stepUnits) + 1;
    // Negated so that NaN is refused too, as when from equals to and a tiny step rounds to zero
    // units.
    if (!(count <= static_cast<double>(kMaxTableRows))) {
        error = "the table would have more than " + std::to_string(kMaxTableRows) + " rows";
        return std::nullopt;
    }

    std::vector<std::string> rows;
    rows.reserve(static_cast<std::size_t>(count));
    for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i) {
        const double temperature = (firstUnits + static_cast<double>(i) * stepUnits) / scale;
        rows.push_back(formatFixed(temperature, decimals));
    }
    return rows;
}

}  // namespace gasfill::cli
