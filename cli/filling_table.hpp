// A filling table for one gas and vessel over a series of temperatures.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calculation/calculation.hpp"

namespace gasfill::cli {

struct FillingTableRow {
    std::string temperatureText;
    CalculationOutcome outcome;
};

// Temperatures from `from` to `to` (both included when on the grid) in steps
// of `step`, each written with as many decimals as the step and ends need;
// every row is computed from exactly the temperature text it shows. Returns
// nullopt and sets `error` for a step that is not positive, from > to, or more
// than kMaxRows rows.
inline constexpr std::size_t kMaxFillingTableRows = 10001;
std::optional<std::vector<FillingTableRow>> fillingTable(std::string_view gasText,
                                                         std::string_view volumeText, double from,
                                                         double to, double step,
                                                         std::string& error);

}  // namespace gasfill::cli
