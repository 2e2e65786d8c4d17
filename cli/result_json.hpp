// Filling results as JSON objects for scripts, one object a line.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "catalogue/gas_catalogue.hpp"
#include "cli/filling_result.hpp"
#include "cli/json_writer.hpp"

namespace gasfill::cli {

class ResultJsonWriter {
  public:
    // Appends to `out`, which must outlive the writer.
    explicit ResultJsonWriter(std::string& out) : writer_(out) {}

    // The object of `result` and a line break. Keys in a fixed order: first
    // those scripts have always read ("gas" as typed, "rangeLow",
    // "rangeHigh", "status", "density", "mass", all texts as the window shows
    // them), then the input, the matched gas, the station figures, the
    // numbers as JSON numbers and their units, and last the problem, the
    // suggestions and `note` where there are any. With `line`, the input line
    // number comes first, under "line".
    void write(const FillingResult& result, std::optional<std::size_t> line = std::nullopt,
               std::string_view note = {});

    // A line that could not be read as a filling: its number, the status
    // `badLine`, why, and its text.
    void writeBadLine(std::size_t line, std::string_view text, std::string_view problem);

  private:
    // What every result of a catalogue row says of the row, written the
    // first time a result names it.
    struct RowMembers {
        std::string range;       // rangeLow, rangeHigh
        std::string matchedGas;  // matchedGas
        std::string facts;       // name_en, cas, criticalTemp
    };
    const RowMembers& rowMembers(const GasRecord& record);

    JsonWriter writer_;
    std::array<RowMembers, kGasCount> rows_;
};

}  // namespace gasfill::cli
