#include "cli/filling_result.hpp"

#include <cmath>

#include "calculation/number_text.hpp"
#include "cli/terminal_text.hpp"

namespace gasfill::cli {

std::optional<double> readTare(std::string_view text) {
    const auto tare = readNumber(text);
    if (!tare || *tare < 0) return std::nullopt;
    return tare;
}

GasFinding findGasNamed(std::string_view text) {
    GasFinding finding{lookupGas(text), {}};
    if (!finding.match) finding.suggestions = suggestGasNames(text);
    return finding;
}

FillingResult computeFilling(const FillingInput& input) {
    return computeFilling(input, findGasNamed(input.gas));
}

FillingResult computeFilling(const FillingInput& input, const GasFinding& gas) {
    FillingResult result;
    result.input = input;
    result.match = gas.match;
    if (!result.match) {
        result.suggestions = gas.suggestions;
        // Also for the empty text, which the window's command takes as "clear".
        result.outcome = {CalculationStatus::unknownGas, std::string(kUnknownGasText), {}};
        return result;
    }
    const GasRecord& record = *result.match->record;
    const FillingValues values = fillingValues(record, input.temperature, input.volume);
    result.outcome = describeFilling(values);
    std::optional<double> tare;
    if (input.tare) {
        tare = readTare(*input.tare);
        result.badTare = !tare;
    }
    result.figures = stationFigures(record, values, tare);
    return result;
}

std::string_view FillingResult::status() const {
    if (outcome.status == CalculationStatus::ok && badTare) return kBadTareStatus;
    return statusName(outcome.status);
}

std::string FillingResult::problem() const {
    switch (outcome.status) {
        case CalculationStatus::ok:
        case CalculationStatus::clear:
            break;
        case CalculationStatus::unknownGas: {
            std::string text = "unknown gas " + quoteArgument(input.gas);
            for (std::size_t i = 0; i < suggestions.size(); ++i)
                text += (i == 0                        ? "; did you mean "
                         : i + 1 == suggestions.size() ? " or "
                                                       : ", ") +
                        escapeForTerminal(suggestions[i]);
            if (!suggestions.empty()) text += "?";
            return text + " (see 'gasfill-cli list')";
        }
        case CalculationStatus::badTemperature:
            return "temperature " + quoteArgument(input.temperature) +
                   " is not a number of °C at or above -273.15";
        case CalculationStatus::belowRange:
            return "temperature " + quoteArgument(input.temperature) +
                   " °C is below the lower range limit of " + std::string(record()->name) + " (" +
                   std::string(record()->rangeLow) +
                   " °C): the density correlation gives no result there";
        case CalculationStatus::supercritical:
            return "temperature " + quoteArgument(input.temperature) +
                   " °C is above the critical temperature of " + std::string(record()->name) +
                   " (" + std::string(record()->rangeHigh) + " °C): there is no liquid; " +
                   classExplanation(*this);
        case CalculationStatus::badVolume:
            return "volume " + quoteArgument(input.volume) +
                   " is not a number of litres above zero";
    }
    if (badTare) return "tare " + quoteArgument(*input.tare) + " is not a mass of kg at or above 0";
    return {};
}

std::string matchedGasText(const FillingResult& result) {
    const GasRecord* record = result.record();
    if (record == nullptr) return escapeForTerminal(result.input.gas) + " (unknown)";
    std::string text = std::string(record->name) + " (" + std::string(record->englishName) + ")";
    if (result.match->kind != GasMatchKind::listedName)
        text += ", from " + escapeForTerminal(result.input.gas);
    return text;
}

std::string classExplanation(const FillingResult& result) {
    if (!result.figures.gasClass) return {};
    switch (*result.figures.gasClass) {
        case GasClass::liquid:
            return {};
        case GasClass::highPressureLiquefied:
            return "a high-pressure liquefied gas, filled by the test-pressure rules (filling "
                   "ratio), not by this formula";
        case GasClass::permanent:
            return "a permanent gas, filled by pressure, not by this formula";
    }
    return {};
}

}  // namespace gasfill::cli
