#include "cli/filling_result.hpp"

#include <array>
#include <charconv>

#include "calculation/ambiguous_name.hpp"
#include "calculation/density.hpp"
#include "calculation/fixed_format.hpp"
#include "calculation/p200_comparison.hpp"
#include "calculation/working_pressure.hpp"
#include "cli/mixture_model_text.hpp"
#include "cli/terminal_text.hpp"
#include "faces/answer_texts.hpp"

namespace gasfill::cli {

namespace {

// The shortest text that reads back as `value`: "90", "100.5".
std::string shortest(double value) {
    std::array<char, 32> buffer{};
    const auto end =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value == 0 ? 0.0 : value).ptr;
    return {buffer.data(), end};
}

std::string celsius(double kelvin) {
    return formatFixed(kelvin - kCelsiusToKelvin, 2);
}

std::string withSuggestions(std::string text, const std::vector<std::string_view>& suggestions) {
    // Other gases, never "did you mean": a near name is not the same gas.
    for (std::size_t i = 0; i < suggestions.size(); ++i)
        text += (i == 0 ? ": not found; other gases with similar names: " : ", ") +
                escapeForTerminal(suggestions[i]);
    return text + " (see 'gasfill-cli list')";
}

// "二氧化碳 is a high-pressure liquefied gas", "the mixture is a high-pressure
// mixture (its component 乙烷 ...)": the subject of the class's explanation.
std::string classSubject(const FillingAnswer& answer) {
    if (answer.record() != nullptr) return std::string(answer.record()->name);
    return "the mixture";
}

std::string problemOfPressure(const FillingResult& result) {
    const FillingAnswer& answer = result.answer;
    const FillingRequest& request = answer.request;
    const bool test = answer.testPressureAtFault;
    const std::string_view which = test ? "test pressure" : "working pressure";
    const std::string_view typed =
        test ? request.testPressure.value_or("") : request.workingPressure.value_or("");
    switch (answer.status) {
        case FillingStatus::noEquation:
            if (answer.gasClass == GasClass::permanent)
                return classSubject(answer) + " is a permanent gas (critical temperature " +
                       std::string(answer.classedBy->rangeHigh) +
                       " °C ≤ -50 °C): gasfill has no filling rule by pressure for it";
            if (answer.record() == nullptr)
                return "the mixture is " + classExplanation(answer) +
                       "; gasfill has no equation of state for this mixture: no answer by the "
                       "pressure rule";
            return classSubject(answer) +
                   " is a high-pressure liquefied gas, but gasfill has no equation of state for "
                   "it: no answer by the pressure rule";
        case FillingStatus::badPressure:
            return std::string(which) + " " + quoteArgument(typed) +
                   " is not a pressure above 0 (MPa, or a number followed by MPa, bar, kgf/cm², "
                   "kPa or psi)";
        case FillingStatus::implausiblePressure:
            return implausiblePressureReason(*answer.workingPressureReading);
        case FillingStatus::testBelowWorking:
            return "test pressure " + quoteArgument(request.testPressure.value_or("")) + " (" +
                   shortest(*answer.testPressure) + " MPa) is below the working pressure " +
                   quoteArgument(request.workingPressure.value_or("")) + " (" +
                   shortest(*answer.workingPressure) +
                   " MPa): a cylinder's test pressure is above its working pressure; check both";
        case FillingStatus::outsideEquationRange:
        case FillingStatus::noConvergence: {
            const double temperature = test ? kP200TemperatureC : *answer.temperature;
            const double pressure = test ? *answer.testPressure : *answer.workingPressure;
            const std::string name(answer.found.singleGas()->name);
            const eos::EquationOfState& equation = *answer.equation;
            if (answer.status == FillingStatus::noConvergence)
                return "the equation of state of " + name + " gives no stable density at " +
                       shortest(temperature) + " °C and " + shortest(pressure) + " MPa (" +
                       std::string(which) + "): no result";
            return "at " + shortest(temperature) + " °C and " + shortest(pressure) + " MPa (" +
                   std::string(which) + ") " + name +
                   " is outside the range of its equation of state (" + celsius(equation.tripleT) +
                   " to " + celsius(equation.maxT) + " °C, up to " + shortest(equation.maxP / 1e6) +
                   " MPa absolute): no result";
        }
        default:
            break;
    }
    return {};
}

}  // namespace

