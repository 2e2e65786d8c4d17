#include "calculation/calculation.hpp"

#include <cmath>

#include "calculation/density.hpp"
#include "calculation/fixed_format.hpp"
#include "calculation/number_text.hpp"
#include "catalogue/gas_catalogue.hpp"

namespace gasfill {

RangeTexts refreshRange(std::string_view gasText) {
    const GasRecord* record = findGas(gasText);
    if (record == nullptr) return {};
    return {record->rangeLow, record->rangeHigh};
}

CalculationOutcome runCalculation(std::string_view gasText, std::string_view lowShownText,
                                  std::string_view temperatureText, std::string_view volumeText) {
    using enum CalculationStatus;
    if (lowShownText.empty()) return {clear, {}, {}};

    const GasRecord* record = findGas(gasText);
    if (record == nullptr) return {unknownGas, {}, {}};

    const auto temperature = readNumber(temperatureText);
    if (!temperature || *temperature < -kCelsiusToKelvin)
        return {badTemperature, std::string(kBadTemperatureText), {}};

    const auto density = liquidDensity(*record, *temperature);
    if (!density) return {supercritical, std::string(kSupercriticalText), {}};

    std::string densityText = formatDensity(*density);
    const auto volume = readNumber(volumeText);
    if (!volume) return {badVolume, std::move(densityText), std::string(kBadVolumeText)};
    const double mass = fillingMass(*density, *volume);
    // A volume near the largest double can overflow the product.
    if (!std::isfinite(mass))
        return {badVolume, std::move(densityText), std::string(kBadVolumeText)};
    return {ok, std::move(densityText), formatMass(mass)};
}

CalculationOutcome calculateForGas(std::string_view gasText, std::string_view temperatureText,
                                   std::string_view volumeText) {
    const RangeTexts range = refreshRange(gasText);
    if (range.low.empty()) return {CalculationStatus::unknownGas, {}, {}};
    return runCalculation(gasText, range.low, temperatureText, volumeText);
}

std::string_view statusName(CalculationStatus status) {
    switch (status) {
        case CalculationStatus::ok:
            return "ok";
        case CalculationStatus::clear:
            return "clear";
        case CalculationStatus::unknownGas:
            return "unknownGas";
        case CalculationStatus::badTemperature:
            return "badTemperature";
        case CalculationStatus::supercritical:
            return "supercritical";
        case CalculationStatus::badVolume:
            return "badVolume";
    }
    return "unknown";
}

}  // namespace gasfill
