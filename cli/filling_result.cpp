#include "cli/filling_result.hpp"

#include <array>
#include <charconv>
#include <cmath>

#include "calculation/ambiguous_name.hpp"
#include "calculation/density.hpp"
#include "calculation/fixed_format.hpp"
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

namespace {

// A text that names a mixture rather than a gas: its name alone, or
// something with the form of a composition.
bool namesMixture(std::string_view text) {
    return namesMixtureWithoutComposition(text) ||
           parseMixture(text).fault != MixtureFault::notComposition;
}

// The component whose critical temperature is the lowest: the one that
// ends the mixture's range.
const GasRecord& lowestCriticalComponent(const Mixture& mixture) {
    const GasRecord* lowest = mixture.components.front().record;
    for (const MixtureComponent& component : mixture.components)
        if (component.record->coefficients.criticalTemp < lowest->coefficients.criticalTemp)
            lowest = component.record;
    return *lowest;
}

// The shortest text that reads back as `value`: "90", "100.5".
std::string shortestNumber(double value) {
    std::array<char, 32> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr;
    return {buffer.data(), end};
}

void addTare(FillingResult& result, std::optional<double>& tare) {
    if (!result.input.tare) return;
    tare = result.tare;
    result.badTare = !tare;
}

void computeMixture(FillingResult& result) {
    const Mixture& mixture = *result.mixture();
    const FillingValues values =
        mixtureFillingValues(mixture, result.input.temperature, result.input.volume);
    result.outcome = describeFilling(values);
    std::optional<double> tare;
    addTare(result, tare);
    // The mixture's class is that of the component with the lowest critical temperature.
    result.figures = stationFigures(lowestCriticalComponent(mixture), values, tare);
    result.hasCoefficient = values.density.has_value();
}

}  // namespace

GasFinding findGasNamed(std::string_view text) {
    GasFinding finding{lookupGas(text), {}};
    // A composition gets no near names as a whole; its unknown component does.
    if (!finding.match && !namesMixture(text)) finding.suggestions = suggestGasNames(text);
    return finding;
}

FillingResult computeFilling(const FillingInput& input) {
    return computeFilling(input, findGasNamed(input.gas));
}

FillingResult computeFilling(const FillingInput& input, const GasFinding& gas) {
    FillingResult result;
    result.input = input;
    result.temperature = readTemperature(input.temperature);
    result.volume = readVolume(input.volume);
    if (input.tare) result.tare = readTare(*input.tare);
    result.match = gas.match;
    if (!result.match) {
        result.suggestions = gas.suggestions;
        if (namesMixtureWithoutComposition(input.gas)) {
            result.outcome = {
                CalculationStatus::needsComposition, std::string(kNeedsCompositionText), {}};
            return result;
        }
        MixtureParse parse = parseMixture(input.gas);
        if (parse.fault == MixtureFault::notComposition && !ambiguousGasNames(input.gas).empty()) {
            result.suggestions.clear();
            result.outcome = {CalculationStatus::ambiguousGas, std::string(kAmbiguousNameText), {}};
            return result;
        }
        if (parse.fault == MixtureFault::notComposition) {
            // Also for the empty text, which the window's command takes as "clear".
            result.outcome = describeFilling({CalculationStatus::unknownGas, {}, {}});
            return result;
        }
        if (parse.fault == MixtureFault::unknownComponent)
            result.suggestions = suggestGasNames(parse.faultName);
        result.composition = std::move(parse);
        if (result.mixture() != nullptr) {
            computeMixture(result);
            if (input.pressure) applyPressureRule(result, std::nullopt);
        } else
            result.outcome = describeMixtureFault(*result.composition);
        return result;
    }
    const GasRecord& record = *result.match->record;
    const FillingValues values = fillingValues(record, result.temperature, result.volume);
    result.outcome = describeFilling(values);
    std::optional<double> tare;
    addTare(result, tare);
    result.figures = stationFigures(record, values, tare);
    result.p200 = p200Ratios(record);
    if (values.density) {
        result.hasCoefficient = true;
        if (!result.p200.empty())
            result.aboveP200 = aboveP200(record, fillingMass(*values.density, 1));
    }
    if (input.pressure) applyPressureRule(result, tare);
    return result;
}

