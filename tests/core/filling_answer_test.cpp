// The one answer of a filling, field by field: the class of a mixture by its
// components, the rule and why, the component a status is about, the notes,
// and every limit compared with the figure shown. Guards against the faults
// of faces that assembled their own answers: a high-pressure mixture classed
// by nothing (a crash), P200 compared with the low-pressure formula's
// coefficient under the pressure rule (9.3 % where 33 % is true), no
// comparison above the critical temperature, a test pressure below the
// working pressure unremarked, a pressure for propane reported as a missing
// equation.
#include "calculation/filling_answer.hpp"

#include <gtest/gtest.h>

#include <string>

#include "calculation/number_text.hpp"
#include "calculation/pressure_ratio_cache.hpp"

namespace gasfill {
namespace {

using enum FillingStatus;
constexpr auto formula = FillingRule::lowPressureFormula;
constexpr auto pressure = FillingRule::workingPressure;
constexpr auto high = GasClass::highPressureLiquefied;
constexpr auto low = GasClass::lowPressureLiquefied;

struct AnswerCase {
    std::string_view gas, temperature, workingPressure, testPressure;
    FillingStatus status;
    GasClass gasClass;
    std::string_view classedBy;  // the gas the class is that of
    FillingRule rule;
    RuleReason reason;
    std::string_view statusComponent;  // empty: none
    bool filledByPressure, pressureNotUsed, aboveP200, aboveTestRatio;
    double firstPercentAbove;  // of the first P200 ratio exceeded; 0: none
};

// clang-format off
const AnswerCase kCases[] = {
    {"丙烷 98% + 乙烷 2%", "20", "",   "",   ok,               high, "乙烷",     formula,  RuleReason::noWorkingPressure,    "",     true,  false, false, false, 0},
    {"丙烷 98% + 乙烷 2%", "60", "",   "",   supercritical,    high, "乙烷",     formula,  RuleReason::noWorkingPressure,    "乙烷", true,  false, false, false, 0},
    {"丙烷 98% + 乙烷 2%", "20", "15", "",   noEquation,       high, "乙烷",     pressure, RuleReason::workingPressureGiven, "",     false, false, false, false, 0},
    {"丙烷 70% + 正丁烷 30%", "100", "", "",  supercritical,    low,  "丙烷",     formula,  RuleReason::lowPressureClass,     "丙烷", false, false, false, false, 0},
    {"二氧化碳 100%",      "20", "",   "",   ok,               high, "二氧化碳", formula,  RuleReason::noWorkingPressure,    "",     true,  false, true,  false, 9.26470588235294},
    {"二氧化碳 100%",      "60", "15", "",   ok,               high, "二氧化碳", pressure, RuleReason::workingPressureGiven, "",     false, false, false, false, 0},
    // The ratio shown, 0.904, against 0.68: 32.9 % above.
    {"CO2",                "20", "15", "",   ok,               high, "二氧化碳", pressure, RuleReason::workingPressureGiven, "",     false, false, true,  false, 32.94117647058823},
    {"CO2",                "28", "15", "",   ok,               high, "二氧化碳", pressure, RuleReason::workingPressureGiven, "",     false, false, true,  false, 26.47058823529411},
    {"CO2",                "60", "25", "",   ok,               high, "二氧化碳", pressure, RuleReason::workingPressureGiven, "",     false, false, true,  false, 15.73529411764705},
    {"氯化氢",             "60", "12", "10", testBelowWorking, high, "氯化氢",   pressure, RuleReason::workingPressureGiven, "",     false, false, false, false, 0},
    {"氯化氢",             "60", "12", "12", ok,               high, "氯化氢",   pressure, RuleReason::workingPressureGiven, "",     false, false, true,  true,  116},
    {"丙烷",               "60", "15", "",   ok,               low,  "丙烷",     formula,  RuleReason::lowPressureClass,     "",     false, true,  false, false, 0},
    {"丙烷",               "60", "x",  "",   badPressure,      low,  "丙烷",     formula,  RuleReason::lowPressureClass,     "",     false, false, false, false, 0},
    {"乙炔",               "10", "15", "",   noEquation,       high, "乙炔",     pressure, RuleReason::workingPressureGiven, "",     false, false, false, false, 0},
};
// clang-format on

TEST(FillingAnswer, ClassRuleStatusNotesAndLimits) {
    for (const AnswerCase& c : kCases) {
        SCOPED_TRACE(std::string(c.gas) + " " + std::string(c.temperature) + " " +
                     std::string(c.workingPressure) + " " + std::string(c.testPressure));
        FillingRequest request{c.gas, c.temperature, "40"};
        if (!c.workingPressure.empty()) request.workingPressure = c.workingPressure;
        if (!c.testPressure.empty()) request.testPressure = c.testPressure;
        const FillingAnswer answer = answerFilling(request);
        EXPECT_EQ(answer.status, c.status);
        ASSERT_TRUE(answer.gasClass.has_value());
        EXPECT_EQ(*answer.gasClass, c.gasClass);
        ASSERT_NE(answer.classedBy, nullptr);
        EXPECT_EQ(answer.classedBy->name, c.classedBy);
        EXPECT_EQ(answer.rule, c.rule);
        EXPECT_EQ(answer.reason, c.reason);
        EXPECT_EQ(answer.statusComponent ? answer.statusComponent->name : std::string_view(),
                  c.statusComponent);
        EXPECT_EQ(answer.has(FillingNote::filledByPressure), c.filledByPressure);
        EXPECT_EQ(answer.has(FillingNote::pressureNotUsed), c.pressureNotUsed);
        EXPECT_EQ(answer.has(FillingNote::aboveP200), c.aboveP200);
        EXPECT_EQ(answer.has(FillingNote::aboveTestPressureRatio), c.aboveTestRatio);
        double first = 0;
        for (const P200Limit& limit : answer.p200)
            if (limit.exceeded && first == 0) first = limit.percentAbove;
        EXPECT_NEAR(first, c.firstPercentAbove, 1e-9);
        // No figure beside a status that says there is none.
        if (c.status != ok && c.status != badVolume && c.status != badTare) {
            EXPECT_TRUE(answer.densityText.empty());
            EXPECT_FALSE(answer.mass.has_value());
        }
    }
}

// The (5)(b) ratio's percentage comes from the two ratios shown.
TEST(FillingAnswer, TestPressureRatioComparedWithTheRatioShown) {
    const FillingAnswer answer =
        answerFilling({"氯化氢", "60", "40", std::string_view("12"), std::string_view("12")});
    ASSERT_TRUE(answer.testPressureRatio.has_value());
    ASSERT_TRUE(answer.percentAboveTestPressureRatio.has_value());
    const double shown = readNumber(answer.densityText).value_or(0);
    const double test = readNumber(answer.testPressureRatio->ratioText).value_or(0);
    EXPECT_GT(shown, test);
    EXPECT_NEAR(*answer.percentAboveTestPressureRatio, (shown / test - 1) * 100, 1e-9);
}

// A batch's remembered solves give the same answer as solving afresh.
TEST(FillingAnswer, RememberedSolvesGiveTheSameFigures) {
    PressureRatioCache cache;
    for (int pass = 0; pass < 2; ++pass)
        for (const std::string_view gas : {"二氧化碳", "氧化亚氮", "六氟化硫"}) {
            const FillingRequest request{gas, "60", "40", std::string_view("12.5")};
            const FillingAnswer solved = answerFilling(request);
            const FillingAnswer remembered = answerFilling(request, findGasOrMixture(gas), &cache);
            EXPECT_EQ(remembered.status, solved.status);
            EXPECT_EQ(remembered.densityText, solved.densityText);
            EXPECT_EQ(remembered.massText, solved.massText);
            EXPECT_EQ(remembered.density, solved.density);
        }
}

}  // namespace
}  // namespace gasfill