GasFinding findGasNamed(std::string_view text) {
    GasFinding finding{findGasOrMixture(text), {}};
    const FoundGas& found = finding.found;
    // A composition gets no near names as a whole; its unknown component does.
    if (found.composition && found.composition->fault == MixtureFault::unknownComponent)
        finding.suggestions = suggestGasNames(found.composition->faultName);
    else if (!found.match && !found.composition && !found.mixtureNameOnly &&
             found.ambiguousNames.empty())
        finding.suggestions = suggestGasNames(text);
    return finding;
}

FillingResult computeFilling(const FillingRequest& request) {
    return computeFilling(request, findGasNamed(request.gas));
}

FillingResult computeFilling(const FillingRequest& request, const GasFinding& gas,
                             PressureRatioCache* cache) {
    return {answerFilling(request, gas.found, cache), gas.suggestions};
}

std::string FillingResult::problem() const {
    const FillingRequest& request = answer.request;
    const std::optional<MixtureParse>& composition = answer.found.composition;
    switch (answer.status) {
        case FillingStatus::ok:
        case FillingStatus::clear:
            return {};
        case FillingStatus::unknownGas:
            return withSuggestions("unknown gas " + quoteArgument(request.gas), suggestions);
        case FillingStatus::badTemperature:
            return "temperature " + quoteArgument(request.temperature) +
                   " is not a number of °C at or above -273.15";
        case FillingStatus::belowRange: {
            if (answer.densityModel == DensityModel::mixtureModel)
                return "temperature " + quoteArgument(request.temperature) +
                       " °C is below the range of a component's equation of state: no result";
            const GasRecord& gas =
                answer.statusComponent != nullptr ? *answer.statusComponent : *answer.record();
            if (mixture())
                return "temperature " + quoteArgument(request.temperature) +
                       " °C is below the lower range limit of " + std::string(gas.name) + " (" +
                       std::string(gas.rangeLow) + " °C), a component of the mixture: no result";
            return "temperature " + quoteArgument(request.temperature) +
                   " °C is below the lower range limit of " + std::string(gas.name) + " (" +
                   std::string(gas.rangeLow) +
                   " °C): the density correlation gives no result there";
        }
        case FillingStatus::supercritical: {
            const std::string explanation = classExplanation(answer);
            const std::string tail = explanation.empty() ? "" : "; " + explanation;
            if (mixture() && answer.statusComponent == nullptr)
                return "temperature " + quoteArgument(request.temperature) +
                       " °C is at or above the mixture's critical region by the mixture model: "
                       "there is no liquid" +
                       tail;
            if (answer.listedBlend != nullptr)
                return "temperature " + quoteArgument(request.temperature) +
                       " °C is above the critical temperature of " +
                       std::string(answer.listedBlend->name) + " (" +
                       std::string(answer.listedBlend->rangeHigh) + " °C): there is no liquid";
            if (mixture()) {
                const GasRecord& component = *answer.statusComponent;
                return "temperature " + quoteArgument(request.temperature) +
                       " °C is above the critical temperature of " + std::string(component.name) +
                       " (" + std::string(component.rangeHigh) +
                       " °C), a component of the mixture: there is no liquid" + tail;
            }
            return "temperature " + quoteArgument(request.temperature) +
                   " °C is above the critical temperature of " + std::string(record()->name) +
                   " (" + std::string(record()->rangeHigh) + " °C): there is no liquid" + tail;
        }
        case FillingStatus::badVolume:
            return "volume " + quoteArgument(request.volume) +
                   " is not a number of litres above zero";
        case FillingStatus::needsComposition:
            return quoteArgument(request.gas) +
                   " is a mixture: give its composition by mass, e.g. " +
                   std::string(kCompositionExample);
        case FillingStatus::badComposition:
            return "composition " + quoteArgument(request.gas) +
                   ": write each component as a gas name and its mass percentage, joined by "
                   "\"+\", e.g. " +
                   std::string(kCompositionExample);
        case FillingStatus::compositionNot100:
            return "composition " + quoteArgument(request.gas) + ": the percentages sum to " +
                   shortest(composition->percentSum) + ", not 100";
        case FillingStatus::unknownComponent:
            return withSuggestions("composition " + quoteArgument(request.gas) +
                                       ": unknown component " +
                                       quoteArgument(composition->faultName),
                                   suggestions);
        case FillingStatus::ambiguousGas:
            return quoteArgument(request.gas) + " " +
                   ambiguousNameReason(answer.found.ambiguousNames) + " (see 'gasfill-cli list')";
        case FillingStatus::ambiguousComponent:
            return "composition " + quoteArgument(request.gas) + ": " +
                   quoteArgument(composition->faultName) + " " +
                   ambiguousNameReason(composition->ambiguousNames);
        case FillingStatus::duplicateComponent:
            return "composition " + quoteArgument(request.gas) + ": " +
                   escapeForTerminal(composition->faultName) +
                   " is named twice: give each gas once, with its whole percentage";
        case FillingStatus::badTare:
            return "tare " + quoteArgument(request.tare.value_or("")) +
                   " is not a mass of kg at or above 0";
        case FillingStatus::cylinderUnsuitable:
            return cylinderText(answer);
        case FillingStatus::componentOnly: {
            const std::string_view name = answer.found.modelOnly != nullptr
                                              ? answer.found.modelOnly->name
                                              : answer.mixture()->components.front().name();
            return std::string(name) +
                   " has no catalogue (Yaws) density of its own: it is a component of a "
                   "mixture whose every component has an equation of state only";
        }
        case FillingStatus::outsideEquationRange:
        case FillingStatus::noConvergence:
            if (answer.densityModel == DensityModel::mixtureModel)
                return std::string(statusEnglishText(answer.status)) + " (the mixture model at " +
                       quoteArgument(request.temperature) + " °C): no result";
            return problemOfPressure(*this);
        case FillingStatus::noEquation:
        case FillingStatus::badPressure:
        case FillingStatus::implausiblePressure:
        case FillingStatus::testBelowWorking:
            return problemOfPressure(*this);
    }
    return {};
}