RangeTexts FillingResult::range() const {
    if (const GasRecord* gas = record()) return {gas->rangeLow, gas->rangeHigh};
    if (const Mixture* typed = mixture()) return mixtureRange(*typed);
    return {};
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
        case CalculationStatus::belowRange:
            if (mixture())
                return "temperature " + quoteArgument(input.temperature) +
                       " °C is below the lower limit of the mixture's range (" +
                       std::string(range().low) + " °C): no result";
            return "temperature " + quoteArgument(input.temperature) +
                   " °C is below the lower range limit of " + std::string(record()->name) + " (" +
                   std::string(record()->rangeLow) +
                   " °C): the density correlation gives no result there";
        case CalculationStatus::supercritical: {
            if (const Mixture* typed = mixture()) {
                const GasRecord& lowest = lowestCriticalComponent(*typed);
                return "temperature " + quoteArgument(input.temperature) +
                       " °C is above the critical temperature of " + std::string(lowest.name) +
                       " (" + std::string(lowest.rangeHigh) +
                       " °C), the lowest of the mixture's components: there is no liquid; " +
                       classExplanation(*this);
            }
            return "temperature " + quoteArgument(input.temperature) +
                   " °C is above the critical temperature of " + std::string(record()->name) +
                   " (" + std::string(record()->rangeHigh) + " °C): there is no liquid; " +
                   classExplanation(*this);
        }
        case CalculationStatus::badVolume:
            return "volume " + quoteArgument(input.volume) +
                   " is not a number of litres above zero";
        case CalculationStatus::needsComposition:
            return quoteArgument(input.gas) + " is a mixture: give its composition by mass, e.g. " +
                   std::string(kCompositionExample);
        case CalculationStatus::badComposition:
            return "composition " + quoteArgument(input.gas) +
                   ": write each component as a gas name and its mass percentage, joined by "
                   "\"+\", e.g. " +
                   std::string(kCompositionExample);
        case CalculationStatus::compositionNot100:
            return "composition " + quoteArgument(input.gas) + ": the percentages sum to " +
                   shortestNumber(composition->percentSum) + ", not 100";
        case CalculationStatus::unknownComponent: {
            std::string text = "composition " + quoteArgument(input.gas) + ": unknown component " +
                               quoteArgument(composition->faultName);
            for (std::size_t i = 0; i < suggestions.size(); ++i)
                text += (i == 0 ? ": not found; other gases with similar names: " : ", ") +
                        escapeForTerminal(suggestions[i]);
            return text + " (see 'gasfill-cli list')";
        }
        case CalculationStatus::ambiguousGas:
            return quoteArgument(input.gas) + " " +
                   ambiguousNameReason(ambiguousGasNames(input.gas)) + " (see 'gasfill-cli list')";
        case CalculationStatus::ambiguousComponent:
            return "composition " + quoteArgument(input.gas) + ": " +
                   quoteArgument(composition->faultName) + " " +
                   ambiguousNameReason(composition->ambiguousNames);
        case CalculationStatus::duplicateComponent:
            return "composition " + quoteArgument(input.gas) + ": " +
                   escapeForTerminal(composition->faultName) +
                   " is named twice: give each gas once, with its whole percentage";
    }
    if (badTare) return "tare " + quoteArgument(*input.tare) + " is not a mass of kg at or above 0";
    return {};
}

std::string matchedGasText(const FillingResult& result) {
    const GasRecord* record = result.record();
    if (record == nullptr) {
        if (result.mixture() != nullptr)
            return escapeForTerminal(result.input.gas) + " (a mixture by mass)";
        if (result.outcome.status == CalculationStatus::needsComposition)
            return escapeForTerminal(result.input.gas) + " (a mixture: its composition is needed)";
        if (result.composition)
            return escapeForTerminal(result.input.gas) + " (a composition that cannot be used)";
        return escapeForTerminal(result.input.gas) + " (unknown)";
    }
    std::string text = std::string(record->name) + " (" + std::string(record->englishName) + ")";
    if (result.match->kind != GasMatchKind::listedName)
        text += ", from " + escapeForTerminal(result.input.gas);
    return text;
}

std::string componentText(const MixtureComponent& component) {
    const GasRecord& record = *component.record;
    std::string text = std::string(record.name) + " (" + std::string(record.englishName) + ")";
    if (component.typedName != record.name)
        text += ", from " + escapeForTerminal(component.typedName);
    return text + ": " + formatFixed(component.massFraction * 100, 1) + " % by mass";
}

std::vector<std::string> p200Warnings(const FillingResult& result) {
    std::vector<std::string> warnings;
    for (const P200Excess& excess : result.aboveP200)
        warnings.push_back("the coefficient " + result.figures.coefficientText + " kg/L is " +
                           p200ExcessText(excess));
    return warnings;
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
