// Filling results as JSON objects for scripts, one object a line.
#pragma once

#include <array>
#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "cli/filling_result.hpp"

namespace gasfill::cli {

// The object of a result. Keys in a fixed order: first those scripts have
// always read ("gas" as typed, "rangeLow", "rangeHigh", "status",
// "density", "mass", all texts as the window shows them), then the input,
// the matched gas (for a mixture its `components` in place of the gas's
// facts), the station figures, the numbers as JSON numbers and their units,
// the UN P200 ratios (`p200`, null for a gas without any) and `aboveP200`
// (null without a coefficient to compare), and last the problem, the
// suggestions and `note` where there are any. With `line`, the input line number comes first, under
// "line".
struct ResultLine {
    const FillingResult& result;
    std::optional<std::size_t> line;
    std::string_view note;
};

// A line that could not be read as a filling: its number, the status
// `badLine`, why, and its text.
struct BadLine {
    std::size_t line;
    std::string_view text;
    std::string_view problem;
};

// Both write into an object that holds the keys of a line of the same
// shape, or none: the values change in place and the keys stay.
void to_json(nlohmann::ordered_json& json, const ResultLine& line);
void to_json(nlohmann::ordered_json& json, const BadLine& line);

// Appends lines of JSON to a text, reusing one object for each shape of
// line so that a long batch builds no object and no key a line.
class ResultJsonWriter {
  public:
    // Appends to `out`, which must outlive the writer.
    explicit ResultJsonWriter(std::string& out) : out_(out) {}

    void write(const FillingResult& result, std::optional<std::size_t> line = std::nullopt,
               std::string_view note = {});
    void writeBadLine(std::size_t line, std::string_view text, std::string_view problem);

  private:
    void append(const nlohmann::ordered_json& json);

    std::string& out_;
    // By shape: line number, tare, problem, suggestions, note, pressure, extra
    // columns, mixture; and the bad line.
    std::array<nlohmann::ordered_json, 257> lines_;
};

}  // namespace gasfill::cli
