#include "calculation/calculation.hpp"

#include <array>
#include <cmath>

#include "calculation/density.hpp"
#include "calculation/mixture.hpp"
#include "calculation/number_text.hpp"
#include "catalogue/gas_catalogue.hpp"
#include "catalogue/gas_lookup.hpp"

namespace gasfill {

namespace {

// The row the gas box names, by the same lookup as the command line's.
const GasRecord* findRow(std::string_view gasText) {
    const std::optional<GasMatch> match = lookupGas(gasText);
    return match ? match->record : nullptr;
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

namespace {

// The range's lower limit as the range display shows it, read as a typed
// temperature is; read once for each row of the catalogue.
std::optional<double> shownLowerLimit(const GasRecord& record) noexcept {
    static const auto limits = [] {
        std::array<std::optional<double>, kGasCount> all{};
        for (std::size_t i = 0; i < kGasCount; ++i) all[i] = readNumber(gasCatalogue()[i].rangeLow);
        return all;
    }();
    const GasCatalogue& rows = gasCatalogue();
    if (&record < rows.data() || &record >= rows.data() + rows.size())
        return readNumber(record.rangeLow);
    return limits[static_cast<std::size_t>(&record - rows.data())];
}

}  // namespace

FillingValues fillingValues(const GasRecord& record, std::string_view temperatureText,
                            std::string_view volumeText) noexcept {
    return fillingValues(record, readTemperature(temperatureText), readVolume(volumeText));
}

FillingValues fillingValues(const GasRecord& record, std::optional<double> temperature,
                            std::optional<double> volume) noexcept {
    using enum FillingStatus;
    if (!temperature || *temperature < -kCelsiusToKelvin) return {badTemperature, {}, {}};
    // Typing the shown "-101.03" gives a result, anything lower does not.
    const auto rangeLow = shownLowerLimit(record);
    if (!rangeLow || *temperature < *rangeLow) return {belowRange, {}, {}};

    const auto density = liquidDensity(record, *temperature);
    if (!density) return {supercritical, {}, {}};

    if (!volume || !(*volume > 0)) return {badVolume, density, {}};
    const double mass = fillingMass(*density, *volume);
    // A volume near the largest double can overflow the product.
    if (!std::isfinite(mass)) return {badVolume, density, {}};
    return {ok, density, mass};
}

}  // namespace gasfill
