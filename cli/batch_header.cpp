#include "cli/batch_header.hpp"

#include <algorithm>
#include <utility>

#include "batch_header_names_text.hpp"
#include "catalogue/blank_trim.hpp"

namespace gasfill::cli {
namespace {

struct KnownName {
    std::string_view name;
    HeaderNameMeaning meaning;
};

constexpr std::optional<HeaderNameMeaning> meaningNamed(std::string_view text) {
    constexpr std::pair<std::string_view, HeaderNameMeaning> kMeanings[] = {
        {"gas", {HeaderName::column, BatchColumn::gas}},
        {"temperature", {HeaderName::column, BatchColumn::temperature}},
        {"volume", {HeaderName::column, BatchColumn::volume}},
        {"tare", {HeaderName::column, BatchColumn::tare}},
        {"pressure", {HeaderName::column, BatchColumn::pressure}},
        {"passedThrough", {HeaderName::passedThrough}},
        {"fillingTemperature", {HeaderName::fillingTemperature}},
    };
    for (const auto& [word, meaning] : kMeanings)
        if (word == text) return meaning;
    return std::nullopt;
}

// The lines of the names table after its header.
constexpr std::size_t kNameCount = [] {
    std::size_t lines = 0;
    for (const char c : detail::kBatchHeaderNamesText) lines += c == '\n' ? 1 : 0;
    return lines - 1;
}();

struct NameTable {
    std::array<KnownName, kNameCount> names{};
    std::size_t faultLine = 0;  // from 1; 0 when every row reads
};

// name TAB meaning [TAB note], one name a line.
constexpr NameTable parseNames(std::string_view text) {
    NameTable table;
    std::size_t line = 0, row = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view current = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (++line == 1) continue;
        const std::size_t tab = current.find('\t');
        const std::string_view name = current.substr(0, tab);
        std::string_view rest =
            tab == std::string_view::npos ? std::string_view() : current.substr(tab + 1);
        rest = rest.substr(0, rest.find('\t'));
        const auto meaning = meaningNamed(rest);
        if (name.empty() || !meaning || row >= kNameCount) {
            table.faultLine = line;
            return table;
        }
        table.names[row++] = {name, *meaning};
    }
    if (row != kNameCount) table.faultLine = line;
    return table;
}

constexpr NameTable kNameTable = parseNames(detail::kBatchHeaderNamesText);
static_assert(kNameTable.faultLine == 0,
              "cli/batch-header-names.tsv: a row is not a name, a tab and a meaning");
constexpr const auto& kKnownNames = kNameTable.names;

constexpr std::string_view kColumnTitles[kBatchColumnCount] = {
    "gas (气体)", "temperature (温度)", "volume (体积)", "tare (皮重)", "pressure (工作压力)"};

constexpr std::string_view kColumnWords[kBatchColumnCount] = {"gas", "temperature", "volume",
                                                              "tare", "pressure"};

constexpr std::string_view kHeaderBlanks = " \t";

// The loops up to kRequired use i both as a BatchColumn value and as a field's default place, so
// the required columns must stay first in the enum, in this order.
constexpr std::size_t kRequired = 3;  // gas, temperature, volume

constexpr std::string_view kTotalsWords[] = {"合计", "总计", "小计"};

// "水容积(L)", "温度（℃）", "Tare [kg]", "皮重【kg】": the name before the bracket.
std::string_view withoutUnit(std::string_view name) {
    for (const std::string_view open : {"(", "\xEF\xBC\x88", "[", "\xE3\x80\x90"}) {
        const std::size_t at = name.find(open);
        if (at != std::string_view::npos && at > 0) name = name.substr(0, at);
    }
    return trimBlanks(name, kHeaderBlanks);
}

bool equalIgnoringAsciiCase(std::string_view a, std::string_view b) {
    // Only A to Z change, so the bytes of Chinese names are compared exactly, whatever the locale.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return std::ranges::equal(a, b, [&](char x, char y) { return lower(x) == lower(y); });
}

std::string_view titleOf(BatchColumn column) {
    return kColumnTitles[static_cast<std::size_t>(column)];
}

// "体积, 容积, 气瓶容积, 水容积 or volume".
std::string acceptedNames(BatchColumn column) {
    std::vector<std::string_view> names;
    for (const KnownName& known : kKnownNames)
        if (known.meaning.kind == HeaderName::column && known.meaning.column == column)
            names.push_back(known.name);
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) text += i + 1 == names.size() ? " or " : ", ";
        text += names[i];
    }
    return text;
}

