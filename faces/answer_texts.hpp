// The words of the answer's statuses and notes, in one place for every face:
// the names scripts read in JSON and CSV, the Chinese texts of the window's
// displays and the English texts of the command line.
#pragma once

#include <string_view>

#include "calculation/filling_status.hpp"
#include "calculation/gas_class.hpp"

namespace gasfill {

// "ok", "unknownGas", "outsideEquationRange", ...: JSON and CSV.
std::string_view statusName(FillingStatus status) noexcept;
// "未知气体", "超临界", ...: the window's displays; empty for ok and clear.
std::string_view statusChineseText(FillingStatus status) noexcept;
// "unknown gas", "no liquid above the critical temperature", ...
std::string_view statusEnglishText(FillingStatus status) noexcept;

// "lowPressureLiquefied", "highPressureLiquefied", "permanent".
std::string_view gasClassName(GasClass gasClass) noexcept;

// "mixtureModel", "idealMixing", "listedBlend": JSON and CSV.
std::string_view densityModelName(DensityModel model) noexcept;

// "lowPressureFormula", "workingPressure".
std::string_view ruleName(FillingRule rule) noexcept;

// "filledByPressure", "pressureNotUsed", ...: JSON.
std::string_view noteName(FillingNote note) noexcept;
// The notes' texts that need no figures.
std::string_view noteChineseText(FillingNote note) noexcept;
std::string_view noteEnglishText(FillingNote note) noexcept;

}  // namespace gasfill
