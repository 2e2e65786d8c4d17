// The row of a register's totals or subtotal line: passed through as such,
// neither a filling nor a fault.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "cli/result_csv.hpp"

namespace gasfill::cli {

inline constexpr std::string_view kTotalsStatus = "totals";

// A totals line's cells: its label (合计, 小计: its first filled cell), the
// cells under the gas, temperature, volume, tare and pressure columns, and the
// other columns' cells in the output's order.
struct TotalsLine {
    std::string_view label;
    std::array<std::string_view, 5> typed;  // by BatchColumn; empty where none
    std::vector<std::string_view> extra;
};

// Appends the CSV row of a totals line under the header of `layout`: its
// number, its label in the gas column, its cells under the columns of the
// fields they stand in and the status "totals".
class TotalsCsvRow {
  public:
    explicit TotalsCsvRow(const CsvLayout& layout);
    void append(std::string& out, std::size_t line, const TotalsLine& totals) const;

  private:
    std::vector<std::string> names_;  // the output's columns
    std::size_t extraColumns_ = 0;
};

// Appends {"line":N,"status":"totals","text":"合计","fields":[…]} and a line
// break: the label and every cell of the line as read.
void appendTotalsJsonLine(std::string& out, std::size_t line, std::string_view label,
                          const std::vector<std::string>& fields);

}  // namespace gasfill::cli
