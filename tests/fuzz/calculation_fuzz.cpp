// libFuzzer target for the calculate command with arbitrary texts in its four
// inputs: gas box, lower range display, temperature box, volume box.
//
// Input layout: the four texts separated by the byte 0xFF, which never occurs
// in UTF-8, so each text can be any UTF-8 (and most broken UTF-8). Missing
// texts are empty; the last one takes the rest, 0xFF bytes included.
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "calculation/calculation.hpp"
#include "calculation/mixture.hpp"
#include "calculation/number_text.hpp"
#include "catalogue/gas_catalogue.hpp"
#include "catalogue/gas_lookup.hpp"
#include "display_invariants.hpp"
#include "faces/answer_texts.hpp"
#include "faces/calculate_command.hpp"

namespace {

using namespace gasfill;
using gasfill::fuzz::check;

constexpr char kSeparator = '\xFF';

std::array<std::string_view, 4> splitInputs(std::string_view data) {
    std::array<std::string_view, 4> texts{};
    for (std::size_t i = 0; i < texts.size() - 1; ++i) {
        const std::size_t end = data.find(kSeparator);
        texts[i] = data.substr(0, end);
        data = end == std::string_view::npos ? std::string_view{} : data.substr(end + 1);
    }
    texts.back() = data;
    return texts;
}

std::string describe(std::string_view gas, std::string_view low, std::string_view temperature,
                     std::string_view volume, const CalculationOutcome& outcome) {
    std::string text;
    for (const std::string_view part : {gas, low, temperature, volume}) {
        text.append(part.substr(0, 40));
        text.push_back('|');
    }
    text.append(std::to_string(static_cast<int>(outcome.status)));
    text.append("|" + outcome.densityText + "|" + outcome.massText);
    return text;
}

// The status as the two display texts alone show it. Each status has texts
// no other status gives, so a person reading the displays knows which it is.
std::optional<FillingStatus> statusShownBy(const CalculationOutcome& outcome) {
    using enum FillingStatus;
    const std::string_view density = outcome.densityText;
    const std::string_view mass = outcome.massText;
    if (density.empty() && mass.empty()) return clear;
    const auto shows = [&](FillingStatus status) {
        return density == statusChineseText(status) && mass.empty();
    };
    // A mixture's component at fault is named after the status's text.
    const auto names = [&](FillingStatus status) {
        return density.starts_with(std::string(statusChineseText(status)) + "：") && mass.empty();
    };
    for (const FillingStatus status :
         {unknownGas, badTemperature, belowRange, supercritical, needsComposition, badComposition,
          compositionNot100, ambiguousGas})
        if (shows(status)) return status;
    for (const FillingStatus status :
         {unknownComponent, duplicateComponent, ambiguousComponent, supercritical, belowRange})
        if (names(status)) return status;
    if (!fuzz::isFixedText(density, 3)) return std::nullopt;
    if (mass == statusChineseText(badVolume)) return badVolume;
    if (fuzz::isFixedText(mass, 2)) return ok;
    return std::nullopt;
}

// The status decides the texts, as calculation.hpp and the displays define them.
void checkOutcome(std::string_view gas, std::string_view low, std::string_view temperature,
                  std::string_view volume, const CalculationOutcome& outcome) {
    const std::string what = describe(gas, low, temperature, volume, outcome);
    check(statusShownBy(outcome) == outcome.status, "the texts show another status", what);
    // The name of an unknown, ambiguous or doubled component is the user's own text, not a number.
    if (outcome.status != FillingStatus::unknownComponent &&
        outcome.status != FillingStatus::ambiguousComponent &&
        outcome.status != FillingStatus::duplicateComponent)
        fuzz::checkDisplayText(outcome.densityText);
    fuzz::checkDisplayText(outcome.massText);

    const auto temperatureValue = readTemperature(temperature);
    const auto volumeValue = readVolume(volume);
    const bool usableTemperature = temperatureValue && *temperatureValue >= -273.15;
    const bool usableVolume = volumeValue && *volumeValue > 0;
    // The lower range limit as the range display shows it, of a row or a mixture.
    const std::optional<double> rangeLow = readNumber(refreshRange(gas).low);
    using enum FillingStatus;
    switch (outcome.status) {
        case noEquation:
        case badPressure:
        case implausiblePressure:
        case testBelowWorking:
        case outsideEquationRange:
        case noConvergence:
        case badTare:
            check(false, "a status of a pressure or a tare that was not given", what);
            break;
        case clear:
        case unknownGas:
        case needsComposition:
        case badComposition:
        case compositionNot100:
        case unknownComponent:
        case duplicateComponent:
        case ambiguousGas:
        case ambiguousComponent:
            break;
        case badTemperature:
            check(!usableTemperature, "badTemperature for a usable temperature", what);
            break;
        case belowRange:
            check(usableTemperature, "belowRange for an unusable temperature", what);
            check(rangeLow && *temperatureValue < *rangeLow,
                  "belowRange at or above the lower range limit", what);
            break;
        case supercritical:
            check(usableTemperature, "supercritical for an unusable temperature", what);
            break;
        case badVolume:
            check(usableTemperature, "badVolume for an unusable temperature", what);
            // Only a volume near the largest double can overflow the mass.
            check(!usableVolume || *volumeValue > 1e300,
                  "badVolume for a volume the mass can be computed from", what);
            break;
        case ok: {
            const auto density = readNumber(outcome.densityText);
            check(density && std::isfinite(*density) && *density > 0,
                  "ok density does not read back as finite and positive", what);
            const auto mass = readNumber(outcome.massText);
            check(mass && std::isfinite(*mass), "ok mass does not read back as finite", what);
            check(usableTemperature && usableVolume, "ok for an unusable input", what);
            check(outcome.massText.front() != '-', "a negative mass", what);
            break;
        }
    }

    // Which status comes is decided by the inputs, in the calculate command's order.
    if (gas.empty()) {
        check(outcome.status == clear, "an empty gas text did not clear", what);
    } else if (!lookupGas(gas) && parseMixture(gas).fault != MixtureFault::none) {
        check(outcome.status != ok && outcome.status != badVolume && outcome.status != clear,
              "a gas text naming no row and no mixture gave a result or cleared", what);
    } else if (low.empty()) {
        check(outcome.status == clear, "an empty lower range display did not clear", what);
    } else {
        check(outcome.status != clear && outcome.status != unknownGas,
              "a known gas was cleared or unknown", what);
        if (!usableTemperature) check(outcome.status == badTemperature, "not badTemperature", what);
        if (!usableVolume && usableTemperature)
            check(outcome.status == badVolume || outcome.status == supercritical ||
                      outcome.status == belowRange,
                  "an unusable volume gave no badVolume, supercritical or belowRange", what);
        // Below the limit the range display shows, never a density.
        if (usableTemperature && rangeLow && *temperatureValue < *rangeLow)
            check(outcome.status == belowRange, "a result below the lower range limit", what);
    }
}

// The range displays after a refresh: a row's or a mixture's two texts, or both empty.
void checkRange(std::string_view gas) {
    const RangeTexts range = refreshRange(gas);
    const std::optional<GasMatch> match = lookupGas(gas);
    const GasRecord* record = match ? match->record : nullptr;
    const MixtureParse mixture = parseMixture(gas);
    if (record == nullptr && mixture.fault == MixtureFault::none) {
        const RangeTexts expected = mixtureRange(mixture.mixture);
        check(range.low == expected.low && range.high == expected.high,
              "a mixture's range texts are not its components'", gas);
    } else if (record == nullptr) {
        check(range.low.empty() && range.high.empty(), "range texts for no row", gas);
    } else {
        check(range.low == record->rangeLow && range.high == record->rangeHigh,
              "range texts of another row", gas);
    }
}

std::size_t byteSum(std::string_view text) {
    std::size_t sum = 0;
    for (const char c : text) sum += static_cast<unsigned char>(c);
    return sum;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto [gas, low, temperature, volume] =
        splitInputs(std::string_view(reinterpret_cast<const char*>(data), size));

    // All four texts as they come.
    checkRange(gas);
    checkOutcome(gas, low, temperature, volume, runCalculation(gas, low, temperature, volume));

    // A gas from the selection list, so that the temperature and volume texts
    // reach the density and mass computation; the first text picks which.
    const std::string_view listed = selectionList()[byteSum(gas) % kGasCount];
    const CalculationOutcome afterRefresh = calculateForGas(listed, temperature, volume);
    checkOutcome(listed, refreshRange(listed).low, temperature, volume, afterRefresh);
    check(afterRefresh == runCalculation(listed, refreshRange(listed).low, temperature, volume),
          "calculateForGas differs from a refresh followed by runCalculation", listed);
    check(afterRefresh.status != FillingStatus::clear &&
              afterRefresh.status != FillingStatus::unknownGas,
          "a listed gas was cleared or unknown", listed);

    // The texts as they come with the gas box's text used as it is, after a refresh.
    checkOutcome(gas, refreshRange(gas).low, temperature, volume,
                 calculateForGas(gas, temperature, volume));
    return 0;
}
