#include "catalogue/gas_aliases.hpp"

#include <algorithm>
#include <array>
#include <cstddef>

#include "catalogue/gas_catalogue.hpp"
#include "catalogue/name_folding.hpp"
#include "gas_alias_table_text.hpp"
#include "gas_table_text.hpp"

namespace gasfill {
namespace {

constexpr std::string_view kAliasHeader = "name\talias\tkind\tnote";
constexpr std::size_t kAliasColumnCount = 4;

constexpr std::string_view takeUntil(std::string_view& rest, char separator) {
    const std::size_t end = rest.find(separator);
    const std::string_view head = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    return head;
}

// The listed names, read from the gas table's "name" column wherever it stands,
// so that the aliases can be checked against them while this file compiles.
constexpr std::array<std::string_view, kGasCount> listedNames(std::string_view table) {
    std::string_view header = takeUntil(table, '\n');
    std::size_t nameColumn = 0;
    while (takeUntil(header, '\t') != "name") {
        if (header.empty()) throw "gases.tsv has no name column";
        ++nameColumn;
    }
    std::array<std::string_view, kGasCount> names{};
    for (std::string_view& name : names) {
        std::string_view line = takeUntil(table, '\n');
        for (std::size_t column = 0; column < nameColumn; ++column) takeUntil(line, '\t');
        name = takeUntil(line, '\t');
    }
    return names;
}

constexpr auto kListedNames = listedNames(detail::kGasTableText);

constexpr bool isListedName(std::string_view text) {
    for (const std::string_view name : kListedNames)
        if (name == text) return true;
    return false;
}

constexpr bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// "R", then a digit, "C" (cyclic) or "E" (ether), then digits, letters and
// hyphens, as the designations are written ("R22", "RC318", "R3-1-10").
constexpr bool isRefrigerantDesignation(std::string_view text) {
    if (text.size() < 2 || text.front() != 'R') return false;
    const char first = text[1];
    if ((first < '0' || first > '9') && first != 'C' && first != 'E') return false;
    for (const char c : text.substr(2)) {
        const bool ok =
            (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-';
        if (!ok) return false;
    }
    return true;
}

constexpr std::size_t countAliasRows(std::string_view table) {
    takeUntil(table, '\n');
    std::size_t count = 0;
    while (!table.empty()) {
        takeUntil(table, '\n');
        ++count;
    }
    return count;
}

constexpr std::size_t kAliasCount = countAliasRows(detail::kGasAliasTableText);

// Reads aliases.tsv at compile time; any fault in it is a compile error.
constexpr std::array<GasAlias, kAliasCount> parseAliasTable(std::string_view table) {
    std::array<GasAlias, kAliasCount> rows{};
    if (takeUntil(table, '\n') != kAliasHeader) throw "unexpected header in aliases.tsv";
    for (GasAlias& row : rows) {
        std::string_view line = takeUntil(table, '\n');
        if (line.find('\r') != std::string_view::npos) throw "carriage return in aliases.tsv";
        std::array<std::string_view, kAliasColumnCount> cells{};
        for (std::string_view& cell : cells) cell = takeUntil(line, '\t');
        if (!line.empty()) throw "too many columns in a row of aliases.tsv";
        if (!isListedName(cells[0])) throw "an alias in aliases.tsv names no listed gas";
        const std::string_view alias = cells[1];
        if (alias.empty() || isBlank(alias.front()) || isBlank(alias.back()))
            throw "an alias in aliases.tsv is empty or has a leading or trailing blank";
        GasAliasKind kind{};
        if (cells[2] == "refrigerant") {
            if (!isRefrigerantDesignation(alias))
                throw "a refrigerant alias in aliases.tsv is not written as R22, RC318, R3-1-10";
            kind = GasAliasKind::refrigerant;
        } else if (cells[2] == "synonym") {
            kind = GasAliasKind::synonym;
        } else {
            throw "kind in aliases.tsv is neither refrigerant nor synonym";
        }
        row = GasAlias{.name = cells[0], .alias = alias, .kind = kind, .note = cells[3]};
    }
    return rows;
}

constexpr auto kAliases = parseAliasTable(detail::kGasAliasTableText);

// A name or alias in its folded form (see name_folding.hpp), held in place so
// that all of them can be sorted and compared while this file compiles.
struct FoldedKey {
    std::array<char, 96> text{};
    std::size_t size = 0;
    bool isAlias = false;
    constexpr std::string_view view() const { return {text.data(), size}; }
};

constexpr FoldedKey foldedKey(std::string_view name, bool isAlias) {
    FoldedKey key{.isAlias = isAlias};
    for (std::size_t at = 0; at < name.size();) {
        if (key.size == key.text.size()) throw "a name in gases.tsv or aliases.tsv is too long";
        key.text[key.size++] = detail::takeFolded(name, at);
    }
    return key;
}

// Every listed name and every alias must differ from all the others once
// folded, or a typed text would stand for two rows. Sorting the folded keys
// makes the check one pass over neighbours.
constexpr bool namesAndAliasesAreDistinct() {
    std::array<FoldedKey, kGasCount + kAliasCount> keys{};
    for (std::size_t i = 0; i < kGasCount; ++i) keys[i] = foldedKey(kListedNames[i], false);
    for (std::size_t i = 0; i < kAliasCount; ++i)
        keys[kGasCount + i] = foldedKey(kAliases[i].alias, true);
    std::array<const FoldedKey*, kGasCount + kAliasCount> sorted{};
    for (std::size_t i = 0; i < keys.size(); ++i) sorted[i] = &keys[i];
    std::ranges::sort(sorted, {}, &FoldedKey::view);
    for (std::size_t i = 1; i < sorted.size(); ++i) {
        const FoldedKey& a = *sorted[i - 1];
        const FoldedKey& b = *sorted[i];
        if (a.view() != b.view()) continue;
        if (a.isAlias && b.isAlias) throw "an alias stands twice in aliases.tsv";
        if (a.isAlias || b.isAlias) throw "an alias in aliases.tsv is a listed name";
        throw "two listed names differ only in ASCII case or the width of a comma";
    }
    return true;
}
static_assert(namesAndAliasesAreDistinct());

}  // namespace

std::span<const GasAlias> gasAliases() {
    return kAliases;
}

}  // namespace gasfill
