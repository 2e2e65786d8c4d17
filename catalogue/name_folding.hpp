// The one equivalence under which typed gas names are compared beyond the
// exact match: ASCII letters in either case, and the full-width comma "，"
// (U+FF0C) as the ASCII ",". Used when the alias table compiles and at run time.
#pragma once

#include <cstddef>
#include <string_view>

namespace gasfill::detail {

inline constexpr std::string_view kFullWidthComma = "\xEF\xBC\x8C";

constexpr char lowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The folded form of the unit of `text` at `at`, advancing `at` past it.
// Bytes other than ASCII letters and the full-width comma stand for themselves,
// so a multi-byte character compares byte by byte.
constexpr char takeFolded(std::string_view text, std::size_t& at) {
    if (text[at] == kFullWidthComma[0] && at + 2 < text.size() &&
        text[at + 1] == kFullWidthComma[1] && text[at + 2] == kFullWidthComma[2]) {
        at += kFullWidthComma.size();
        return ',';
    }
    return lowerAscii(text[at++]);
}

constexpr bool sameNameFolded(std::string_view a, std::string_view b) {
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size())
        if (takeFolded(a, i) != takeFolded(b, j)) return false;
    return i == a.size() && j == b.size();
}

constexpr bool sameAsciiCaseless(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lowerAscii(a[i]) != lowerAscii(b[i])) return false;
    return true;
}

// The designation part of a typed refrigerant number: "R22", "r22", "R-22"
// and "R 22" all give "22", "RC318" gives "C318". Empty when `text` is not of
// that form (an "R", at most one "-" or blank, then a digit, "C" or "E").
constexpr std::string_view refrigerantDesignation(std::string_view text) {
    if (text.empty() || lowerAscii(text.front()) != 'r') return {};
    text.remove_prefix(1);
    if (!text.empty() && (text.front() == '-' || text.front() == ' ')) text.remove_prefix(1);
    if (text.empty()) return {};
    const char first = lowerAscii(text.front());
    if ((first < '0' || first > '9') && first != 'c' && first != 'e') return {};
    return text;
}

}  // namespace gasfill::detail
