#include "cli/filling_result.hpp"

#include <cmath>

#include "calculation/mixture.hpp"
#include "calculation/number_text.hpp"
#include "cli/json_names.hpp"
#include "cli/terminal_text.hpp"

namespace gasfill::cli {

std::optional<double> readTare(std::string_view text) {
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    for (const std::string_view unit : {"kg", "KG", "Kg", "kG", "千克", "公斤"}) {
        if (text.ends_with(unit)) {
            text.remove_suffix(unit.size());
            break;
        }
    }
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
    if (input.pressure) applyPressureRule(result, tare);
    return result;
}

std::optional<PressureRuleStatus> FillingResult::pressureFailure() const {
    if (!pressure) return std::nullopt;
    switch (const PressureRuleStatus status = pressure->status()) {
        case PressureRuleStatus::ok:
        case PressureRuleStatus::badTemperature:  // named by the outcome
        case PressureRuleStatus::badVolume:
            return std::nullopt;
        default:
            return status;
    }
}

std::string_view FillingResult::status() const {
    if (const auto failure = pressureFailure()) return statusName(*failure);
    if (outcome.status == CalculationStatus::ok && badTare) return kBadTareStatus;
    return statusName(outcome.status);
}

std::string FillingResult::problem() const {
    if (pressureFailure()) return pressureProblem(*this);
    switch (outcome.status) {
        case CalculationStatus::ok:
        case CalculationStatus::clear:
            break;
        case CalculationStatus::unknownGas: {
            // Other gases, never "did you mean": a near name is not the same gas.
            std::string text = "unknown gas " + quoteArgument(input.gas);
            for (std::size_t i = 0; i < suggestions.size(); ++i)
                text += (i == 0 ? ": not found; other gases with similar names: " : ", ") +
                        escapeForTerminal(suggestions[i]);
            return text + " (see 'gasfill-cli list')";
        }
        case CalculationStatus::badTemperature:
            return "temperature " + quoteArgument(input.temperature) +
                   " is not a number of °C at or above -273.15";
        case CalculationStatus::supercritical:
            return "temperature " + quoteArgument(input.temperature) +
                   " °C is above the critical temperature of " + std::string(record()->name) +
                   " (" + std::string(record()->rangeHigh) + " °C): there is no liquid; " +
                   classExplanation(*this);
        case CalculationStatus::badVolume:
            return "volume " + quoteArgument(input.volume) +
                   " is not a number of litres above zero";
        case CalculationStatus::belowRange:
            return "temperature " + quoteArgument(input.temperature) +
                   " °C is below the lower limit of the range: no result";
        case CalculationStatus::needsComposition:
            return quoteArgument(input.gas) + " is a mixture: give its composition by mass, as " +
                   std::string(kCompositionExample);
        case CalculationStatus::badComposition:
        case CalculationStatus::compositionNot100:
        case CalculationStatus::unknownComponent:
        case CalculationStatus::duplicateComponent:
            return "composition " + quoteArgument(input.gas) + ": " +
                   escapeForTerminal(outcome.densityText);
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
        case GasClass::lowPressureLiquefied:
            return {};
        case GasClass::highPressureLiquefied: {
            std::string text = "a high-pressure liquefied gas (critical temperature " +
                               std::string(result.record()->rangeHigh) +
                               " °C ≤ 65 °C): it is filled by the cylinder's pressure";
            if (result.pressure) return text;
            if (pressureRuleEquation(*result.record()) == nullptr)
                return text + ", for which gasfill has no equation of state";
            return text + "; give --working-pressure (in a batch, a pressure column)";
        }
        case GasClass::permanent:
            return "a permanent gas, filled by pressure, not by this formula";
    }
    return {};
}

}  // namespace gasfill::cli
