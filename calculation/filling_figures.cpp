#include "calculation/filling_figures.hpp"

#include <cmath>

#include "calculation/density.hpp"
#include "calculation/fixed_format.hpp"
#include "calculation/number_text.hpp"

namespace gasfill {

namespace {

// The class of a gas that is no liquid at the temperature.
GasClass classAboveCritical(const GasRecord& record) {
    if (record.coefficients.criticalTemp - kCelsiusToKelvin < kPermanentGasBelowC)
        return GasClass::permanent;
    return GasClass::highPressureLiquefied;
}

}  // namespace

GasClass gasClassAt(const GasRecord& record, double temperatureC) {
    if (liquidDensity(record, temperatureC)) return GasClass::liquid;
    return classAboveCritical(record);
}

std::string_view gasClassName(GasClass gasClass) {
    switch (gasClass) {
        case GasClass::liquid:
            return "liquid";
        case GasClass::highPressureLiquefied:
            return "highPressureLiquefied";
        case GasClass::permanent:
            return "permanent";
    }
    return "unknown";
}

std::string formatFillingCoefficient(double density) {
    return formatFixed(fillingMass(density, 1), 3);
}

std::string formatGrossMass(double tare, double mass) {
    return formatMass(tare + mass);
}

StationFigures stationFigures(const GasRecord& record, std::string_view temperatureText,
                              std::string_view volumeText, std::optional<double> tare) {
    StationFigures figures;
    const auto temperature = readTemperature(temperatureText);
    if (!temperature || *temperature < -kCelsiusToKelvin) return figures;
    const auto density = liquidDensity(record, *temperature);
    figures.gasClass = density ? GasClass::liquid : classAboveCritical(record);
    if (!density) return figures;
    figures.coefficientText = formatFillingCoefficient(*density);
    const auto volume = readVolume(volumeText);
    if (!volume || !(*volume > 0) || !tare) return figures;
    const double mass = fillingMass(*density, *volume);
    if (std::isfinite(mass) && std::isfinite(*tare + mass))
        figures.grossText = formatGrossMass(*tare, mass);
    return figures;
}

}  // namespace gasfill
