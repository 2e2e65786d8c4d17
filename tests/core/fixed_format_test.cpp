// The density pattern "0.000" and the mass pattern "0.00".
#include "calculation/fixed_format.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <random>
#include <string>

namespace gasfill {
namespace {

struct Formatted {
    double value;
    int decimals;
    std::string_view text;
};

// clang-format off
constexpr Formatted kCases[] = {
    {0.22151, 3, "0.222"},
    {0.8105848868, 3, "0.811"},
    {0, 3, "0.000"},
    {0, 2, "0.00"},
    {5, 2, "5.00"},
    {31.14, 2, "31.14"},
    {-0.78, 2, "-0.78"},
    {0.9996, 3, "1.000"},   // carry into the integer digit
    {9.9995, 3, "10.000"},  // carry that adds a digit
    {999.999, 2, "1000.00"},
    {0.0005, 3, "0.001"},  // the first dropped digit alone rounds up
    {0.0004999, 3, "0.000"},
    {1e-300, 2, "0.00"},
    {123456789.125, 2, "123456789.13"},
    {1e21, 2, "1000000000000000000000.00"},
    {1234.5, 0, "1235"},
    // Exact ties at the last shown digit go away from zero, on the printed value:
    // 2.675 and 1.005 are stored a little below, a person rounds them up.
    {0.125, 2, "0.13"},
    {2.675, 2, "2.68"},
    {1.005, 2, "1.01"},
    {0.0625, 3, "0.063"},
    {-0.125, 2, "-0.13"},
    {-2.675, 2, "-2.68"},
    // Either side of the margin within which a half unit is settled on the shortest digits.
    {0.1234995, 3, "0.123"},
    {0.1235005, 3, "0.124"},
    {0.12349999995, 3, "0.123"},
    {0.12350000005, 3, "0.124"},
    {9999999.994, 2, "9999999.99"},  // just below 10^9 units
    {9999999.996, 2, "10000000.00"},
};
// clang-format on

TEST(FormatFixed, RoundsToNearestWithTiesAwayFromZero) {
    for (const Formatted& c : kCases)
        EXPECT_EQ(formatFixed(c.value, c.decimals), c.text) << c.value << " to " << c.decimals;
}

// "-0.000" on a display reads as a real, negative result.
TEST(FormatFixed, ValuesThatRoundToZeroCarryNoSign) {
    EXPECT_EQ(formatDensity(-0.0), "0.000");
    EXPECT_EQ(formatDensity(-0.0004), "0.000");
    EXPECT_EQ(formatMass(-0.0), "0.00");
    EXPECT_EQ(formatMass(-0.004999), "0.00");
    EXPECT_EQ(formatMass(-0.005), "-0.01");
    EXPECT_EQ(formatMass(-1e-300), "0.00");
}

TEST(FormatFixed, DensityAndMassPatterns) {
    EXPECT_EQ(formatDensity(0.429), "0.429");
    EXPECT_EQ(formatDensity(1.3402), "1.340");
    EXPECT_EQ(formatMass(19.3544), "19.35");
    EXPECT_EQ(formatMass(0.78), "0.78");
}

// An oracle of the rounding rule written out on decimal text: the shortest
// fixed-notation text of |value|, rounded by its digit after the last kept.
std::string roundShortestText(double value, int decimals) {
    std::array<char, 400> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                                   std::chars_format::fixed)
                         .ptr;
    const std::string text(buffer.data(), end);
    const std::size_t point = text.find('.');
    std::string integer = text.substr(0, point);
    std::string fraction = point == std::string::npos ? "" : text.substr(point + 1);
    fraction.resize(static_cast<std::size_t>(decimals) + 1, '0');
    std::string digits = integer + fraction.substr(0, fraction.size() - 1);
    if (fraction.back() >= '5') {
        std::size_t i = digits.size();
        while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
        if (i == 0) {
            digits.insert(digits.begin(), '1');
        } else {
            ++digits[i - 1];
        }
    }
    const std::size_t integerLength = digits.size() - static_cast<std::size_t>(decimals);
    std::string shown = digits.substr(0, integerLength);
    shown.erase(0, std::min(shown.find_first_not_of('0'), shown.size() - 1));
    if (decimals > 0) shown.append(1, '.').append(digits, integerLength);
    if (std::signbit(value) && shown.find_first_not_of("0.") != std::string::npos)
        shown.insert(shown.begin(), '-');
    return shown;
}

// Values of every size, and values within a few ulps of a half unit, where
// rounding the double itself and rounding its shortest text part.
TEST(FormatFixed, AgreesWithRoundingTheShortestTextByHand) {
    std::mt19937_64 random(20261222);
    std::uniform_real_distribution<double> exponent(-6, 12);
    for (int i = 0; i < 100000; ++i) {
        const int decimals = static_cast<int>(random() % 4);
        double value = std::pow(10.0, exponent(random));
        if (i % 2 == 1) {
            const double unit = std::pow(10.0, -decimals);
            const double half = (std::floor(value / unit) + 0.5) * unit;
            value = half;
            for (int step = static_cast<int>(random() % 9) - 4; step != 0;
                 step += step > 0 ? -1 : 1)
                value = std::nextafter(value, step > 0 ? INFINITY : 0.0);
        }
        if (random() % 2) value = -value;
        ASSERT_EQ(formatFixed(value, decimals), roundShortestText(value, decimals))
            << std::hexfloat << value << " to " << decimals;
    }
}

// Limits are never shown larger than they are: the shortest text of the
// value, cut after the last decimal shown (down for a negative value).
// clang-format off
constexpr Formatted kDownCases[] = {
    {0.60784135, 3, "0.607"},
    {0.607, 3, "0.607"},        // 0.60699999999999998 as a double: its text is 0.607
    {0.6069999, 3, "0.606"},
    {0.9999, 3, "0.999"},       // no carry
    {24.3136, 2, "24.31"},
    {24.31, 2, "24.31"},
    {0.0009, 3, "0.000"},
    {1e-300, 2, "0.00"},
    {0, 3, "0.000"},
    {5, 2, "5.00"},
    {1e21, 2, "1000000000000000000000.00"},
    {123456789.129, 2, "123456789.12"},
    {-0.0001, 3, "-0.001"},     // down is away from zero below it
    {-1.25, 1, "-1.3"},
    {-1.2, 1, "-1.2"},
    {-0.99999, 3, "-1.000"},
};
// clang-format on

TEST(FormatFixedDown, NeverShowsMoreThanTheValue) {
    for (const Formatted& c : kDownCases) {
        EXPECT_EQ(formatFixedDown(c.value, c.decimals), c.text) << c.value;
    }
}

}  // namespace
}  // namespace gasfill
