// Mixtures typed by composition: reading the text, the ideal-mixture density
// and what the calculate command and the range refresh show for them.
#include "calculation/mixture.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculation/calculation.hpp"
#include "calculation/density.hpp"
#include "catalogue/gas_catalogue.hpp"
#include "faces/calculate_command.hpp"
#include "run_calculation_case.hpp"

namespace gasfill {
namespace {

using enum FillingStatus;

// Propane and n-butane at 60, 20 and -30 °C, worked out by hand from the two
// rows' coefficients: ρᵢ = A · B^(−(1 − T/Tc)^n), then 1/ρ = w₁/ρ₁ + w₂/ρ₂
// and W = 0.97 × ρ × V × 0.99. Both have equations in the mixture model, so
// the answer shown is the model's bubble-point liquid (denser than ideal
// mixing at 20 and 60 °C, as a propane/butane liquid is).
struct HandCase {
    const char* text;
    const char* temperatureText;
    double temperature;
    double propane, butane;  // g/mL, each row alone
    double mixture;          // g/mL
    const char* volume;
    const char* density;  // shown, by the mixture model
    // Comes from the unrounded density: 0.97 × 0.454473 × 47 × 0.99 = 20.51, whereas the displayed
    // 0.454 would give 20.49.
    const char* mass;
};

// clang-format off
const HandCase kHandCases[] = {
    {"丙烷 70% + 正丁烷 30%",  "60",   60, 0.428797, 0.528285, 0.454473, "47",   "0.461", "20.78"},
    {"丙烷 50% + 正丁烷 50%",  "60",   60, 0.428797, 0.528285, 0.473370, "35.5", "0.481", "16.39"},
    {"丙烷 70% + 正丁烷 30%",  "20",   20, 0.501047, 0.578813, 0.522090, "47",   "0.523", "23.63"},
    {"丙烷 50% + 正丁烷 50%",  "-30", -30, 0.568619, 0.633072, 0.599117, "35.5", "0.599", "20.41"},
};
// clang-format on

TEST(MixtureDensity, IdealMixtureOfTheRowsDensitiesAsWorkedOutByHand) {
    // Both lookups are dereferenced at once, so these names must stay in the catalogue. The second
    // is the row's own name, while the compositions in the table use 正丁烷 for the same gas.
    const GasRecord& propane = *findGas("丙烷");
    const GasRecord& butane = *findGas("n-丁烷");
    for (const HandCase& c : kHandCases) {
        SCOPED_TRACE(std::string(c.text) + " at " + c.temperatureText);
        // Half a unit in the sixth decimal, which is as far as the hand-worked values are rounded.
        EXPECT_NEAR(*liquidDensity(propane, c.temperature), c.propane, 5e-7);
        EXPECT_NEAR(*liquidDensity(butane, c.temperature), c.butane, 5e-7);
        const MixtureParse parse = parseMixture(c.text);
        // An assertion rather than an expectation, because the mixture density below is
        // dereferenced and has no meaning for a composition that failed to parse. A failure here
        // ends the test, leaving later rows unchecked.
        ASSERT_EQ(parse.fault, MixtureFault::none);
        EXPECT_NEAR(*mixtureDensity(parse.mixture, c.temperature), c.mixture, 5e-7);
        // Repeats the case from the typed texts to the displayed ones, so reading, mixing, filling
        // rule and rounding are checked together, after the steps above have checked the densities
        // separately.
        EXPECT_EQ(calculateForGas(c.text, c.temperatureText, c.volume),
                  (CalculationOutcome{ok, c.density, c.mass}));
    }
}

// One composition text with its expected parse. Components are listed in typed order and are
// compared only when the fault is none; faultName is compared in every row, so a row that leaves
// it out expects the parser to report no name.
struct ParseCase {
    const char* what;
    std::string_view text;
    MixtureFault fault;
    // The listed names and percentages found, or the name at fault.
    std::vector<std::pair<std::string_view, double>> components;
    // The name alone, without its percentage: "丁烷x 30%" yields 丁烷x. For 正丁烷 with n-丁烷 it is n-丁烷,
    // which is both the later typed name and the catalogue's own.
    std::string_view faultName = {};
};

// The faults' names hide the statuses of the same name in here.
namespace parse_cases {
using enum MixtureFault;

// clang-format off
const ParseCase kParseCases[] = {
    {"as written on a note",          "丙烷 70% + 正丁烷 30%",      none, {{"丙烷", 70}, {"n-丁烷", 30}}},
    {"no blanks",                     "丙烷70%+正丁烷30%",          none, {{"丙烷", 70}, {"n-丁烷", 30}}},
    {"full-width plus and percent",   "丙烷 70％ ＋ 正丁烷 30％",    none, {{"丙烷", 70}, {"n-丁烷", 30}}},
    {"no percent signs",              "丙烷 70 + 正丁烷 30",        none, {{"丙烷", 70}, {"n-丁烷", 30}}},
    {"one percent sign",              "丙烷 70 + 正丁烷 30%",       none, {{"丙烷", 70}, {"n-丁烷", 30}}},
    {"full-width digits, U+3000",     "丙烷　７０％＋n-丁烷　３０．０％", none, {{"丙烷", 70}, {"n-丁烷", 30}}},
    {"blank before the percent sign", "丙烷 70 % + 正丁烷 30 %",    none, {{"丙烷", 70}, {"n-丁烷", 30}}},
    {"English name and R number",     "propane 70% + R600 30%",     none, {{"丙烷", 70}, {"n-丁烷", 30}}},
    {"CAS numbers",                   "74-98-6 70% + 106-97-8 30%", none, {{"丙烷", 70}, {"n-丁烷", 30}}},
    {"name ending in a digit",        "R22 40% + 丙烷 60%",         none, {{"二氟氯甲烷", 40}, {"丙烷", 60}}},
    {"three components",              "丙烷 60% + 异丁烷 25% + 正丁烷 15%", none, {{"丙烷", 60}, {"异丁烷", 25}, {"n-丁烷", 15}}},
    {"one component",                 "丙烷 100%",                  none, {{"丙烷", 100}}},
    {"sum 0.4 above 100",             "丙烷 70.4% + 正丁烷 30%",    none, {{"丙烷", 70.4}, {"n-丁烷", 30}}},
    {"sum 0.5 below 100",             "丙烷 69.5% + 正丁烷 30%",    none, {{"丙烷", 69.5}, {"n-丁烷", 30}}},
    {"sum 90",                        "丙烷 70% + 正丁烷 20%",      sumNot100, {}},
    {"sum 101",                       "丙烷 70% + 正丁烷 31%",      sumNot100, {}},
    {"sum 100.6",                     "丙烷 70.6% + 正丁烷 30%",    sumNot100, {}},
    {"one component below 100",       "丙烷 70%",                   sumNot100, {}},
    {"unknown component",             "丙烷 70% + 丁烷x 30%",       unknownComponent, {}, "丁烷x"},
    {"unknown first component",       "LPG 70% + 正丁烷 30%",       unknownComponent, {}, "LPG"},
    {"same name twice",               "丙烷 50% + 丙烷 50%",        duplicateComponent, {}, "丙烷"},
    {"same gas by two names",         "正丁烷 50% + n-丁烷 50%",    duplicateComponent, {}, "n-丁烷"},
    {"percentage missing",            "丙烷 + 正丁烷 30%",          malformed, {}, "丙烷"},
    {"trailing plus",                 "丙烷 70% +",                 malformed, {}},
    {"two plus signs",                "丙烷 70% ++ 正丁烷 30%",     malformed, {}},
    {"name missing",                  "70% + 正丁烷 30%",           malformed, {}, "70%"},
    {"a component at 0 % left out",   "丙烷 0% + 正丁烷 100%",      none, {{"n-丁烷", 100}}},
    {"above 100 percent",             "丙烷 170% + 正丁烷 30%",     malformed, {}, "丙烷 170%"},
    {"negative percentage",           "丙烷 130% + 正丁烷 -30%",    malformed, {}, "丙烷 130%"},
    {"two percent signs",             "丙烷 70%% + 正丁烷 30%",     malformed, {}, "丙烷 70%%"},
    {"two points",                    "丙烷 7.0.0 + 正丁烷 30%",    malformed, {}, "丙烷 7.0.0"},
    {"percent sign alone",            "%",                          malformed, {}, "%"},
    {"a gas name",                    "丙烷",                       notComposition, {}},
    {"a name and a number",           "丙烷 70",                    notComposition, {}},
    // Issue 22: compositions as written on a supplier's sheet or said aloud.
    {"pairs without + or %",          "丙烷 60 正丁烷 40",          none, {{"丙烷", 60}, {"n-丁烷", 40}}},
    {"pairs, numbers joined",         "丙烷60 正丁烷40",            none, {{"丙烷", 60}, {"n-丁烷", 40}}},
    {"pairs with % and no +",         "丙烷 60% 正丁烷 40%",        none, {{"丙烷", 60}, {"n-丁烷", 40}}},
    {"pairs, % joined",               "丙烷60%正丁烷40%",           none, {{"丙烷", 60}, {"n-丁烷", 40}}},
    {"three pairs, full width",       "丙烷　６０　异丁烷　２５　正丁烷　１５", none, {{"丙烷", 60}, {"异丁烷", 25}, {"n-丁烷", 15}}},
    {"pairs, names ending in digits", "R22 60 R134a 40",            none, {{"二氟氯甲烷", 60}, {"1，1，1，2-四氟乙烷", 40}}},
    {"pairs, a pasted line end",      "丙烷 60 正丁烷 40\r\n",      none, {{"丙烷", 60}, {"n-丁烷", 40}}},
    {"pairs summing to 90",           "丙烷 60 正丁烷 30",          sumNot100, {}},
    {"pairs, unknown name",           "丙烷 60 丁烷x 40",           unknownComponent, {}, "丁烷x"},
    {"pairs, name left over",         "丙烷 60 正丁烷",             notComposition, {}},
    {"slash form",                    "丙烷/丁烷 70/30",            none, {{"丙烷", 70}, {"n-丁烷", 30}}},
    {"slash form, percent signs",     "丙烷/正丁烷 70%/30%",        none, {{"丙烷", 70}, {"n-丁烷", 30}}},
    {"slash form, full width",        "丙烷／丁烷　７０／３０",      none, {{"丙烷", 70}, {"n-丁烷", 30}}},
    {"slash form, no blank",          "丙烷/丁烷70/30",             none, {{"丙烷", 70}, {"n-丁烷", 30}}},
    {"slash form, R numbers",         "R22/R134a 50/50",            none, {{"二氟氯甲烷", 50}, {"1，1，1，2-四氟乙烷", 50}}},
    {"slash form, three",             "丙烷/异丁烷/正丁烷 60/25/15", none, {{"丙烷", 60}, {"异丁烷", 25}, {"n-丁烷", 15}}},
    {"slash form, counts differ",     "丙烷/丁烷 70/20/10",         malformed, {}, "丙烷/丁烷 70/20/10"},
    {"slash form, name missing",      "丙烷/ 70/30",                malformed, {}, "丙烷/ 70/30"},
    {"slash without numbers",         "丙烷/丁烷",                  notComposition, {}},
    {"LPG shorthand C3",              "C3 70% + 正丁烷 30%",        none, {{"丙烷", 70}, {"n-丁烷", 30}}},
    {"formula C3H8",                  "C3H8 70% + 正丁烷 30%",      none, {{"丙烷", 70}, {"n-丁烷", 30}}},
    {"C4 is either butane",           "C3 70% + C4 30%",            ambiguousComponent, {}, "C4"},
    {"C4H10 is either butane",        "C3H8 70% + C4H10 30%",       ambiguousComponent, {}, "C4H10"},
    {"C4 first",                      "C4 70% + C3 30%",            ambiguousComponent, {}, "C4"},
    {"a 0 % component left out",      "丙烷70%+丁烷30%+异丁烷0%",   none, {{"丙烷", 70}, {"n-丁烷", 30}}},
    {"a 0 % component must be a gas", "丙烷70%+丁烷30%+异丁烷x0%",  unknownComponent, {}, "异丁烷x"},
    {"a 0 % component named twice",   "丙烷70%+丁烷30%+丙烷0%",     duplicateComponent, {}, "丙烷"},
    {"all at 0 %",                    "丙烷 0% + 正丁烷 0%",        sumNot100, {}},
    {"state word in a component",     "液化丙烷 70% + 正丁烷 30%",  none, {{"丙烷", 70}, {"n-丁烷", 30}}},
};
// clang-format on

}  // namespace parse_cases

struct ZeroCase {
    std::string_view text;
    std::vector<std::string_view> leftOut;  // listed names
    std::string_view note, englishNote;
};

// Issue 22: 丙烷70%+丁烷30%+异丁烷0% gave 组成无效 without a reason; a 0 %
// component is now left out, and the answer can say so.
// clang-format off
const ZeroCase kZeroCases[] = {
    {"丙烷70%+丁烷30%+异丁烷0%",       {"异丁烷"},          "异丁烷为0%，未计入",          "异丁烷 at 0 %: left out of the mixture"},
    {"丙烷 0% + 正丁烷 100% + 异丁烷 0", {"丙烷", "异丁烷"},  "丙烷、异丁烷为0%，未计入",    "丙烷, 异丁烷 at 0 %: left out of the mixture"},
    {"丙烷 70% + 正丁烷 30%",          {},                  "",                             ""},
};
// clang-format on

TEST(ParseMixture, ComponentsAtZeroPercentAreLeftOutWithANote) {
    for (const ZeroCase& c : kZeroCases) {
        SCOPED_TRACE(c.text);
        const MixtureParse parse = parseMixture(c.text);
        ASSERT_EQ(parse.fault, MixtureFault::none);
        ASSERT_EQ(parse.zeroComponents.size(), c.leftOut.size());
        for (std::size_t i = 0; i < c.leftOut.size(); ++i)
            EXPECT_EQ(parse.zeroComponents[i].record->name, c.leftOut[i]);
        for (const MixtureComponent& component : parse.mixture.components)
            EXPECT_GT(component.percent, 0);
        EXPECT_EQ(zeroComponentsNote(parse), c.note);
        EXPECT_EQ(zeroComponentsNoteInEnglish(parse), c.englishNote);
    }
}

// The gases an ambiguous component may mean come with the fault.
TEST(ParseMixture, AnAmbiguousComponentListsTheGasesItMayMean) {
    const MixtureParse parse = parseMixture("C4 70% + C3 30%");
    ASSERT_EQ(parse.fault, MixtureFault::ambiguousComponent);
    EXPECT_EQ(parse.ambiguousNames, (std::vector<std::string_view>{"n-丁烷", "异丁烷"}));
}

TEST(ParseMixture, VariantsAndFaults) {
    for (const ParseCase& c : parse_cases::kParseCases) {
        SCOPED_TRACE(c.what);
        const MixtureParse parse = parseMixture(c.text);
        // Compared as integers so that a mismatch prints two plain numbers.
        EXPECT_EQ(static_cast<int>(parse.fault), static_cast<int>(c.fault));
        EXPECT_EQ(parse.faultName, c.faultName);
        if (c.fault != MixtureFault::none) continue;
        // The loop below indexes the parsed components by the expected count, so a shorter result
        // must stop the test before it reads past the end.
        ASSERT_EQ(parse.mixture.components.size(), c.components.size());
        double sum = 0;
        // Mass fractions are relative to the typed total, not to 100. With 70.4 and 30 the total
        // is 100.4 and propane's fraction is 70.4/100.4 = 0.7012, so the fractions still add up to
        // 1 when the total is slightly off.
        for (const auto& [name, percent] : c.components) sum += percent;
        for (std::size_t i = 0; i < c.components.size(); ++i) {
            const MixtureComponent& component = parse.mixture.components[i];
            // The catalogue's name is expected whatever was typed: R600, 106-97-8 and 正丁烷 all lead
            // to n-丁烷.
            EXPECT_EQ(component.record->name, c.components[i].first);
            // Exact equality holds because the percentage is kept as typed, before any scaling,
            // and should be the same double as the literal in the table.
            EXPECT_EQ(component.percent, c.components[i].second);
            // Allows a few units in the last place, since the parser may add or divide in another
            // order than this test.
            EXPECT_DOUBLE_EQ(component.massFraction, c.components[i].second / sum);
        }
    }
}

// clang-format off
const RunCalculationCase kCommandCases[] = {
    {"mixture",                         "丙烷 70% + 正丁烷 30%", "-138.29", "60",  "47", ok,                 "0.461",   "20.78"},
    {"at the lowest critical temperature", "丙烷 70% + 正丁烷 30%", "-138.29", "96.67", "1", ok,             "0.371",   "0.36"},
    {"propane supercritical",           "丙烷 70% + 正丁烷 30%", "-138.29", "100", "47", supercritical,      "超临界：丙烷", ""},  // the component named
    {"below the highest lower limit",   "丙烷 50% + 2，2-二甲基丙烷 50%", "-16.57", "-20", "47", belowRange,   "低于范围：2，2-二甲基丙烷", ""},
    {"at the highest lower limit",      "丙烷 50% + 2，2-二甲基丙烷 50%", "-16.57", "-16.57", "1", ok,        "0.589",   "0.57"},
    {"bad temperature",                 "丙烷 70% + 正丁烷 30%", "-138.29", "x",   "47", badTemperature,     "温度无效", ""},
    {"bad volume keeps the density",    "丙烷 70% + 正丁烷 30%", "-138.29", "60",  "0",  badVolume,          "0.461",   "体积无效"},
    {"empty lower range display",       "丙烷 70% + 正丁烷 30%", "",        "60",  "47", clear,              "",        ""},
    {"sum not 100",                     "丙烷 70% + 正丁烷 20%", "",        "60",  "47", compositionNot100,  "组成合计不是100%", ""},
    {"unknown component named",         "丙烷 70% + 丁烷x 30%",  "",        "60",  "47", unknownComponent,   "未知组分：丁烷x", ""},
    {"component named twice",           "正丁烷 50% + n-丁烷 50%", "",      "60",  "47", duplicateComponent, "组分重复：n-丁烷", ""},
    {"malformed",                       "丙烷 + 正丁烷",         "",        "60",  "47", badComposition,     "组成无效", ""},
    {"LPG alone",                       "LPG",                   "",        "60",  "47", needsComposition,   "请输入组成", ""},
    {"lpg in other case, blanks, CRLF", " Lpg　\r\n",            "",        "60",  "47", needsComposition,   "请输入组成", ""},
    {"液化石油气",                      "液化石油气",            "-138.29", "60",  "47", needsComposition,   "请输入组成", ""},
    {"丙丁烷",                          "丙丁烷",                "",        "60",  "47", needsComposition,   "请输入组成", ""},
    {"LPG with more after it",          "LPG gas",               "",        "60",  "47", unknownGas,         "未知气体", ""},
    // Issue 22: names of LPG and compositions as written that were refused.
    {"液化气",                          "液化气",                "",        "60",  "47", needsComposition,   "请输入组成", ""},
    {"民用液化气",                      "民用液化气",            "",        "60",  "47", needsComposition,   "请输入组成", ""},
    {"石油气",                          "石油气",                "",        "60",  "47", needsComposition,   "请输入组成", ""},
    {"pairs without + or %",            "丙烷 60 正丁烷 40",     "-138.29", "60",  "47", ok,                 "0.471",   "21.25"},
    {"slash form",                      "丙烷/丁烷 70/30",       "-138.29", "60",  "47", ok,                 "0.461",   "20.78"},
    {"0 % left out",                    "丙烷70%+丁烷30%+异丁烷0%", "-138.29", "60", "47", ok,              "0.461",   "20.78"},
    {"C4 ambiguous",                    "C4 70% + C3 30%",       "",        "60",  "47", ambiguousComponent, "名称不明确：C4", ""},
    {"C4 alone",                        "C4",                    "",        "60",  "47", ambiguousGas,       "名称不明确", ""},
    {"C3H6 alone",                      "C3H6",                  "",        "60",  "47", ambiguousGas,       "名称不明确", ""},
};
// clang-format on

TEST(RunCalculation, MixturesAndTheirStatuses) {
    // The third text of a row is the lower range display. When it is empty, a good composition
    // gives clear, yet composition faults and a bare LPG are still reported, so those must be
    // decided first. The range limits are inclusive: 96.67 and -16.57 calculate, while 100 and -20
    // do not.
    for (const RunCalculationCase& c : kCommandCases) expectRunCalculation(c);
}

// A mixture's usable range is the overlap of its components' ranges: the highest lower limit up to
// the lowest critical temperature. Neither the order nor the percentages matter, as the first two
// rows show by swapping the components. Compositions that can't be used expect both ends empty.
struct RangeCase {
    std::string_view gas, low, high;
};

// clang-format off
const RangeCase kRangeCases[] = {
    {"丙烷 70% + 正丁烷 30%",          "-138.29", "96.67"},   // n-butane's lower limit, propane's Tc
    {"正丁烷 30% + 丙烷 70%",          "-138.29", "96.67"},
    {"丙烷 50% + 2，2-二甲基丙烷 50%", "-16.57",  "96.67"},
    {"异丁烷 40% + 丙烯 60%",          "-159.61", "91.61"},
    {"丙烷 70% + 正丁烷 20%",          "",        ""},
    {"丙烷 70% + 丁烷x 30%",           "",        ""},
    {"LPG",                            "",        ""},
    {"丙烷 60 正丁烷 40",              "-138.29", "96.67"},
    {"丙烷/丁烷 70/30",                "-138.29", "96.67"},
    {"丙烷70%+丁烷30%+异丁烷0%",       "-138.29", "96.67"},   // 异丁烷's limits play no part
    {"C4 70% + C3 30%",                "",        ""},
};
// clang-format on

TEST(RefreshRange, MixtureRangeFromTheComponentsTexts) {
    for (const RangeCase& c : kRangeCases) {
        SCOPED_TRACE(c.gas);
        const RangeTexts range = refreshRange(c.gas);
        // Compared as text, so the number of decimals counts as well as the value.
        EXPECT_EQ(range.low, c.low);
        EXPECT_EQ(range.high, c.high);
    }
}

// Guards the constant against edits: its names must be in the catalogue, without repeats, and its
// percentages must total about 100.
TEST(CompositionExample, IsAReadableComposition) {
    EXPECT_EQ(parseMixture(kCompositionExample).fault, MixtureFault::none);
}

}  // namespace
}  // namespace gasfill
