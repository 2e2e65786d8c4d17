// The density correlation and filling rule, to the digit of the displays.
#include "calculation/calculation.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "calculation/density.hpp"
#include "faces/calculate_command.hpp"

namespace gasfill {
namespace {

struct Example {
    std::string_view gas, temperature, volume, density, mass;
};

// Worked examples and edge cases of the filling rule: any change to the order
// of operations, a constant or the rounding shows here first.
// clang-format off
constexpr Example kExamples[] = {
    {"氮",       "-196.4", "40", "0.811", "31.14"},
    {"氮",       "-196.4", "1",  "0.811", "0.78"},
    {"丙烷",     "60",     "47", "0.429", "19.35"},
    {"二氧化碳", "20",     "40", "0.774", "29.73"},
    {"氨",       "50",     "40", "0.562", "21.58"},
    {"砷化氢",   "20",     "10", "1.340", "12.87"},  // coefA "0.79658 " with its blank
    {"乙炔",     "35.17",  "1",  "0.230", "0.22"},   // exactly at the critical temperature
    {"二氧化碳", "31.04",  "1",  "0.464", "0.45"},
    {"丙烷",     "96.67",  "1",  "0.222", "0.21"},   // rangeHigh: ρ = A
    {"丙烷",     "６０",   "４７", "0.429", "19.35"},  // full-width input
    {"丙烷",     "60℃",    "47L", "0.429", "19.35"},  // units typed after the numbers
    {"氯乙烷",   "20",     "40", "0.897", "34.44"},  // list position 70: its own row
    {"氯乙烯",   "20",     "40", "0.911", "35.01"},  // position 154: its own row, not 70's
};
// clang-format on

TEST(RunCalculation, WorkedExamples) {
    for (const Example& e : kExamples) {
        SCOPED_TRACE(std::string(e.gas) + " " + std::string(e.temperature) + " " +
                     std::string(e.volume));
        const RangeTexts range = refreshRange(e.gas);
        const CalculationOutcome outcome =
            runCalculation(e.gas, range.low, e.temperature, e.volume);
        EXPECT_EQ(outcome.status, FillingStatus::ok);
        EXPECT_EQ(outcome.densityText, e.density);
        EXPECT_EQ(outcome.massText, e.mass);
    }
}

TEST(LiquidDensity, AtTheCriticalTemperatureIsCoefficientAExactly) {
    EXPECT_EQ(liquidDensity(*findGas("乙炔"), 35.17), 0.23017);
    EXPECT_EQ(liquidDensity(*findGas("丙烷"), 96.67), 0.22151);
    EXPECT_EQ(liquidDensity(*findGas("二氧化碳"), 31.04), 0.46382);
}

TEST(LiquidDensity, AtAbsoluteZeroIsAOverB) {
    const auto density = liquidDensity(*findGas("丙烷"), -273.15);
    ASSERT_TRUE(density.has_value());
    EXPECT_DOUBLE_EQ(*density, 0.22151 / 0.27744);
}

struct Product {
    double density, volume, mass;
};

// Inputs found by search for which every other order of the three
// multiplications (ρ × V first, V × 0.99 first, 0.97 × 0.99 first, ρ last)
// ends in another last bit; each mass is the left-to-right product with every
// step rounded exactly, as hexadecimal so that no digit is lost.
// clang-format off
constexpr Product kProducts[] = {
    {1.13413, 47, 0x1.9980e506bb974p+5},
    {1.32922, 47, 0x1.dff1f7ca15514p+5},
    {0.52161, 40, 0x1.4093cc1a754c2p+4},
};
// clang-format on

TEST(FillingMass, MultipliesLeftToRightWithTheAllowance) {
    for (const Product& p : kProducts)
        EXPECT_EQ(fillingMass(p.density, p.volume), p.mass) << p.density << " × " << p.volume;
}

TEST(RefreshRange, GivesTheRowsRangeTextsOrNothing) {
    const RangeTexts propane = refreshRange("丙烷");
    EXPECT_EQ(propane.low, "-187.69");
    EXPECT_EQ(propane.high, "96.67");
    const RangeTexts tungsten = refreshRange("六氟化钨");
    EXPECT_EQ(tungsten.low, "-0.5");
    EXPECT_EQ(tungsten.high, "195.41");
    for (const std::string_view text : {"", "丙烷x", "不是气体", "丙 烷"}) {
        const RangeTexts none = refreshRange(text);
        EXPECT_TRUE(none.low.empty()) << text;
        EXPECT_TRUE(none.high.empty()) << text;
    }
}

// The window once showed no range for names the command line and its own
// completer accept: both faces find a gas by the same lookup.
struct NamedRange {
    std::string_view typed, low, high;
};
// clang-format off
const NamedRange kNamedRanges[] = {
    {"丙烷 ",        "-187.69", "96.67"},   // a blank typed after the name
    {"丙烷\r\n",     "-187.69", "96.67"},   // a pasted line
    {"　丙烷",       "-187.69", "96.67"},   // an ideographic blank
    {"propane",      "-187.69", "96.67"},   // English name
    {"1,3-丁二烯",   "-108.9",  "152.22"},  // ASCII comma for "，"
    {"N-丁烷",       "-138.29", "152.03"},  // other ASCII case
    {"液氨",         "-77.74",  "132.5"},   // alias
    {"R22",          "-157.42", "96.15"},   // refrigerant number
    {"ＣＯ２",       "-56.57",  "31.04"},   // full-width formula
    {"7664-41-7",    "-77.74",  "132.5"},   // CAS number
};
// clang-format on

TEST(RefreshRange, FindsTheRowByTheCommandLinesLookup) {
    for (const NamedRange& c : kNamedRanges) {
        const RangeTexts range = refreshRange(c.typed);
        EXPECT_EQ(range.low, c.low) << c.typed;
        EXPECT_EQ(range.high, c.high) << c.typed;
    }
}

// Every row computes a finite, positive density everywhere from absolute
// zero to its critical temperature, so no display can show "nan" or "inf";
// the displays give a result from the lower range limit up.
TEST(RunCalculation, EveryRowGivesADensityOverItsWholeLiquidRange) {
    for (const GasRecord& row : gasCatalogue()) {
        const auto atAbsoluteZero = liquidDensity(row, -273.15);
        ASSERT_TRUE(atAbsoluteZero.has_value()) << row.name;
        EXPECT_TRUE(std::isfinite(*atAbsoluteZero) && *atAbsoluteZero > 0) << row.name;
        for (const std::string_view t : {row.rangeLow, row.rangeHigh}) {
            const CalculationOutcome outcome = calculateForGas(row.name, t, "1");
            EXPECT_EQ(outcome.status, FillingStatus::ok) << row.name << " at " << t;
            EXPECT_NE(outcome.densityText, "0.000") << row.name << " at " << t;
        }
    }
}

}  // namespace
}  // namespace gasfill
