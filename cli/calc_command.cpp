#include <memory>
#include <optional>
#include <string>

#include "calculation/number_text.hpp"
#include "cli/calc_text.hpp"
#include "cli/commands.hpp"
#include "cli/console_output.hpp"
#include "cli/filling_result.hpp"
#include "cli/mixture_model_text.hpp"
#include "cli/output_help.hpp"
#include "cli/result_csv.hpp"
#include "cli/result_json.hpp"
#include "cli/terminal_text.hpp"
#include "faces/answer_texts.hpp"
#include "faces/calculate_command.hpp"

namespace gasfill::cli {
namespace {

// The numbers are kept as the text the user typed. The optional ones tell an option that was not
// given from one given with an empty value.
struct CalcOptions {
    std::string gas, temperature, volume;
    std::optional<std::string> tare, workingPressure, testPressure;
    bool csv = false, json = false;
};

// The columns of batch's CSV, line number empty, so that one reader takes both;
// with a working pressure, those of a batch with a pressure column.
CsvLayout calcLayout(const FillingRequest& request) {
    return {.lineColumn = true,
            .tareColumns = true,
            .inputColumns = true,
            .pressureColumn = request.workingPressure.has_value(),
            .testPressureColumn = request.testPressure.has_value()};
}

// An empty label lines a value up under the one above, which is how lists of components and
// transport rules are shown.
std::string labelled(std::string_view label, std::string_view value) {
    return padRight(label, 18) + std::string(value) + "\n";
}

// A pressure as read, in MPa, and as typed when typed in another unit:
// "14.709975 MPa  (150 kgf/cm²)"; the text as typed when it is no pressure.
std::string pressureReadText(std::string_view typed,
                             const std::optional<PressureReading>& reading) {
    if (!reading) return escapeForTerminal(typed) + "  (not a pressure)";
    std::string text = pressureText(reading->megapascal) + " MPa";
    if (reading->unit == PressureUnit::megapascal) return text;
    return text + "  (" + pressureText(reading->figure) + " " +
           std::string(pressureUnitText(reading->unit)) + ")";
}

// The pressure rule's lines: which rule, its ratio and mass, and the UN P200
// (5)(b) ratio when a test pressure was given.
std::string pressureRuleText(const FillingAnswer& answer) {
    std::string text;
    if (const std::string rule = pressureRuleLine(answer); !rule.empty())
        text += labelled("rule", rule);
    text += labelled("ratio kg/L", escapeForTerminal(displayTexts(answer).densityText));
    text += labelled("filling mass kg", displayTexts(answer).massText);
    if (answer.testPressureRatio) text += labelled("P200 ratio kg/L", p200Line(answer));
    return text;
}

}  // namespace

std::string resultText(const FillingResult& result) {
    const FillingAnswer& answer = result.answer;
    const GasRecord* record = result.record();
    std::string text = labelled("gas", matchedGasText(result));
    if (const Mixture* mixture = result.mixture()) {
        for (std::size_t i = 0; i < mixture->components.size(); ++i)
            text += labelled(i == 0 ? "components" : "", componentText(mixture->components[i]));
        if (answer.has(FillingNote::zeroComponentsLeftOut))
            text += labelled("note", zeroComponentsNoteInEnglish(*answer.found.composition));
    } else if (record != nullptr) {
        text += labelled("CAS number", record->cas);
    }
    const RangeTexts range = answer.range;
    text += labelled("range °C", range.low.empty()
                                     ? std::string()
                                     : std::string(range.low) + " to " + std::string(range.high));
    text += labelled("highest °C", escapeForTerminal(answer.request.temperature) +
                                       "  (the highest the filled vessel can reach)");
    if (answer.request.workingPressure && !answer.request.workingPressure->empty())
        text += labelled("working pressure", pressureReadText(*answer.request.workingPressure,
                                                              answer.workingPressureReading));
    if (answer.request.testPressure && !answer.request.testPressure->empty())
        text += labelled("test pressure", pressureReadText(*answer.request.testPressure,
                                                           answer.testPressureReading));
    if (const std::string explanation = classExplanation(answer); !explanation.empty())
        text += labelled("class", explanation);
    if (const std::string model = densityModelText(answer); !model.empty())
        text += labelled("density from", model);
    if (const std::string bubble = bubblePressureText(answer); !bubble.empty())
        text +=
            labelled(answer.mixture() != nullptr ? "bubble pressure" : "vapour pressure", bubble);
    if (const std::string un1965 = un1965Text(answer); !un1965.empty())
        text += labelled("UN 1965 class", un1965);
    if (const std::string cylinder = cylinderText(answer); !cylinder.empty())
        text += labelled("cylinder", cylinder);
    if (answer.rule == FillingRule::workingPressure) {
        text += pressureRuleText(answer);
    } else {
        if (answer.has(FillingNote::filledByPressure) && !answer.coefficientText.empty())
            text += labelled("note", noteEnglishText(FillingNote::filledByPressure));
        if (answer.has(FillingNote::pressureNotUsed))
            text += labelled("note", noteEnglishText(FillingNote::pressureNotUsed));
        // Names a component at fault as the user typed it.
        text += labelled("density g/mL", escapeForTerminal(displayTexts(answer).densityText));
        text += labelled("coefficient kg/L", answer.coefficientText);
        // The transport rule's ratios beside the coefficient, whatever it is.
        for (std::size_t i = 0; i < answer.p200Rows.size(); ++i)
            text += labelled(i == 0 ? "transport rule" : "", p200Text(answer.p200Rows[i]));
        text += labelled("filling mass kg", displayTexts(answer).massText);
    }
    if (answer.request.tare) {
        text += labelled("tare kg", escapeForTerminal(*answer.request.tare));
        text += labelled("gross kg", answer.grossText.empty()
                                         ? std::string()
                                         : answer.grossText + "  (stop the scale here)");
    }
    // The status by the name the CSV and JSON give it, when it is not ok.
    if (!answer.ok()) text += labelled("status", statusName(answer.status));
    for (const std::string& warning : p200Warnings(answer)) text += "warning: " + warning + "\n";
    return text;
}

namespace {

int runCalc(const CalcOptions& options) {
    FillingRequest request{options.gas, options.temperature, options.volume};
    if (options.tare) request.tare = *options.tare;
    if (options.workingPressure) request.workingPressure = *options.workingPressure;
    if (options.testPressure) request.testPressure = *options.testPressure;
    const FillingResult result = computeFilling(request);
    if (options.json) {
        std::string json;
        ResultJsonWriter(json).write({result, std::nullopt, answerNote(result.answer)});
        writeStandardOutput(json);
    } else if (options.csv) {
        const CsvLayout layout = calcLayout(request);
        std::string csv = resultCsvHeader(layout);
        appendResultCsvRow(csv, layout, std::nullopt, result, answerNote(result.answer));
        writeStandardOutput(csv);
    } else {
        writeStandardOutput(resultText(result));
    }
    if (result.ok()) return kExitOk;
    reportError(result.problem());
    return kExitInputError;
}

}  // namespace

Command setupCalcCommand(CLI::App& app) {
    const auto options = std::make_shared<CalcOptions>();
    CLI::App* command = app.add_subcommand(
        "calc",
        "range, density, filling coefficient and permitted filling mass of GAS at "
        "TEMPERATURE in a vessel of VOLUME litres");
    command->footer(outputHelpText());
    command->add_option("GAS", options->gas, "the gas")->required();
    command
        ->add_option("TEMPERATURE", options->temperature,
                     "°C, the highest temperature the filled vessel can reach (60 for "
                     "low-pressure liquefied gases in China)")
        ->required();
    command->add_option("VOLUME", options->volume, std::string(kVolumeHelp))->required();
    command->add_option("--tare", options->tare, std::string(kTareHelp))->type_name("KG");
    CLI::Option* working = command
                               ->add_option("--working-pressure", options->workingPressure,
                                            std::string(kWorkingPressureHelp))
                               ->type_name("P");
    command->add_option("--test-pressure", options->testPressure, std::string(kTestPressureHelp))
        ->type_name("P")
        ->needs(working);
    CLI::Option* csv = command->add_flag(
        "--csv", options->csv, "CSV: a header row and one row, in the columns of batch's CSV");
    command->add_flag("--json", options->json, "one line of JSON")->excludes(csv);
    return {command, [options] { return runCalc(*options); }};
}

}  // namespace gasfill::cli
