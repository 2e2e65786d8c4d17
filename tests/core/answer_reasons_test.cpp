// The Chinese reason of each status, the window's tooltip, as the command
// line gives the English one. Guards against a status shown without why: the
// range limit, the equation's range, the sum, the part that could not be
// read, the pressures compared.
#include "faces/answer_reasons.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace gasfill {
namespace {

struct ReasonCase {
    std::string_view gas, temperature, volume;
    std::optional<std::string_view> working, test;
    FillingStatus status;
    std::string_view chinese;  // whole
};

using enum FillingStatus;

// clang-format off
const ReasonCase kReasons[] = {
    {"氯", "-196.4", "40", {}, {}, belowRange, "温度 -196.4 °C 低于氯的范围下限 -101.03 °C：密度关联式在此温度以下无结果"},
    {"丙烷 70% + 乙烷 30%", "-185", "40", {}, {}, belowRange, "温度 -185 °C 低于混合气体组分乙烷的范围下限 -182.8 °C：无结果"},
    {"丙烷 70% + 正丁烷 30%", "100", "40", {}, {}, supercritical, "温度 100 °C 高于混合气体组分丙烷的临界温度 96.67 °C：没有液相"},
    {"丙烷 + 正丁烷", "60", "40", {}, {}, badComposition, "组成“丙烷 + 正丁烷”中“丙烷”无法读取：每个组分写气体名称及其质量百分数（大于 0，不超过 100），以“+”连接"},
    {"丙烷 70% + ", "60", "40", {}, {}, badComposition, "组成“丙烷 70% + ”中有空的组分：每个组分写气体名称及其质量百分数，以“+”连接"},
    {"丁烷 50% + 正丁烷 50%", "60", "40", {}, {}, duplicateComponent, "n-丁烷出现了两次：每种气体只写一次，写其全部百分数"},
    {"1，1-二氟乙烯", "60", "40", "30", {}, outsideEquationRange, "在 60 °C、30 MPa（公称工作压力）下，1，1-二氟乙烯超出其状态方程的范围（-162.15 至 126.85 °C，最高 30 MPa 绝对压力）：无结果"},
    {"二氧化碳", "60", "40", "15", "10", testBelowWorking, "试验压力 10 MPa 低于公称工作压力 15 MPa：气瓶的试验压力高于其工作压力，请核对两者"},
    {"二氧化碳", "60", "40", "15", "abc", badPressure, "试验压力“abc”不是大于 0 的压力（单位为 MPa，或在数字后写 MPa、bar、kgf/cm²、kPa、psi）"},
    {"丙烷", "60", "40", {}, {}, ok, ""},
};
// clang-format on

TEST(AnswerReasons, EachStatusSaysWhyInChinese) {
    for (const ReasonCase& c : kReasons) {
        SCOPED_TRACE(std::string(c.gas) + " " + std::string(c.temperature));
        FillingRequest request{c.gas, c.temperature, c.volume};
        request.workingPressure = c.working;
        request.testPressure = c.test;
        const FillingAnswer answer = answerFilling(request);
        EXPECT_EQ(answer.status, c.status);
        const AnswerReason reason = answerReason(answer, {});
        EXPECT_EQ(reason.chinese, c.chinese);
        EXPECT_EQ(reason.english.empty(), c.chinese.empty());
    }
}

}  // namespace
}  // namespace gasfill
