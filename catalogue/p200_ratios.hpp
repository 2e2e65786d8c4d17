// The maximum filling ratios of the UN packing instruction P200 for
// transport (liquefied gases), as pairs of test pressure and ratio per gas.
// They are a transport rule beside the program's own filling rule, and
// pairs only: a test pressure between two entries has no ratio.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "catalogue/gas_catalogue.hpp"

namespace gasfill {

// The edition the compiled-in ratios are taken from; ratios change between
// editions, so every figure shown names it.
inline constexpr std::string_view kP200Edition = "ADR 2025";
inline constexpr std::size_t kP200RowCount = 118;

// One row of un-p200-filling-ratios.tsv; the texts verbatim, for display.
struct P200Ratio {
    std::string_view gasName;  // the catalogue's listed name
    std::string_view unNumber;
    std::string_view testPressureText;  // bar
    std::string_view ratioText;         // kg/L
    std::string_view table;             // "Table 2" (liquefied gases) or "Table 3"
    double testPressureBar = 0;
    double maxRatio = 0;  // kg of gas per litre of water volume
};

// Every row, in the table's order: by gas, each gas's rows by rising test pressure.
std::span<const P200Ratio> p200Table() noexcept;

// The rows of a catalogue gas, by rising test pressure; empty for a gas P200
// gives no ratio for in this table.
std::span<const P200Ratio> p200Ratios(const GasRecord& record) noexcept;

}  // namespace gasfill
