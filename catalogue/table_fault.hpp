// What can be wrong with the compiled-in tables. Each is read when the
// catalogue compiles, and any fault stops the build with the table, the
// fault, its line and its column.
#pragma once

#include <cstddef>

namespace gasfill {

enum class CatalogueTable { gases, aliases, p200, nameWords };

enum class TableFault {
    none,
    unexpectedHeader,
    carriageReturn,
    wrongColumnCount,
    tooManyRows,
    tooFewRows,
    orderNotConsecutive,  // the order column is not 1, 2, 3, ...
    notAPositiveInteger,  // order or list_pos
    emptyText,
    // The number columns: an optional leading "-", digits, at most one "."
    // with digits after it, then nothing but trailing blanks.
    nonAsciiInNumber,  // a full-width digit, point or minus among others
    strayCharacterInNumber,
    twoPointsInNumber,
    missingDigitInNumber,  // "-", ".5", "5."
    // More than 15 significant digits or 22 decimals: the compile-time reader
    // is exact only for numbers that a double and a power of ten hold exactly.
    tooManyDigitsInNumber,
    listPositionOutOfRange,
    listPositionTaken,
    // Not digits-digits-digit, or a check digit that does not fit: a slip in
    // the number that ties a row (or an alias) to one substance.
    malformedCasNumber,
    // aliases.tsv and un-p200-filling-ratios.tsv
    nameOfNoRow,  // the name column holds no listed name
    // aliases.tsv
    casOfAnotherRow,        // the alias was checked against another substance than its row's
    blankAtAnEnd,           // an alias with a leading or trailing blank
    unknownAliasKind,       // neither refrigerant nor synonym
    notARefrigerantNumber,  // a refrigerant alias not written as R22, RC318, R3-1-10
    aliasTwice,
    aliasIsAListedName,
    listedNamesAlike,  // two listed names that differ only in case or character width
    nameTooLong,       // a name or alias longer than the compile-time check holds
    // un-p200-filling-ratios.tsv
    badUnNumber,        // not four ASCII digits
    notPositive,        // a test pressure or ratio at or below zero
    gasRowsApart,       // a gas's rows are not next to each other
    pressureNotRising,  // a gas's test pressures do not rise from row to row
    // name-words.tsv
    unknownWordKind,    // not mixture, state, refrigerantWord or ambiguous
    gasOfAWordOfNoGas,  // a gas given for a word that stands for none
    ambiguousOfOneGas,  // an ambiguous word with one gas: that is an alias
    ambiguousGasTwice,  // an ambiguous word's gas given twice
    wordIsAName,        // an ambiguous word that a listed name or an alias already is
};

struct TableFaultAt {
    TableFault fault = TableFault::none;
    std::size_t line = 0;    // the header is line 1
    std::size_t column = 0;  // from 1; 0 stands for the whole line
};

// A malformed table stops the build here; the compiler's message names this
// template with the table, the fault, its line and its column as arguments.
template <CatalogueTable table, TableFault fault, std::size_t line, std::size_t column>
struct TableCheck {
    static_assert(fault == TableFault::none,
                  "a catalogue table is malformed: see the arguments of TableCheck above");
    static constexpr bool passed = true;
};

}  // namespace gasfill
