// Above the critical temperature there is no liquid and the correlation's power
// of a negative number is NaN; the seed program showed it as a density.
#include <gtest/gtest.h>

#include <string>

#include "calculation/calculation.hpp"
#include "calculation/density.hpp"
#include "calculation/fixed_format.hpp"
#include "calculation/number_text.hpp"
#include "faces/calculate_command.hpp"

namespace gasfill {
namespace {

struct AboveCritical {
    std::string_view gas, temperature;
};

// clang-format off
constexpr AboveCritical kAbove[] = {
    {"二氧化碳", "31.05"},  // just above 304.19 K
    {"二氧化碳", "60"},     // the usual design temperature: a high-pressure gas
    {"二氧化碳", "60℃"},
    {"乙炔",     "35.18"},
    {"丙烷",     "96.68"},
    {"氮",       "20"},
    {"氦",       "-267.9"},
    {"丙烷",     "1000000000000000000000000000000"},
};
// clang-format on

TEST(Supercritical, AboveTheCriticalTemperatureShowsNoDensityOrMass) {
    for (const AboveCritical& c : kAbove) {
        SCOPED_TRACE(std::string(c.gas) + " at " + std::string(c.temperature));
        const CalculationOutcome outcome = calculateForGas(c.gas, c.temperature, "40");
        EXPECT_EQ(outcome.status, FillingStatus::supercritical);
        EXPECT_EQ(outcome.densityText, "超临界");
        EXPECT_EQ(outcome.massText, "");
    }
}

TEST(Supercritical, LiquidDensityHasNoValueAboveAndAValueAtTheCriticalTemperature) {
    const GasRecord& carbonDioxide = *findGas("二氧化碳");
    EXPECT_FALSE(liquidDensity(carbonDioxide, 31.05).has_value());
    EXPECT_TRUE(liquidDensity(carbonDioxide, 31.04).has_value());
}

// Every row: one hundredth of a degree above its upper range is supercritical.
TEST(Supercritical, EveryRowJustAboveItsUpperRange) {
    for (const GasRecord& row : gasCatalogue()) {
        const std::string above = formatFixed(*readNumber(row.rangeHigh) + 0.02, 2);
        EXPECT_EQ(calculateForGas(row.name, above, "1").status, FillingStatus::supercritical)
            << row.name << " at " << above;
    }
}

// A row whose critical temperature has more decimals than its display
// (五氟乙烷: 66.02 shown, 66.023 °C) got a mass up to 3 mK above the shown
// limit. Every row: its shown upper limit gives a mass, a thousandth of a
// degree above it none; and a composition with it as its lowest critical
// temperature alike.
TEST(Supercritical, NoMassAboveTheShownUpperLimit) {
    for (const GasRecord& row : gasCatalogue()) {
        const std::string above = formatFixed(*readNumber(row.rangeHigh) + 0.001, 3);
        SCOPED_TRACE(std::string(row.name) + " at " + std::string(row.rangeHigh) + " and " + above);
        EXPECT_EQ(calculateForGas(row.name, row.rangeHigh, "1").status, FillingStatus::ok);
        const CalculationOutcome outcome = calculateForGas(row.name, above, "1");
        EXPECT_EQ(outcome.status, FillingStatus::supercritical);
        EXPECT_EQ(outcome.massText, "");
    }
}

struct ShownLimitCase {
    std::string_view gas, temperature;
    FillingStatus status;
};

TEST(Supercritical, NoMassAboveTheShownUpperLimitOfAComposition) {
    using enum FillingStatus;
    // clang-format off
    constexpr ShownLimitCase kCases[] = {
        {"五氟乙烷",              "66.02",  ok},
        {"五氟乙烷",              "66.021", supercritical},
        {"五氟乙烷",              "66.023", supercritical},
        {"五氟乙烷 50% + 丙烷 50%", "66.02",  ok},
        {"五氟乙烷 50% + 丙烷 50%", "66.021", supercritical},
        {"丙烷 90% + 五氟乙烷 10%", "66.023", supercritical},
    };
    // clang-format on
    for (const ShownLimitCase& c : kCases) {
        SCOPED_TRACE(std::string(c.gas) + " at " + std::string(c.temperature));
        EXPECT_EQ(refreshRange(c.gas).high, "66.02");
        const CalculationOutcome outcome = calculateForGas(c.gas, c.temperature, "40");
        EXPECT_EQ(outcome.status, c.status);
        EXPECT_EQ(outcome.massText.empty(), c.status != ok) << outcome.massText;
    }
}

}  // namespace
}  // namespace gasfill
