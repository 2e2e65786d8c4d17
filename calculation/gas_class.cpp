/*
 * Sorts a gas into one of three classes by its critical temperature, converted from kelvin to
 * Celsius, and gives each class a fixed name.
 */
#include "calculation/gas_class.hpp"

#include "calculation/density.hpp"

namespace gasfill {

GasClass gasClassOf(const GasRecord& record) noexcept {
    const double criticalC = record.coefficients.criticalTemp - kCelsiusToKelvin;
    // The higher limit comes first, so the next test sees only gases at or below 65 °C.
    if (criticalC > kLowPressureLiquefiedAboveC) return GasClass::lowPressureLiquefied;
    if (criticalC > kPermanentGasAtOrBelowC) return GasClass::highPressureLiquefied;
    return GasClass::permanent;
}

std::string_view gasClassName(GasClass gasClass) noexcept {
    switch (gasClass) {
        case GasClass::lowPressureLiquefied:
            return "lowPressureLiquefied";
        case GasClass::highPressureLiquefied:
            return "highPressureLiquefied";
        case GasClass::permanent:
            return "permanent";
    }
    return "unknown";
}

}  // namespace gasfill
