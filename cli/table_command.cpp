#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "calculation/filling_figures.hpp"
#include "calculation/number_text.hpp"
#include "cli/commands.hpp"
#include "cli/console_output.hpp"
#include "cli/filling_result.hpp"
#include "cli/output_help.hpp"
#include "cli/result_csv.hpp"
#include "cli/result_json.hpp"
#include "cli/temperature_series.hpp"
#include "cli/terminal_text.hpp"
#include "faces/answer_texts.hpp"

namespace gasfill::cli {
namespace {

enum class TableFormat { text, csv, json };

// Numbers stay as typed so that messages can quote them and the table can show them. An empty
// optional means the option was not given, which is how the series defaults are kept.
struct TableOptions {
    std::string gas, volume;
    std::optional<std::string> tare, from, to, step, workingPressure;
    bool csv = false, json = false;

    // JSON would win if both flags were set, but the parser refuses that pair.
    TableFormat format() const {
        return json ? TableFormat::json : csv ? TableFormat::csv : TableFormat::text;
    }
};

// The highest service temperature of the Chinese rule for low-pressure
// liquefied gases: the row to fill by.
constexpr double kRuleTemperatureC = 60;
// The 60 is written out here, so this text must change together with kRuleTemperatureC.
constexpr std::string_view kRuleNote = "60 °C: the rule's highest service temperature";
constexpr std::string_view kMassMeaning =
    "mass kg: the permitted mass when the row's temperature is the highest the filled vessel "
    "can reach, not the mass for the temperature at filling\n";

// Compares the number and not the text, so another spelling of 60 also counts. The comparison is
// exact, and a series that steps over it, such as 50 then 65, has no rule row.
bool isRuleRow(std::string_view temperatureText) {
    const auto value = readNumber(temperatureText);
    return value && *value == kRuleTemperatureC;
}

// The rule row's note and, for a gas filled by pressure computed without
// one, what the row's numbers are.
std::string rowNote(const FillingResult& row) {
    return joinNotes(isRuleRow(row.answer.request.temperature) ? kRuleNote : std::string_view(),
                     answerNote(row.answer));
}

// The warning in p200Note quotes these words, so a change here must be made there too.
constexpr std::string_view kAboveP200Flag = ", above P200";

std::string statusCell(const FillingResult& result) {
    const FillingAnswer& answer = result.answer;
    const std::string name(statusName(answer.status));
    switch (answer.status) {
        case FillingStatus::ok:
            break;
        case FillingStatus::supercritical:
            return name + ": no liquid above " + std::string(answer.range.high) + " °C" +
                   (answer.statusComponent != nullptr
                        ? " (" + std::string(answer.statusComponent->name) + ")"
                        : std::string()) +
                   (classExplanation(answer).empty() ? "" : ", " + classExplanation(answer));
        case FillingStatus::belowRange:
            return name + ": no result below " + std::string(answer.range.low) + " °C";
        case FillingStatus::noEquation:
        case FillingStatus::badPressure:
        case FillingStatus::implausiblePressure:
        case FillingStatus::testBelowWorking:
        case FillingStatus::outsideEquationRange:
        case FillingStatus::noConvergence:
            return name + ": " + result.problem();
        default:
            return name;
    }
    const std::string_view above = answer.aboveP200() ? kAboveP200Flag : "";
    if (isRuleRow(answer.request.temperature))
        return "ok" + std::string(above) + "  <- " + std::string(kRuleNote);
    return "ok" + std::string(above);
}

// After the table: the P200 ratios and, when a row's coefficient is above
// one of them, what that row flag means.
std::string p200Note(const std::vector<FillingResult>& rows) {
    const FillingAnswer& first = rows.front().answer;
    if (first.p200Rows.empty()) return {};
    std::string text;
    for (const P200Ratio& ratio : first.p200Rows) text += p200Text(ratio) + "\n";
    const bool anyAbove = std::any_of(
        rows.begin(), rows.end(), [](const FillingResult& row) { return row.answer.aboveP200(); });
    if (anyAbove)
        text += std::string("warning: rows marked \"above P200\" have a ") +
                (first.rule == FillingRule::workingPressure ? "ratio" : "coefficient") +
                " above a UN P200 ratio, the transport rule's maximum filling ratio\n";
    return text;
}

std::string textTable(const TableOptions& options, const std::vector<FillingResult>& rows) {
    const FillingAnswer& first = rows.front().answer;
    const RangeTexts range = first.range;
    const bool tare = options.tare.has_value();
    std::string text =
        matchedGasText(rows.front()) + ", vessel " + escapeForTerminal(options.volume) + " L";
    if (tare) text += ", tare " + escapeForTerminal(*options.tare) + " kg";
    text += ", range " + std::string(range.low) + " to " + std::string(range.high) + " °C\n";
    if (const Mixture* mixture = rows.front().mixture())
        for (const MixtureComponent& component : mixture->components)
            text += "  " + componentText(component) + "\n";
    text += kMassMeaning;
    const bool byPressure = first.rule == FillingRule::workingPressure;
    if (byPressure && first.workingPressure)
        text += "filled by pressure: at the row's temperature the cylinder reaches " +
                pressureText(*first.workingPressure) +
                " MPa (working pressure); ratio kg/L: its density there\n";
    else if (const std::string note = answerNote(first); !note.empty())
        text += "note: " + note + "\n";

    constexpr std::size_t kColumn = 14;
    text += padLeft("highest °C", 10) +
            (byPressure ? padLeft("ratio kg/L", kColumn)
                        : padLeft("density g/mL", kColumn) + padLeft("coeff. kg/L", kColumn)) +
            padLeft("mass kg", kColumn);
    if (tare) text += padLeft("gross kg", kColumn);
    text += "  status\n";
    for (const FillingResult& row : rows) {
        // The text table's density column holds numbers; the status column says why not.
        const FillingAnswer& answer = row.answer;
        text += padLeft(answer.request.temperature, 10);
        if (byPressure)
            text += padLeft(answer.coefficientText, kColumn);
        else
            text += padLeft(answer.densityText, kColumn) + padLeft(answer.coefficientText, kColumn);
        text += padLeft(answer.massText, kColumn);
        if (tare) text += padLeft(answer.grossText, kColumn);
        text += "  " + statusCell(row) + "\n";
    }
    return text + p200Note(rows);
}

int runTable(const TableOptions& options) {
    std::optional<std::string_view> tare;
    if (options.tare) {
        if (!readTare(*options.tare)) {
            reportError("tare " + quoteArgument(*options.tare) +
                        " is not a mass of kg at or above 0");
            return kExitInputError;
        }
        tare = *options.tare;
    }
    const GasFinding gas = findGasNamed(options.gas);
    if (!gas.found.match && !gas.found.mixture()) {
        reportError(computeFilling({options.gas, "0", options.volume}, gas).problem());
        return kExitInputError;
    }
    std::optional<std::string_view> pressure;
    if (options.workingPressure) {
        // The command's pressure must be usable for its gas: a table of
        // failures says nothing. A low-pressure gas's rows carry the note
        // that it is not used.
        const FillingResult probe =
            computeFilling({options.gas, "20", options.volume, *options.workingPressure}, gas);
        switch (probe.answer.status) {
            case FillingStatus::noEquation:
            case FillingStatus::badPressure:
            case FillingStatus::implausiblePressure:
                reportError(probe.problem());
                return kExitInputError;
            default:
                break;
        }
        pressure = *options.workingPressure;
    }
    if (const auto volume = readVolume(options.volume); !volume || !(*volume > 0)) {
        reportError("volume " + quoteArgument(options.volume) +
                    " is not a number of litres above zero");
        return kExitInputError;
    }
    std::array<double, 3> bounds{-40, 60, 5};
    const std::array<const std::optional<std::string>*, 3> boundTexts{&options.from, &options.to,
                                                                      &options.step};
    constexpr std::array<std::string_view, 3> boundNames{"--from", "--to", "--step"};
    for (std::size_t i = 0; i < bounds.size(); ++i) {
        if (!*boundTexts[i]) continue;
        const auto value = readNumber(**boundTexts[i]);
        if (!value) {
            reportError(std::string(boundNames[i]) + " " + quoteArgument(**boundTexts[i]) +
                        " is not a number");
            return kExitInputError;
        }
        bounds[i] = *value;
    }
    std::string error;
    const auto temperatures = temperatureSeries(bounds[0], bounds[1], bounds[2], error);
    if (!temperatures) {
        reportError(error);
        return kExitInputError;
    }

    std::vector<FillingResult> rows;
    rows.reserve(temperatures->size());
    for (const std::string& temperature : *temperatures)
        rows.push_back(computeFilling(
            {options.gas, temperature, options.volume, pressure, std::nullopt, tare}, gas));

    switch (options.format()) {
        case TableFormat::text:
            writeStandardOutput(textTable(options, rows));
            break;
        case TableFormat::csv: {
            const CsvLayout layout{false, tare.has_value()};
            std::string text = resultCsvHeader(layout);
            for (const FillingResult& row : rows)
                appendResultCsvRow(text, layout, std::nullopt, row, rowNote(row));
            writeStandardOutput(text);
            break;
        }
        case TableFormat::json: {
            std::string text;
            ResultJsonWriter writer(text);
            for (const FillingResult& row : rows) writer.write({row, std::nullopt, rowNote(row)});
            writeStandardOutput(text);
            break;
        }
    }
    return kExitOk;
}

}  // namespace

Command setupTableCommand(CLI::App& app) {
    const auto options = std::make_shared<TableOptions>();
    CLI::App* command =
        app.add_subcommand("table",
                           "a filling table for one vessel over a series of highest service "
                           "temperatures, by default -40 to 60 °C in steps of 5");
    command->footer(outputHelpText());
    command->add_option("GAS", options->gas, "the gas")->required();
    command->add_option("--volume", options->volume, std::string(kVolumeHelp))
        ->required()
        ->type_name("L");
    command->add_option("--tare", options->tare, std::string(kTareHelp))->type_name("KG");
    command
        ->add_option("--working-pressure", options->workingPressure,
                     std::string(kWorkingPressureHelp))
        ->type_name("P");
    command->add_option("--from", options->from, "first temperature, °C (-40)")->type_name("T1");
    command->add_option("--to", options->to, "last temperature, °C (60)")->type_name("T2");
    command->add_option("--step", options->step, "step, °C (5)")->type_name("S");
    CLI::Option* csv = command->add_flag("--csv", options->csv, "CSV with a header row");
    command->add_flag("--json", options->json, "one line of JSON a row")->excludes(csv);
    return {command, [options] { return runTable(*options); }};
}

}  // namespace gasfill::cli
