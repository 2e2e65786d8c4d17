#include "calculation/calculation.hpp"

#include <cmath>

#include "calculation/density.hpp"
#include "calculation/fixed_format.hpp"
#include "calculation/mixture.hpp"
#include "calculation/number_text.hpp"
#include "calculation/shown_range.hpp"
#include "catalogue/gas_catalogue.hpp"
#include "catalogue/gas_lookup.hpp"

namespace gasfill {

namespace {

// The row the gas box names, by the same lookup as the command line's.
const GasRecord* findRow(std::string_view gasText) {
    const std::optional<GasMatch> match = lookupGas(gasText);
    return match ? match->record : nullptr;
}

// The calculate command for a gas text that names no row: a composition, a
// mixture's name alone, or an unknown gas.
CalculationOutcome calculateWithoutRow(std::string_view gasText, std::string_view lowShownText,
                                       std::string_view temperatureText,
                                       std::string_view volumeText) {
    using enum CalculationStatus;
    const MixtureParse parse = parseMixture(gasText);
    if (parse.fault == MixtureFault::notComposition && namesMixtureWithoutComposition(gasText))
        return {needsComposition, std::string(kNeedsCompositionText), {}};
    if (parse.fault == MixtureFault::notComposition && !ambiguousGasNames(gasText).empty())
        return {ambiguousGas, std::string(kAmbiguousNameText), {}};
    if (parse.fault != MixtureFault::none) return describeMixtureFault(parse);
    if (lowShownText.empty()) return {clear, {}, {}};
    return describeFilling(mixtureFillingValues(parse.mixture, temperatureText, volumeText));
}

}  // namespace

RangeTexts refreshRange(std::string_view gasText) noexcept {
    const GasRecord* record = findRow(gasText);
    if (record == nullptr) {
        const MixtureParse parse = parseMixture(gasText);
        if (parse.fault != MixtureFault::none) return {};
        return mixtureRange(parse.mixture);
    }
    return {record->rangeLow, record->rangeHigh};
}

CalculationOutcome runCalculation(std::string_view gasText, std::string_view lowShownText,
                                  std::string_view temperatureText,
                                  std::string_view volumeText) noexcept {
    using enum CalculationStatus;
    if (gasText.empty()) return {clear, {}, {}};
    // A name typed after the last range refresh: say so rather than show nothing.
    const GasRecord* record = findRow(gasText);
    if (record == nullptr)
        return calculateWithoutRow(gasText, lowShownText, temperatureText, volumeText);
    if (lowShownText.empty()) return {clear, {}, {}};
    return describeFilling(fillingValues(*record, temperatureText, volumeText));
}

FillingValues fillingValues(const GasRecord& record, std::string_view temperatureText,
                            std::string_view volumeText) noexcept {
    return fillingValues(record, readTemperature(temperatureText), readVolume(volumeText));
}

FillingValues fillingValues(const GasRecord& record, std::optional<double> temperature,
                            std::optional<double> volume) noexcept {
    using enum CalculationStatus;
    if (!temperature || *temperature < -kCelsiusToKelvin) return {badTemperature, {}, {}};
    // Typing the shown "-101.03" gives a result, anything lower does not;
    // nor anything above the shown critical temperature, where a row's own
    // critical temperature has more decimals than its display (66.02 shown,
    // 339.173 K = 66.023 °C).
    const ShownRange range = shownRange(record);
    if (!range.low || *temperature < *range.low) return {belowRange, {}, {}};
    if (!range.high || *temperature > *range.high) return {supercritical, {}, {}};

    const auto density = liquidDensity(record, *temperature);
    if (!density) return {supercritical, {}, {}};

    if (!volume || !(*volume > 0)) return {badVolume, density, {}};
    const double mass = fillingMass(*density, *volume);
    // A volume near the largest double can overflow the product.
    if (!std::isfinite(mass)) return {badVolume, density, {}};
    return {ok, density, mass};
}

CalculationOutcome describeFilling(const FillingValues& values) noexcept {
    using enum CalculationStatus;
    switch (values.status) {
        case badTemperature:
            return {badTemperature, std::string(kBadTemperatureText), {}};
        case belowRange:
            return {belowRange, std::string(kBelowRangeText), {}};
        case supercritical:
            return {supercritical, std::string(kSupercriticalText), {}};
        case badVolume:
            return {badVolume, formatDensity(*values.density), std::string(kBadVolumeText)};
        case ok:
            return {ok, formatDensity(*values.density), formatMass(*values.mass)};
        case unknownGas:
            return {unknownGas, std::string(kUnknownGasText), {}};
        case clear:
        case needsComposition:
        case badComposition:
        case compositionNot100:
        case unknownComponent:
        case duplicateComponent:
        case ambiguousGas:
        case ambiguousComponent:
            break;
    }
    return {values.status, {}, {}};
}

CalculationOutcome calculateForGas(std::string_view gasText, std::string_view temperatureText,
                                   std::string_view volumeText) noexcept {
    return runCalculation(gasText, refreshRange(gasText).low, temperatureText, volumeText);
}

}  // namespace gasfill
