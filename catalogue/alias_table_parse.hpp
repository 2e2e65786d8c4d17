// Parsing aliases.tsv against the parsed gas table, when the catalogue
// compiles: every alias names a listed gas, carries that gas's CAS number,
// and differs from every other alias and listed name once folded.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "catalogue/cas_number.hpp"
#include "catalogue/gas_aliases.hpp"
#include "catalogue/gas_catalogue.hpp"
#include "catalogue/name_folding.hpp"
#include "catalogue/table_fault.hpp"
#include "catalogue/table_reader.hpp"

namespace gasfill {

inline constexpr std::string_view kAliasTableHeader = "name\tcas\talias\tkind\tnote";

template <std::size_t AliasCount>
struct ParsedAliasTable {
    std::array<GasAlias, AliasCount> aliases{};
    CatalogueTable table = CatalogueTable::aliases;  // where the fault lies
    TableFaultAt fault{};
};

namespace alias_parse {

inline constexpr std::size_t kColumnCount = 5;

constexpr bool isBlank(char c) noexcept {
    return c == ' ' || c == '\t';
}

// "R", then a digit, "C" (cyclic) or "E" (ether), then digits, letters,
// hyphens and brackets, as the designations are written ("R22", "RC318",
// "R3-1-10", "R1234ze(E)").
constexpr bool isRefrigerantDesignation(std::string_view text) noexcept {
    if (text.size() < 2 || text.front() != 'R') return false;
    const char first = text[1];
    if ((first < '0' || first > '9') && first != 'C' && first != 'E') return false;
    for (const char c : text.substr(2)) {
        const bool ok = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') ||
                        (c >= 'A' && c <= 'Z') || c == '-' || c == '(' || c == ')';
        if (!ok) return false;
    }
    return true;
}

// A listed name or an alias in its folded form (see name_folding.hpp), held
// in place so that all of them can be sorted and compared at compile time.
struct FoldedKey {
    std::array<char, 96> text{};
    std::size_t size = 0;
    std::string_view rowName;  // the listed name the key stands for
    std::size_t line = 0;      // its line in its table
    bool isAlias = false;
    bool isRefrigerant = false;
    constexpr std::string_view view() const noexcept { return {text.data(), size}; }
};

constexpr bool foldInto(FoldedKey& key, std::string_view name) noexcept {
    for (std::size_t at = 0; at < name.size();) {
        if (key.size == key.text.size()) return false;
        key.text[key.size++] = detail::takeFolded(name, at);
    }
    return true;
}

}  // namespace alias_parse

template <std::size_t AliasCount, std::size_t GasCount>
constexpr ParsedAliasTable<AliasCount> parseAliasTable(
    std::string_view table, const std::array<GasRecord, GasCount>& rows) noexcept {
    using enum TableFault;
    using namespace alias_parse;
    ParsedAliasTable<AliasCount> parsed;
    TableReader<kColumnCount> reader(table, kAliasTableHeader, AliasCount);
    const auto faultAt = [&](TableFault fault, std::size_t column) {
        reader.fail(fault, column);
        parsed.fault = reader.fault();
        return parsed;
    };

    std::size_t count = 0;
    typename TableReader<kColumnCount>::Cells cells{};
    while (reader.nextRow(cells)) {
        const auto row = std::ranges::find(rows, cells[0], &GasRecord::name);
        if (row == rows.end()) return faultAt(nameOfNoRow, 1);
        if (!cells[1].empty() && !isCasNumber(cells[1])) return faultAt(malformedCasNumber, 2);
        if (cells[1] != row->cas) return faultAt(casOfAnotherRow, 2);
        const std::string_view alias = cells[2];
        if (alias.empty()) return faultAt(emptyText, 3);
        if (isBlank(alias.front()) || isBlank(alias.back())) return faultAt(blankAtAnEnd, 3);
        GasAliasKind kind{};
        if (cells[3] == "refrigerant") {
            if (!isRefrigerantDesignation(alias)) return faultAt(notARefrigerantNumber, 3);
            kind = GasAliasKind::refrigerant;
        } else if (cells[3] == "synonym") {
            kind = GasAliasKind::synonym;
        } else {
            return faultAt(unknownAliasKind, 4);
        }
        parsed.aliases[count++] = GasAlias{
            .name = cells[0], .cas = cells[1], .alias = alias, .kind = kind, .note = cells[4]};
    }
    parsed.fault = reader.finish();
    if (parsed.fault.fault != none) return parsed;

    // Every listed name and every alias must differ from all the others once
    // folded, or a typed text would stand for two rows. The one exception is
    // a blend's refrigerant number that is its listed name ("R410A"), so that
    // "R-410A" finds it too. Sorted, the check is one pass over neighbours.
    std::array<FoldedKey, GasCount + AliasCount> keys{};
    for (std::size_t i = 0; i < GasCount; ++i) {
        keys[i] = {.rowName = rows[i].name, .line = i + 2};
        if (!foldInto(keys[i], rows[i].name)) {
            parsed.table = CatalogueTable::gases;
            parsed.fault = {nameTooLong, i + 2, 3};
            return parsed;
        }
    }
    for (std::size_t i = 0; i < AliasCount; ++i) {
        const GasAlias& alias = parsed.aliases[i];
        FoldedKey& key = keys[GasCount + i];
        key = {.rowName = alias.name,
               .line = i + 2,
               .isAlias = true,
               .isRefrigerant = alias.kind == GasAliasKind::refrigerant};
        if (!foldInto(key, alias.alias)) {
            parsed.fault = {nameTooLong, i + 2, 3};
            return parsed;
        }
    }
    std::array<const FoldedKey*, GasCount + AliasCount> sorted{};
    for (std::size_t i = 0; i < keys.size(); ++i) sorted[i] = &keys[i];
    std::ranges::sort(sorted, {}, [](const FoldedKey* key) { return key->view(); });
    for (std::size_t i = 1; i < sorted.size(); ++i) {
        const FoldedKey* a = sorted[i - 1];
        const FoldedKey* b = sorted[i];
        if (a->view() != b->view()) continue;
        if (!a->isAlias) std::swap(a, b);  // the alias, where there is one, in `a`
        if (!b->isAlias && a->isAlias && a->isRefrigerant && a->rowName == b->rowName) continue;
        if (!a->isAlias) {
            parsed.table = CatalogueTable::gases;
            parsed.fault = {listedNamesAlike, std::max(a->line, b->line), 3};
        } else if (b->isAlias) {
            parsed.fault = {aliasTwice, std::max(a->line, b->line), 3};
        } else {
            parsed.fault = {aliasIsAListedName, a->line, 3};
        }
        return parsed;
    }
    return parsed;
}

}  // namespace gasfill
