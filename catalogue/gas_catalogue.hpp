// The built-in, read-only table of gases and the gas box's selection list.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace gasfill {

inline constexpr std::size_t kGasCount = 166;

// The density correlation's coefficients of a row as numbers, read from its
// texts once, when the catalogue compiles.
struct GasCoefficients {
    double a = 0;  // g/mL
    double b = 0;
    double n = 0;
    double criticalTemp = 0;  // K
};

// One row of the catalogue. Every value is kept as the text it is written
// with ("0.53120" keeps its zero, "0.79658 " its trailing blank), for display;
// calculations use `coefficients`, the same four values as numbers.
struct GasRecord {
    std::string_view name;
    std::string_view rangeLow;   // °C
    std::string_view rangeHigh;  // °C, the critical temperature
    std::string_view coefA;      // g/mL, the density at the critical temperature
    std::string_view coefB;
    std::string_view coefN;
    std::string_view criticalTemp;  // K
    GasCoefficients coefficients;
    // Provenance, so that any row can be traced to its source.
    std::string_view cas;
    std::string_view englishName;
    std::string_view source;
    int listPosition = 0;  // 1-based place of the name in the selection list
};

// The rows in the catalogue's own order, which decides the first match of findGas.
using GasCatalogue = std::array<GasRecord, kGasCount>;
using SelectionList = std::array<std::string_view, kGasCount>;

const GasCatalogue& gasCatalogue() noexcept;

// The names of the gas box, top of the list first.
const SelectionList& selectionList() noexcept;

// The first row, in catalogue order, whose name equals `text` code unit by
// code unit (no trimming, no case or width folding); nullptr when none does.
const GasRecord* findGas(std::string_view text) noexcept;

}  // namespace gasfill