// "气体名称 (gas), 最高温度(℃) (temperature), 钢印号 (passed through)".
std::string columnsFound(const std::vector<std::string>& fields) {
    std::string text;
    for (const std::string& field : fields) {
        if (field.empty()) continue;
        if (!text.empty()) text += ", ";
        text += field;
        const auto meaning = headerNameMeaning(field);
        if (!meaning || meaning->kind == HeaderName::passedThrough)
            text += " (passed through)";
        else if (meaning->kind == HeaderName::fillingTemperature)
            text += " (a filling temperature)";
        else
            text +=
                " (" + std::string(kColumnWords[static_cast<std::size_t>(meaning->column)]) + ")";
    }
    return text.empty() ? "none" : text;
}

}  // namespace

bool BatchColumns::isKnown(std::size_t field) const {
    // Wrapping the field in an optional makes columns without a position, which hold nullopt,
    // unequal to any field.
    return std::ranges::find(position, std::optional(field)) != position.end();
}

std::string BatchColumns::nameOf(std::size_t field) const {
    if (field < headerNames.size() && !headerNames[field].empty()) return headerNames[field];
    return "column " + std::to_string(field + 1);
}

std::optional<HeaderNameMeaning> headerNameMeaning(std::string_view name) {
    const std::string_view bare = withoutUnit(trimBlanks(name, kHeaderBlanks));
    for (const KnownName& known : kKnownNames)
        if (equalIgnoringAsciiCase(bare, known.name)) return known.meaning;
    return std::nullopt;
}

std::optional<BatchColumn> columnNamed(std::string_view name) {
    const auto meaning = headerNameMeaning(name);
    if (!meaning || meaning->kind != HeaderName::column) return std::nullopt;
    return meaning->column;
}

bool isHeaderRow(const std::vector<std::string>& fields) {
    return std::ranges::any_of(fields, [](const std::string& field) {
        // Every record is asked, and most fields are numbers: no name begins with a digit.
        if (field.empty() || (field.front() >= '0' && field.front() <= '9')) return false;
        const auto meaning = headerNameMeaning(field);
        if (!meaning) return false;
        if (meaning->kind == HeaderName::fillingTemperature) return true;
        return meaning->kind == HeaderName::column &&
               static_cast<std::size_t>(meaning->column) < kRequired;
    });
}

std::optional<BatchColumns> headerColumns(const std::vector<std::string>& fields,
                                          std::string& problem) {
    BatchColumns columns;
    columns.fromHeader = true;
    columns.headerNames = fields;
    std::optional<std::size_t> fillingTemperature;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const auto meaning = headerNameMeaning(fields[i]);
        if (meaning && meaning->kind == HeaderName::fillingTemperature && !fillingTemperature)
            fillingTemperature = i;
        if (!meaning || meaning->kind != HeaderName::column) continue;
        auto& position = columns.position[static_cast<std::size_t>(meaning->column)];
        if (position) {
            problem =
                "the header names the " + std::string(titleOf(meaning->column)) + " column twice";
            return std::nullopt;
        }
        position = i;
    }
    if (!columns.of(BatchColumn::temperature) && fillingTemperature) {
        problem = "the header's " + fields[*fillingTemperature] +
                  " is the temperature at filling, but the permitted mass is that at the "
                  "highest temperature the filled cylinder may reach (60 ℃ for a low-pressure "
                  "liquefied gas): a mass for a lower temperature would overfill it. A column of "
                  "that temperature is named " +
                  acceptedNames(BatchColumn::temperature);
        return std::nullopt;
    }
    for (std::size_t i = 0; i < kRequired; ++i) {
        const auto column = static_cast<BatchColumn>(i);
        if (columns.position[i]) continue;
        problem = "the header names no " + std::string(titleOf(column)) + " column; it has " +
                  columnsFound(fields) + ". A " + std::string(titleOf(column)) +
                  " column is named " + acceptedNames(column) +
                  ", a unit in brackets after the name allowed";
        return std::nullopt;
    }
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (!columns.isKnown(i)) columns.passedThrough.push_back(i);
    return columns;
}

