// The temperatures of a filling table.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace gasfill::cli {

// Temperatures from `from` to `to` (both included when on the grid) in steps
// of `step`, each written with as many decimals as the step and ends need, so
// that every row is computed from exactly the text it shows. Returns nullopt
// and sets `error` for a step that is not positive, from > to, or more than
// kMaxTableRows rows.
inline constexpr std::size_t kMaxTableRows = 10001;
std::optional<std::vector<std::string>> temperatureSeries(double from, double to, double step,
                                                          std::string& error);

}  // namespace gasfill::cli
