/*
 * Turns fields into CSV lines and one line back into fields. The writers append to the caller's
 * string; splitCsvLine moves one position `at` through the line, refilling the caller's strings,
 * with npos as the sign that the line has ended.
 */
#include "cli/csv_text.hpp"

#include <algorithm>

namespace gasfill::cli {

namespace {

// One pass over the text; find_first_of would search the set for every byte.
bool holdsSeparator(std::string_view text) {
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return c == ',' || c == '"' || c == '\r' || c == '\n'; });
}

}  // namespace

void appendCsvField(std::string& out, std::string_view text) {
    // The test for empty text must come before front() and back(), which need a character.
    const bool needsQuotes =
        holdsSeparator(text) || (!text.empty() && (text.front() == ' ' || text.back() == ' '));
    if (!needsQuotes) {
        out.append(text);
        return;
    }
    out.push_back('"');
    for (const char c : text) {
        // A quote inside is written twice: a"b becomes "a""b".
        if (c == '"') out.push_back('"');
        out.push_back(c);
    }
    out.push_back('"');
}

void appendCsvRow(std::string& out, std::span<const std::string_view> fields, bool lineBreak) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) out.push_back(',');
        appendCsvField(out, fields[i]);
    }
    if (lineBreak) out.push_back('\n');
}

bool splitCsvLine(std::string_view line, std::vector<std::string>& fields, char separator) {
    std::size_t count = 0;
    // The next field, reusing a string of an earlier line where there is one.
    const auto nextField = [&]() -> std::string& {
        if (count == fields.size()) fields.emplace_back();
        std::string& field = fields[count++];
        field.clear();
        return field;
    };
    std::size_t at = 0;
    while (true) {
        std::string& field = nextField();
        const std::size_t start = line.find_first_not_of(' ', at);
        // Blanks before an opening quote are skipped, but a plain field keeps its blanks, since it
        // is cut from `at`.
        if (start != std::string_view::npos && line[start] == '"') {
            at = start + 1;
            while (true) {
                const std::size_t quote = line.find('"', at);
                if (quote == std::string_view::npos) return false;
                field.append(line, at, quote - at);
                at = quote + 1;
                // Two quotes in a row stand for one and the field goes on; a single one closes it.
                if (at < line.size() && line[at] == '"') {
                    field.push_back('"');
                    ++at;
                    continue;
                }
                break;
            }
            const std::size_t next = line.find_first_not_of(' ', at);
            if (next != std::string_view::npos && line[next] != separator) return false;
            at = next;
        } else {
            const std::size_t end = line.find(separator, at);
            field.assign(line.substr(at, end == std::string_view::npos ? end : end - at));
            at = end;
        }
        if (at == std::string_view::npos) {
            // Drops strings left from a longer earlier line. An empty line gives one empty field,
            // and "a," gives "a" and an empty one.
            fields.resize(count);
            return true;
        }
        ++at;  // past the separator
    }
}

}  // namespace gasfill::cli
