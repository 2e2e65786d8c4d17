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
#include <utility>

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
    // Under the mixture model 2 % ethane in propane is liquid at 65 °C: a
    // low-pressure mixture, its range and class those of propane, the
    // liquid's ratio against its UN 1965 class C's 0.42.
    {"丙烷 98% + 乙烷 2%", "20", "",   "",   ok,               low,  "丙烷",     formula,  RuleReason::lowPressureClass,     "",     false, false, true,  false, 13.80952380952381},
    {"丙烷 98% + 乙烷 2%", "60", "",   "",   ok,               low,  "丙烷",     formula,  RuleReason::lowPressureClass,     "",     false, false, false, false, 0},
    {"丙烷 98% + 乙烷 2%", "20", "15", "",   ok,               low,  "丙烷",     formula,  RuleReason::lowPressureClass,     "",     false, false, true,  false, 13.80952380952381},
    // Half ethane has no bubble point at 65 °C: a high-pressure mixture.
    {"丙烷 50% + 乙烷 50%", "20", "",  "",   ok,               high, "乙烷",     formula,  RuleReason::noWorkingPressure,    "",     true,  false, false, false, 0},
    {"丙烷 50% + 乙烷 50%", "20", "15", "",  noEquation,       high, "乙烷",     pressure, RuleReason::workingPressureGiven, "",     false, false, false, false, 0},
    {"丙烷 70% + 正丁烷 30%", "100", "", "",  supercritical,    low,  "丙烷",     formula,  RuleReason::lowPressureClass,     "丙烷", false, false, false, false, 0},
    // A component without an equation: ideal mixing, and the pressure is not used.
    {"丙烷 90% + R22 10%", "60", "15", "",   ok,               low,  "二氟氯甲烷", formula, RuleReason::lowPressureClass,     "",     false, true,  false, false, 0},
    {"二氧化碳 100%",      "20", "",   "",   ok,               high, "二氧化碳", formula,  RuleReason::noWorkingPressure,    "",     true,  false, true,  false, 9.26470588235294},
    {"二氧化碳 100%",      "60", "15", "",   ok,               high, "二氧化碳", pressure, RuleReason::workingPressureGiven, "",     false, false, false, false, 0},
    // The ratio shown, 0.904, against 0.68: 32.9 % above.
    {"CO2",                "20", "15", "",   ok,               high, "二氧化碳", pressure, RuleReason::workingPressureGiven, "",     false, false, true,  false, 32.94117647058823},
    {"CO2",                "28", "15", "",   ok,               high, "二氧化碳", pressure, RuleReason::workingPressureGiven, "",     false, false, true,  false, 26.47058823529411},
    {"CO2",                "60", "25", "",   ok,               high, "二氧化碳", pressure, RuleReason::workingPressureGiven, "",     false, false, true,  false, 15.73529411764705},
    {"氯化氢",             "60", "12", "10", testBelowWorking, high, "氯化氢",   pressure, RuleReason::workingPressureGiven, "",     false, false, false, false, 0},
    {"氯化氢",             "60", "12", "12", ok,               high, "氯化氢",   pressure, RuleReason::workingPressureGiven, "",     false, false, true,  true,  116},
    // Propane's vapour pressure at 60 °C by its equation, 2.015 MPa gauge,
    // against the working pressure: used, so no "not used" note.
    {"丙烷",               "60", "15", "",   ok,               low,  "丙烷",     formula,  RuleReason::lowPressureClass,     "",     false, false, false, false, 0},
    {"丙烷",               "60", "2.1", "",  ok,               low,  "丙烷",     formula,  RuleReason::lowPressureClass,     "",     false, false, false, false, 0},
    {"丙烷",               "60", "1.6", "",  cylinderUnsuitable, low, "丙烷",    formula,  RuleReason::lowPressureClass,     "",     false, false, false, false, 0},
    // At 65 °C entered the check is at 65 °C: 2.2 MPa gauge is more than propane holds there.
    {"丙烷",               "65", "2.1", "",  cylinderUnsuitable, low, "丙烷",    formula,  RuleReason::lowPressureClass,     "",     false, false, false, false, 0},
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

// What the mixture model adds, for the four compositions of a supplier's
// sheet at 60 °C: where the density comes from, the bubble pressure, the UN
// 1965 class. Guards against ideal mixing where the model applies (1.6 %
// under the rule's mass for propane/butane; R32/R125 0.43 % over) and no
// number at all with a little ethane.
struct ModelCase {
    std::string_view gas;
    DensityModel model;
    std::string_view density, mass;
    double bubblePressure;         // MPa absolute at 60 °C; 0: none
    std::string_view un1965Class;  // empty: none
};

