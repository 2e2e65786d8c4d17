#include "catalogue/gas_lookup.hpp"

#include <algorithm>
#include <optional>
#include <string>
#include <tuple>

#include "catalogue/blank_trim.hpp"
#include "catalogue/gas_aliases.hpp"
#include "catalogue/name_folding.hpp"
#include "catalogue/name_words.hpp"
#include "catalogue/utf8_decode.hpp"

namespace gasfill {
namespace {

using detail::lowerAscii;
using detail::sameAsciiCaseless;
using detail::sameNameFolded;

// A gas name may come from a script or a file line with any ASCII white space around it.
constexpr std::string_view kNameBlanks = " \t\n\r\v\f";

// The most of a text, in UTF-8 code units, that the lookup and the suggestions look at.
constexpr std::size_t kLongestTextLookedAt = 400;

std::string foldedText(std::string_view text) {
    std::string folded;
    folded.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) folded += detail::takeFolded(text, at);
    return folded;
}

// The folded text as code points; a byte that does not start a well-formed
// UTF-8 sequence counts as one code point of its own.
std::u32string foldedCodePoints(std::string_view text) {
    const std::string folded = foldedText(text);
    std::u32string points;
    for (std::size_t at = 0; at < folded.size();) {
        if (const auto point = decodeUtf8At(folded, at)) {
            points += point->value;
            at += point->length;
        } else {
            // A lone low surrogate, which no decoded code point can equal.
            points += static_cast<char32_t>(0xDC00 | static_cast<unsigned char>(folded[at]));
            ++at;
        }
    }
    return points;
}

// Characters that tell a state, not a gas: 氯气 and 空气 share only 气, 液氮
// and 液氨 only 液. They are left out when names are compared for nearness.
constexpr std::u32string_view kStateCharacters = U"气液";

std::u32string distinctiveCodePoints(std::string_view text) {
    std::u32string points = foldedCodePoints(text);
    std::erase_if(points,
                  [](char32_t c) { return kStateCharacters.find(c) != std::u32string_view::npos; });
    return points;
}

std::size_t editDistance(const std::u32string& a, const std::u32string& b) {
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            row[j] =
                std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

bool isAsciiAlphanumeric(char32_t c) {
    return (c >= U'0' && c <= U'9') || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}

// Whether `typed` holds `key` as a whole word: ASCII letters and digits on
// either side would make it part of another name or number ("R134x" holds
// no R13, "液化丙烷x" holds 丙烷).
bool holdsWhole(const std::u32string& typed, const std::u32string& key) {
    for (std::size_t at = typed.find(key); at != std::u32string::npos;
         at = typed.find(key, at + 1)) {
        const std::size_t end = at + key.size();
        const bool joinedBefore =
            at > 0 && isAsciiAlphanumeric(typed[at - 1]) && isAsciiAlphanumeric(key.front());
        const bool joinedAfter = end < typed.size() && isAsciiAlphanumeric(typed[end]) &&
                                 isAsciiAlphanumeric(key.back());
        if (!joinedBefore && !joinedAfter) return true;
    }
    return false;
}

struct EnglishPart {
    std::string_view text;
    const GasRecord* record;
};

// A row's English name split as printed: "propadiene (allene)" gives the head
// "propadiene" and the bracketed "allene"; a name without brackets gives none.
std::vector<std::string_view> englishNameParts(const GasRecord& row) {
    const std::string_view name = row.englishName;
    const std::size_t open = name.find(" (");
    if (open == std::string_view::npos || !name.ends_with(')')) return {};
    const std::string_view head = name.substr(0, open);
    const std::string_view inner = name.substr(open + 2, name.size() - open - 3);
    const auto isOwnRefrigerantNumber = [&](std::string_view part) {
        return std::ranges::any_of(gasAliases(), [&](const GasAlias& alias) {
            return alias.kind == GasAliasKind::refrigerant && alias.name == row.name &&
                   sameAsciiCaseless(alias.alias, part);
        });
    };
    std::vector<std::string_view> parts;
    for (const std::string_view part : {head, inner})
        if (!part.empty() && !isOwnRefrigerantNumber(part)) parts.push_back(part);
    return parts;
}

// The English-name parts that name one row only: a part that another row also
// has, as a part or as its whole English name, matches neither.
const std::vector<EnglishPart>& uniqueEnglishParts() {
    static const std::vector<EnglishPart> parts = [] {
        std::vector<EnglishPart> all;
        for (const GasRecord& row : gasCatalogue())
            for (const std::string_view part : englishNameParts(row)) all.push_back({part, &row});
        std::vector<EnglishPart> unique;
        for (const EnglishPart& part : all) {
            const auto clashes = [&](const EnglishPart& other) {
                return other.record != part.record && sameAsciiCaseless(other.text, part.text);
            };
            const bool clashesWithWholeName =
                std::ranges::any_of(gasCatalogue(), [&](const GasRecord& row) {
                    return &row != part.record && sameAsciiCaseless(row.englishName, part.text);
                });
            if (std::ranges::none_of(all, clashes) && !clashesWithWholeName) unique.push_back(part);
        }
        return unique;
    }();
    return parts;
}

std::optional<GasMatch> matchEnglishName(std::string_view text) {
    for (const GasRecord& row : gasCatalogue())
        if (!row.englishName.empty() && sameAsciiCaseless(row.englishName, text))
            return GasMatch{&row, GasMatchKind::englishName};
    for (const EnglishPart& part : uniqueEnglishParts())
        if (sameAsciiCaseless(part.text, text))
            return GasMatch{part.record, GasMatchKind::englishName};
    return std::nullopt;
}

std::optional<GasMatch> matchCasNumber(std::string_view text) {
    for (const GasRecord& row : gasCatalogue())
        if (!row.cas.empty() && row.cas == text) return GasMatch{&row, GasMatchKind::casNumber};
    return std::nullopt;
}

std::optional<GasMatch> matchRefrigerantNumber(std::string_view text) {
    const std::string_view designation = detail::refrigerantDesignation(text);
    if (designation.empty()) return std::nullopt;
    for (const GasAlias& alias : gasAliases())
        if (alias.kind == GasAliasKind::refrigerant &&
            sameAsciiCaseless(detail::refrigerantDesignation(alias.alias), designation))
            return GasMatch{findGas(alias.name), GasMatchKind::refrigerantNumber};
    return std::nullopt;
}

std::optional<GasMatch> matchAlias(std::string_view text) {
    for (const std::string_view name : selectionList())
        if (sameNameFolded(name, text)) return GasMatch{findGas(name), GasMatchKind::alias};
    for (const GasAlias& alias : gasAliases())
        if (alias.kind == GasAliasKind::synonym && sameNameFolded(alias.alias, text))
            return GasMatch{findGas(alias.name), GasMatchKind::alias};
    return std::nullopt;
}

bool holdsAsciiLetter(std::string_view text) {
    return std::ranges::any_of(text,
                               [](char c) { return lowerAscii(c) >= 'a' && lowerAscii(c) <= 'z'; });
}

// "R" and the number. Appended, not "R" + string: GCC 12's -Wrestrict warns
// falsely on that concatenation at -O3.
std::string withRefrigerantR(std::string_view number) {
    std::string text("R");
    text += number;
    return text;
}

// A refrigerant number as the trade writes it: after a trade word
// ("氟利昂22", "F22", "冷媒R22", "冷媒 22"), or bare when letters follow its
// digits ("134a", "600a"; a bare "22" is more likely a stray number).
std::optional<GasMatch> matchTradeRefrigerant(std::string_view ascii) {
    for (const NameWord& word : nameWords()) {
        if (word.kind != NameWordKind::refrigerantWord || ascii.size() <= word.word.size() ||
            !sameNameFolded(ascii.substr(0, word.word.size()), word.word))
            continue;
        const std::string_view rest = trimBlanks(ascii.substr(word.word.size()), kNameBlanks);
        if (rest.empty()) continue;
        const std::string number =
            lowerAscii(rest.front()) == 'r' ? std::string(rest) : withRefrigerantR(rest);
        if (std::optional<GasMatch> found = matchRefrigerantNumber(number)) {
            found->kind = GasMatchKind::alias;
            return found;
        }
    }
    if (!ascii.empty() && ascii.front() >= '0' && ascii.front() <= '9' && holdsAsciiLetter(ascii))
        if (std::optional<GasMatch> found = matchRefrigerantNumber(withRefrigerantR(ascii))) {
            found->kind = GasMatchKind::alias;
            return found;
        }
    return std::nullopt;
}

// Steps 1 to 6 of lookupGas on a text already cut to at most kLongestTextLookedAt.
std::optional<GasMatch> lookupWithoutStateWord(std::string_view text) {
    if (const GasRecord* row = findGas(text)) return GasMatch{row, GasMatchKind::listedName};
    const std::string_view trimmed = trimBlanks(text, kNameBlanks);
    if (trimmed.empty()) return std::nullopt;
    if (const GasRecord* row = findGas(trimmed)) return GasMatch{row, GasMatchKind::listedName};
    // "Ｒ２２", "ＣＯ２" and "CO₂" as typed with a Chinese input method or pasted.
    const std::string ascii = detail::asciiForms(trimmed);
    for (const auto match : {matchEnglishName, matchCasNumber, matchRefrigerantNumber, matchAlias,
                             matchTradeRefrigerant})
        if (std::optional<GasMatch> found = match(ascii)) return found;
    return std::nullopt;
}

// The text after a leading state word ("液态二氧化碳" gives "二氧化碳"), or empty.
std::string_view afterStateWord(std::string_view text) {
    const std::string_view trimmed = trimBlanks(text, kNameBlanks);
    for (const NameWord& word : nameWords())
        if (word.kind == NameWordKind::state && trimmed.starts_with(word.word))
            return trimBlanks(trimmed.substr(word.word.size()), kNameBlanks);
    return {};
}

}  // namespace

std::optional<GasMatch> lookupGas(std::string_view text) {
    // No name, alias or number is this long: a longer text (a stray cell of a
    // file) names nothing, and the steps below need not fold all of it.
    if (text.size() > kLongestTextLookedAt &&
        trimBlanks(text, kNameBlanks).size() > kLongestTextLookedAt)
        return std::nullopt;
    if (std::optional<GasMatch> found = lookupWithoutStateWord(text)) return found;
    const std::string_view rest = afterStateWord(text);
    if (rest.empty()) return std::nullopt;
    std::optional<GasMatch> found = lookupWithoutStateWord(rest);
    if (found) found->kind = GasMatchKind::alias;
    return found;
}

std::vector<std::string_view> ambiguousGasNames(std::string_view text) {
    if (text.size() > kLongestTextLookedAt) return {};
    std::string_view name = trimBlanks(text, kNameBlanks);
    if (const std::string_view rest = afterStateWord(name); !rest.empty()) name = rest;
    std::vector<std::string_view> names;
    for (const NameWord& word : nameWords())
        if (word.kind == NameWordKind::ambiguous && sameNameFolded(word.word, name))
            names.push_back(findGas(word.gas)->name);
    return names;
}

bool namesMixtureByName(std::string_view text) {
    const std::string_view name = trimBlanks(text, kNameBlanks);
    return std::ranges::any_of(nameWords(), [&](const NameWord& word) {
        return word.kind == NameWordKind::mixture && sameNameFolded(word.word, name);
    });
}

std::vector<std::string_view> suggestGasNames(std::string_view text, std::size_t count) {
    // The edit distance grows with the text's length times each candidate's:
    // the first code units are enough to be near a name.
    if (text.size() > kLongestTextLookedAt) {
        std::size_t end = kLongestTextLookedAt;
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
        text = text.substr(0, end);
    }
    const std::u32string typed = distinctiveCodePoints(trimBlanks(text, kNameBlanks));
    if (typed.empty() || count == 0) return {};

    struct Suggestion {
        // The length of the candidate when the typed text holds it whole
        // ("液化丙烷x" holds 丙烷), else 0: such a gas comes first, the longest
        // first, before any other compound nearer by edit distance (环丙烷).
        std::size_t heldLength;
        std::size_t distance;
        bool byListedNameOnly;  // no alias or English name of the gas is as near
        bool apart;             // the typed text is not a part of the candidate
        auto rank() const {
            return std::tuple(heldLength == 0, ~heldLength, distance, apart, byListedNameOnly);
        }
    };
    // The best key of each gas, by selection-list position.
    const SelectionList& names = selectionList();
    std::vector<std::optional<Suggestion>> best(names.size());
    const auto consider = [&](std::string_view key, const GasRecord& row, bool isListedName) {
        const std::u32string candidate = distinctiveCodePoints(key);
        if (candidate.empty()) return;
        const std::size_t distance = editDistance(typed, candidate);
        if (2 * distance > std::max(typed.size(), candidate.size())) return;
        const std::size_t held = holdsWhole(typed, candidate) ? candidate.size() : 0;
        const Suggestion found{held, distance, isListedName,
                               candidate.find(typed) == std::u32string::npos};
        std::optional<Suggestion>& known = best[static_cast<std::size_t>(row.listPosition - 1)];
        if (!known || found.rank() < known->rank()) known = found;
    };
    for (const GasRecord& row : gasCatalogue()) {
        consider(row.name, row, true);
        consider(row.englishName, row, false);
    }
    for (const EnglishPart& part : uniqueEnglishParts()) consider(part.text, *part.record, false);
    for (const GasAlias& alias : gasAliases()) consider(alias.alias, *findGas(alias.name), false);

    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < best.size(); ++i)
        if (best[i]) order.push_back(i);
    // Ties keep selection-list order.
    std::ranges::stable_sort(order, {}, [&](std::size_t i) { return best[i]->rank(); });
    std::vector<std::string_view> suggestions;
    for (std::size_t i = 0; i < order.size() && i < count; ++i)
        suggestions.push_back(names[order[i]]);
    return suggestions;
}

