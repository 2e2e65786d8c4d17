// The pressure rule: the figures it gives, the statuses instead of figures,
// and the UN P200 test-pressure ratios it reproduces.
#include "calculation/pressure_rule.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include "calculation/filling_answer.hpp"
#include "calculation/fixed_format.hpp"
#include "calculation/gas_class.hpp"
#include "calculation/number_text.hpp"
#include "catalogue/gas_catalogue.hpp"
#include "faces/calculate_command.hpp"
#include "reference_states.hpp"

namespace gasfill {
namespace {

// Looks up a catalogue row for tests that need a reference. An unknown name is recorded as a
// failure and the first row is returned in its place, so the caller never binds to null and the
// run goes on.
const GasRecord& gas(std::string_view name) {
    const GasRecord* row = findGas(name);
    EXPECT_NE(row, nullptr) << name;
    return row ? *row : gasCatalogue().front();
}

// The pressure rule's answer and the texts the window's displays show of it.
struct RuleAnswer {
    FillingAnswer answer;
    FillingStatus status;
    std::string ratioText, massText;
};

RuleAnswer byPressure(std::string_view gasName, std::string_view temperature,
                      std::string_view volume, std::string_view workingPressure,
                      std::optional<std::string_view> testPressure = std::nullopt) {
    RuleAnswer rule{answerFilling({gasName, temperature, volume, workingPressure, testPressure}),
                    FillingStatus::clear,
                    {},
                    {}};
    const CalculationOutcome shown = displayTexts(rule.answer);
    rule.status = rule.answer.status;
    rule.ratioText = shown.densityText;
    rule.massText = shown.massText;
    return rule;
}

struct RuleCase {
    std::string_view gas, temperature, volume, workingPressure;
    FillingStatus status;
    std::string_view ratioText, massText;
};

// clang-format off
constexpr RuleCase kCases[] = {
    // 0.607841352 kg/L; 24.31365 kg in 40 L
    {"二氧化碳", "60", "40", "15", FillingStatus::ok, "0.607", "24.31"},
    {"二氧化碳", "60℃", "40L", "150 bar", FillingStatus::ok, "0.607", "24.31"},
    {"二氧化碳", "６０", "４０", "１５ＭＰａ", FillingStatus::ok, "0.607", "24.31"},
    {"二氧化碳", "60", "40", "20", FillingStatus::ok, "0.725", "29.01"},   // 0.725291206
    {"氧化亚氮", "60", "40", "15", FillingStatus::ok, "0.653", "26.15"},   // 0.653894523
    {"六氟化硫", "60", "40", "12.5", FillingStatus::ok, "1.336", "53.45"}, // 1.3363376
    {"二氧化碳", "20", "40", "15", FillingStatus::ok, "0.904", "36.18"},   // compressed liquid, 0.9046
    {"丙烷", "60", "40", "15", FillingStatus::ok, "0.429", "16.47"},  // low-pressure: the formula
    {"乙炔", "60", "40", "15", FillingStatus::noEquation, "无状态方程", ""},  // no equation
    {"氮", "60", "40", "15", FillingStatus::noEquation, "无状态方程", ""},    // permanent
    {"二氧化碳", "abc", "40", "15", FillingStatus::badTemperature, "温度无效", ""},
    {"二氧化碳", "-274", "40", "15", FillingStatus::badTemperature, "温度无效", ""},
    {"二氧化碳", "60", "40", "", FillingStatus::supercritical, "超临界", ""},  // no pressure
    {"二氧化碳", "60", "40", "abc", FillingStatus::badPressure, "压力无效", ""},
    {"二氧化碳", "60", "40", "0", FillingStatus::badPressure, "压力无效", ""},
    {"二氧化碳", "60", "40", "-1", FillingStatus::badPressure, "压力无效", ""},
    {"二氧化碳", "60", "40", "0 bar", FillingStatus::badPressure, "压力无效", ""},
    {"二氧化碳", "60", "40", "15 Pa", FillingStatus::badPressure, "压力无效", ""},
    // Issue 22: a bare "150" meant as bar or kgf/cm² gave 45.45 kg as 150 MPa.
    {"二氧化碳", "60", "40", "150", FillingStatus::implausiblePressure, "压力过高", ""},
    {"二氧化碳", "60", "40", "35.001", FillingStatus::implausiblePressure, "压力过高", ""},
    {"二氧化碳", "60", "40", "400 bar", FillingStatus::implausiblePressure, "压力过高", ""},
    {"二氧化碳", "60", "40", "800", FillingStatus::implausiblePressure, "压力过高", ""},
    {"六氟化硫", "60", "40", "80", FillingStatus::implausiblePressure, "压力过高", ""},
    {"二氧化碳", "60", "40", "35", FillingStatus::ok, "0.863", "34.54"},
    {"二氧化碳", "60", "40", "150公斤", FillingStatus::ok, "0.596", "23.87"},
    {"二氧化碳", "60", "40", "150 kg/cm2", FillingStatus::ok, "0.596", "23.87"},
    {"二氧化碳", "60", "40", "15000kPa", FillingStatus::ok, "0.607", "24.31"},
    {"二氧化碳", "60", "40", "2175psi", FillingStatus::ok, "0.607", "24.30"},
    // Below the range shown (-56.57): no figure, though the equation reaches lower.
    {"二氧化碳", "-60", "40", "15", FillingStatus::belowRange, "低于范围", ""},
    {"1，1-二氟乙烯", "-146", "40", "15", FillingStatus::belowRange, "低于范围", ""},  // 51.94 kg was shown
    {"1，1-二氟乙烯", "-144", "40", "15", FillingStatus::ok, "1.293", "51.74"},  // at the limit
    {"二氧化碳", "2000", "40", "15", FillingStatus::outsideEquationRange, "超出状态方程范围", ""},
    {"1，1-二氟乙烯", "60", "40", "30", FillingStatus::outsideEquationRange, "超出状态方程范围", ""},
    {"1，1-二氟乙烯", "60", "40", "25", FillingStatus::ok, "0.790", "31.61"},
    {"二氧化碳", "60", "", "15", FillingStatus::badVolume, "0.607", "体积无效"},
    {"二氧化碳", "60", "0", "15", FillingStatus::badVolume, "0.607", "体积无效"},
    {"二氧化碳", "60", "-40", "15", FillingStatus::badVolume, "0.607", "体积无效"},
};
// clang-format on

TEST(PressureRule, RatiosAndMassesRoundedDownOrAStatus) {
    for (const RuleCase& c : kCases) {
        SCOPED_TRACE(std::string(c.gas) + " " + std::string(c.temperature) + " °C " +
                     std::string(c.volume) + " L " + std::string(c.workingPressure));
        const RuleAnswer outcome = byPressure(c.gas, c.temperature, c.volume, c.workingPressure);
        EXPECT_EQ(outcome.status, c.status);
        EXPECT_EQ(outcome.ratioText, c.ratioText);
        EXPECT_EQ(outcome.massText, c.massText);
        EXPECT_EQ(outcome.answer.mass.has_value(), c.status == FillingStatus::ok);
        EXPECT_FALSE(outcome.answer.testPressureRatio.has_value());
    }
}

TEST(PressureRule, AVolumeThatOverflowsTheMassIsBadVolume) {
    const std::string huge = "15" + std::string(307, '0');  // 1.5e308 L of 1.5 kg/L
    const RuleAnswer outcome = byPressure("氙", "60", huge, "15");
    EXPECT_EQ(outcome.status, FillingStatus::badVolume);
    EXPECT_EQ(outcome.massText, "体积无效");
}

// Every high-pressure liquefied gas with an equation has one, found by its CAS
// number; the LPG components' equations (propane, the butanes, methane, ...)
// do not put a low-pressure gas or a permanent one under the pressure rule.
TEST(PressureRule, TheThirteenGasesWithAnEquationAreHighPressureLiquefied) {
    int withEquation = 0, underRule = 0;
    for (const GasRecord& row : gasCatalogue()) {
        if (eos::equationForCas(row.cas) == nullptr) continue;
        ++withEquation;
        const bool highPressure = gasClassOf(row) == GasClass::highPressureLiquefied;
        EXPECT_EQ(pressureRuleEquation(row) != nullptr, highPressure) << row.name;
        if (highPressure) ++underRule;
    }
    EXPECT_EQ(withEquation, 23);
    EXPECT_EQ(underRule, 13);
}

// The shown ratio is the reference density cut to three decimals, never above it.
TEST(PressureRule, RatioIsTheReferenceDensityCutToThreeDecimals) {
    for (const test::ReferenceState& state : test::readReferenceStates()) {
        if (state.point != "grid") continue;
        SCOPED_TRACE(state.name + " " + std::to_string(state.temperatureC) + " °C " +
                     std::to_string(state.gaugeMPa) + " MPa");
        const std::string temperature = formatFixed(state.temperatureC, 3);
        const std::string pressure = formatFixed(state.gaugeMPa, 3);
        const RuleAnswer outcome = byPressure(state.name, temperature, "40", pressure);
        if (outcome.status == FillingStatus::outsideEquationRange) continue;  // R1132a, 30 MPa
        ASSERT_EQ(outcome.status, FillingStatus::ok);
        EXPECT_EQ(outcome.ratioText, formatFixedDown(state.density, 3));
        EXPECT_LE(*readNumber(outcome.ratioText), state.density);
        EXPECT_LE(*readNumber(outcome.massText), state.density * 40);
    }
}

TEST(PressureRule, TestPressureGivesTheP200RatioAt65DegreesBesideTheAnswer) {
    const FillingAnswer outcome = byPressure("二氧化碳", "60", "40", "15", "190 bar").answer;
    EXPECT_EQ(outcome.status, FillingStatus::ok);
    ASSERT_TRUE(outcome.testPressureRatio.has_value());
    EXPECT_EQ(outcome.testPressureRatio->status, FillingStatus::ok);
    EXPECT_DOUBLE_EQ(*outcome.testPressureRatio->pressure, 19);
    EXPECT_EQ(outcome.testPressureRatio->ratioText, "0.674");  // 0.674434102

    // A test pressure asked for and unreadable is the answer's fault, never left out.
    const RuleAnswer bad = byPressure("二氧化碳", "60", "40", "15", "x");
    EXPECT_EQ(bad.status, FillingStatus::badPressure);
    EXPECT_TRUE(bad.answer.testPressureAtFault);
    EXPECT_EQ(bad.ratioText, "压力无效");
}

// "At 65 °C within the test pressure" against UN P200 Table 2 (ADR 2025): 26
// of the 29 entries of these gases within 2 %.
TEST(PressureRule, ReproducesTheP200TableAtTheTestPressure) {
    int points = 0, within1 = 0, within2 = 0;
    std::printf("%-16s %10s %10s %10s %8s\n", "gas", "test bar", "P200 kg/L", "computed", "diff %");
    for (const test::ReferenceState& state : test::readReferenceStates()) {
        if (!state.point.starts_with("UN P200")) continue;
        const eos::EquationOfState* equation = pressureRuleEquation(gas(state.name));
        ASSERT_NE(equation, nullptr) << state.name;
        const PressureRatio ratio = pressureRatioAt(*equation, kP200TemperatureC, state.gaugeMPa);
        ASSERT_EQ(ratio.status, FillingStatus::ok) << state.name;
        EXPECT_NEAR(*ratio.ratio / state.density, 1, 1e-6) << state.name;
        const double difference = (*ratio.ratio / state.publishedRatio - 1) * 100;
        std::printf("%-16s %10g %10.3f %10.4f %+8.2f\n", state.name.c_str(), state.gaugeMPa * 10,
                    state.publishedRatio, *ratio.ratio, difference);
        ++points;
        if (std::fabs(difference) <= 1) ++within1;
        if (std::fabs(difference) <= 2) ++within2;
        EXPECT_LT(std::fabs(difference), 13) << state.name;
    }
    std::printf("%d points, %d within 1 %%, %d within 2 %%\n", points, within1, within2);
    EXPECT_EQ(points, 29);
    EXPECT_GE(within2, 26);
    EXPECT_GE(within1, 21);
}

}  // namespace
}  // namespace gasfill
