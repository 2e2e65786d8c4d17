// libFuzzer target for the whole path of the command line: a batch line or
// calc's arguments, the one answer, and the text, CSV and JSON written of it.
// What must hold whatever the input: no crash; a mass only with status ok or
// badTare; CSV and JSON give the same status and figures; no figure beside a
// status that says there is none; no mass by the formula outside the range
// shown; no figure spelled nan or inf.
//
// Input layout: the first byte's low bit picks the path.
//   0: a batch record, the rest of the input. When it holds a line break, the
//      text before the first one is a header line naming the columns;
//      otherwise the columns are in the order without a header.
//   1: calc's arguments, the rest of the input split at the byte 0xFF (never
//      in UTF-8): gas, temperature, volume, working pressure, test pressure,
//      tare. The pressures are given when their text is not empty, the tare
//      when its text is there at all (an empty tare is a faulty one).
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calculation/number_text.hpp"
#include "calculation/pressure_ratio_cache.hpp"
#include "calculation/shown_range.hpp"
#include "catalogue/p200_ratios.hpp"
#include "cli/batch_header.hpp"
#include "cli/batch_line.hpp"
#include "cli/calc_text.hpp"
#include "cli/csv_text.hpp"
#include "cli/filling_result.hpp"
#include "cli/gas_finding_cache.hpp"
#include "cli/result_csv.hpp"
#include "cli/result_json.hpp"
#include "cli/terminal_text.hpp"
#include "display_invariants.hpp"
#include "faces/answer_texts.hpp"
#include "faces/calculate_command.hpp"

namespace {

using namespace gasfill;
using namespace gasfill::cli;
using gasfill::fuzz::check;
using nlohmann::json;

constexpr char kSeparator = '\xFF';

std::string describe(const FillingAnswer& answer) {
    const FillingRequest& r = answer.request;
    std::string text;
    for (const std::string_view part :
         {r.gas, r.temperature, r.volume, r.workingPressure.value_or("-"),
          r.testPressure.value_or("-"), r.tare.value_or("-")}) {
        text.append(part.substr(0, 40));
        text.push_back('|');
    }
    text.append(statusName(answer.status));
    text.append("|" + answer.densityText + "|" + answer.massText + "|" + answer.grossText);
    return text;
}

bool showsFigures(FillingStatus status) {
    return status == FillingStatus::ok || status == FillingStatus::badTare;
}

// A figure as CSV writes it: empty, or a number that reads back finite,
// never negative, never spelled nan or inf.
std::optional<double> figure(std::string_view text, std::string_view column,
                             const std::string& what) {
    if (text.empty()) return std::nullopt;
    check(!fuzz::holdsNanOrInf(text), "a figure spelled nan or inf",
          what + " " + std::string(column));
    const std::optional<double> value = readNumber(text);
    check(value && std::isfinite(*value), "a figure that does not read back as a number",
          what + " " + std::string(column) + "=" + std::string(text));
    check(text.front() != '-', "a negative figure", what + " " + std::string(column));
    return value;
}

// The CSV row under its header, by column name: new columns may come.
class CsvRow {
  public:
    CsvRow(const std::string& header, const std::string& row, const std::string& what) {
        check(!header.empty() && header.back() == '\n', "a header without its line break", what);
        check(!row.empty() && row.back() == '\n', "a row without its line break", what);
        check(splitCsvLine(std::string_view(header).substr(0, header.size() - 1), names_),
              "a header the CSV reader cannot read", what);
        check(splitCsvLine(std::string_view(row).substr(0, row.size() - 1), fields_),
              "a row the CSV reader cannot read", what + " " + row.substr(0, 200));
        check(fields_.size() == names_.size(), "a row not as wide as its header",
              what + " " + row.substr(0, 200));
    }
    // The first column of the name: the result's own come before passed-through ones.
    std::optional<std::string_view> operator[](std::string_view name) const {
        for (std::size_t i = 0; i < names_.size(); ++i)
            if (names_[i] == name) return fields_[i];
        return std::nullopt;
    }
    std::string_view at(std::string_view name, const std::string& what) const {
        const auto field = (*this)[name];
        check(field.has_value(), "a column missing", what + " " + std::string(name));
        return *field;
    }