// clang-format off
const ModelCase kModelCases[] = {
    {"丙烷 70% + 正丁烷 30%", DensityModel::mixtureModel, "0.461", "20.78", 1.696, "B1"},
    {"丙烷 98% + 乙烷 2%", DensityModel::mixtureModel, "0.424", "19.14", 2.236, "C"},
    {"丙烷 60% + 正丁烷 20% + 异丁烷 15% + 丙烯 3% + 乙烷 2%", DensityModel::mixtureModel, "0.458", "20.67", 1.798, "B1"},
    {"R32 50% + R125 50%", DensityModel::listedBlend, "0.815", "36.80", 0, ""},
    {"丙烷 90% + 异戊烷 10%", DensityModel::mixtureModel, "0.446", "20.14", 1.970, "B2"},
    {"丙烷 90% + R22 10%", DensityModel::idealMixing, "0.455", "20.56", 0, ""},
};
// clang-format on

TEST(FillingAnswer, MixtureModelDensityBubblePressureAndClass) {
    for (const ModelCase& c : kModelCases) {
        SCOPED_TRACE(c.gas);
        const FillingAnswer answer = answerFilling({c.gas, "60", "47"});
        EXPECT_EQ(answer.status, ok);
        ASSERT_TRUE(answer.densityModel.has_value());
        EXPECT_EQ(*answer.densityModel, c.model);
        EXPECT_EQ(answer.densityText, c.density);
        EXPECT_EQ(answer.massText, c.mass);
        if (c.bubblePressure > 0) {
            ASSERT_TRUE(answer.bubblePressure.has_value());
            EXPECT_NEAR(*answer.bubblePressure, c.bubblePressure, 5e-4);
        } else {
            EXPECT_FALSE(answer.bubblePressure.has_value());
        }
        if (c.un1965Class.empty()) {
            EXPECT_FALSE(answer.un1965.has_value());
        } else {
            ASSERT_TRUE(answer.un1965.has_value());
            ASSERT_NE(answer.un1965->mixtureClass, nullptr);
            EXPECT_EQ(answer.un1965->mixtureClass->name, c.un1965Class);
        }
    }
    EXPECT_EQ(answerFilling({"R32 50% + R125 50%", "60", "47"}).listedBlend->name, "R410A");
    // Each listed blend by its composition, within half a percentage point,
    // gives that row's figures; further off it is a mixture of its own.
    const std::pair<std::string_view, std::string_view> blends[] = {
        {"R32 50.4% + R125 49.6%", "R410A"},
        {"R125 44% + R143a 52% + R134a 4%", "R404A"},
        {"R32 23% + R125 25% + R134a 52%", "R407C"},
        {"R125 50% + R143a 50%", "R507A"},
    };
    for (const auto& [composition, blend] : blends) {
        SCOPED_TRACE(composition);
        const FillingAnswer answer = answerFilling({composition, "20", "47"});
        ASSERT_NE(answer.listedBlend, nullptr);
        EXPECT_EQ(answer.listedBlend->name, blend);
        EXPECT_EQ(answer.massText, answerFilling({blend, "20", "47"}).massText);
    }
    EXPECT_EQ(answerFilling({"R32 51% + R125 49%", "20", "47"}).densityModel,
              DensityModel::idealMixing);
    EXPECT_EQ(answerFilling({"丙烷 90% + R22 10%", "60", "47"}).idealMixingComponent, "二氟氯甲烷");
}

// The cylinder's working pressure against the vapour pressure at 60 °C:
// above it no mass (a 1.6 MPa cylinder of propane bursts its rating at 60 °C).
TEST(FillingAnswer, CylinderSuitsTheGasOnlyAtOrAboveItsVapourPressure) {
    const FillingAnswer unsuitable = answerFilling({"丙烷", "60", "47", std::string_view("1.6")});
    EXPECT_EQ(unsuitable.status, cylinderUnsuitable);
    EXPECT_FALSE(unsuitable.mass.has_value());
    ASSERT_TRUE(unsuitable.cylinderSuits.has_value());
    EXPECT_FALSE(*unsuitable.cylinderSuits);
    EXPECT_NEAR(*unsuitable.cylinderVapourPressure, 2.0155, 1e-3);
    const FillingAnswer suits = answerFilling({"丙烷", "60", "47", std::string_view("2.1")});
    EXPECT_EQ(suits.status, ok);
    EXPECT_EQ(suits.massText, "19.35");
    EXPECT_TRUE(suits.cylinderSuits.value_or(false));
    // A mixture under the model: 2 % ethane raises the pressure to 2.135 MPa gauge.
    EXPECT_EQ(answerFilling({"丙烷 98% + 乙烷 2%", "60", "47", std::string_view("2.1")}).status,
              cylinderUnsuitable);
    // Isopentane alone has no catalogue density; as a component it has the model's.
    EXPECT_EQ(answerFilling({"异戊烷", "60", "47"}).status, componentOnly);
    EXPECT_EQ(answerFilling({"2-甲基丁烷 100%", "60", "47"}).status, componentOnly);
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
