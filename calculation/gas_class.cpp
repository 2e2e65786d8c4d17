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

}  // namespace gasfill
