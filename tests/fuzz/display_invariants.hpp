// What the fuzz targets hold every display text to. A violation prints what
// was wrong and aborts, which libFuzzer reports as a finding with its input.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace gasfill::fuzz {

[[noreturn]] inline void fail(std::string_view what, std::string_view text) {
    std::fprintf(stderr, "invariant violated: %.*s [%.*s]\n", static_cast<int>(what.size()),
                 what.data(), static_cast<int>(text.size() > 200 ? 200 : text.size()), text.data());
    std::abort();
}

inline void check(bool holds, std::string_view what, std::string_view text = {}) {
    if (!holds) fail(what, text);
}

// "nan", "inf" in any letter case, as printf or a float-to-text conversion writes them.
inline bool holdsNanOrInf(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower.find("nan") != std::string::npos || lower.find("inf") != std::string::npos;
}

// A "-" before nothing but zeros ("-0.000", "-0.00", "-0"): a display must not
// show a value that rounds to zero as negative. "-0.01" is a real value.
inline bool isSignedZero(std::string_view text) {
    return !text.empty() && text.front() == '-' && text.size() > 1 &&
           text.substr(1).find_first_not_of("0.") == std::string_view::npos;
}

// The display pattern with `decimals` decimals: optional "-", one "0" or
// digits not starting with "0", then "." and exactly `decimals` digits.
inline bool isFixedText(std::string_view text, int decimals) {
    if (!text.empty() && text.front() == '-') text.remove_prefix(1);
    const std::size_t point = text.find('.');
    const std::string_view integer = text.substr(0, point);
    if (integer.empty() || integer.find_first_not_of("0123456789") != std::string_view::npos)
        return false;
    if (integer.size() > 1 && integer.front() == '0') return false;
    if (decimals == 0) return point == std::string_view::npos;
    if (point == std::string_view::npos) return false;
    const std::string_view fraction = text.substr(point + 1);
    return fraction.size() == static_cast<std::size_t>(decimals) &&
           fraction.find_first_not_of("0123456789") == std::string_view::npos;
}

// Every text a display may show: no NaN or infinity spelled out, no signed zero.
inline void checkDisplayText(std::string_view text) {
    check(!holdsNanOrInf(text), "display text spells nan or inf", text);
    check(!isSignedZero(text), "display text is a signed zero", text);
}

}  // namespace gasfill::fuzz
