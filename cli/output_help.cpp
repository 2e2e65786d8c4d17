#include "cli/output_help.hpp"

#include <cstddef>
#include <string_view>

#include "cli/batch_totals_row.hpp"
#include "cli/result_csv.hpp"
#include "faces/answer_texts.hpp"

namespace gasfill::cli {
namespace {

constexpr std::size_t kHelpWidth = 96;

// `label` and `words`, broken at blanks into lines of at most kHelpWidth.
std::string wrapped(std::string_view label, std::string_view words) {
    std::string text(label);
    std::size_t column = label.size();
    while (!words.empty()) {
        const std::size_t end = words.find(' ');
        const std::string_view word = words.substr(0, end);
        words = end == std::string_view::npos ? std::string_view() : words.substr(end + 1);
        if (column > 0 && column + 1 + word.size() > kHelpWidth) {
            text += '\n';
            column = 0;
        } else if (column > 0) {
            text += ' ';
            ++column;
        }
        text += word;
        column += word.size();
    }
    return text + "\n";
}

constexpr std::string_view kCsvColumns =
    "line, gas, temperature, volume, tare (as typed), pressure (as typed, with a pressure "
    "column), matched_gas, highest_service_temperature_C, volume_L, tare_kg (the numbers read), "
    "density_g_per_mL, coefficient_kg_per_L, mass_kg, gross_kg, status, message, above_p200, "
    "p200_warning, working_pressure_MPa (the working pressure read, with a pressure column), "
    "test_pressure_MPa (calc, with --test-pressure), the mixture model's density_model, "
    "bubble_pressure_MPa_abs, bubble_pressure_MPa_gauge, bubble_pressure_70C_MPa_abs, "
    "un1965_class, un1965_ratio_kg_per_L and cylinder_suits, then the columns passed through.";

constexpr std::string_view kJsonKeys =
    "line, gas, rangeLow, rangeHigh, status, density, mass, coefficient, gross, input (gas, "
    "temperature, volume, tare, pressure, testPressure as typed), extra, matchedGas, matchKind, "
    "name_en, cas, criticalTemp, gasClass, rule, workingPressure, testPressure (MPa read), "
    "p200Ratio, values (temperature, volume, density, mass, coefficient, tare, gross, "
    "workingPressure, testPressure as numbers), units, p200 (edition, ratios: testPressureBar, "
    "maxRatio), aboveP200, notes, statusComponent, problem, suggestions, components (name, "
    "listedName, massFraction), note, and for the mixture model densityModel, bubblePressure "
    "(atTemperature, at70C: absolute, gauge, MPa), un1965Class, un1965Ratio, cylinderSuits, "
    "cylinderVapourPressure; a bad line: line, status, problem, text; a totals row: "
    "line, status, text, fields.";

}  // namespace

std::string statusListText() {
    std::string text;
    for (std::size_t i = 0; i <= static_cast<std::size_t>(kLastFillingStatus); ++i) {
        const auto status = static_cast<FillingStatus>(i);
        // The window's empty gas box; no command gives it.
        if (status == FillingStatus::clear) continue;
        text += std::string(statusName(status)) + ", ";
    }
    return text + std::string(kBadLineStatus) + ", " + std::string(kTotalsStatus);
}

std::string outputHelpText() {
    std::string notes;
    for (std::size_t i = 0; i <= static_cast<std::size_t>(kLastFillingNote); ++i)
        notes += (i == 0 ? "" : ", ") + std::string(noteName(static_cast<FillingNote>(i)));
    return wrapped("Statuses:", statusListText() + ".") + "\n" +
           wrapped("CSV columns:", kCsvColumns) + "\n" + wrapped("JSON keys:", kJsonKeys) + "\n" +
           wrapped("Notes (JSON notes):", notes + ".");
}

}  // namespace gasfill::cli
