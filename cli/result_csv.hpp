// Filling results as CSV rows under one header, for table and batch.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/filling_result.hpp"

namespace gasfill::cli {

struct CsvLayout {
    bool lineColumn = false;   // the input line number first (batch)
    bool tareColumns = false;  // tare_kg and gross_kg
    // temperature, volume and tare as typed, beside the gas (batch); the
    // number columns then hold the numbers read from them.
    bool inputColumns = false;
    // The working pressure as typed (beside the tare), and as read in MPa
    // (after the P200 columns); the test pressure as read in MPa after it.
    bool pressureColumn = false;
    bool testPressureColumn = false;
    std::vector<std::string> extraNames = {};  // the input's other columns, passed through last
};

std::string resultCsvHeader(const CsvLayout& layout);

// Appends the row of `result`, every value from its answer: the inputs as given (a mixture's gas
// column holds its composition as typed), the numbers shown (number columns hold numbers or
// nothing), the status, a message (the problem, or `note` when there is none), then above_p200
// ("yes", "no", or empty for a gas without P200 ratios or a result without a figure to compare),
// the P200 warnings and the pressures read in MPa; `extra`, a batch record's other fields, last.
void appendResultCsvRow(std::string& out, const CsvLayout& layout, std::optional<std::size_t> line,
                        const FillingResult& result, std::string_view note = {},
                        std::span<const std::string_view> extra = {});

// Appends the row of a line that could not be read as a filling: its number,
// its text in the gas column, the status `badLine` and why.
void appendBadLineCsvRow(std::string& out, const CsvLayout& layout, std::size_t line,
                         std::string_view text, std::string_view problem);

inline constexpr std::string_view kBadLineStatus = "badLine";

}  // namespace gasfill::cli
