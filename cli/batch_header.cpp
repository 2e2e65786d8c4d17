/*
 * Works out which field of a record holds which quantity, then picks the quantities out of the
 * records. The map comes from headerColumns for a header row or from defaultColumns without one,
 * and readFilling applies it to a record. Both sources give gas, temperature and volume a
 * position, which readFilling relies on when it dereferences them. Tare and pressure may stay
 * without one after a header.
 */
#include "cli/batch_header.hpp"

#include <algorithm>

namespace gasfill::cli {
namespace {

struct ColumnName {
    std::string_view name;
    BatchColumn column;
};

// clang-format off
constexpr ColumnName kColumnNames[] = {
    {"气体",             BatchColumn::gas},
    {"气体名称",         BatchColumn::gas},
    {"gas",              BatchColumn::gas},
    {"温度",             BatchColumn::temperature},
    {"最高使用温度",     BatchColumn::temperature},
    {"temperature",      BatchColumn::temperature},
    {"体积",             BatchColumn::volume},
    {"水容积",           BatchColumn::volume},
    {"volume",           BatchColumn::volume},
    {"皮重",             BatchColumn::tare},
    {"tare",             BatchColumn::tare},
    {"公称工作压力",     BatchColumn::pressure},
    {"工作压力",         BatchColumn::pressure},
    {"working pressure", BatchColumn::pressure},
    {"pressure",         BatchColumn::pressure},
};
// clang-format on

constexpr std::string_view kColumnTitles[kBatchColumnCount] = {
    "gas (气体)", "temperature (温度)", "volume (体积)", "tare (皮重)", "pressure (工作压力)"};

// The loops up to kRequired use i both as a BatchColumn value and as a field's default place, so
// the required columns must stay first in the enum, in this order.
constexpr std::size_t kRequired = 3;  // gas, temperature, volume

std::string_view trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// "水容积(L)", "温度（℃）", "Tare [kg]": the name before the bracket.
std::string_view withoutUnit(std::string_view name) {
    // Cuts at an ASCII parenthesis, a full-width one (spelled as its UTF-8 bytes) or a square
    // bracket. A bracket at the very start is left alone, as cutting there would leave an empty
    // name.
    for (const std::string_view open : {"(", "\xEF\xBC\x88", "["}) {
        const std::size_t at = name.find(open);
        if (at != std::string_view::npos && at > 0) name = name.substr(0, at);
    }
    // "Tare [kg]" has been cut to "Tare " by now, and the blank would spoil the match.
    return trimmed(name);
}

bool equalIgnoringAsciiCase(std::string_view a, std::string_view b) {
    // Only A to Z change, so the bytes of Chinese names are compared exactly, whatever the locale.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return std::ranges::equal(a, b, [&](char x, char y) { return lower(x) == lower(y); });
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

std::optional<BatchColumn> columnNamed(std::string_view name) {
    const std::string_view bare = withoutUnit(trimmed(name));
    for (const ColumnName& known : kColumnNames)
        if (equalIgnoringAsciiCase(bare, known.name)) return known.column;
    return std::nullopt;
}

bool isHeaderRow(const std::vector<std::string>& fields) {
    // One known name is enough: "gas,t,v" is a header although t and v name nothing.
    return std::ranges::any_of(
        fields, [](const std::string& field) { return columnNamed(field).has_value(); });
}

std::optional<BatchColumns> headerColumns(const std::vector<std::string>& fields,
                                          std::string& problem) {
    BatchColumns columns;
    columns.fromHeader = true;
    columns.headerNames = fields;
    std::vector<bool> named(fields.size(), false);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const auto column = columnNamed(fields[i]);
        if (!column) continue;
        auto& position = columns.position[static_cast<std::size_t>(*column)];
        // Different spellings of one column clash as well, such as "tare" and "皮重".
        if (position) {
            problem = "the header names the " +
                      std::string(kColumnTitles[static_cast<std::size_t>(*column)]) +
                      " column twice";
            return std::nullopt;
        }
        position = i;
        named[i] = true;
    }
    // Runs after all names are placed, so a name found further right wins over the default place.
    // For "gas,t,v", temperature takes field 1 and volume field 2. For "volume,t,x", gas finds
    // field 0 already claimed and the header is refused. Tare and pressure get no such fallback.
    for (std::size_t i = 0; i < kRequired; ++i) {
        if (columns.position[i]) continue;
        if (i < fields.size() && !named[i]) {
            columns.position[i] = i;
            named[i] = true;
            continue;
        }
        problem = "the header has no " + std::string(kColumnTitles[i]) + " column";
        return std::nullopt;
    }
    return columns;
}

BatchColumns defaultColumns() {
    BatchColumns columns;
    for (std::size_t i = 0; i < kBatchColumnCount; ++i) columns.position[i] = i;
    return columns;
}

bool readFilling(const BatchColumns& columns, const std::vector<std::string>& fields,
                 BatchFilling& into, std::string& problem) {
    for (std::size_t i = 0; i < kRequired; ++i) {
        // This check keeps the three unchecked reads below within the record.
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
        // A short record and an empty cell both count as none. In the default order "a,b,c,,5" has
        // no tare and the pressure 5.
        if (!position || *position >= fields.size() || fields[*position].empty())
            return std::nullopt;
        return fields[*position];
    };
    into.tare = optionalField(BatchColumn::tare);
    into.pressure = optionalField(BatchColumn::pressure);
    // Aligned with the header's columns, so that each stays under its name.
    into.extra.clear();
    // With the header "gas,volume,temperature,note,site" and a record of four fields, the width is
    // 5 and extra holds the note and an empty text. A record longer than the header sets the width
    // itself, so its surplus fields are kept too.
    const std::size_t width = std::max(fields.size(), columns.headerNames.size());
    for (std::size_t i = 0; i < width; ++i)
        if (!columns.isKnown(i))
            into.extra.push_back(i < fields.size() ? std::string_view(fields[i])
                                                   : std::string_view());
    return true;
}

}  // namespace gasfill::cli
