// What the density and mass displays show when a calculation has no number to give.
#include <gtest/gtest.h>

#include <string>

#include "calculation/calculation.hpp"

namespace gasfill {
namespace {

using enum CalculationStatus;

struct StatusCase {
    const char* what;
    std::string_view gas, lowShown, temperature, volume;
    CalculationStatus status;
    std::string_view density, mass;
};

const StatusCase kCases[] = {
    // An empty lower range display clears both displays: the old mass belongs
    // to other inputs, and an operator could fill by it.
    {"clear with valid inputs", "丙烷", "", "60", "47", clear, "", ""},
    {"clear at start", "", "", "-196.4", "1", clear, "", ""},
    {"clear with bad inputs", "x", "", "x", "x", clear, "", ""},
    // The gas text was edited after the range display was refreshed.
    {"gas edited since refresh", "丙烷x", "-187.69", "60", "47", unknownGas, "", ""},
    {"gas emptied since refresh", "", "-187.69", "60", "47", unknownGas, "", ""},
    // A failed read must never become 0 °C.
    {"empty temperature", "丙烷", "-187.69", "", "47", badTemperature, "温度无效", ""},
    {"temperature text", "丙烷", "-187.69", "abc", "47", badTemperature, "温度无效", ""},
    {"temperature exponent", "丙烷", "-187.69", "6e1", "47", badTemperature, "温度无效", ""},
    {"temperature comma", "丙烷", "-187.69", "60,5", "47", badTemperature, "温度无效", ""},
    {"temperature nan", "丙烷", "-187.69", "nan", "47", badTemperature, "温度无效", ""},
    {"below absolute zero", "丙烷", "-187.69", "-273.16", "47", badTemperature, "温度无效", ""},
    {"at absolute zero", "丙烷", "-187.69", "-273.15", "1", ok, "0.798", "0.77"},
    {"bad temperature wins over bad volume", "丙烷", "-187.69", "x", "y", badTemperature,
     "温度无效", ""},
    // The density is still shown when only the volume is unusable.
    {"empty volume", "丙烷", "-187.69", "60", "", badVolume, "0.429", "体积无效"},
    {"volume text", "丙烷", "-187.69", "60", "47L", badVolume, "0.429", "体积无效"},
    {"volume inf", "丙烷", "-187.69", "60", "inf", badVolume, "0.429", "体积无效"},
    {"volume too large for a double product", "丙烷", "-187.69", "60",
     "1797693134862315700000000000000000000000000000000000000000000000000000000000000000000000"
     "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
     "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
     "000000000000000000000000000000000000000000000000000000",
     badVolume, "0.429", "体积无效"},
    // The lower range display is only a guard; its text is not used.
    {"stale lower range of another gas", "丙烷", "-210", "60", "47", ok, "0.429", "19.35"},
};

TEST(RunCalculation, StatusesAndTheirTexts) {
    for (const StatusCase& c : kCases) {
        SCOPED_TRACE(c.what);
        const CalculationOutcome outcome =
            runCalculation(c.gas, c.lowShown, c.temperature, c.volume);
        EXPECT_EQ(statusName(outcome.status), statusName(c.status));
        EXPECT_EQ(outcome.densityText, c.density);
        EXPECT_EQ(outcome.massText, c.mass);
    }
}

TEST(CalculateForGas, UnknownGasGivesUnknownGas) {
    const CalculationOutcome outcome = calculateForGas("不是气体", "20", "1");
    EXPECT_EQ(outcome.status, unknownGas);
    EXPECT_EQ(outcome.densityText, "");
    EXPECT_EQ(outcome.massText, "");
    EXPECT_EQ(calculateForGas("丙烷", "60", "47"), (CalculationOutcome{ok, "0.429", "19.35"}));
}

TEST(StatusName, NamesEveryStatus) {
    EXPECT_EQ(statusName(ok), "ok");
    EXPECT_EQ(statusName(clear), "clear");
    EXPECT_EQ(statusName(unknownGas), "unknownGas");
    EXPECT_EQ(statusName(badTemperature), "badTemperature");
    EXPECT_EQ(statusName(supercritical), "supercritical");
    EXPECT_EQ(statusName(badVolume), "badVolume");
}

}  // namespace
}  // namespace gasfill
