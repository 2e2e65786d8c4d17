#include "cli/result_csv.hpp"

#include <vector>

#include "calculation/number_text.hpp"
#include "cli/csv_text.hpp"

namespace gasfill::cli {
namespace {

// A result column holds a number or nothing, never a status text.
std::string_view numberOnly(std::string_view text) {
    return readNumber(text) ? text : std::string_view();
}

}  // namespace

std::string resultCsvHeader(const CsvLayout& layout) {
    std::vector<std::string_view> columns;
    if (layout.lineColumn) columns.push_back("line");
    columns.insert(columns.end(),
                   {"gas", "matched_gas", "highest_service_temperature_C", "volume_L"});
    if (layout.tareColumns) columns.push_back("tare_kg");
    columns.insert(columns.end(), {"density_g_per_mL", "coefficient_kg_per_L", "mass_kg"});
    if (layout.tareColumns) columns.push_back("gross_kg");
    columns.insert(columns.end(), {"status", "message"});
    return csvRow(columns);
}

std::string resultCsvRow(const CsvLayout& layout, std::optional<std::size_t> line,
                         const FillingResult& result, std::string_view note) {
    const std::string lineText = line ? std::to_string(*line) : std::string();
    const std::string problem = result.problem();
    const GasRecord* record = result.record();
    std::vector<std::string_view> fields;
    if (layout.lineColumn) fields.push_back(lineText);
    fields.insert(fields.end(), {result.input.gas, record ? record->name : std::string_view(),
                                 result.input.temperature, result.input.volume});
    if (layout.tareColumns) fields.push_back(result.input.tare.value_or(std::string_view()));
    fields.insert(fields.end(), {numberOnly(result.outcome.densityText),
                                 numberOnly(result.figures.coefficientText),
                                 numberOnly(result.outcome.massText)});
    if (layout.tareColumns) fields.push_back(numberOnly(result.figures.grossText));
    fields.insert(fields.end(), {result.status(), problem.empty() ? note : problem});
    return csvRow(fields);
}

std::string badLineCsvRow(const CsvLayout& layout, std::size_t line, std::string_view text,
                          std::string_view problem) {
    const std::string lineText = std::to_string(line);
    std::vector<std::string_view> fields;
    if (layout.lineColumn) fields.push_back(lineText);
    fields.insert(fields.end(), {text, {}, {}, {}});
    if (layout.tareColumns) fields.push_back({});
    fields.insert(fields.end(), {{}, {}, {}});
    if (layout.tareColumns) fields.push_back({});
    fields.insert(fields.end(), {kBadLineStatus, problem});
    return csvRow(fields);
}

}  // namespace gasfill::cli
