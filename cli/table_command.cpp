/*
 * Defines the `table` subcommand, which computes one filling for each temperature of a series and
 * prints the rows as aligned text, CSV or JSON lines. setupTableCommand binds the options and
 * returns the action; runTable checks tare, gas, working pressure, volume and series in that
 * order, and the first problem ends it before any row is computed. The rows differ only in
 * temperature, so the text helpers take the facts common to all from the first row and need at
 * least one. Notes for CSV and JSON come from rowNote, while the text table puts its remarks in
 * the status column and around the table.
 */
#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "calculation/number_text.hpp"
#include "cli/commands.hpp"
#include "cli/console_output.hpp"
#include "cli/filling_result.hpp"
#include "cli/pressure_result.hpp"
#include "cli/result_csv.hpp"
#include "cli/result_json.hpp"
#include "cli/temperature_series.hpp"
#include "cli/terminal_text.hpp"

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
    return joinNotes(isRuleRow(row.input.temperature) ? kRuleNote : std::string_view(),
                     pressureNote(row));
}

// The warning in p200Note quotes these words, so a change here must be made there too.
constexpr std::string_view kAboveP200Flag = ", above P200";

// The cases run from special to general. A pressure failure comes first because it carries its own
// problem text, and supercritical is explained only for a row not filled by pressure. The rule row
// of a gas above a ratio reads "ok, above P200  <- 60 °C: the rule's highest service temperature".
std::string statusCell(const FillingResult& result) {
    if (result.pressureFailure()) return std::string(result.status()) + ": " + result.problem();
    if (!result.pressure && result.outcome.status == CalculationStatus::supercritical)
        return "supercritical: no liquid above " + std::string(result.range().high) + " °C, " +
               classExplanation(result);
    if (result.outcome.status == CalculationStatus::belowRange)
        return "belowRange: no result below " + std::string(result.range().low) + " °C";
    if (!result.ok()) return std::string(result.status());
    const std::string_view above = result.aboveP200.empty() ? "" : kAboveP200Flag;
    if (isRuleRow(result.input.temperature))
        return "ok" + std::string(above) + "  <- " + std::string(kRuleNote);
    return "ok" + std::string(above);
}

// After the table: the P200 ratios and, when a row's coefficient is above
// one of them, what that row flag means.
std::string p200Note(const std::vector<FillingResult>& rows) {
    const FillingResult& first = rows.front();
    // The ratios belong to the gas and not to the temperature, so the first row answers for all of
    // them.
    if (first.p200.empty()) return {};
    std::string text;
    for (const P200Ratio& ratio : first.p200) text += p200Text(ratio) + "\n";
    const bool anyAbove = std::any_of(
        rows.begin(), rows.end(), [](const FillingResult& row) { return !row.aboveP200.empty(); });
    // One warning for the whole table, however many rows carry the flag.
    if (anyAbove)
        text +=
            "warning: rows marked \"above P200\" have a coefficient above a UN P200 ratio, "
            "the transport rule's maximum filling ratio\n";
    return text;
}

// Text typed by the user passes through escapeForTerminal before it joins the heading, so control
// characters in an argument do not reach the terminal as such.
std::string textTable(const TableOptions& options, const std::vector<FillingResult>& rows) {
    const RangeTexts range = rows.front().range();
    const bool tare = options.tare.has_value();
    std::string text =
        matchedGasText(rows.front()) + ", vessel " + escapeForTerminal(options.volume) + " L";
    if (tare) text += ", tare " + escapeForTerminal(*options.tare) + " kg";
    text += ", range " + std::string(range.low) + " to " + std::string(range.high) + " °C\n";
    if (const Mixture* mixture = rows.front().mixture())
        for (const MixtureComponent& component : mixture->components)
            text += "  " + componentText(component) + "\n";
    text += kMassMeaning;
    // Chooses the columns for heading and rows alike: by pressure a single ratio replaces density
    // and coefficient. Both places must test it the same way, or the numbers would stand under the
    // wrong headings.
    const bool byPressure = rows.front().pressure.has_value();
    if (byPressure && rows.front().pressure->workingPressure)
        text += "filled by pressure: at the row's temperature the cylinder reaches " +
                pressureText(*rows.front().pressure->workingPressure) +
                " MPa (working pressure); ratio kg/L: its density there\n";
    else if (!pressureNote(rows.front()).empty())
        text +=
            "note: " + std::string(rows.front().record()->name) + " is " + classExplanation(rows.front()) + "\n";

    // With cells that fit, the status begins after 10 + 3 × 14 + 2 = 54 characters, after 40 by
    // pressure, and 14 further on with a tare.
    constexpr std::size_t kColumn = 14;
    text += padLeft("highest °C", 10) +
            (byPressure ? padLeft("ratio kg/L", kColumn)
                        : padLeft("density g/mL", kColumn) + padLeft("coeff. kg/L", kColumn)) +
            padLeft("mass kg", kColumn);
    if (tare) text += padLeft("gross kg", kColumn);
    text += "  status\n";
    for (const FillingResult& row : rows) {
        // The text table's density column holds numbers; the status column says why not.
        const bool liquid = row.outcome.status != CalculationStatus::supercritical &&
                            row.outcome.status != CalculationStatus::belowRange;
        text += padLeft(row.input.temperature, 10);
        if (byPressure)
            text += padLeft(row.figures.coefficientText, kColumn);
        else
            text += padLeft(liquid ? row.outcome.densityText : "", kColumn) +
                    padLeft(row.figures.coefficientText, kColumn);
        text += padLeft(row.outcome.massText, kColumn);
        if (tare) text += padLeft(row.figures.grossText, kColumn);
        text += "  " + statusCell(row) + "\n";
    }
    return text + p200Note(rows);
}

