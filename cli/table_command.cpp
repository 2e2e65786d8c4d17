#include <array>
#include <string>

#include "calculation/number_text.hpp"
#include "cli/commands.hpp"
#include "cli/console_output.hpp"
#include "cli/filling_result.hpp"
#include "cli/result_csv.hpp"
#include "cli/result_json.hpp"
#include "cli/temperature_series.hpp"
#include "cli/terminal_text.hpp"

namespace gasfill::cli {
namespace {

// The highest service temperature of the Chinese rule for low-pressure
// liquefied gases: the row to fill by.
constexpr double kRuleTemperatureC = 60;
constexpr std::string_view kRuleNote = "60 °C: the rule's highest service temperature";
constexpr std::string_view kMassMeaning =
    "mass kg: the permitted mass when the row's temperature is the highest the filled vessel "
    "can reach, not the mass for the temperature at filling\n";

bool isRuleRow(std::string_view temperatureText) {
    const auto value = readNumber(temperatureText);
    return value && *value == kRuleTemperatureC;
}

std::string_view ruleNote(const FillingResult& row) {
    return isRuleRow(row.input.temperature) ? kRuleNote : std::string_view();
}

std::string statusCell(const FillingResult& result) {
    if (result.outcome.status == CalculationStatus::supercritical)
        return "supercritical: no liquid above " + std::string(result.record()->rangeHigh) +
               " °C, " + classExplanation(result);
    if (result.outcome.status == CalculationStatus::belowRange)
        return "belowRange: no result below " + std::string(result.record()->rangeLow) + " °C";
    if (!result.ok()) return std::string(result.status());
    if (isRuleRow(result.input.temperature)) return "ok  <- " + std::string(kRuleNote);
    return "ok";
}

std::string textTable(const TableOptions& options, const std::vector<FillingResult>& rows) {
    const GasRecord& record = *rows.front().record();
    const bool tare = options.tare.has_value();
    std::string text =
        matchedGasText(rows.front()) + ", vessel " + escapeForTerminal(options.volume) + " L";
    if (tare) text += ", tare " + escapeForTerminal(*options.tare) + " kg";
    text += ", range " + std::string(record.rangeLow) + " to " + std::string(record.rangeHigh) +
            " °C\n";
    text += kMassMeaning;

    constexpr std::size_t kColumn = 14;
    text += padLeft("highest °C", 10) + padLeft("density g/mL", kColumn) +
            padLeft("coeff. kg/L", kColumn) + padLeft("mass kg", kColumn);
    if (tare) text += padLeft("gross kg", kColumn);
    text += "  status\n";
    for (const FillingResult& row : rows) {
        // The text table's density column holds numbers; the status column says why not.
        const bool liquid = row.outcome.status != CalculationStatus::supercritical &&
                            row.outcome.status != CalculationStatus::belowRange;
        text += padLeft(row.input.temperature, 10) +
                padLeft(liquid ? row.outcome.densityText : "", kColumn) +
                padLeft(row.figures.coefficientText, kColumn) +
                padLeft(row.outcome.massText, kColumn);
        if (tare) text += padLeft(row.figures.grossText, kColumn);
        text += "  " + statusCell(row) + "\n";
    }
    return text;
}

}  // namespace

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
    const FillingResult probe = computeFilling({options.gas, "0", options.volume, tare});
    if (!probe.match) {
        reportError(probe.problem());
        return kExitInputError;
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
        rows.push_back(computeFilling({options.gas, temperature, options.volume, tare}));

    switch (options.format) {
        case OutputFormat::text:
            writeStandardOutput(textTable(options, rows));
            break;
        case OutputFormat::csv: {
            const CsvLayout layout{false, tare.has_value()};
            std::string text = resultCsvHeader(layout);
            for (const FillingResult& row : rows)
                appendResultCsvRow(text, layout, std::nullopt, row, ruleNote(row));
            writeStandardOutput(text);
            break;
        }
        case OutputFormat::json: {
            std::string text;
            ResultJsonWriter writer(text);
            for (const FillingResult& row : rows) writer.write(row, std::nullopt, ruleNote(row));
            writeStandardOutput(text);
            break;
        }
    }
    return kExitOk;
}

}  // namespace gasfill::cli
