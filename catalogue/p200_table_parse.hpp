// Parsing un-p200-filling-ratios.tsv into P200 rows grouped by catalogue
// gas. It runs when the catalogue compiles; a malformed table, or a row for a
// name that is not a listed gas, is reported as its first fault.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "catalogue/p200_ratios.hpp"
#include "catalogue/table_fault.hpp"
#include "catalogue/table_number.hpp"
#include "catalogue/table_reader.hpp"

namespace gasfill {

inline constexpr std::string_view kP200TableHeader =
    "name\tun_number\ttest_pressure_bar\tmax_filling_ratio_kg_per_L\tp200_table";

// Where a gas's rows lie in the table.
struct P200Span {
    std::size_t first = 0;
    std::size_t count = 0;
};

template <std::size_t RowCount, std::size_t GasCount>
struct ParsedP200Table {
    std::array<P200Ratio, RowCount> rows{};
    std::array<P200Span, GasCount> byGas{};  // by catalogue row
    TableFaultAt fault{};
};

namespace p200_parse {

inline constexpr std::size_t kColumnCount = 5;

// The listed names of gases.tsv by catalogue row (the table's own order;
// its parse checks that order).
template <std::size_t GasCount>
constexpr std::array<std::string_view, GasCount> listedNames(std::string_view gasTable) noexcept {
    std::array<std::string_view, GasCount> names{};
    takeUntil(gasTable, '\n');
    for (std::size_t row = 0; row < GasCount && !gasTable.empty(); ++row) {
        std::string_view rest = takeUntil(gasTable, '\n');
        takeUntil(rest, '\t');
        takeUntil(rest, '\t');
        names[row] = takeUntil(rest, '\t');
    }
    return names;
}

}  // namespace p200_parse

// `names` are the catalogue's listed names by row.
template <std::size_t RowCount, std::size_t GasCount>
constexpr ParsedP200Table<RowCount, GasCount> parseP200Table(
    std::string_view table, const std::array<std::string_view, GasCount>& names) noexcept {
    using enum TableFault;
    using namespace p200_parse;
    ParsedP200Table<RowCount, GasCount> parsed;
    TableReader<kColumnCount> reader(table, kP200TableHeader, RowCount);
    const auto faultAt = [&](TableFault fault, std::size_t column) {
        reader.fail(fault, column);
        parsed.fault = reader.fault();
        return parsed;
    };

    std::size_t count = 0;
    std::size_t previousGas = GasCount;
    double previousPressure = 0;
    typename TableReader<kColumnCount>::Cells cells{};
    while (reader.nextRow(cells)) {
        for (std::size_t column = 0; column < kColumnCount; ++column)
            if (cells[column].empty()) return faultAt(emptyText, column + 1);

        const auto named = std::find(names.begin(), names.end(), cells[0]);
        if (named == names.end()) return faultAt(nameOfNoRow, 1);
        const auto gas = static_cast<std::size_t>(named - names.begin());
        if (cells[1].size() != 4 || !std::all_of(cells[1].begin(), cells[1].end(),
                                                 [](char c) { return c >= '0' && c <= '9'; }))
            return faultAt(badUnNumber, 2);
        std::array<double, 2> numbers{};
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            const TableNumber number = readTableNumber(cells[2 + i]);
            if (number.fault != none) return faultAt(number.fault, 3 + i);
            if (!(number.value > 0)) return faultAt(notPositive, 3 + i);
            numbers[i] = number.value;
        }

        P200Span& span = parsed.byGas[gas];
        if (gas != previousGas) {
            if (span.count != 0) return faultAt(gasRowsApart, 1);
            span.first = count;
        } else if (!(numbers[0] > previousPressure)) {
            return faultAt(pressureNotRising, 3);
        }
        ++span.count;
        previousGas = gas;
        previousPressure = numbers[0];

        parsed.rows[count] = P200Ratio{
            .gasName = cells[0],
            .unNumber = cells[1],
            .testPressureText = cells[2],
            .ratioText = cells[3],
            .table = cells[4],
            .testPressureBar = numbers[0],
            .maxRatio = numbers[1],
        };
        ++count;
    }
    parsed.fault = reader.finish();
    return parsed;
}

}  // namespace gasfill
