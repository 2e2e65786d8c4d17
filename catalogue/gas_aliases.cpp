#include "catalogue/gas_aliases.hpp"

#include <array>
#include <cstddef>

#include "catalogue/gas_catalogue.hpp"
#include "catalogue/name_folding.hpp"
#include "gas_alias_table_text.hpp"
#include "gas_table_text.hpp"

namespace gasfill {
namespace {

using detail::sameNameFolded;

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

// A typed name that equals two entries once folded would have no single row.
constexpr bool listedNamesDifferWhenFolded() {
    for (std::size_t i = 0; i < kListedNames.size(); ++i)
        for (std::size_t j = i + 1; j < kListedNames.size(); ++j)
            if (sameNameFolded(kListedNames[i], kListedNames[j])) return false;
    return true;
}
static_assert(listedNamesDifferWhenFolded(),
              "two listed names differ only in ASCII case or the width of a comma");

constexpr bool aliasesAreUnique() {
    for (std::size_t i = 0; i < kAliases.size(); ++i)
        for (std::size_t j = i + 1; j < kAliases.size(); ++j)
            if (sameNameFolded(kAliases[i].alias, kAliases[j].alias)) return false;
    return true;
}
static_assert(aliasesAreUnique(), "an alias stands twice in aliases.tsv");

constexpr bool noAliasIsAListedName() {
    for (const GasAlias& alias : kAliases)
        for (const std::string_view name : kListedNames)
            if (sameNameFolded(alias.alias, name)) return false;
    return true;
}
static_assert(noAliasIsAListedName(), "an alias in aliases.tsv is a listed name");

}  // namespace

std::span<const GasAlias> gasAliases() {
    return kAliases;
}

}  // namespace gasfill
