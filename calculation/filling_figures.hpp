// The figures a filling station works with beside the permitted mass: the
// filling coefficient and the gross mass to stop at on the scale.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace gasfill {

// The permitted mass per litre of water volume in kg/L, "0.000".
std::string formatFillingCoefficient(double density);

// Tare plus the permitted mass as shown ("0.00"), exactly, so that the gross
// on the scale less the tare is the mass shown: 0.004 and "19.35" give
// "19.354", never a gross rounded past the mass.
std::string formatGrossMass(double tare, std::string_view massText);

// A tare in kg: a number at or above zero, optionally followed by "kg" (any
// case), "千克" or "公斤", blanks allowed before it.
std::optional<double> readTare(std::string_view text) noexcept;

}  // namespace gasfill
