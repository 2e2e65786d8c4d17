// What can be wrong with gases.tsv. The catalogue is parsed when it compiles,
// and any fault other than none stops the build with the fault, line and column.
#pragma once

namespace gasfill {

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
};

}  // namespace gasfill
