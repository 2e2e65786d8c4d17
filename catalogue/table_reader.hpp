// The one reader of the catalogue's tab-separated tables (gases.tsv,
// aliases.tsv and un-p200-filling-ratios.tsv) at compile time: the header, then one row a line,
// each with the same number of cells, and as many rows as the caller expects.
// A fault is kept with its line and column.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "catalogue/table_fault.hpp"

namespace gasfill {

// Cuts `rest` at the first `separator`, returning the part before it.
constexpr std::string_view takeUntil(std::string_view& rest, char separator) noexcept {
    const std::size_t end = rest.find(separator);
    const std::string_view head = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    return head;
}

// The number of lines after the header.
constexpr std::size_t tableRowCount(std::string_view text) noexcept {
    takeUntil(text, '\n');
    std::size_t count = 0;
    for (; !text.empty(); ++count) takeUntil(text, '\n');
    return count;
}

template <std::size_t ColumnCount>
class TableReader {
  public:
    using Cells = std::array<std::string_view, ColumnCount>;

    constexpr TableReader(std::string_view text, std::string_view header,
                          std::size_t rowCount) noexcept
        : rest_(text), rowCount_(rowCount) {
        if (takeUntil(rest_, '\n') != header) fail(TableFault::unexpectedHeader, 0);
    }

    // Reads the next row into `cells`; false at the end of the table or on a fault.
    constexpr bool nextRow(Cells& cells) noexcept {
        if (fault_.fault != TableFault::none || rest_.empty()) return false;
        ++fault_.line;
        std::string_view row = takeUntil(rest_, '\n');
        if (row.find('\r') != std::string_view::npos) return fail(TableFault::carriageReturn, 0);
        if (static_cast<std::size_t>(std::count(row.begin(), row.end(), '\t')) != ColumnCount - 1)
            return fail(TableFault::wrongColumnCount, 0);
        for (std::string_view& cell : cells) cell = takeUntil(row, '\t');
        if (rowsRead() > rowCount_) return fail(TableFault::tooManyRows, 0);
        return true;
    }

    // After the last row: the first fault, tooFewRows when rows are missing,
    // or no fault (line 0) for a whole table.
    constexpr TableFaultAt finish() noexcept {
        if (rowsRead() != rowCount_) fail(TableFault::tooFewRows, 0);
        return fault_.fault == TableFault::none ? TableFaultAt{} : fault_;
    }

    // Records a fault of the current line; `column` counts from 1, 0 is the whole line.
    constexpr bool fail(TableFault fault, std::size_t column) noexcept {
        if (fault_.fault == TableFault::none) fault_ = {fault, fault_.line, column};
        return false;
    }

    constexpr const TableFaultAt& fault() const noexcept { return fault_; }

  private:
    constexpr std::size_t rowsRead() const noexcept { return fault_.line - 1; }

    std::string_view rest_;
    std::size_t rowCount_;
    TableFaultAt fault_{TableFault::none, 1, 0};  // line 1 is the header
};

}  // namespace gasfill
