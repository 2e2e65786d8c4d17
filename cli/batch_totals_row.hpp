// The row of a register's totals or subtotal line: passed through as such,
// neither a filling nor a fault.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "cli/result_csv.hpp"

namespace gasfill::cli {

inline constexpr std::string_view kTotalsStatus = "totals";

// Appends the CSV row of a totals line under the header of `layout`: its
// number, its text in the gas column and the status "totals".
class TotalsCsvRow {
  public:
    explicit TotalsCsvRow(const CsvLayout& layout);
    void append(std::string& out, std::size_t line, std::string_view text) const;

  private:
    std::size_t columns_ = 0;
    std::size_t lineAt_ = 0, gasAt_ = 0, statusAt_ = 0, messageAt_ = 0;
    bool lineColumn_ = false;
};

// Appends {"line":N,"status":"totals","text":"…"} and a line break.
void appendTotalsJsonLine(std::string& out, std::size_t line, std::string_view text);

}  // namespace gasfill::cli