std::string matchedGasText(const FillingResult& result) {
    const FillingAnswer& answer = result.answer;
    const std::string typed = escapeForTerminal(answer.request.gas);
    const GasRecord* record = result.record();
    if (record == nullptr) {
        if (result.mixture() != nullptr) return typed + " (a mixture by mass)";
        if (answer.status == FillingStatus::needsComposition)
            return typed + " (a mixture: its composition is needed)";
        if (answer.found.composition) return typed + " (a composition that cannot be used)";
        return typed + " (unknown)";
    }
    std::string text = std::string(record->name) + " (" + std::string(record->englishName) + ")";
    if (answer.found.match->kind != GasMatchKind::listedName) text += ", from " + typed;
    return text;
}

std::string componentText(const MixtureComponent& component) {
    if (component.record == nullptr) {
        std::string text = std::string(component.name()) + " (" +
                           std::string(component.equation->englishName) + ", no catalogue row)";
        if (component.typedName != component.name())
            text += ", from " + escapeForTerminal(component.typedName);
        return text + ": " + formatFixed(component.massFraction * 100, 1) + " % by mass";
    }
    const GasRecord& record = *component.record;
    std::string text = std::string(record.name) + " (" + std::string(record.englishName) + ")";
    if (component.typedName != record.name)
        text += ", from " + escapeForTerminal(component.typedName);
    return text + ": " + formatFixed(component.massFraction * 100, 1) + " % by mass";
}

