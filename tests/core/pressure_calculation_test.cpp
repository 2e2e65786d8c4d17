// Which rule fills the window's result displays once the working-pressure box
// is there, and when the mass display says the gas is filled by pressure.
// Guards against a pressure rule result for a gas it does not cover, a
// low-pressure result for a high-pressure gas shown without that note, and a
// stale pressure in a hidden box changing another gas's result.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "calculation/calculation.hpp"
#include "catalogue/gas_catalogue.hpp"
#include "faces/calculate_displays.hpp"

namespace gasfill {
namespace {

constexpr auto formula = FillingRule::lowPressureFormula;
constexpr auto pressure = FillingRule::workingPressure;

struct Case {
    const char* what;
    std::string_view gas, temperature, volume, workingPressure;
    FillingRule rule;
    std::string_view density, mass;
    bool mark;
};

// clang-format off
const Case kCases[] = {
    {"CO2 at 15 MPa",                       "二氧化碳", "60", "40", "15",       pressure, "0.607",            "24.31",    false},
    {"CO2 at 20 MPa",                       "二氧化碳", "60", "40", "20",       pressure, "0.725",            "29.01",    false},
    {"CO2 full-width with its unit",        "二氧化碳", "６０", "４０", "１５ＭＰａ", pressure, "0.607",          "24.31",    false},
    {"CO2 in bar",                          "二氧化碳", "60", "40", "150 bar",  pressure, "0.607",            "24.31",    false},
    {"N2O at 15 MPa",                       "氧化亚氮", "60", "40", "15",       pressure, "0.653",            "26.15",    false},
    {"CO2 bad pressure",                    "二氧化碳", "60", "40", "abc",      pressure, "压力无效",         "",         false},
    {"CO2 blank pressure",                  "二氧化碳", "60", "40", " ",        pressure, "压力无效",         "",         false},
    {"CO2 zero pressure",                   "二氧化碳", "60", "40", "0",        pressure, "压力无效",         "",         false},
    {"CO2 pressure in pascal",              "二氧化碳", "60", "40", "15 Pa",    pressure, "压力无效",         "",         false},
    {"CO2 pressure in kPa",                 "二氧化碳", "60", "40", "15000 kPa", pressure, "0.607",           "24.31",    false},
    {"CO2 pressure in 公斤",                "二氧化碳", "60", "40", "150公斤",  pressure, "0.596",            "23.87",    false},
    {"CO2 above any cylinder's pressure",   "二氧化碳", "60", "40", "150",      pressure, "压力过高",         "",         false},
    {"CO2 above the equation's pressures",  "二氧化碳", "60", "40", "800",      pressure, "压力过高",         "",         false},
    {"VDF above the equation's pressures",  "1，1-二氟乙烯", "60", "40", "30",  pressure, "超出状态方程范围", "",         false},
    {"CO2 bad temperature",                 "二氧化碳", "x",  "40", "15",       pressure, "温度无效",         "",         false},
    {"CO2 bad volume",                      "二氧化碳", "60", "0",  "15",       pressure, "0.607",            "体积无效", false},
    // Without a pressure: today's results, and the note.
    {"CO2 without pressure above Tc",       "二氧化碳", "60", "40", "",         formula,  "超临界",           "",         true},
    {"CO2 without pressure below Tc",       "二氧化碳", "20", "40", "",         formula,  "0.774",            "29.73",    true},
    {"CO2 without pressure, bad temp",      "二氧化碳", "x",  "40", "",         formula,  "温度无效",         "",         true},
    // High-pressure gases without an equation: the pressure is not theirs.
    {"acetylene",                           "乙炔",     "60", "40", "",         formula,  "超临界",           "",         true},
    {"acetylene with a stale pressure",     "乙炔",     "60", "40", "15",       formula,  "超临界",           "",         true},
    {"sulfuryl fluoride, still a density",  "硫酰氟",   "60", "40", "15",       formula,  "0.990",            "38.04",    true},
    {"vinyl fluoride",                      "氟乙烯",   "60", "40", "",         formula,  "超临界",           "",         true},
    // Other gases: exactly today's results, no note.
    {"propane",                             "丙烷",     "60", "47", "",         formula,  "0.429",            "19.35",    false},
    {"propane with a stale pressure",       "丙烷",     "60", "47", "15",       formula,  "0.429",            "19.35",    false},
    {"nitrogen, permanent",                 "氮",       "-196.4", "1", "15",    formula,  "0.811",            "0.78",     false},
    {"unknown gas",                         "未知",     "60", "40", "15",       formula,  "未知气体",         "",         false},
    {"mixture",                             "丙烷 50% + 正丁烷 50%", "60", "1", "15", formula, "0.481",      "0.46",     false},
    {"empty gas box",                       "",         "60", "40", "15",       formula,  "",                 "",         false},
};
// clang-format on

TEST(PressureCalculation, RuleTextsAndNote) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        const CalculateDisplays outcome = calculateDisplays(
            c.gas, refreshRange(c.gas).low, c.temperature, c.volume, c.workingPressure);
        EXPECT_EQ(outcome.rule, c.rule);
        EXPECT_EQ(outcome.densityText, c.density);
        EXPECT_EQ(outcome.massText, c.mass);
        EXPECT_EQ(outcome.filledByPressureMark, c.mark);
    }
}

// Without a pressure the window shows what it showed before the box existed.
TEST(PressureCalculation, WithoutAPressureTheTextsAreRunCalculations) {
    for (const Case& c : kCases) {
        if (c.rule != formula) continue;
        SCOPED_TRACE(c.what);
        const CalculationOutcome before = calculateForGas(c.gas, c.temperature, c.volume);
        const CalculateDisplays now =
            calculateDisplays(c.gas, refreshRange(c.gas).low, c.temperature, c.volume);
        EXPECT_EQ(now.status, before.status);
        EXPECT_EQ(now.densityText, before.densityText);
        EXPECT_EQ(now.massText, before.massText);
    }
}

// An empty lower range display clears both displays, pressure or not: the
// results would belong to inputs the range refresh has not seen.
TEST(PressureCalculation, AnEmptyRangeDisplayClears) {
    const CalculateDisplays outcome = calculateDisplays("二氧化碳", "", "60", "40", "15");
    EXPECT_EQ(outcome.rule, formula);
    EXPECT_EQ(outcome.status, FillingStatus::clear);
    EXPECT_EQ(outcome.densityText, "");
    EXPECT_EQ(outcome.massText, "");
    EXPECT_FALSE(outcome.filledByPressureMark);
}

// The box appears for exactly the gases the pressure rule fills.
TEST(PressureCalculation, AsksForThePressureOfTheThirteenGasesWithAnEquation) {
    const std::set<std::string> expected{
        "二氧化碳",      "氧化亚氮",   "乙烷",     "乙烯",     "六氟化硫", "氯化氢",  "氟甲烷",
        "1，1-二氟乙烯", "三氟氯甲烷", "三氟甲烷", "六氟乙烷", "氙",       "四氟化碳"};
    std::set<std::string> asking;
    for (const GasRecord& row : gasCatalogue())
        if (asksWorkingPressure(row.name)) asking.insert(std::string(row.name));
    EXPECT_EQ(asking, expected);
    for (std::string_view text : {"", "丙烷", "乙炔", "二氧化碳 70% + 乙烷 30%"})
        EXPECT_FALSE(asksWorkingPressure(text)) << text;
    // Found as the calculate command finds them.
    for (std::string_view text : {"CO2", "二氧化碳 ", "ＣＯ２"})
        EXPECT_TRUE(asksWorkingPressure(text)) << text;
}

}  // namespace
}  // namespace gasfill
