// The density pattern "0.000" and the mass pattern "0.00".
#include "calculation/fixed_format.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace gasfill {
namespace {

struct Formatted {
    double value;
    int decimals;
    std::string_view text;
};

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
};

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

}  // namespace
}  // namespace gasfill
