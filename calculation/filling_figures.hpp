// The figures a filling station works with beside the permitted mass: the
// filling coefficient, the gross mass to stop at on the scale and the class
// of the gas at the highest service temperature.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "calculation/calculation.hpp"
#include "catalogue/gas_catalogue.hpp"

namespace gasfill {

// Gases sorted by where their critical temperature lies: a liquid at the
// temperature is filled by mass from its density; above the critical
// temperature a gas whose critical temperature is at or above −50 °C is a
// high-pressure liquefied gas, one below it a permanent gas, and both are
// filled by the test-pressure rules instead.
enum class GasClass { liquid, highPressureLiquefied, permanent };
inline constexpr double kPermanentGasBelowC = -50;

GasClass gasClassAt(const GasRecord& record, double temperatureC);

// The permitted mass per litre of water volume in kg/L, "0.000".
std::string formatFillingCoefficient(double density);

// Tare plus the permitted mass as shown ("0.00"), exactly, so that the gross
// on the scale less the tare is the mass shown: 0.004 and "19.35" give
// "19.354", never a gross rounded past the mass.
std::string formatGrossMass(double tare, std::string_view massText);

struct StationFigures {
    std::optional<GasClass> gasClass;  // none when the temperature is not a number
    std::string coefficientText;       // empty without a density
    std::string grossText;             // empty without a mass or without a tare
};

// The station figures beside the calculate command's density and mass, from
// the same numbers.
StationFigures stationFigures(const GasRecord& record, const FillingValues& values,
                              std::optional<double> tare);

}  // namespace gasfill
