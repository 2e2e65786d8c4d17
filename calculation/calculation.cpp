#include "calculation/calculation.hpp"

#include <cmath>

#include "calculation/density.hpp"
#include "calculation/filling_answer.hpp"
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

}  // namespace

RangeTexts refreshRange(std::string_view gasText) noexcept {
    const GasRecord* record = findRow(gasText);
    if (record == nullptr) {
        const MixtureParse parse = parseMixture(gasText);
        if (parse.fault != MixtureFault::none) return {};
        // The range the answer fills by: a listed blend's, or under the
        // mixture model that of the components liquid at 65 °C.
        return answerFilling(FillingRequest{gasText, {}, {}}).range;
    }
    return {record->rangeLow, record->rangeHigh};
}

FillingValues fillingValues(const GasRecord& record, std::string_view temperatureText,
                            std::string_view volumeText) noexcept {
    // A text that can't be read arrives as an empty optional, which the overload below turns into
    // a status.
    return fillingValues(record, readTemperature(temperatureText), readVolume(volumeText));
}

FillingValues fillingValues(const GasRecord& record, std::optional<double> temperature,
                            std::optional<double> volume) noexcept {
    using enum FillingStatus;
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

}  // namespace gasfill
