// Reading the number texts of the gas table at compile time.
#pragma once

#include <cstdint>
#include <string_view>

#include "catalogue/table_fault.hpp"

namespace gasfill {

struct TableNumber {
    double value = 0;
    TableFault fault = TableFault::none;
};

// 10^exponent; exact for exponent <= 22, since 5^22 still fits in 53 bits.
constexpr double exactPowerOfTen(int exponent) noexcept {
    double power = 1;
    for (int i = 0; i < exponent; ++i) power *= 10;
    return power;
}

// Reads a table number: an optional leading "-", digits, at most one "." with
// digits after it, trailing blanks ignored ("0.79658 " reads as 0.79658).
// The digits become an integer below 2^53 that is divided once by an exact
// power of ten; a single IEEE division rounds correctly, so the value is the
// double nearest to the text, the same as std::from_chars gives.
constexpr TableNumber readTableNumber(std::string_view text) noexcept {
    using enum TableFault;
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) text.remove_prefix(1);

    std::uint64_t digits = 0;
    int significantDigits = 0;
    int integerDigits = 0;
    int fractionDigits = 0;
    bool seenPoint = false;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            if (seenPoint) {
                ++fractionDigits;
            } else {
                ++integerDigits;
            }
            if (digits == 0 && c == '0') continue;  // leading zeros carry nothing
            if (++significantDigits > 15) return {0, tooManyDigitsInNumber};
            digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
        } else if (c == '.') {
            if (seenPoint) return {0, twoPointsInNumber};
            seenPoint = true;
        } else if (static_cast<unsigned char>(c) >= 0x80) {
            return {0, nonAsciiInNumber};
        } else {
            return {0, strayCharacterInNumber};
        }
    }
    if (integerDigits == 0 || (seenPoint && fractionDigits == 0)) return {0, missingDigitInNumber};
    if (fractionDigits > 22) return {0, tooManyDigitsInNumber};
    const double magnitude = static_cast<double>(digits) / exactPowerOfTen(fractionDigits);
    return {negative ? -magnitude : magnitude, none};
}

}  // namespace gasfill
