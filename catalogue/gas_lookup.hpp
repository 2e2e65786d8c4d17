// Finding a gas from what a person types, in the window's gas box or on the
// command line: more forgiving than findGas, which stays exact.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "catalogue/gas_catalogue.hpp"

namespace gasfill {

enum class GasMatchKind { listedName, englishName, casNumber, refrigerantNumber, alias };

struct GasMatch {
    const GasRecord* record = nullptr;
    GasMatchKind kind = GasMatchKind::listedName;
};

// The row a person means by `text`. Tried in this order, the first hit wins:
//  1. the exact listed name (findGas), then the listed name once leading and
//     trailing blanks (ASCII blanks and the ideographic space U+3000) are cut;
//  2. the English name as `gasfill-cli list` prints it, ASCII case-insensitive:
//     the whole printed name ("propadiene (allene)"), else the part before " ("
//     ("propadiene") or the part in the brackets ("allene"), each of these two
//     only when no other row has the same part; a bracketed refrigerant number
//     such as "(R22)" is matched as a refrigerant number instead;
//  3. the CAS number, exactly ("7664-41-7");
//  4. a refrigerant number: "R22", "r22", "R-22", "R 22", "RC318", "R3-1-10";
//  5. an alias: a synonym from catalogue/aliases.tsv ("液氨") or a listed name
//     typed with "," for "，" or with other ASCII case ("1,1-二氟乙烯", "N-丁烷");
//  6. a refrigerant number as the trade writes it, after a trade word of
//     catalogue/name-words.tsv ("氟利昂22", "F22", "冷媒R22") or bare with
//     letters after its digits ("134a"), as an alias;
//  7. steps 1 to 6 on the text after a leading state word of name-words.tsv
//     ("液态二氧化碳", "液化丙烷"), as an alias.
// Steps 2 to 6 compare the trimmed text with its full-width forms and
// subscript digits in ASCII ("Ｒ２２", "ＣＯ₂" as "R22", "CO2"). The blanks cut
// include a trailing CR/LF, as a pasted line or a file line has. No text
// matches two rows: the alias table's checks and the English parts'
// uniqueness rule see to that.
std::optional<GasMatch> lookupGas(std::string_view text);

// The listed names of the gases a text stands for when it stands for several
// (catalogue/name-words.tsv: "C4" and "C4H10" give n-丁烷 and 异丁烷), in table
// order; empty otherwise. lookupGas finds none of these texts: the person
// must say which gas, never one picked for them. Compared as lookupGas's
// steps 2 to 5 compare, and after a leading state word.
std::vector<std::string_view> ambiguousGasNames(std::string_view text);

// Whether a text is a mixture's name without its composition (液化石油气,
// 液化气, LPG, ... in name-words.tsv), ASCII case and width folded, blanks
// and a trailing CR/LF cut.
bool namesMixtureByName(std::string_view text);

// Up to `count` listed names of the gases nearest to `text`, for the list of
// other gases with similar names after a miss. A gas is as near as the nearest
// of its listed name, English name and aliases; nearness is the edit distance
// over code points, with ASCII case and character width folded and the state
// characters 气 and 液 left out (氯气x is nowhere near 空气). Keys differing in
// more than half of the longer text are left out, so a text like nothing in
// the catalogue gets no suggestions. A gas whose key the typed text holds
// whole comes first, the longest such key first, whatever the distance of
// others: 液化丙烷x suggests 丙烷 before 环丙烷. At equal distance a gas whose key holds
// the whole typed text comes first, then one found through an alias or its
// English name before one whose listed name merely shares characters, then
// selection-list order. 丁烷x suggests n-丁烷 (alias 丁烷) and no other.
// Nearest first, each gas once; empty for a blank text.
std::vector<std::string_view> suggestGasNames(std::string_view text, std::size_t count = 3);

// Listed names (selection-list order, each once) whose name, English name or
// any alias contains `fragment`, ASCII case-insensitive and with "," and "，"
// as one character: the window's completer list. Rows named by the whole
// fragment come first, then rows with a name that begins with it, then the
// rest, each group in selection-list order. The fragment is not trimmed;
// an empty fragment gives an empty list.
std::vector<std::string_view> listedNamesMatching(std::string_view fragment);

}  // namespace gasfill
