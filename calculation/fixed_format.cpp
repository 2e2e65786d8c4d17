#include "calculation/fixed_format.hpp"

#include <array>
#include <cassert>
#include <charconv>
#include <cmath>
#include <string_view>

namespace gasfill {
namespace {

// The shortest round-trip digits of |value| and its decimal point position:
// |value| = 0.d1d2d3... × 10^pointPosition.
struct DecimalDigits {
    std::string digits;
    int pointPosition = 0;
};

DecimalDigits shortestDigits(double magnitude) {
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                      std::chars_format::scientific);
    const std::string_view text(buffer.data(),
                                static_cast<std::size_t>(result.ptr - buffer.data()));
    // text is "d.ddde+XX" or "de+XX"
    const std::size_t exponentAt = text.find('e');
    DecimalDigits decimal;
    for (const char c : text.substr(0, exponentAt))
        if (c != '.') decimal.digits.push_back(c);
    int exponent = 0;
    std::string_view exponentText = text.substr(exponentAt + 1);
    if (exponentText.front() == '+') exponentText.remove_prefix(1);
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
    decimal.pointPosition = exponent + 1;
    return decimal;
}

}  // namespace

std::string formatFixed(double value, int decimals) {
    assert(std::isfinite(value) && decimals >= 0);
    if (!std::isfinite(value)) return {};

    DecimalDigits decimal = shortestDigits(std::fabs(value));
    const int kept = decimal.pointPosition + decimals;  // digits that survive the rounding

    // Digits of the rounded magnitude as an integer count of 10^-decimals units.
    std::string units;
    if (kept >= static_cast<int>(decimal.digits.size())) {
        units = decimal.digits +
                std::string(static_cast<std::size_t>(kept) - decimal.digits.size(), '0');
    } else if (kept >= 0) {
        units = decimal.digits.substr(0, static_cast<std::size_t>(kept));
        if (decimal.digits[static_cast<std::size_t>(kept)] >= '5') {
            // Round up; the shortest digits make a lone trailing 5 an exact tie.
            std::size_t i = units.size();
            while (i > 0 && units[i - 1] == '9') units[--i] = '0';
            if (i == 0) {
                units.insert(units.begin(), '1');
            } else {
                ++units[i - 1];
            }
        }
    }
    if (units.size() < static_cast<std::size_t>(decimals) + 1)
        units.insert(0, static_cast<std::size_t>(decimals) + 1 - units.size(), '0');

    const bool isZero = units.find_first_not_of('0') == std::string::npos;
    std::string text;
    if (value < 0 && !isZero) text.push_back('-');
    const std::size_t integerLength = units.size() - static_cast<std::size_t>(decimals);
    text.append(units, 0, integerLength);
    if (decimals > 0) {
        text.push_back('.');
        text.append(units, integerLength);
    }
    return text;
}

std::string formatDensity(double value) {
    return formatFixed(value, 3);
}

std::string formatMass(double value) {
    return formatFixed(value, 2);
}

}  // namespace gasfill