int runTable(const TableOptions& options) {
    std::optional<std::string_view> tare;
    if (options.tare) {
        // Checked before any filling, so a bad tare is reported once instead of in each row.
        if (!readTare(*options.tare)) {
            reportError("tare " + quoteArgument(*options.tare) +
                        " is not a mass of kg at or above 0");
            return kExitInputError;
        }
        // A view into `options`, which must therefore stay alive and unchanged until the rows have
        // been written.
        tare = *options.tare;
    }
    // Serves only to identify the gas. The "0" is a placeholder temperature and none of the
    // figures are used, so it does not matter that the volume has not been checked yet.
    const FillingResult probe = computeFilling({options.gas, "0", options.volume, tare});
    if (!probe.match && !probe.mixture()) {
        reportError(probe.problem());
        return kExitInputError;
    }
    std::optional<std::string_view> pressure;
    if (options.workingPressure) {
        const std::string problem =
            probe.record() == nullptr
                ? std::string(kMixturePressureProblem)
                : pressureOptionProblem(*probe.record(), *options.workingPressure,
                                        "--working-pressure");
        if (!problem.empty()) {
            reportError(problem);
            return kExitInputError;
        }
        pressure = *options.workingPressure;
    }
    // Written as !(x > 0) so that zero, negative values and NaN are all refused.
    if (const auto volume = readVolume(options.volume); !volume || !(*volume > 0)) {
        reportError("volume " + quoteArgument(options.volume) +
                    " is not a number of litres above zero");
        return kExitInputError;
    }
    // The defaults give (60 + 40) / 5 + 1 = 21 rows. The three arrays share one index, and the
    // help texts in setupTableCommand repeat these numbers.
    std::array<double, 3> bounds{-40, 60, 5};
    const std::array<const std::optional<std::string>*, 3> boundTexts{&options.from, &options.to,
                                                                      &options.step};
    constexpr std::array<std::string_view, 3> boundNames{"--from", "--to", "--step"};
    for (std::size_t i = 0; i < bounds.size(); ++i) {
        // The first star follows the pointer and the second, below, opens the optional. An option
        // not given leaves its default in place.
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
    // Each bound is known only to be a number so far; whether the three make a usable series is
    // decided here, with the reason left in `error`.
    const auto temperatures = temperatureSeries(bounds[0], bounds[1], bounds[2], error);
    if (!temperatures) {
        reportError(error);
        return kExitInputError;
    }

    // All rows are computed before anything is written, because the text after the table depends
    // on whether any of them is above a ratio.
    std::vector<FillingResult> rows;
    rows.reserve(temperatures->size());
    for (const std::string& temperature : *temperatures)
        rows.push_back(computeFilling({options.gas, temperature, options.volume, tare, pressure}));

    switch (options.format()) {
        case TableFormat::text:
            writeStandardOutput(textTable(options, rows));
            break;
        case TableFormat::csv: {
            // No line number column, since the rows come from a series and not from an input file;
            // the tare columns appear only when a tare was given.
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
            // The writer appends to `text`, so the output is complete once the loop ends. The
            // string from rowNote lives until the end of this statement, which covers the view
            // that write takes of it.
            for (const FillingResult& row : rows) writer.write(row, std::nullopt, rowNote(row));
            writeStandardOutput(text);
            break;
        }
    }
    // A row with a status such as supercritical is part of the table and does not change the exit
    // code.
    return kExitOk;
}

}  // namespace

Command setupTableCommand(CLI::App& app) {
    // The parser keeps references to these fields and fills them after this function has returned.
    // The action below holds a copy of the shared pointer, which keeps them alive until it runs.
    const auto options = std::make_shared<TableOptions>();
    CLI::App* command =
        app.add_subcommand("table",
                           "a filling table for one vessel over a series of highest service "
                           "temperatures, by default -40 to 60 °C in steps of 5");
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
    // Asking for both formats is an error of the command line, so runTable sees at most one flag
    // set.
    command->add_flag("--json", options->json, "one line of JSON a row")->excludes(csv);
    return {command, [options] { return runTable(*options); }};
}

}  // namespace gasfill::cli
