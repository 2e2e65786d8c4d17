// Parsing name-words.tsv against the parsed gas rows and aliases, when the
// catalogue compiles.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "catalogue/gas_aliases.hpp"
#include "catalogue/gas_catalogue.hpp"
#include "catalogue/name_folding.hpp"
#include "catalogue/name_words.hpp"
#include "catalogue/table_fault.hpp"
#include "catalogue/table_reader.hpp"

namespace gasfill {

inline constexpr std::string_view kNameWordTableHeader = "word\tkind\tgas\tnote";

template <std::size_t WordCount>
struct ParsedNameWordTable {
    std::array<NameWord, WordCount> words{};
    TableFaultAt fault{};
};

template <std::size_t WordCount, std::size_t GasCount>
constexpr ParsedNameWordTable<WordCount> parseNameWordTable(
    std::string_view table, const std::array<GasRecord, GasCount>& rows,
    std::span<const GasAlias> aliases) noexcept {
    using enum TableFault;
    ParsedNameWordTable<WordCount> parsed;
    TableReader<4> reader(table, kNameWordTableHeader, WordCount);
    const auto faultAt = [&](TableFault fault, std::size_t column) {
        reader.fail(fault, column);
        parsed.fault = reader.fault();
        return parsed;
    };
    std::size_t count = 0;
    typename TableReader<4>::Cells cells{};
    while (reader.nextRow(cells)) {
        const std::string_view word = cells[0];
        if (word.empty()) return faultAt(emptyText, 1);
        if (word.front() == ' ' || word.back() == ' ') return faultAt(blankAtAnEnd, 1);
        NameWordKind kind{};
        if (cells[1] == "mixture")
            kind = NameWordKind::mixture;
        else if (cells[1] == "state")
            kind = NameWordKind::state;
        else if (cells[1] == "refrigerantWord")
            kind = NameWordKind::refrigerantWord;
        else if (cells[1] == "ambiguous")
            kind = NameWordKind::ambiguous;
        else
            return faultAt(unknownWordKind, 2);
        if (kind == NameWordKind::ambiguous) {
            if (std::ranges::find(rows, cells[2], &GasRecord::name) == rows.end())
                return faultAt(nameOfNoRow, 3);
            const auto isTheWord = [&](std::string_view name) {
                return detail::sameNameFolded(name, word);
            };
            if (std::ranges::any_of(rows, isTheWord, &GasRecord::name) ||
                std::ranges::any_of(aliases, isTheWord, &GasAlias::alias))
                return faultAt(wordIsAName, 1);
            for (std::size_t i = 0; i < count; ++i)
                if (parsed.words[i].word == word && parsed.words[i].gas == cells[2])
                    return faultAt(ambiguousGasTwice, 3);
        } else if (!cells[2].empty()) {
            return faultAt(gasOfAWordOfNoGas, 3);
        }
        parsed.words[count++] = NameWord{word, kind, cells[2], cells[3]};
    }
    parsed.fault = reader.finish();
    if (parsed.fault.fault != none) return parsed;
    // An ambiguous word of one gas would be a silent pick under another name.
    for (std::size_t i = 0; i < count; ++i) {
        if (parsed.words[i].kind != NameWordKind::ambiguous) continue;
        const auto sameWord = [&](const NameWord& other) {
            return other.kind == NameWordKind::ambiguous && other.word == parsed.words[i].word;
        };
        if (std::ranges::count_if(parsed.words.begin(), parsed.words.begin() + count, sameWord) <
            2) {
            parsed.fault = {ambiguousOfOneGas, i + 2, 1};
            return parsed;
        }
    }
    return parsed;
}

}  // namespace gasfill