std::vector<std::string> p200Warnings(const FillingAnswer& answer) {
    std::vector<std::string> warnings;
    if (!answer.has(FillingNote::aboveP200) && !answer.has(FillingNote::aboveTestPressureRatio))
        return warnings;
    const std::string figure =
        (answer.rule == FillingRule::workingPressure ? "the ratio " : "the coefficient ") +
        answer.coefficientText + " kg/L is ";
    for (const P200Limit& limit : answer.p200)
        if (limit.exceeded)
            warnings.push_back(figure + p200ExcessText({limit.ratio, limit.percentAbove}));
    if (answer.percentAboveTestPressureRatio) {
        const double percent = *answer.percentAboveTestPressureRatio;
        warnings.push_back(
            figure + (percent < 0.05 ? std::string("less than 0.1") : formatFixed(percent, 1)) +
            " % above the UN P200 (5)(b) ratio " + answer.testPressureRatio->ratioText +
            " kg/L, at which the cylinder reaches its test pressure " +
            pressureText(*answer.testPressure) + " MPa at 65 °C");
    }
    return warnings;
}

std::string classExplanation(const FillingAnswer& answer) {
    if (!answer.gasClass) return {};
    switch (*answer.gasClass) {
        case GasClass::lowPressureLiquefied:
            return {};
        case GasClass::highPressureLiquefied: {
            const std::string critical(answer.classedBy->rangeHigh);
            std::string text =
                answer.densityModel == DensityModel::mixtureModel
                    ? std::string(
                          "a high-pressure mixture (by the mixture model it has no "
                          "bubble point at 65 °C): it is filled by the cylinder's "
                          "pressure")
                : answer.record() != nullptr
                    ? "a high-pressure liquefied gas (critical temperature " + critical +
                          " °C ≤ 65 °C): it is filled by the cylinder's pressure"
                    : "a high-pressure mixture (its component " +
                          std::string(answer.classedBy->name) + " has the critical temperature " +
                          critical + " °C ≤ 65 °C): it is filled by the cylinder's pressure";
            if (answer.reason == RuleReason::workingPressureGiven) return text;
            const GasRecord* gas = answer.found.singleGas();
            if (gas == nullptr || pressureRuleEquation(*gas) == nullptr)
                return text + ", for which gasfill has no equation of state";
            return text + "; give --working-pressure (in a batch, a pressure column)";
        }
        case GasClass::permanent:
            return "a permanent gas, filled by pressure, not by this formula";
    }
    return {};
}

std::string answerNote(const FillingAnswer& answer) {
    std::string note;
    if (answer.has(FillingNote::filledByPressure)) {
        note = classSubject(answer) + " is " + classExplanation(answer);
        if (answer.density)
            note += "; " + std::string(noteEnglishText(FillingNote::filledByPressure));
    }
    if (answer.has(FillingNote::pressureNotUsed))
        note = joinNotes(note, classSubject(answer) +
                                   " is a low-pressure liquefied gas (critical temperature " +
                                   std::string(answer.classedBy->rangeHigh) +
                                   " °C > 65 °C): it is filled by the low-pressure formula; the "
                                   "pressure given is not used");
    return note;
}

std::string pressureRuleLine(const FillingAnswer& answer) {
    if (answer.rule != FillingRule::workingPressure || answer.equation == nullptr) return {};
    if (!answer.temperature || !answer.workingPressure ||
        (answer.status == FillingStatus::badPressure && !answer.testPressureAtFault))
        return "filled by pressure: the cylinder reaches its working pressure at the highest "
               "temperature";
    return "filled by pressure: at " + shortest(*answer.temperature) + " °C the cylinder reaches " +
           pressureText(*answer.workingPressure) + " MPa (working pressure)";
}

std::string p200Line(const FillingAnswer& answer) {
    if (!answer.testPressureRatio) return {};
    const PressureRatio& ratio = *answer.testPressureRatio;
    if (ratio.status != FillingStatus::ok) return {};
    return ratio.ratioText +
           "  (UN P200 (5)(b), the transport rule, for reference: at 65 °C the cylinder "
           "reaches its test pressure " +
           pressureText(*answer.testPressure) + " MPa)";
}

std::string joinNotes(std::string_view first, std::string_view second) {
    if (first.empty()) return std::string(second);
    if (second.empty()) return std::string(first);
    return std::string(first) + "; " + std::string(second);
}

std::string pressureText(double megapascal) {
    return shortest(megapascal);
}

}  // namespace gasfill::cli