  private:
    std::vector<std::string> names_, fields_;
};

// A JSON figure: a finite number or null.
std::optional<double> jsonFigure(const json& object, std::string_view key,
                                 const std::string& what) {
    const auto member = object.find(key);
    check(member != object.end(), "a JSON key missing", what + " " + std::string(key));
    if (member->is_null()) return std::nullopt;
    check(member->is_number(), "a JSON figure that is no number", what + " " + std::string(key));
    const double value = member->get<double>();
    check(std::isfinite(value), "a JSON figure not finite", what + " " + std::string(key));
    return value;
}

void checkSame(std::optional<double> csv, std::optional<double> fromJson, std::string_view name,
               const std::string& what) {
    check(csv.has_value() == fromJson.has_value(), "a figure in one of CSV and JSON only",
          what + " " + std::string(name));
    if (csv)
        check(*csv == *fromJson, "CSV and JSON give different figures",
              what + " " + std::string(name));
}

// The value of a labelled line of calc's text ("filling mass kg   19.35"), or
// nullopt when it has no such line.
std::optional<std::string> labelledValue(const std::string& text, std::string_view label) {
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = text.find('\n', at);
        const std::string_view line = std::string_view(text).substr(
            at, end == std::string::npos ? std::string::npos : end - at);
        if (line.starts_with(label) && line.size() > label.size() && line[label.size()] == ' ') {
            std::string_view value = line.substr(label.size());
            while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
            return std::string(value);
        }
        if (end == std::string::npos) break;
        at = end + 1;
    }
    return std::nullopt;
}

void checkText(const FillingResult& result, const std::string& what) {
    const FillingAnswer& answer = result.answer;
    const std::string text = resultText(result);
    const CalculationOutcome shown = displayTexts(answer);
    const auto status = labelledValue(text, "status");
    if (answer.ok())
        check(!status, "calc text shows a status for ok", what);
    else
        check(status == std::string(statusName(answer.status)), "calc text shows another status",
              what);
    const auto mass = labelledValue(text, "filling mass kg");
    check(mass.has_value(), "calc text without its mass line", what);
    check(*mass == shown.massText, "calc text shows another mass than the displays", what);
    if (!showsFigures(answer.status) && answer.status != FillingStatus::badVolume)
        check(mass->empty(), "calc text shows a mass beside a status without one", what);
    const auto density = labelledValue(
        text, answer.rule == FillingRule::workingPressure ? "ratio kg/L" : "density g/mL");
    // A component's name the user typed, escaped as every typed text is.
    check(density == escapeForTerminal(shown.densityText),
          "calc text shows another density or ratio", what);
    if (answer.request.tare) {
        const auto gross = labelledValue(text, "gross kg");
        check(gross && gross->starts_with(answer.grossText), "calc text shows another gross", what);
    }
    for (const std::string_view label :
         {"density g/mL", "ratio kg/L", "coefficient kg/L", "filling mass kg", "gross kg"}) {
        const auto value = labelledValue(text, label);
        if (!value) continue;
        // A component's name in the density display is the user's own text.
        if (answer.status == FillingStatus::unknownComponent ||
            answer.status == FillingStatus::ambiguousComponent ||
            answer.status == FillingStatus::duplicateComponent)
            continue;
        check(!fuzz::holdsNanOrInf(*value), "calc text spells nan or inf", what);
        if (!showsFigures(answer.status) && answer.status != FillingStatus::badVolume &&
            label != "density g/mL" && label != "ratio kg/L")
            check(value->empty(), "calc text shows a figure beside a status without one", what);
    }
}

