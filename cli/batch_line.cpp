#include "cli/batch_line.hpp"

#include <algorithm>
#include <array>
#include <cctype>

#include "cli/csv_text.hpp"

namespace gasfill::cli {
namespace {

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool isHeaderName(std::string_view field) {
    static constexpr std::array<std::string_view, 3> kNames{"gas", "气体", "气体名称"};
    return std::any_of(kNames.begin(), kNames.end(), [&](std::string_view name) {
        return std::equal(field.begin(), field.end(), name.begin(), name.end(), [](char a, char b) {
            return std::tolower(static_cast<unsigned char>(a)) == b;
        });
    });
}

std::vector<std::string> splitAtTabs(std::string_view line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t tab = line.find('\t', start);
        fields.emplace_back(
            trimmed(line.substr(start, tab == std::string_view::npos ? tab : tab - start)));
        if (tab == std::string_view::npos) return fields;
        start = tab + 1;
    }
}

}  // namespace

BatchLine readBatchLine(std::string_view line, bool firstContentLine) {
    BatchLine result;
    const std::string_view content = trimmed(line);
    if (content.empty() || content.front() == '#') return result;

    if (line.find('\t') != std::string_view::npos) {
        result.fields = splitAtTabs(line);
    } else if (auto fields = splitCsvLine(line)) {
        for (std::string& field : *fields) field = std::string(trimmed(field));
        result.fields = std::move(*fields);
    } else {
        result.kind = BatchLineKind::bad;
        result.problem = "a quoted field is not closed, or text follows its closing quote";
        return result;
    }
    // A trailing separator leaves an empty tare, which means no tare.
    if (result.fields.size() == 4 && result.fields[3].empty()) result.fields.pop_back();

    if (firstContentLine && isHeaderName(result.fields.front())) {
        result.kind = BatchLineKind::header;
        return result;
    }
    if (result.fields.size() < 3 || result.fields.size() > 4) {
        result.kind = BatchLineKind::bad;
        result.problem = "expected 3 or 4 fields (gas, temperature, volume, tare), found " +
                         std::to_string(result.fields.size());
        return result;
    }
    result.kind = BatchLineKind::filling;
    return result;
}

}  // namespace gasfill::cli
