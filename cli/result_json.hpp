// A filling result as a JSON object for scripts, one object a line.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "cli/filling_result.hpp"
#include "cli/json_writer.hpp"

namespace gasfill::cli {

// Keys in a fixed order: first those scripts have always read ("gas" as
// typed, "rangeLow", "rangeHigh", "status", "density", "mass", all texts as
// the window shows them), then the input, the matched gas, the station
// figures, the numbers as JSON numbers and their units, and last the problem,
// the suggestions and `note` where there are any.
// With `line`, the input line number comes first, under "line".
// Writes the object and a line break.
void writeResultJson(JsonWriter& writer, const FillingResult& result,
                     std::optional<std::size_t> line = std::nullopt, std::string_view note = {});

// A line that could not be read as a filling: its number, the status
// `badLine`, why, and its text.
void writeBadLineJson(JsonWriter& writer, std::size_t line, std::string_view text,
                      std::string_view problem);

}  // namespace gasfill::cli
