#include "cli/batch_totals_row.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <vector>

#include "cli/csv_text.hpp"

namespace gasfill::cli {
namespace {

constexpr std::string_view kTotalsMessage = "a totals row, passed through";

}  // namespace

// The columns are found by name in the header the results go under, so that
// the row stays in step with it whatever columns the layout has.
TotalsCsvRow::TotalsCsvRow(const CsvLayout& layout) : lineColumn_(layout.lineColumn) {
    std::string header = resultCsvHeader(layout);
    if (header.ends_with('\n')) header.pop_back();
    std::vector<std::string> names;
    splitCsvLine(header, names);
    columns_ = names.size();
    const auto at = [&](std::string_view name) {
        return static_cast<std::size_t>(std::ranges::find(names, name) - names.begin());
    };
    lineAt_ = at("line");
    gasAt_ = at("gas");
    statusAt_ = at("status");
    messageAt_ = at("message");
}

void TotalsCsvRow::append(std::string& out, std::size_t line, std::string_view text) const {
    const std::string number = std::to_string(line);
    std::vector<std::string_view> fields(columns_);
    const auto set = [&](std::size_t at, std::string_view value) {
        if (at < fields.size()) fields[at] = value;
    };
    if (lineColumn_) set(lineAt_, number);
    set(gasAt_, text);
    set(statusAt_, kTotalsStatus);
    set(messageAt_, kTotalsMessage);
    appendCsvRow(out, fields);
}

void appendTotalsJsonLine(std::string& out, std::size_t line, std::string_view text) {
    const nlohmann::ordered_json json = {
        {"line", static_cast<std::uint64_t>(line)}, {"status", kTotalsStatus}, {"text", text}};
    out += json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    out += '\n';
}

}  // namespace gasfill::cli
