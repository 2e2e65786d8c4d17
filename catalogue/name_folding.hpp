// The one equivalence under which typed gas names are compared beyond the
// exact match: ASCII letters in either case, a full-width form (U+FF01 to
// U+FF5E: "，", "Ｒ２２", "ＣＯ２") as its ASCII character, and a subscript
// digit ("CO₂") as its digit. Used when the alias table compiles and at run time.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace gasfill::detail {

constexpr char lowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The ASCII form of the character at `at`, advancing `at` past it: a
// full-width form or a subscript digit becomes one ASCII character, and any
// other byte stands for itself, so a multi-byte character compares byte by byte.
constexpr char takeAsciiForm(std::string_view text, std::size_t& at) {
    if (at + 2 < text.size()) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const auto second = static_cast<unsigned char>(text[at + 1]);
        const auto third = static_cast<unsigned char>(text[at + 2]);
        char ascii = 0;
        if (lead == 0xEF && second == 0xBC && third >= 0x81 && third <= 0xBF)
            ascii = static_cast<char>(third - 0x60);  // U+FF01..FF1F as "!".."_"
        else if (lead == 0xEF && second == 0xBD && third >= 0x80 && third <= 0x9E)
            ascii = static_cast<char>(third - 0x20);  // U+FF40..FF5E as "`".."~"
        else if (lead == 0xE2 && second == 0x82 && third >= 0x80 && third <= 0x89)
            ascii = static_cast<char>('0' + (third - 0x80));  // U+2080..2089
        if (ascii != 0) {
            at += 3;
            return ascii;
        }
    }
    return text[at++];
}

// The folded form of the character at `at`: its ASCII form in lower case.
constexpr char takeFolded(std::string_view text, std::size_t& at) {
    return lowerAscii(takeAsciiForm(text, at));
}

// `text` with every full-width form and subscript digit in its ASCII form.
inline std::string asciiForms(std::string_view text) {
    std::string ascii;
    ascii.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) ascii += takeAsciiForm(text, at);
    return ascii;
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
