#include "cli/filling_result.hpp"

#include <array>
#include <charconv>

#include "calculation/fixed_format.hpp"
#include "calculation/p200_comparison.hpp"
#include "cli/mixture_model_text.hpp"
#include "cli/terminal_text.hpp"
#include "faces/answer_reasons.hpp"
#include "faces/answer_texts.hpp"

namespace gasfill::cli {

namespace {

// The command line's way of quoting what was typed: escaped for a terminal.
const TypedTextStyle kTerminalText{quoteArgument, escapeForTerminal};

std::string shortest(double value) {
    std::array<char, 32> buffer{};
    const auto end =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value == 0 ? 0.0 : value).ptr;
    return {buffer.data(), end};
}

// "二氧化碳", or "the mixture": the subject of the class's explanation.
std::string classSubject(const FillingAnswer& answer) {
    if (answer.record() != nullptr) return std::string(answer.record()->name);
    return "the mixture";
}

}  // namespace

GasFinding findGasNamed(std::string_view text) {
    GasFinding finding{findGasOrMixture(text), {}};
    finding.suggestions = nearNames(finding.found, text);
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
    return answerReason(answer, suggestions, kTerminalText).english;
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
    if (answer.has(FillingNote::zeroComponentsLeftOut))
        note = joinNotes(note, zeroComponentsNoteInEnglish(*answer.found.composition));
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
