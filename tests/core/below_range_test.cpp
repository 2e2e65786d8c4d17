// Below a gas's lower range limit the correlation has no basis; with the
// temperature box's old default of -196.4 °C chlorine was filled to 73.93 kg
// of a 40 L vessel instead of 49.24 kg at 60 °C.
#include <gtest/gtest.h>

#include <string>

#include "calculation/calculation.hpp"
#include "calculation/fixed_format.hpp"
#include "calculation/number_text.hpp"
#include "catalogue/gas_catalogue.hpp"
#include "faces/calculate_command.hpp"

namespace gasfill {
namespace {

using enum FillingStatus;

struct RangeCase {
    std::string_view gas, temperature, volume;
    FillingStatus status;
    std::string_view density, mass;
};

// clang-format off
constexpr RangeCase kCases[] = {
    {"氯",   "-196.4",  "40", belowRange,     "低于范围", ""},
    {"氯",   "60",      "40", ok,             "1.282",   "49.24"},
    {"氯",   "-101.03", "40", ok,             "1.723",   "66.18"},  // the shown limit gives a result
    {"氯",   "-101.04", "40", belowRange,     "低于范围", ""},
    {"氯",   "-101.031","40", belowRange,     "低于范围", ""},
    {"氯",   "-101.03℃","40", ok,             "1.723",   "66.18"},
    {"氯",   "－１０１．０４", "40", belowRange, "低于范围", ""},  // full-width
    {"氨",   "-196.4",  "40", belowRange,     "低于范围", ""},
    {"丙烷", "-200",    "1",  belowRange,     "低于范围", ""},
    {"丙烷", "-187.69", "1",  ok,             "0.727",   "0.70"},
    {"氯",   "-196.4",  "x",  belowRange,     "低于范围", ""},  // wins over a bad volume
    {"氯",   "-273.16", "40", badTemperature, "温度无效", ""},  // below absolute zero stays that
    {"氯",   "x",       "40", badTemperature, "温度无效", ""},
};
// clang-format on

TEST(BelowRange, NoDensityOrMassBelowTheLowerLimit) {
    for (const RangeCase& c : kCases) {
        SCOPED_TRACE(std::string(c.gas) + " at " + std::string(c.temperature));
        const CalculationOutcome outcome = calculateForGas(c.gas, c.temperature, c.volume);
        EXPECT_EQ(outcome.status, c.status);
        EXPECT_EQ(outcome.densityText, c.density);
        EXPECT_EQ(outcome.massText, c.mass);
    }
}

// Every row: its lower limit as shown gives a result, one hundredth of a
// degree below it none.
TEST(BelowRange, EveryRowAtAndJustBelowItsLowerLimit) {
    for (const GasRecord& row : gasCatalogue()) {
        const std::string below = formatFixed(*readNumber(row.rangeLow) - 0.01, 2);
        EXPECT_EQ(calculateForGas(row.name, below, "1").status, belowRange)
            << row.name << " at " << below;
        EXPECT_NE(calculateForGas(row.name, row.rangeLow, "1").status, belowRange)
            << row.name << " at " << row.rangeLow;
    }
}

TEST(BelowRange, NoStationFiguresBelowTheLimit) {
    const FillingValues values = fillingValues(*findGas("氯"), "-196.4", "40");
    EXPECT_EQ(values.status, belowRange);
    EXPECT_FALSE(values.density.has_value());
    EXPECT_FALSE(values.mass.has_value());
}

}  // namespace
}  // namespace gasfill