std::vector<std::string_view> listedNamesMatching(std::string_view fragment) {
    if (fragment.empty()) return {};
    // Per entry of the selection list, the folded texts a fragment is sought in.
    static const std::vector<std::vector<std::string>> haystacks = [] {
        std::vector<std::vector<std::string>> all;
        for (const std::string_view name : selectionList()) {
            const GasRecord& row = *findGas(name);
            std::vector<std::string> texts{foldedText(row.name), foldedText(row.englishName)};
            for (const GasAlias& alias : gasAliases())
                if (alias.name == row.name) texts.push_back(foldedText(alias.alias));
            all.push_back(std::move(texts));
        }
        return all;
    }();
    // A row whose name is the fragment comes first, then rows with a name that
    // begins with it, then the rest: "propane" offers 丙烷 before 环丙烷.
    enum Closeness { whole, start, inside, none };
    const std::string needle = foldedText(fragment);
    const auto closeness = [&](const std::vector<std::string>& texts) {
        Closeness best = none;
        for (const std::string& text : texts) {
            const std::size_t at = text.find(needle);
            if (at == std::string::npos) continue;
            const Closeness c = at != 0 ? inside : text.size() == needle.size() ? whole : start;
            best = std::min(best, c);
        }
        return best;
    };
    std::vector<std::pair<Closeness, std::string_view>> found;
    for (std::size_t i = 0; i < haystacks.size(); ++i)
        if (const Closeness c = closeness(haystacks[i]); c != none)
            found.emplace_back(c, selectionList()[i]);
    std::ranges::stable_sort(found, {}, &std::pair<Closeness, std::string_view>::first);
    std::vector<std::string_view> names;
    names.reserve(found.size());
    for (const auto& entry : found) names.push_back(entry.second);
    return names;
}

}  // namespace gasfill
