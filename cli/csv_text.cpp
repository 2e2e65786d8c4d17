#include "cli/csv_text.hpp"

namespace gasfill::cli {

std::string csvField(std::string_view text) {
    const bool needsQuotes = text.find_first_of(",\"\r\n") != std::string_view::npos ||
                             (!text.empty() && (text.front() == ' ' || text.back() == ' '));
    if (!needsQuotes) return std::string(text);
    std::string field = "\"";
    for (const char c : text) {
        if (c == '"') field.push_back('"');
        field.push_back(c);
    }
    field.push_back('"');
    return field;
}

std::string csvRow(const std::vector<std::string_view>& fields) {
    std::string row;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) row.push_back(',');
        row += csvField(fields[i]);
    }
    row.push_back('\n');
    return row;
}

std::optional<std::vector<std::string>> splitCsvLine(std::string_view line) {
    std::vector<std::string> fields;
    std::size_t at = 0;
    while (true) {
        std::string field;
        const std::size_t start = line.find_first_not_of(' ', at);
        if (start != std::string_view::npos && line[start] == '"') {
            at = start + 1;
            while (true) {
                const std::size_t quote = line.find('"', at);
                if (quote == std::string_view::npos) return std::nullopt;
                field.append(line, at, quote - at);
                at = quote + 1;
                if (at < line.size() && line[at] == '"') {
                    field.push_back('"');
                    ++at;
                    continue;
                }
                break;
            }
            const std::size_t next = line.find_first_not_of(' ', at);
            if (next != std::string_view::npos && line[next] != ',') return std::nullopt;
            at = next;
        } else {
            const std::size_t comma = line.find(',', at);
            field.assign(line.substr(at, comma == std::string_view::npos ? comma : comma - at));
            at = comma;
        }
        fields.push_back(std::move(field));
        if (at == std::string_view::npos) return fields;
        ++at;  // past the comma
    }
}

}  // namespace gasfill::cli
