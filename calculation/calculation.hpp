// The range refresh and the low-pressure formula's numbers for a listed gas.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "calculation/filling_status.hpp"
#include "catalogue/gas_catalogue.hpp"

namespace gasfill {

// The range displays' texts for a gas box text: the rangeLow and rangeHigh
// verbatim of the row lookupGas finds (the command line's lookup, so that
// both faces take the same names), a composition's mixtureRange, or two
// empty texts when the text names no row and is no readable composition.
RangeTexts refreshRange(std::string_view gasText) noexcept;

// The low-pressure formula's numbers for a listed gas, in this order: the
// temperature (readTemperature, at or above -273.15 °C, and not below the
// row's rangeLow as that text reads), the density (none above the critical
// temperature), the volume (readVolume, above zero).
FillingValues fillingValues(const GasRecord& record, std::string_view temperatureText,
                            std::string_view volumeText) noexcept;
// The same with the temperature (°C) and volume (L) already read from their texts.
FillingValues fillingValues(const GasRecord& record, std::optional<double> temperature,
                            std::optional<double> volume) noexcept;

}  // namespace gasfill
