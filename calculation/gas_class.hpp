// The class of a gas by its critical temperature, where the filling rules
// for cylinders draw the lines (GB/T 13005, ADR 2.2.2.1.2): a gas that is
// still liquid at 65 °C is filled by the low-pressure formula, one that
// liquefies only below it by the cylinder's pressure.
#pragma once

#include <string_view>

#include "catalogue/gas_catalogue.hpp"

namespace gasfill {

enum class GasClass {
    lowPressureLiquefied,   // Tc above 65 °C
    highPressureLiquefied,  // Tc above −50 °C, at most 65 °C
    permanent,              // Tc at most −50 °C
};

inline constexpr double kLowPressureLiquefiedAboveC = 65;
inline constexpr double kPermanentGasAtOrBelowC = -50;

// From the row's critical temperature (record.coefficients.criticalTemp, K).
GasClass gasClassOf(const GasRecord& record) noexcept;

}  // namespace gasfill
