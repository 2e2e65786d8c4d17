#include "cli/result_csv.hpp"

#include <array>
#include <charconv>

#include "cli/csv_text.hpp"
#include "cli/mixture_model_text.hpp"
#include "faces/answer_texts.hpp"

namespace gasfill::cli {
namespace {

// Room for the widest layout before the passed-through columns: line, the
// four typed inputs and the pressure, matched gas, three numbers read, four
// numbers shown, status, message, the two P200 columns, the two pressures
// read and the mixture model's columns.
constexpr std::size_t kMixtureModelColumns = 7;
constexpr std::size_t kMostColumns = 20 + kMixtureModelColumns;

class CsvFields {
  public:
    void add(std::string_view field) { fields_[count_++] = field; }
    std::span<const std::string_view> all() const { return {fields_.data(), count_}; }
    // The row with `extra` after the fields added.
    void appendRow(std::string& out, std::span<const std::string_view> extra) const {
        appendCsvRow(out, all(), false);
        for (const std::string_view field : extra) {
            out.push_back(',');
            appendCsvField(out, field);
        }
        out.push_back('\n');
    }

  private:
    std::array<std::string_view, kMostColumns> fields_{};
    std::size_t count_ = 0;
};

// A number read from the input, as the shortest decimal that reads back as it.
class NumberRead {
  public:
    explicit NumberRead(std::optional<double> value) {
        if (!value) return;
        const auto end = std::to_chars(buffer_.data(), buffer_.data() + buffer_.size(),
                                       *value == 0 ? 0.0 : *value)
                             .ptr;
        size_ = static_cast<std::size_t>(end - buffer_.data());
    }
    std::string_view text() const { return {buffer_.data(), size_}; }

  private:
    std::array<char, 32> buffer_{};
    std::size_t size_ = 0;
};

// The decimal digits of a line number, in `buffer`.
std::string_view lineNumberText(std::size_t line, std::array<char, 24>& buffer) {
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), line).ptr;
    return {buffer.data(), static_cast<std::size_t>(end - buffer.data())};
}

}  // namespace

std::string resultCsvHeader(const CsvLayout& layout) {
    CsvFields columns;
    if (layout.lineColumn) columns.add("line");
    columns.add("gas");
    if (layout.inputColumns) {
        for (const std::string_view name : {"temperature", "volume", "tare"}) columns.add(name);
        if (layout.pressureColumn) columns.add("pressure");
    }
    for (const std::string_view name : {"matched_gas", "highest_service_temperature_C", "volume_L"})
        columns.add(name);
    if (layout.tareColumns) columns.add("tare_kg");
    for (const std::string_view name : {"density_g_per_mL", "coefficient_kg_per_L", "mass_kg"})
        columns.add(name);
    if (layout.tareColumns) columns.add("gross_kg");
    columns.add("status");
    columns.add("message");
    // Added after the first columns, never between them: spreadsheets that
    // read columns by position keep working.
    columns.add("above_p200");
    columns.add("p200_warning");
    if (layout.pressureColumn) columns.add("working_pressure_MPa");
    if (layout.testPressureColumn) columns.add("test_pressure_MPa");
    for (const std::string_view name :
         {"density_model", "bubble_pressure_MPa_abs", "bubble_pressure_MPa_gauge",
          "bubble_pressure_70C_MPa_abs", "un1965_class", "un1965_ratio_kg_per_L", "cylinder_suits"})
        columns.add(name);
    std::vector<std::string_view> extra(layout.extraNames.begin(), layout.extraNames.end());
    std::string header;
    columns.appendRow(header, extra);
    return header;
}

