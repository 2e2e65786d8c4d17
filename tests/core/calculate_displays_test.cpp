// What the window shows beside its results: the gas box once named a gas the
// results were not visibly for (液氨 beside the numbers of 氨), an LPG with no
// composition read as an unknown gas, and a coefficient above the transport
// rule's ratio looked like any other.
#include "faces/calculate_displays.hpp"

#include <gtest/gtest.h>

#include <string>

#include "calculation/remembered_range.hpp"

namespace gasfill {
namespace {

using enum FillingStatus;

struct GasBoxCase {
    std::string_view typed, lowShown;
    FillingStatus status;
    std::string_view gasBox;  // empty: the box keeps what was typed
};

// clang-format off
const GasBoxCase kGasBoxCases[] = {
    {"液氨",                  "-77.74",  ok,             "氨"},
    {"R22",                   "-157.42", ok,             "二氟氯甲烷"},
    {"丙烷 ",                 "-187.69", ok,             "丙烷"},
    {"丙烷\r\n",              "-187.69", ok,             "丙烷"},
    {"ＣＯ２",                "-56.57",  supercritical,  "二氧化碳"},  // no liquid at 60 °C, still that gas
    {"氯气",                  "-101",    ok,             "氯"},
    {"丁烷",                  "-138.29", ok,             "n-丁烷"},
    {"丙烷",                  "-187.69", ok,             ""},
    {"丙烷 70% + 正丁烷 30%", "-138.29", ok,             ""},
    {"液化石油气",            "",        needsComposition, ""},
    {"不是气体",              "",        unknownGas,     ""},
    {"液氨",                  "",        clear,          ""},  // no range shown: no results to name
};
// clang-format on

TEST(CalculateDisplays, GasBoxShowsTheListedNameTheResultsAreFor) {
    for (const GasBoxCase& c : kGasBoxCases) {
        SCOPED_TRACE(c.typed);
        const CalculateDisplays shown = calculateDisplays(c.typed, c.lowShown, "60", "40");
        EXPECT_EQ(shown.status, c.status);
        EXPECT_EQ(shown.gasBoxText, c.gasBox);
        const CalculationOutcome outcome = runCalculation(c.typed, c.lowShown, "60", "40");
        EXPECT_EQ(shown.densityText, outcome.densityText);
        EXPECT_EQ(shown.massText, outcome.massText);
    }
}

struct NoteCase {
    std::string_view typed;
    std::string_view density;  // the display's text
    std::string_view note;     // the tooltip, whole
};

// clang-format off
const NoteCase kDensityNotes[] = {
    {"液化石油气", "请输入组成", "混合气体请输入各组分及其质量百分数，例如：丙烷 70% + 正丁烷 30%"},
    {"LPG",        "请输入组成", "混合气体请输入各组分及其质量百分数，例如：丙烷 70% + 正丁烷 30%"},
    {"丙丁烷",     "请输入组成", "混合气体请输入各组分及其质量百分数，例如：丙烷 70% + 正丁烷 30%"},
    {"丙烷 70% + 正丁烷 20%", "组成合计不是100%",
        "各组分的质量百分数合计为 90，不是 100\n各组分的质量百分数合计为100%，例如：丙烷 70% + 正丁烷 30%"},
    {"丙烷 70% + 二甲基丁烷之类的很长的名字 30%", "未知组分：二甲基丁烷之类的很长的名字",
        "未找到组分“二甲基丁烷之类的很长的名字”：请从气体列表中选择\n各组分的质量百分数合计为100%，例如：丙烷 70% + 正丁烷 30%"},
    {"丙烷 + 正丁烷", "组成无效",
        "组成“丙烷 + 正丁烷”中“丙烷”无法读取：每个组分写气体名称及其质量百分数（大于 0，不超过 100），以“+”连接\n"
        "各组分的质量百分数合计为100%，例如：丙烷 70% + 正丁烷 30%"},
    // The mixture model's figures: where the density comes from, the bubble
    // pressures and the UN 1965 class.
    {"丙烷 70% + 正丁烷 30%", "0.461",
        "密度：混合物模型的泡点液体密度（各组分均有状态方程）\n"
        "泡点压力：60.0 °C 时 1.595 MPa（表压），1.696 MPa（绝压）\n"
        "泡点压力：70.0 °C 时 1.968 MPa（表压），2.069 MPa（绝压）\n"
        "UN 1965 类别 B1：UN P200 最大充装率 0.45 kg/L（试验压力 25 bar）"},
    {"丙烷 90% + 二氟氯甲烷 10%", "0.455", "密度：各组分密度按理想混合计算（二氟氯甲烷无混合物模型的状态方程）"},
    {"R32 50% + R125 50%", "0.815", "组成与 R410A 相同：按 R410A 计算"},
    {"不是气体",   "未知气体", "未找到气体“不是气体”：请从气体列表中选择"},
    {"丙垸",       "未知气体", "未找到气体“丙垸”；名称相近的其他气体：丙炔、丙烷、丙烯"},
    {"丙烷",       "0.429",    ""},
};
// clang-format on

TEST(CalculateDisplays, DensityNoteSaysWhyAndHowToTypeAComposition) {
    for (const NoteCase& c : kDensityNotes) {
        SCOPED_TRACE(c.typed);
        const CalculateDisplays shown =
            calculateDisplays(c.typed, refreshRange(c.typed).low, "60", "47");
        EXPECT_EQ(shown.densityText, c.density);
        EXPECT_EQ(shown.densityNote, c.note);
    }
}

struct MassNoteCase {
    std::string_view gas, temperature, volume;
    bool above;
    std::string_view note;  // empty: no note
};

// clang-format off
const MassNoteCase kMassNotes[] = {
    {"四氟化硫", "60", "40", true,
        "充装系数 1.245 kg/L\n"
        "高于 UN P200 (ADR 2025)：试验压力 30 bar 时 0.91 kg/L，高出 36.8 %\n"
        "UN P200 是联合国危险货物运输的包装规定，不是本程序依据的充装规则"},
    // Only the 10 bar row of dichlorosilane is exceeded; the other stays plain.
    {"二氯甲硅烷", "60", "40", true,
        "充装系数 1.045 kg/L\n"
        "高于 UN P200 (ADR 2025)：试验压力 10 bar 时 0.90 kg/L，高出 16.1 %\n"
        "UN P200 (ADR 2025)：试验压力 200 bar 时 1.08 kg/L\n"
        "UN P200 是联合国危险货物运输的包装规定，不是本程序依据的充装规则"},
    {"丙烷", "60", "40", false,
        "充装系数 0.412 kg/L\n"
        "UN P200 (ADR 2025)：试验压力 23 bar 时 0.43 kg/L\n"
        "UN P200 是联合国危险货物运输的包装规定，不是本程序依据的充装规则"},
    // A lower highest service temperature gives a denser liquid and a coefficient above the ratio.
    {"丙烷", "-40", "40", true, ""},
    {"丙烷", "60", "0", false, ""},      // no mass: no note
    {"丙烷", "100", "40", false, ""},    // no liquid: no note
    // A mixture under the model: its UN 1965 class's ratio beside the coefficient.
    {"丙烷 70% + 正丁烷 30%", "60", "40", false,
        "充装系数 0.442 kg/L\n"
        "UN P200 (ADR 2025)：试验压力 25 bar 时 0.45 kg/L\n"
        "UN P200 是联合国危险货物运输的包装规定，不是本程序依据的充装规则"},
    {"丙烷 70% + 正丁烷 30%", "20", "40", true,
        "充装系数 0.503 kg/L\n"
        "高于 UN P200 (ADR 2025)：试验压力 25 bar 时 0.45 kg/L，高出 11.8 %\n"
        "UN P200 是联合国危险货物运输的包装规定，不是本程序依据的充装规则"},
};
// clang-format on

TEST(CalculateDisplays, MassNoteGivesTheP200RatiosAndMarksAnExcess) {
    for (const MassNoteCase& c : kMassNotes) {
        SCOPED_TRACE(std::string(c.gas) + " at " + std::string(c.temperature));
        const CalculateDisplays shown =
            calculateDisplays(c.gas, refreshRange(c.gas).low, c.temperature, c.volume);
        EXPECT_EQ(shown.massAboveP200, c.above);
        if (!c.note.empty()) {
            EXPECT_EQ(shown.massNote, c.note);
        }
        if (c.above) {
            EXPECT_NE(shown.massNote.find("高于 UN P200 (ADR 2025)"), std::string::npos);
        }
    }
}

// The range of the text asked for, never the one remembered from before it.
TEST(RememberedRange, GivesTheRangeOfEachTextInTurn) {
    RememberedRange rangeFor;
    for (const std::string_view text : {"丙烷", "丙烷", "液氨", "", "丙烷 70% + 正丁烷 30%",
                                        "丙烷 70% + 正丁烷 30", "不是气体", "丙烷", "液氨"}) {
        const RangeTexts expected = refreshRange(text);
        const RangeTexts got = rangeFor(text);
        EXPECT_EQ(got.low, expected.low) << text;
        EXPECT_EQ(got.high, expected.high) << text;
    }
}

}  // namespace
}  // namespace gasfill
