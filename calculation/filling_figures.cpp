#include "calculation/filling_figures.hpp"

#include <cmath>

#include "calculation/density.hpp"
#include "calculation/fixed_format.hpp"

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

StationFigures stationFigures(const GasRecord& record, const FillingValues& values,
                              std::optional<double> tare) {
    StationFigures figures;
    // Below the range the correlation says nothing, not even which class the gas is in.
    if (values.status == CalculationStatus::badTemperature ||
        values.status == CalculationStatus::belowRange)
        return figures;
    figures.gasClass = values.density ? GasClass::liquid : classAboveCritical(record);
    if (!values.density) return figures;
    figures.coefficientText = formatFillingCoefficient(*values.density);
    if (values.mass && tare && std::isfinite(*tare + *values.mass))
        figures.grossText = formatGrossMass(*tare, *values.mass);
    return figures;
}

}  // namespace gasfill
