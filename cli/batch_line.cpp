#include "cli/batch_line.hpp"

#include <algorithm>
#include <array>
#include <cctype>

#include "cli/csv_text.hpp"

namespace gasfill::cli {
namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

bool isHeaderName(std::string_view field) {
    static constexpr std::array<std::string_view, 3> kNames{"gas", "气体", "气体名称"};
    return std::any_of(kNames.begin(), kNames.end(), [&](std::string_view name) {
        return std::equal(field.begin(), field.end(), name.begin(), name.end(), [](char a, char b) {
            return std::tolower(static_cast<unsigned char>(a)) == b;
        });
    });
}

void splitAtTabs(std::string_view line, std::vector<std::string>& fields) {
    std::size_t count = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t tab = line.find('\t', start);
        const std::string_view field =
            trimmed(line.substr(start, tab == std::string_view::npos ? tab : tab - start));
        if (count == fields.size()) fields.emplace_back();
        fields[count++].assign(field);
        if (tab == std::string_view::npos) break;
        start = tab + 1;
    }
    fields.resize(count);
}

// Cuts the blanks around `field` in place.
void trim(std::string& field) {
    const std::string_view kept = trimmed(field);
    if (kept.size() == field.size()) return;
    const auto first = static_cast<std::size_t>(kept.data() - field.data());
    field.erase(first + kept.size());
    field.erase(0, first);
}

}  // namespace

void readBatchLine(std::string_view line, bool firstContentLine, BatchLine& into) {
    into.kind = BatchLineKind::skipped;
    into.problem.clear();
    const std::string_view content = trimmed(line);
    if (content.empty() || content.front() == '#') {
        into.fields.clear();
        return;
    }

    if (line.find('\t') != std::string_view::npos) {
        splitAtTabs(line, into.fields);
    } else if (splitCsvLine(line, into.fields)) {
        for (std::string& field : into.fields) trim(field);
    } else {
        into.fields.clear();
        into.kind = BatchLineKind::bad;
        into.problem = "a quoted field is not closed, or text follows its closing quote";
        return;
    }
    // A trailing separator leaves an empty tare, which means no tare.
    if (into.fields.size() == 4 && into.fields[3].empty()) into.fields.pop_back();

    if (firstContentLine && isHeaderName(into.fields.front())) {
        into.kind = BatchLineKind::header;
        return;
    }
    if (into.fields.size() < 3 || into.fields.size() > 4) {
        into.kind = BatchLineKind::bad;
        into.problem = "expected 3 or 4 fields (gas, temperature, volume, tare), found " +
                       std::to_string(into.fields.size());
        return;
    }
    into.kind = BatchLineKind::filling;
}

}  // namespace gasfill::cli