std::optional<BatchColumns> repeatedHeaderColumns(const BatchColumns& first,
                                                  const std::vector<std::string>& next,
                                                  std::string& problem) {
    std::optional<BatchColumns> columns = headerColumns(next, problem);
    if (!columns) return std::nullopt;
    const bool sameNamed = std::ranges::all_of(
        std::array{BatchColumn::tare, BatchColumn::pressure}, [&](BatchColumn column) {
            return first.of(column).has_value() == columns->of(column).has_value();
        });
    std::vector<std::size_t> order;
    std::vector<bool> taken(next.size(), false);
    bool matched = sameNamed && first.passedThrough.size() == columns->passedThrough.size();
    for (std::size_t i = 0; matched && i < first.passedThrough.size(); ++i) {
        const std::string& name = first.headerNames[first.passedThrough[i]];
        const auto at = std::ranges::find_if(columns->passedThrough, [&](std::size_t field) {
            return !taken[field] && next[field] == name;
        });
        matched = at != columns->passedThrough.end();
        if (!matched) break;
        taken[*at] = true;
        order.push_back(*at);
    }
    if (!matched) {
        problem = "a header with other columns than the first one's (" + columnsFound(next) +
                  " here, " + columnsFound(first.headerNames) +
                  " there): give each table as a batch of its own";
        return std::nullopt;
    }
    columns->passedThrough = std::move(order);
    return columns;
}

std::string unknownHeaderProblem(const std::vector<std::string>& fields) {
    std::string names;
    for (const std::string& field : fields)
        if (!field.empty()) names += (names.empty() ? "" : ", ") + field;
    std::string problem = "this line reads like a header, but it names no column (" + names +
                          "), and the columns are never guessed. A header names";
    for (std::size_t i = 0; i < kRequired; ++i) {
        const auto column = static_cast<BatchColumn>(i);
        problem += std::string(i == 0               ? " the "
                               : i + 1 == kRequired ? " and the "
                                                    : ", the ") +
                   std::string(kColumnWords[i]) + " " + acceptedNames(column);
    }
    return problem;
}

BatchColumns defaultColumns() {
    BatchColumns columns;
    for (std::size_t i = 0; i < kBatchColumnCount; ++i) columns.position[i] = i;
    return columns;
}

std::string_view defaultOrderText() {
    return "gas, temperature, volume, tare, working pressure";
}

bool isTotalsRow(const std::vector<std::string>& fields) {
    const auto filled =
        std::ranges::find_if(fields, [](const std::string& f) { return !f.empty(); });
    if (filled == fields.end()) return false;
    return std::ranges::any_of(kTotalsWords,
                               [&](std::string_view word) { return filled->starts_with(word); });
}

bool readFilling(const BatchColumns& columns, const std::vector<std::string>& fields,
                 BatchFilling& into, std::string& problem) {
    for (std::size_t i = 0; i < kRequired; ++i) {
        if (*columns.position[i] < fields.size()) continue;
        problem =
            columns.fromHeader
                ? "no " + std::string(kColumnTitles[i]) + " field (column " +
                      std::to_string(*columns.position[i] + 1) + ")"
                : "expected gas, temperature, volume and an optional tare and working pressure, "
                  "found " +
                      std::to_string(fields.size()) + (fields.size() == 1 ? " field" : " fields");
        return false;
    }
    into.gas = fields[*columns.of(BatchColumn::gas)];
    into.temperature = fields[*columns.of(BatchColumn::temperature)];
    into.volume = fields[*columns.of(BatchColumn::volume)];
    const auto optionalField = [&](BatchColumn column) -> std::optional<std::string_view> {
        const auto position = columns.of(column);
        if (!position || *position >= fields.size() || fields[*position].empty())
            return std::nullopt;
        return fields[*position];
    };
    into.tare = optionalField(BatchColumn::tare);
    into.pressure = optionalField(BatchColumn::pressure);
    // Aligned with the header's columns, so that each stays under its name.
    into.extra.clear();
    for (const std::size_t i : columns.passedThrough)
        into.extra.push_back(i < fields.size() ? std::string_view(fields[i]) : std::string_view());
    const std::size_t width = std::max(fields.size(), columns.headerNames.size());
    for (std::size_t i = columns.headerNames.size(); i < width; ++i)
        if (!columns.isKnown(i)) into.extra.push_back(fields[i]);
    return true;
}

}  // namespace gasfill::cli
