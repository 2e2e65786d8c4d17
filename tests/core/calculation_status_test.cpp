// What the density and mass displays show when a calculation has no number to give.
#include <gtest/gtest.h>

#include <string>

#include "calculation/calculation.hpp"
#include "faces/calculate_command.hpp"
#include "run_calculation_case.hpp"

namespace gasfill {
namespace {

using enum FillingStatus;

// Near the largest double: read, but the mass of a density above 1/(0.97 × 0.99) overflows.
const std::string kHugeVolume = "1797693134862315700000" + std::string(287, '0');
const std::string kBeyondDoubleVolume = "1797693134862315700000" + std::string(296, '0');

// clang-format off
const RunCalculationCase kCases[] = {
    // An empty gas box or lower range display clears both displays: the old
    // mass belongs to other inputs, and an operator could fill by it.
    {"clear with valid inputs",               "丙烷",   "",        "60",      "47",   clear,          "",        ""},
    {"clear at start",                        "",       "",        "-196.4",  "1",    clear,          "",        ""},
    {"gas emptied since refresh",             "",       "-187.69", "60",      "47",   clear,          "",        ""},
    // A gas text naming no row says so, whatever the range displays show:
    // typed after the last refresh, it must not look like a cleared display.
    {"gas edited since refresh",              "丙烷x",  "-187.69", "60",      "47",   unknownGas,     "未知气体", ""},
    {"unknown gas with empty range display",  "x",      "",        "x",       "x",    unknownGas,     "未知气体", ""},
    {"unknown gas inside a listed name",      "丙 烷",  "-187.69", "60",      "47",   unknownGas,     "未知气体", ""},
    // Found as the command line finds it, not by the listed name alone.
    {"a blank after the name",                "丙烷 ",  "-187.69", "60",      "47",   ok,             "0.429",   "19.35"},
    {"alias",                                 "液氨",   "-77.74",  "50",      "40",   ok,             "0.562",   "21.58"},
    // A failed read must never become 0 °C.
    {"empty temperature",                     "丙烷",   "-187.69", "",        "47",   badTemperature, "温度无效", ""},
    {"temperature text",                      "丙烷",   "-187.69", "abc",     "47",   badTemperature, "温度无效", ""},
    {"temperature exponent",                  "丙烷",   "-187.69", "6e1",     "47",   badTemperature, "温度无效", ""},
    {"temperature comma",                     "丙烷",   "-187.69", "60,5",    "47",   badTemperature, "温度无效", ""},
    {"temperature nan",                       "丙烷",   "-187.69", "nan",     "47",   badTemperature, "温度无效", ""},
    {"temperature in the volume's unit",      "丙烷",   "-187.69", "60L",     "47",   badTemperature, "温度无效", ""},
    {"temperature in Fahrenheit",             "丙烷",   "-187.69", "60℉",     "47",   badTemperature, "温度无效", ""},
    {"below absolute zero",                   "丙烷",   "-187.69", "-273.16", "47",   badTemperature, "温度无效", ""},
    {"at absolute zero, below the range",     "丙烷",   "-187.69", "-273.15", "1",    belowRange,     "低于范围", ""},
    {"bad temperature wins over bad volume",  "丙烷",   "-187.69", "x",       "y",    badTemperature, "温度无效", ""},
    // The density is still shown when only the volume is unusable.
    {"empty volume",                          "丙烷",   "-187.69", "60",      "",     badVolume,      "0.429",   "体积无效"},
    {"volume text",                           "丙烷",   "-187.69", "60",      "47kg", badVolume,      "0.429",   "体积无效"},
    {"volume in the temperature's unit",      "丙烷",   "-187.69", "60",      "47℃",  badVolume,      "0.429",   "体积无效"},
    {"volume inf",                            "丙烷",   "-187.69", "60",      "inf",  badVolume,      "0.429",   "体积无效"},
    {"volume beyond the range of a double",   "丙烷",   "-187.69", "60",      kBeyondDoubleVolume, badVolume, "0.429", "体积无效"},
    {"volume too large for a double product", "砷化氢", "-116.92", "20",      kHugeVolume, badVolume, "1.340",   "体积无效"},
    // A volume of zero or less is no vessel; a negative mass was once shown.
    {"zero volume",                           "丙烷",   "-187.69", "60",      "0",    badVolume,      "0.429",   "体积无效"},
    {"negative zero volume",                  "丙烷",   "-187.69", "60",      "-0",   badVolume,      "0.429",   "体积无效"},
    {"negative volume",                       "氮",     "-210",    "-196.4",  "-1",   badVolume,      "0.811",   "体积无效"},
    {"negative volume with its unit",         "氮",     "-210",    "-196.4",  "-1L",  badVolume,      "0.811",   "体积无效"},
    {"smallest volume above zero",            "氮",     "-210",    "-196.4",  "0.001", ok,            "0.811",   "0.00"},
    // The lower range display is only a guard; its text is not used.
    {"stale lower range of another gas",      "丙烷",   "-210",    "60",      "47",   ok,             "0.429",   "19.35"},
};
// clang-format on

TEST(RunCalculation, StatusesAndTheirTexts) {
    for (const RunCalculationCase& c : kCases) expectRunCalculation(c);
}

// calculateForGas refreshes the range itself, so only the gas text decides
// between clear, unknownGas and a computed result.
TEST(CalculateForGas, TheGasTextDecidesBetweenClearUnknownAndComputed) {
    EXPECT_EQ(calculateForGas("", "60", "47"), (CalculationOutcome{clear, "", ""}));
    EXPECT_EQ(calculateForGas("不是气体", "20", "1"),
              (CalculationOutcome{unknownGas, "未知气体", ""}));
    EXPECT_EQ(calculateForGas("丙烷", "60", "47"), (CalculationOutcome{ok, "0.429", "19.35"}));
}

}  // namespace
}  // namespace gasfill
