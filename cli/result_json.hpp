// A filling result as a JSON object for scripts.
#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "cli/filling_result.hpp"

namespace gasfill::cli {

// Keys in a fixed order: first those scripts have always read ("gas" as
// typed, "rangeLow", "rangeHigh", "status", "density", "mass", all texts as
// the window shows them), then the input, the matched gas, the station
// figures, the numbers as JSON numbers and their units.
// With `line`, the input line number comes first, under "line".
nlohmann::ordered_json resultJson(const FillingResult& result,
                                  std::optional<std::size_t> line = std::nullopt);

// One line of JSON; bytes that are not valid UTF-8 become U+FFFD.
std::string jsonLine(const nlohmann::ordered_json& value);

}  // namespace gasfill::cli
