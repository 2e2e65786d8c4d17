// Filling results as JSON objects for scripts, one object a line, through
// nlohmann-json's to_json.
#pragma once

#include <array>
#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "cli/filling_result.hpp"

namespace gasfill::cli {

// The object of a result. Keys in a fixed order: first those scripts have
// always read ("gas" as typed, "rangeLow", "rangeHigh", "status",
// "density", "mass", all texts as the window shows them), then the input,
// the matched gas (for a mixture its `components` in place of the gas's
// facts), the class, the rule and the pressures read, the figures as JSON
// numbers and their units, the UN P200 ratios (`p200`, null for a gas
// without any) and `aboveP200` (null without a figure to compare), the
// answer's notes and the component its status is about where there are
// any, and last the problem, the suggestions and `note`. With `line`, the
// input line number comes first, under "line".
struct ResultLine {
    const FillingResult& result;
    std::optional<std::size_t> line = std::nullopt;
    std::string_view note = {};
    std::span<const std::string_view> extra = {};  // a batch record's other fields, passed through
};

// A line that could not be read as a filling: its number, the status
// `badLine`, why, and its text.
struct BadLine {
    std::size_t line;
    std::string_view text;
    std::string_view problem;
};

// Both fill `json` in place: an object that held a line of the same shape
// keeps its keys and its strings' buffers, and only the values change.
void to_json(nlohmann::ordered_json& json, const ResultLine& line);
void to_json(nlohmann::ordered_json& json, const BadLine& line);

// Appends one line of JSON for each result or bad line to a text.
class ResultJsonWriter {
  public:
    // Appends to `out`, which must outlive the writer.
    explicit ResultJsonWriter(std::string& out) : out_(out) {}

    void write(const ResultLine& line);
    void writeBadLine(std::size_t line, std::string_view text, std::string_view problem);

  private:
    void append(const nlohmann::ordered_json& json);

    static constexpr std::size_t kBadLineShape = 8;
    std::string& out_;
    // One object for each shape of line (with a tare, not ok, not a listed
    // gas) and one for bad lines: each line fills its shape's in place.
    std::array<nlohmann::ordered_json, kBadLineShape + 1> lines_;
};

}  // namespace gasfill::cli
