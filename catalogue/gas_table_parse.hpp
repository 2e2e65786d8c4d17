// Parsing gases.tsv into catalogue rows and the selection list. It runs when
// the catalogue compiles; a malformed table is reported as its first fault.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "catalogue/cas_number.hpp"
#include "catalogue/gas_catalogue.hpp"
#include "catalogue/table_fault.hpp"
#include "catalogue/table_number.hpp"
#include "catalogue/table_reader.hpp"

namespace gasfill {

inline constexpr std::string_view kGasTableHeader =
    "order\tlist_pos\tname\trangeLow\trangeHigh\tcoefA\tcoefB\tcoefN\tcriticalTemp\tcas\tname_en\t"
    "source";

template <std::size_t RowCount>
struct ParsedGasTable {
    std::array<GasRecord, RowCount> rows{};
    std::array<std::string_view, RowCount> selectionList{};
    // The first fault; line 1 is the header, columns count from 1, and
    // column 0 stands for the whole line.
    TableFault fault = TableFault::none;
    std::size_t line = 0;
    std::size_t column = 0;
};

namespace table_parse {

inline constexpr std::size_t kColumnCount = 12;
// Columns, from 0, that hold numbers: rangeLow, rangeHigh, coefA, coefB, coefN, criticalTemp.
inline constexpr std::size_t kFirstNumberColumn = 3;
inline constexpr std::size_t kLastNumberColumn = 8;
inline constexpr std::size_t kCasColumn = 9;

// The value of a text of one to six ASCII digits, or 0 for any other text.
constexpr int readPositiveInteger(std::string_view text) noexcept {
    if (text.empty() || text.size() > 6) return 0;
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return 0;
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace table_parse

template <std::size_t RowCount>
constexpr ParsedGasTable<RowCount> parseGasTable(std::string_view table) noexcept {
    using enum TableFault;
    using namespace table_parse;
    ParsedGasTable<RowCount> parsed;
    TableReader<kColumnCount> reader(table, kGasTableHeader, RowCount);
    const auto result = [&parsed](const TableFaultAt& fault) {
        parsed.fault = fault.fault;
        parsed.line = fault.line;
        parsed.column = fault.column;
        return parsed;
    };

    const auto faultAt = [&](TableFault fault, std::size_t column) {
        reader.fail(fault, column);
        return result(reader.fault());
    };

    std::size_t count = 0;
    typename TableReader<kColumnCount>::Cells cells{};
    while (reader.nextRow(cells)) {
        const int order = readPositiveInteger(cells[0]);
        if (order == 0) return faultAt(notAPositiveInteger, 1);
        if (order != static_cast<int>(count) + 1) return faultAt(orderNotConsecutive, 1);
        const int listPosition = readPositiveInteger(cells[1]);
        if (listPosition == 0) return faultAt(notAPositiveInteger, 2);
        for (std::size_t column = 2; column <= kLastNumberColumn; ++column)
            if (cells[column].empty()) return faultAt(emptyText, column + 1);
        std::array<double, kColumnCount> numbers{};
        for (std::size_t column = kFirstNumberColumn; column <= kLastNumberColumn; ++column) {
            const TableNumber number = readTableNumber(cells[column]);
            if (number.fault != none) return faultAt(number.fault, column + 1);
            numbers[column] = number.value;
        }
        // A blend has no CAS number of its own: the cell stays empty.
        if (!cells[kCasColumn].empty() && !isCasNumber(cells[kCasColumn]))
            return faultAt(malformedCasNumber, kCasColumn + 1);

        parsed.rows[count] = GasRecord{
            .name = cells[2],
            .rangeLow = cells[3],
            .rangeHigh = cells[4],
            .coefA = cells[5],
            .coefB = cells[6],
            .coefN = cells[7],
            .criticalTemp = cells[8],
            .coefficients = {.a = numbers[5],
                             .b = numbers[6],
                             .n = numbers[7],
                             .criticalTemp = numbers[8]},
            .cas = cells[kCasColumn],
            .englishName = cells[10],
            .source = cells[11],
            .listPosition = listPosition,
        };
        ++count;
    }
    if (const TableFaultAt fault = reader.finish(); fault.fault != none) return result(fault);

    for (std::size_t i = 0; i < RowCount; ++i) {
        const TableFaultAt here{none, i + 2, 2};
        const int position = parsed.rows[i].listPosition;
        if (position > static_cast<int>(RowCount))
            return result({listPositionOutOfRange, here.line, here.column});
        std::string_view& slot = parsed.selectionList[static_cast<std::size_t>(position - 1)];
        if (!slot.empty()) return result({listPositionTaken, here.line, here.column});
        slot = parsed.rows[i].name;
    }
    return parsed;
}

}  // namespace gasfill