void checkAnswer(const FillingResult& result, const CsvLayout& layout,
                 std::span<const std::string_view> extra) {
    const FillingAnswer& answer = result.answer;
    const std::string what = describe(answer);
    using enum FillingStatus;

    check(!statusName(answer.status).empty(), "a status without a name", what);
    check(answer.massText.empty() || showsFigures(answer.status),
          "a mass beside a status without one", what);
    if (answer.ok()) check(!answer.massText.empty(), "ok without a mass", what);

    // CSV.
    const std::string note = answerNote(answer);
    const std::string header = resultCsvHeader(layout);
    std::string row;
    appendResultCsvRow(row, layout, std::nullopt, result, note, extra);
    const CsvRow csv(header, row, what);
    check(csv.at("status", what) == statusName(answer.status), "CSV shows another status", what);
    const auto density = figure(csv.at("density_g_per_mL", what), "density", what);
    const auto coefficient = figure(csv.at("coefficient_kg_per_L", what), "coefficient", what);
    const auto mass = figure(csv.at("mass_kg", what), "mass", what);
    const auto gross = figure(csv.at("gross_kg", what), "gross", what);
    for (const std::string_view column : {"highest_service_temperature_C", "volume_L", "tare_kg"})
        check(!fuzz::holdsNanOrInf(csv.at(column, what)), "a number read spelled nan or inf",
              what + " " + std::string(column));
    check(!mass || showsFigures(answer.status), "CSV shows a mass beside a status without one",
          what);
    check(!gross || mass, "CSV shows a gross without a mass", what);
    if (!showsFigures(answer.status) && answer.status != badVolume)
        check(!density && !coefficient, "CSV shows a figure beside a status without one", what);
    if (answer.ok()) check(density && coefficient && mass, "ok without its figures in CSV", what);
    // With a tare, ok means the gross to stop the scale at is shown; a bad tare gives none.
    if (answer.ok() && answer.request.tare)
        check(gross.has_value(), "ok with a tare but no gross", what);
    if (answer.status == badTare) check(!gross, "a gross beside a bad tare", what);
    if (gross && answer.tare) {
        const double expected = *answer.tare + *mass;
        check(std::fabs(*gross - expected) <= 1e-9 * std::fmax(1, std::fabs(expected)),
              "a gross that is not the tare plus the mass shown", what);
    }

    // The formula's mass only within the range shown, at or below the critical temperature shown.
    if (mass && answer.rule == FillingRule::lowPressureFormula) {
        const auto low = readNumber(answer.range.low), high = readNumber(answer.range.high);
        check(low && high && answer.temperature, "a mass without a range shown", what);
        check(*answer.temperature <= *high, "a mass above the critical temperature shown", what);
        check(*answer.temperature >= *low, "a mass below the range shown", what);
    }

    // Every UN P200 ratio of the gas is compared with the coefficient shown;
    // one it is above makes the row say so, with a warning.
    const std::string_view csvAbove = csv.at("above_p200", what);
    if (coefficient && !answer.p200Rows.empty()) {
        check(answer.p200.size() == answer.p200Rows.size(), "a P200 ratio left uncompared", what);
        for (const P200Ratio& row : answer.p200Rows)
            if (*coefficient > row.maxRatio)
                check(csvAbove == "yes" && !csv.at("p200_warning", what).empty(),
                      "a coefficient shown above a P200 ratio without a warning", what);
    }
    if (answer.testPressureRatio && coefficient) {
        const auto test = readNumber(answer.testPressureRatio->ratioText);
        check(test.has_value(), "a (5)(b) ratio without its figure", what);
        if (*coefficient > *test)
            check(csvAbove == "yes", "a ratio shown above the (5)(b) ratio without a warning",
                  what);
    }
    if (csvAbove == "yes")
        check(!csv.at("p200_warning", what).empty(), "above P200 without a warning", what);

    // A mixture's range shown is where every component has its range: the
    // highest lower limit, the lowest critical temperature. Under the mixture
    // model the liquid reaches past a light component's critical temperature:
    // the upper end is then the critical temperature of one of the components
    // still liquid at 65 °C, never below the lowest. Components the catalogue
    // lacks (isopentane) have no range of their own.
    if (const Mixture* mixture = answer.mixture()) {
        std::optional<double> low, high;
        std::vector<double> highs;
        for (const MixtureComponent& component : mixture->components) {
            if (component.record == nullptr) continue;
            const ShownRange range = shownRange(*component.record);
            if (range.low && (!low || *range.low > *low)) low = range.low;
            if (range.high && (!high || *range.high < *high)) high = range.high;
            if (range.high) highs.push_back(*range.high);
        }
        const std::optional<double> shownHigh = readNumber(answer.range.high);
        // A listed blend shows its own row's range.
        const bool ofComponents = answer.listedBlend == nullptr;
        if (ofComponents)
            check(readNumber(answer.range.low) == low,
                  "a mixture's lower limit shown is not its components'", what);
        if (ofComponents && answer.densityModel == DensityModel::mixtureModel)
            check(shownHigh && high && *shownHigh >= *high &&
                      std::find(highs.begin(), highs.end(), *shownHigh) != highs.end(),
                  "a model mixture's critical temperature shown is none of its components'", what);
        else if (ofComponents)
            check(shownHigh == high,
                  "a mixture's critical temperature shown is not its components' lowest", what);
    }

    // JSON: the same status and figures.
    std::string line;
    ResultJsonWriter(line).write({result, std::nullopt, note, extra});
    check(!line.empty() && line.back() == '\n' && line.find('\n') == line.size() - 1,
          "JSON not one line", what);
    json object;
    try {
        object = json::parse(line);
    } catch (const json::exception& error) {
        fuzz::fail("JSON that does not parse", what + " " + error.what());
    }
    check(object.is_object(), "JSON not an object", what);
    check(object.value("status", "") == statusName(answer.status), "JSON shows another status",
          what);
    check(object.value("status", "") == csv.at("status", what), "CSV and JSON statuses differ",
          what);
    const json& values = object.at("values");
    checkSame(density, jsonFigure(values, "density", what), "density", what);
    checkSame(coefficient, jsonFigure(values, "coefficient", what), "coefficient", what);
    checkSame(mass, jsonFigure(values, "mass", what), "mass", what);
    if (answer.request.tare) checkSame(gross, jsonFigure(values, "gross", what), "gross", what);
    const CalculationOutcome shown = displayTexts(answer);
    // A component's name in the density display is the user's own text,
    // which JSON writes with U+FFFD for bytes that are not UTF-8.
    const bool namesUserText = answer.status == unknownComponent ||
                               answer.status == ambiguousComponent ||
                               answer.status == duplicateComponent;
    check(namesUserText || object.value("density", "") == shown.densityText,
          "JSON's density display text is not the display's", what);
    check(object.value("mass", "") == shown.massText,
          "JSON's mass display text is not the display's", what);
    if (showsFigures(answer.status))
        check(object.value("mass", "") == csv.at("mass_kg", what), "CSV and JSON masses differ",
              what);
    const json& above = object.at("aboveP200");
    if (above.is_boolean() && above.get<bool>())
        check(csvAbove == "yes", "JSON above P200, CSV not", what);
    if (csvAbove.empty()) check(above.is_null(), "JSON compared with P200, CSV not", what);
    // The criticalTemp key is the range shown.
    check(object.value("rangeHigh", "") == answer.range.high, "JSON shows another range", what);

    checkText(result, what);
}