void appendResultCsvRow(std::string& out, const CsvLayout& layout, std::optional<std::size_t> line,
                        const FillingResult& result, std::string_view note,
                        std::span<const std::string_view> extra) {
    std::array<char, 24> lineBuffer{};
    const FillingAnswer& answer = result.answer;
    const FillingRequest& request = answer.request;
    const std::string problem = result.problem();
    const GasRecord* record = result.record();
    CsvFields fields;
    if (layout.lineColumn) fields.add(line ? lineNumberText(*line, lineBuffer) : "");
    fields.add(request.gas);
    const NumberRead temperature(answer.temperature);
    const NumberRead volume(answer.volume);
    const NumberRead tare(answer.tare);
    if (layout.inputColumns) {
        fields.add(request.temperature);
        fields.add(request.volume);
        fields.add(request.tare.value_or(std::string_view()));
        if (layout.pressureColumn) fields.add(request.workingPressure.value_or(std::string_view()));
        fields.add(record ? record->name : std::string_view());
        fields.add(temperature.text());
        fields.add(volume.text());
        if (layout.tareColumns) fields.add(tare.text());
    } else {
        fields.add(record ? record->name : std::string_view());
        fields.add(request.temperature);
        fields.add(request.volume);
        if (layout.tareColumns) fields.add(request.tare.value_or(std::string_view()));
    }
    fields.add(answer.densityText);
    fields.add(answer.coefficientText);
    fields.add(answer.massText);
    if (layout.tareColumns) fields.add(answer.grossText);
    fields.add(statusName(answer.status));
    fields.add(problem.empty() ? note : problem);
    // Empty without P200 ratios or without a figure to compare.
    const bool compared = answer.p200Compared() || answer.testPressureRatio.has_value();
    const bool above =
        answer.has(FillingNote::aboveP200) || answer.has(FillingNote::aboveTestPressureRatio);
    fields.add(!compared ? "" : above ? "yes" : "no");
    // Built only for a row that has a warning.
    std::string warnings;
    if (above)
        for (const std::string& warning : p200Warnings(answer))
            warnings += (warnings.empty() ? "" : "; ") + warning;
    fields.add(warnings);
    // The pressures as the answer read them, so that a script sees which one was
    // used ("150公斤" is 14.709975 MPa; a bare "150" is 150 MPa).
    const NumberRead workingPressure(answer.workingPressure);
    const NumberRead testPressure(answer.testPressure);
    if (layout.pressureColumn) fields.add(workingPressure.text());
    if (layout.testPressureColumn) fields.add(testPressure.text());
    // The mixture model's figures, empty where the answer has none.
    fields.add(answer.densityModel ? densityModelName(*answer.densityModel) : "");
    const std::string bubble =
        answer.bubblePressure ? megapascalText(*answer.bubblePressure) : std::string();
    const std::string bubbleGauge = answer.bubblePressure
                                        ? megapascalText(*answer.bubblePressure - kAtmosphereMPa)
                                        : std::string();
    const std::string bubble70 =
        answer.bubblePressure70 ? megapascalText(*answer.bubblePressure70) : std::string();
    fields.add(bubble);
    fields.add(bubbleGauge);
    fields.add(bubble70);
    const std::string un1965 = un1965Name(answer);
    fields.add(un1965);
    fields.add(answer.un1965 && answer.un1965->mixtureClass != nullptr
                   ? answer.un1965->mixtureClass->maxFillingRatioText
                   : std::string_view());
    fields.add(!answer.cylinderSuits ? "" : *answer.cylinderSuits ? "yes" : "no");
    fields.appendRow(out, extra);
}

void appendBadLineCsvRow(std::string& out, const CsvLayout& layout, std::size_t line,
                         std::string_view text, std::string_view problem) {
    std::array<char, 24> lineBuffer{};
    CsvFields fields;
    if (layout.lineColumn) fields.add(lineNumberText(line, lineBuffer));
    fields.add(text);
    const std::size_t emptyColumns = (layout.tareColumns ? 8 : 6) + (layout.inputColumns ? 3 : 0) +
                                     (layout.inputColumns && layout.pressureColumn ? 1 : 0);
    for (std::size_t i = 0; i < emptyColumns; ++i) fields.add({});
    fields.add(kBadLineStatus);
    fields.add(problem);
    fields.add({});
    fields.add({});
    if (layout.pressureColumn) fields.add({});
    if (layout.testPressureColumn) fields.add({});
    for (std::size_t i = 0; i < kMixtureModelColumns; ++i) fields.add({});
    fields.appendRow(out, {});
}

}  // namespace gasfill::cli
