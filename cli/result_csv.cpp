#include "cli/result_csv.hpp"

#include <algorithm>
#include <array>
#include <charconv>

#include "calculation/number_text.hpp"
#include "cli/csv_text.hpp"

namespace gasfill::cli {
namespace {

// Room for the widest layout before the passed-through columns: line, the
// four typed inputs and the pressure, matched gas, three numbers read, four
// numbers shown, status, message and the two P200 columns.
constexpr std::size_t kMostColumns = 18;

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

// "0.429", "-1.5": the form of every number the calculation shows.
bool isPlainDecimal(std::string_view text) {
    if (text.starts_with('-')) text.remove_prefix(1);
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    const auto digits = [](std::string_view part) {
        return std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    return !whole.empty() && digits(whole) && digits(fraction);
}

// A result column holds a number or nothing, never a status text. The
// numbers shown are plain decimals; anything else goes to readNumber.
std::string_view numberOnly(std::string_view text) {
    if (text.empty()) return {};
    return isPlainDecimal(text) || readNumber(text) ? text : std::string_view();
}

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
    std::vector<std::string_view> extra(layout.extraNames.begin(), layout.extraNames.end());
    std::string header;
    columns.appendRow(header, extra);
    return header;
}

void appendResultCsvRow(std::string& out, const CsvLayout& layout, std::optional<std::size_t> line,
                        const FillingResult& result, std::string_view note) {
    std::array<char, 24> lineBuffer{};
    const std::string problem = result.problem();
    const GasRecord* record = result.record();
    CsvFields fields;
    if (layout.lineColumn) fields.add(line ? lineNumberText(*line, lineBuffer) : "");
    const FillingInput& input = result.input;
    fields.add(input.gas);
    const NumberRead temperature(result.temperature);
    const NumberRead volume(result.volume);
    const NumberRead tare(result.tare);
    if (layout.inputColumns) {
        fields.add(input.temperature);
        fields.add(input.volume);
        fields.add(input.tare.value_or(std::string_view()));
        if (layout.pressureColumn) fields.add(input.pressure.value_or(std::string_view()));
        fields.add(record ? record->name : std::string_view());
        fields.add(temperature.text());
        fields.add(volume.text());
        if (layout.tareColumns) fields.add(tare.text());
    } else {
        fields.add(record ? record->name : std::string_view());
        fields.add(input.temperature);
        fields.add(input.volume);
        if (layout.tareColumns) fields.add(input.tare.value_or(std::string_view()));
    }
    fields.add(numberOnly(result.outcome.densityText));
    fields.add(numberOnly(result.figures.coefficientText));
    fields.add(numberOnly(result.outcome.massText));
    if (layout.tareColumns) fields.add(numberOnly(result.figures.grossText));
    fields.add(result.status());
    fields.add(problem.empty() ? note : problem);
    std::string warnings;
    for (const std::string& warning : p200Warnings(result))
        warnings += (warnings.empty() ? "" : "; ") + warning;
    // Empty without P200 rows or without a coefficient to compare.
    const bool compared = !result.p200.empty() && result.hasCoefficient;
    fields.add(!compared ? "" : result.aboveP200.empty() ? "no" : "yes");
    fields.add(warnings);
    fields.appendRow(out, input.extra);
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
    fields.appendRow(out, {});
}

}  // namespace gasfill::cli
