// The figures a filling station works with beside the permitted mass: the
// filling coefficient, the gross mass to stop at on the scale and the class
// of the gas by its critical temperature.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "calculation/calculation.hpp"
#include "calculation/gas_class.hpp"
#include "catalogue/gas_catalogue.hpp"

namespace gasfill {

// The permitted mass per litre of water volume in kg/L, "0.000".
std::string formatFillingCoefficient(double density);

// Tare plus the permitted mass as shown ("0.00"), exactly, so that the gross
// on the scale less the tare is the mass shown: 0.004 and "19.35" give
// "19.354", never a gross rounded past the mass.
std::string formatGrossMass(double tare, std::string_view massText);

struct StationFigures {
    std::optional<GasClass> gasClass;  // the gas's, whatever the temperature
    std::string coefficientText;       // empty without a density
    std::string grossText;             // empty without a mass or without a tare
};

// The station figures beside the calculate command's density and mass, from
// the same numbers.
StationFigures stationFigures(const GasRecord& record, const FillingValues& values,
                              std::optional<double> tare);

}  // namespace gasfill
