#include "cli/batch_totals_row.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "cli/csv_text.hpp"

namespace gasfill::cli {
namespace {

constexpr std::string_view kTotalsMessage = "a totals row, passed through";

// The output's columns of the fields as typed, by BatchColumn.
constexpr std::string_view kTypedColumns[] = {"gas", "temperature", "volume", "tare", "pressure"};

}  // namespace

// The columns are found by name in the header the results go under, so that
// the row stays in step with it whatever columns the layout has.
TotalsCsvRow::TotalsCsvRow(const CsvLayout& layout) : extraColumns_(layout.extraNames.size()) {
    std::string header = resultCsvHeader(layout);
    if (header.ends_with('\n')) header.pop_back();
    splitCsvLine(header, names_);
}

void TotalsCsvRow::append(std::string& out, std::size_t line, const TotalsLine& totals) const {
    const std::string number = std::to_string(line);
    std::vector<std::string_view> fields(names_.size());
    const auto set = [&](std::string_view name, std::string_view value) {
        const auto at = std::ranges::find(names_, name);
        if (at != names_.end()) fields[static_cast<std::size_t>(at - names_.begin())] = value;
    };
    set("line", number);
    for (std::size_t i = 1; i < std::size(kTypedColumns); ++i)
        set(kTypedColumns[i], totals.typed[i]);
    set("gas", totals.label);
    set("status", kTotalsStatus);
    set("message", kTotalsMessage);
    const std::size_t firstExtra = names_.size() - extraColumns_;
    for (std::size_t i = 0; i < extraColumns_ && i < totals.extra.size(); ++i)
        fields[firstExtra + i] = totals.extra[i];
    appendCsvRow(out, fields);
}

void appendTotalsJsonLine(std::string& out, std::size_t line, std::string_view label,
                          const std::vector<std::string>& fields) {
    const nlohmann::ordered_json json = {{"line", static_cast<std::uint64_t>(line)},
                                         {"status", kTotalsStatus},
                                         {"text", label},
                                         {"fields", fields}};
    out += json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    out += '\n';
}

}  // namespace gasfill::cli
