#include "cli/batch_line.hpp"

#include <algorithm>

#include "catalogue/blank_trim.hpp"
#include "cli/csv_text.hpp"

namespace gasfill::cli {
namespace {

constexpr std::string_view kFieldBlanks = " \t";

// Cuts the blanks around `field` in place.
void trim(std::string& field) {
    const std::string_view kept = trimBlanks(field, kFieldBlanks);
    if (kept.size() == field.size()) return;
    const auto first = static_cast<std::size_t>(kept.data() - field.data());
    field.erase(first + kept.size());
    field.erase(0, first);
}

}  // namespace

char separatorOf(std::string_view firstContentLine) {
    const auto count = [&](char c) { return std::ranges::count(firstContentLine, c); };
    if (count('\t') > 0) return '\t';
    // A tie goes to the comma. gas;1,5;60 has two semicolons and one comma, so it splits at ';'.
    return count(';') > count(',') ? ';' : ',';
}

void readBatchLine(std::string_view line, char separator, BatchLine& into) {
    into.kind = BatchLineKind::skipped;
    into.problem.clear();
    const std::string_view content = trimBlanks(line, kFieldBlanks);
    if (content.empty() || content.front() == '#') {
        into.fields.clear();
        return;
    }
    if (line.find(separator) == std::string_view::npos && line.find('\t') != std::string_view::npos)
        separator = '\t';
    if (!splitCsvLine(line, into.fields, separator)) {
        into.fields.clear();
        into.kind = BatchLineKind::bad;
        into.problem = "a quoted field is not closed, or text follows its closing quote";
        return;
    }
    for (std::string& field : into.fields) trim(field);
    // Spreadsheets write empty cells up to the widest row: they mean nothing.
    while (!into.fields.empty() && into.fields.back().empty()) into.fields.pop_back();
    if (into.fields.empty()) return;
    into.kind = BatchLineKind::fields;
}

}  // namespace gasfill::cli
