// The built-in, read-only table of gases and the gas box's selection list.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace gasfill {

inline constexpr std::size_t kGasCount = 156;

// One row of the catalogue. Every value is kept as the text it is written
// with ("0.53120" keeps its zero, "0.79658 " its trailing blank); numbers are
// read from the texts only when a calculation runs.
struct GasRecord {
    std::string_view name;
    std::string_view rangeLow;   // °C
    std::string_view rangeHigh;  // °C, the critical temperature
    std::string_view coefA;      // g/mL, the density at the critical temperature
    std::string_view coefB;
    std::string_view coefN;
    std::string_view criticalTemp;  // K
    // Provenance, so that any row can be traced to its source.
    std::string_view cas;
    std::string_view englishName;
    std::string_view source;
    int listPosition = 0;  // 1-based place of the name in the selection list
};

// The rows in the catalogue's own order, which decides the first match of findGas.
using GasCatalogue = std::array<GasRecord, kGasCount>;
using SelectionList = std::array<std::string_view, kGasCount>;

const GasCatalogue& gasCatalogue();

// The names of the gas box, top of the list first.
const SelectionList& selectionList();

// The first row, in catalogue order, whose name equals `text` code unit by
// code unit (no trimming, no case or width folding); nullptr when none does.
const GasRecord* findGas(std::string_view text);

}  // namespace gasfill
