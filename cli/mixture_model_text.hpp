// The command line's English texts of what the mixture model adds to an
// answer: where the density comes from, the bubble pressures, the UN 1965
// class and whether the cylinder suits the gas.
#pragma once

#include <string>

#include "calculation/filling_answer.hpp"

namespace gasfill::cli {

// "mixture model: the bubble-point liquid of the composition", "ideal mixing:
// R22 has no equation in the mixture model", "the listed blend R410A (the
// same composition)"; empty for a gas.
std::string densityModelText(const FillingAnswer& answer);

// "1.595 MPa gauge (1.696 MPa absolute) at 60 °C; 2.238 MPa gauge (2.339 MPa
// absolute) at 70 °C"; empty when there is none.
std::string bubblePressureText(const FillingAnswer& answer);

// "B1: UN P200 ratio 0.45 kg/L at test pressure 25 bar", "outside every
// class"; empty when the answer is not classed.
std::string un1965Text(const FillingAnswer& answer);
// "B1", "outsideEveryClass", or empty: CSV and JSON.
std::string un1965Name(const FillingAnswer& answer);

// "suits: its vapour pressure 2.015 MPa gauge at 60.0 °C is at most the
// cylinder's working pressure 2.1 MPa", "this cylinder may not hold this gas:
// its vapour pressure ... is above ..."; empty when no check was made.
std::string cylinderText(const FillingAnswer& answer);

// Three decimals, MPa.
std::string megapascalText(double megapascal);

}  // namespace gasfill::cli