// A batch looks gases up and solves the pressure rule through caches that
// live for the whole batch: an answer from them is the answer without them.
void checkCached(const FillingRequest& request, const FillingResult& uncached) {
    static cli::GasFindingCache gases;
    static PressureRatioCache solves;
    const FillingResult cached = computeFilling(request, gases.find(request.gas).finding, &solves);
    const FillingAnswer& a = cached.answer;
    const FillingAnswer& b = uncached.answer;
    const std::string what = describe(b);
    check(a.status == b.status && a.densityText == b.densityText &&
              a.coefficientText == b.coefficientText && a.massText == b.massText &&
              a.grossText == b.grossText && a.notes == b.notes,
          "the batch's caches give another answer", what + " cached: " + describe(a));
    check(cached.suggestions == uncached.suggestions, "the batch's caches suggest other names",
          what);
}

void runCalc(std::string_view data) {
    std::vector<std::string_view> texts;
    while (texts.size() < 5) {
        const std::size_t end = data.find(kSeparator);
        if (end == std::string_view::npos) break;
        texts.push_back(data.substr(0, end));
        data.remove_prefix(end + 1);
    }
    texts.push_back(data);
    const auto text = [&](std::size_t i) {
        return i < texts.size() ? texts[i] : std::string_view();
    };
    FillingRequest request{text(0), text(1), text(2)};
    if (!text(3).empty()) request.workingPressure = text(3);
    if (!text(4).empty()) request.testPressure = text(4);
    if (texts.size() > 5) request.tare = text(5);
    const CsvLayout layout{.lineColumn = true, .tareColumns = true, .inputColumns = true};
    const FillingResult result = computeFilling(request);
    checkAnswer(result, layout, {});
    checkCached(request, result);
}

void runBatchLine(std::string_view data) {
    BatchColumns columns = defaultColumns();
    std::string_view first = data;
    const std::size_t lineBreak = data.find('\n');
    BatchLine line;
    if (lineBreak != std::string_view::npos) {
        first = data.substr(0, lineBreak);
        readBatchLine(first, separatorOf(first), line);
        if (line.kind != BatchLineKind::fields) return;
        std::string problem;
        auto named = headerColumns(line.fields, problem);
        if (!named) return;
        columns = std::move(*named);
        data.remove_prefix(lineBreak + 1);
    }
    readBatchLine(data, separatorOf(first), line);
    if (line.kind != BatchLineKind::fields || isHeaderRow(line.fields) || isTotalsRow(line.fields))
        return;
    BatchFilling filling;
    std::string problem;
    if (!readFilling(columns, line.fields, filling, problem)) return;
    const FillingRequest request{filling.gas,      filling.temperature, filling.volume,
                                 filling.pressure, std::nullopt,        filling.tare};
    CsvLayout layout{.lineColumn = true, .tareColumns = true, .inputColumns = true};
    layout.pressureColumn = columns.fromHeader ? columns.of(BatchColumn::pressure).has_value()
                                               : filling.pressure.has_value();
    for (const std::size_t i : columns.passedThrough)
        layout.extraNames.push_back(columns.nameOf(i));
    if (!columns.fromHeader)
        for (std::size_t i = 0; i < filling.extra.size(); ++i)
            layout.extraNames.push_back(columns.nameOf(kBatchColumnCount + i));
    // A header shorter than the record passes the record's further fields
    // through without a name: the CSV row is then wider than its header.
    if (filling.extra.size() != layout.extraNames.size()) return;
    const FillingResult result = computeFilling(request);
    checkAnswer(result, layout, filling.extra);
    checkCached(request, result);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    if ((data[0] & 1) != 0)
        runCalc(rest);
    else
        runBatchLine(rest);
    return 0;
}
