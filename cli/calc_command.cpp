#include <string>

#include "cli/commands.hpp"
#include "cli/console_output.hpp"
#include "cli/filling_result.hpp"
#include "cli/result_json.hpp"
#include "cli/terminal_text.hpp"

namespace gasfill::cli {
namespace {

std::string labelled(std::string_view label, std::string_view value) {
    return padRight(label, 18) + std::string(value) + "\n";
}

std::string resultText(const FillingResult& result) {
    const GasRecord* record = result.record();
    std::string text = labelled("gas", matchedGasText(result));
    if (record != nullptr) {
        text += labelled("CAS number", record->cas);
        text += labelled("range °C",
                         std::string(record->rangeLow) + " to " + std::string(record->rangeHigh));
    } else {
        text += labelled("range °C", "");
    }
    text += labelled("highest °C", escapeForTerminal(result.input.temperature) +
                                       "  (the highest the filled vessel can reach)");
    if (const std::string explanation = classExplanation(result); !explanation.empty())
        text += labelled("class", explanation);
    text += labelled("density g/mL", result.outcome.densityText);
    text += labelled("coefficient kg/L", result.figures.coefficientText);
    text += labelled("filling mass kg", result.outcome.massText);
    if (result.input.tare) {
        text += labelled("tare kg", escapeForTerminal(*result.input.tare));
        text += labelled("gross kg", result.figures.grossText.empty()
                                         ? std::string()
                                         : result.figures.grossText + "  (stop the scale here)");
    }
    return text;
}

}  // namespace

int runCalc(const CalcOptions& options) {
    std::optional<std::string_view> tare;
    if (options.tare) tare = *options.tare;
    const FillingResult result =
        computeFilling({options.gas, options.temperature, options.volume, tare});
    if (options.json) {
        std::string json;
        ResultJsonWriter(json).write(result);
        writeStandardOutput(json);
    } else {
        writeStandardOutput(resultText(result));
    }
    if (result.ok()) return kExitOk;
    reportError(result.problem());
    return kExitInputError;
}

void reportError(std::string_view message) {
    writeStandardError("gasfill-cli: " + std::string(message) + "\n");
}

}  // namespace gasfill::cli
