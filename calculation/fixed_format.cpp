#include "calculation/fixed_format.hpp"

#include <array>
#include <cassert>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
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

// Adds one unit to a count given as digits.
void addOneUnit(std::string& units) {
    std::size_t i = units.size();
    while (i > 0 && units[i - 1] == '9') units[--i] = '0';
    if (i == 0) {
        units.insert(units.begin(), '1');
    } else {
        ++units[i - 1];
    }
}

enum class Rounding { nearest, towardZero, awayFromZero };

// The magnitude rounded to a count of 10^-decimals units, as digits, from its
// shortest digits.
std::string unitsFromShortestDigits(double magnitude, int decimals,
                                    Rounding rounding = Rounding::nearest) {
    const DecimalDigits decimal = shortestDigits(magnitude);
    const int kept = decimal.pointPosition + decimals;  // digits that survive the rounding
    std::string units;
    if (kept >= static_cast<int>(decimal.digits.size())) {
        units = decimal.digits +
                std::string(static_cast<std::size_t>(kept) - decimal.digits.size(), '0');
    } else if (kept >= 0) {
        units = decimal.digits.substr(0, static_cast<std::size_t>(kept));
        const std::string_view dropped =
            std::string_view(decimal.digits).substr(static_cast<std::size_t>(kept));
        const bool anyDropped = dropped.find_first_not_of('0') != std::string_view::npos;
        // The shortest digits make a lone trailing 5 an exact tie.
        if ((rounding == Rounding::nearest && dropped.front() >= '5') ||
            (rounding == Rounding::awayFromZero && anyDropped))
            addOneUnit(units);
    } else if (rounding == Rounding::awayFromZero && magnitude != 0) {
        units.push_back('1');  // every digit lies below the last decimal kept
    }
    return units;
}

// The same count without the shortest digits, for a magnitude whose scaled
// value is not near a half unit. The shortest text lies within half an ulp of
// the magnitude, and the product adds half an ulp more: below 10^9 units that
// is under 3e-7 units, so away from the half both round to the same count.
// nullopt near a half unit or for large counts.
std::optional<std::uint64_t> unitsAwayFromTies(double magnitude, int decimals) {
    constexpr double kMaxUnits = 1e9;
    constexpr double kMargin = 1e-6;
    if (decimals > 9) return std::nullopt;
    double scale = 1;
    for (int i = 0; i < decimals; ++i) scale *= 10;
    const double scaled = magnitude * scale;
    if (!(scaled < kMaxUnits)) return std::nullopt;
    const double whole = std::floor(scaled);
    const double fraction = scaled - whole;  // exact
    if (std::fabs(fraction - 0.5) < kMargin) return std::nullopt;
    return static_cast<std::uint64_t>(whole) + (fraction > 0.5 ? 1 : 0);
}

// The text of a count of 10^-decimals units given as digits: at least one
// integer digit, "-" when negative unless the count is zero.
std::string textOfUnits(bool negative, std::string_view units, int decimals) {
    const auto fraction = static_cast<std::size_t>(decimals);
    const bool isZero = units.find_first_not_of('0') == std::string_view::npos;
    std::string text;
    text.reserve(units.size() + fraction + 3);
    if (negative && !isZero) text.push_back('-');
    if (units.size() > fraction) {
        text.append(units.substr(0, units.size() - fraction));
        units.remove_prefix(units.size() - fraction);
    } else {
        text.push_back('0');
    }
    if (fraction > 0) {
        text.push_back('.');
        text.append(fraction - units.size(), '0');
        text.append(units);
    }
    return text;
}

}  // namespace

std::string formatFixed(double value, int decimals) noexcept {
    assert(std::isfinite(value) && decimals >= 0);
    if (!std::isfinite(value)) return {};

    const double magnitude = std::fabs(value);
    if (const auto rounded = unitsAwayFromTies(magnitude, decimals)) {
        std::array<char, 24> buffer{};
        const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), *rounded);
        return textOfUnits(value < 0, std::string_view(buffer.data(), result.ptr), decimals);
    }
    return textOfUnits(value < 0, unitsFromShortestDigits(magnitude, decimals), decimals);
}

std::string formatFixedDown(double value, int decimals) noexcept {
    assert(std::isfinite(value) && decimals >= 0);
    if (!std::isfinite(value)) return {};
    const double magnitude = std::fabs(value);
    const Rounding rounding = value < 0 ? Rounding::awayFromZero : Rounding::towardZero;
    return textOfUnits(value < 0, unitsFromShortestDigits(magnitude, decimals, rounding), decimals);
}

std::string formatDensity(double value) noexcept {
    return formatFixed(value, 3);
}

std::string formatMass(double value) noexcept {
    return formatFixed(value, 2);
}

}  // namespace gasfill
