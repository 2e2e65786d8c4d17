// Filling results as JSON objects for scripts, one object a line.
#pragma once

#include <array>
#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "catalogue/gas_catalogue.hpp"
#include "cli/filling_result.hpp"
#include "cli/json_line.hpp"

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

// Appends lines of JSON to a text. A listed gas without a working pressure,
// what nearly every line of a station's batch is, takes a fast path: its keys,
// constant members and catalogue row's members are dumped once and only the
// values that change are dumped a line (see JsonLine). The rare lines (an
// unknown gas, a mixture, a working pressure, a bad line) are dumped whole
// through to_json, reusing one object for each shape so that no key is built
// a line. Both give the same bytes.
class ResultJsonWriter {
  public:
    // Appends to `out`, which must outlive the writer.
    explicit ResultJsonWriter(std::string& out) : out_(out) {}

    void write(const FillingResult& result, std::optional<std::size_t> line = std::nullopt,
               std::string_view note = {});
    void writeBadLine(std::size_t line, std::string_view text, std::string_view problem);

  private:
    void writeListedGas(const FillingResult& result, const GasRecord& record,
                        std::optional<std::size_t> line, std::string_view note);
    void append(const nlohmann::ordered_json& json);

    // What every result of a catalogue row says of the row, dumped the first
    // time a result names it.
    struct RowMembers {
        std::string range;       // rangeLow, rangeHigh
        std::string matchedGas;  // matchedGas
        std::string facts;       // name_en, cas, criticalTemp
        std::string p200;        // the value of p200
    };
    const RowMembers& rowMembers(const GasRecord& record);

    std::string& out_;
    // For the fast path, without a tare and with one: lines of the same shape
    // hold values of the same types, so their slots keep their buffers.
    std::array<JsonLine, 2> fast_;
    std::array<RowMembers, kGasCount> rows_;
    JsonValueTexts texts_;
    // For the rest, by shape: line number, tare, problem, suggestions, note,
    // pressure, extra columns, mixture; and the bad line.
    std::array<nlohmann::ordered_json, 257> lines_;
};

}  // namespace gasfill::cli
