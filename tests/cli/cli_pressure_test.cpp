// gasfill-cli and the pressure rule of the high-pressure liquefied gases:
// calc, table and batch with a working pressure, the statuses, and what the
// output says of a gas filled by pressure computed without one.
#include <gtest/gtest.h>

#include "cli_run.hpp"

namespace {

// All members are texts: the inputs go to the command line as they are, and the results are
// compared as printed, so the last zero of "55.40" counts.
struct PressureCase {
    std::string gas, temperature, volume, pressure;
    std::string ratio, mass;
};

// The ratio is ρ(t, P + 0.101325 MPa), the mass ratio × V, both cut, never rounded up.
TEST(CliPressure, CalcGivesThePressureRulesRatioAndMass) {
    // clang-format off
    const PressureCase cases[] = {
        {"二氧化碳", "60", "40", "15",      "0.607", "24.31"},
        {"二氧化碳", "60", "40", "20",      "0.725", "29.01"},
        {"二氧化碳", "60", "40", "15MPa",   "0.607", "24.31"},
        {"二氧化碳", "60", "40", "150bar",  "0.607", "24.31"},
        {"二氧化碳", "60", "40", "１５",    "0.607", "24.31"},
        {"氧化亚氮", "60", "40", "15",      "0.653", "26.15"},
        {"氧化亚氮", "60", "40", "20",      "0.741", "29.64"},
        {"六氟化硫", "60", "40", "15",      "1.385", "55.40"},
        {"六氟化硫", "60", "40", "20",      "1.456", "58.27"},
    };
    // clang-format on
    for (const PressureCase& c : cases) {
        // The gas alone would not identify a case, since the same gas appears with several
        // pressures.
        SCOPED_TRACE(c.gas + " " + c.pressure);
        const ProcessResult text =
            cli({"calc", c.gas, c.temperature, c.volume, "--working-pressure", c.pressure});
        EXPECT_EQ(text.exitStatus, 0) << text.err;
        // The line break ends the number, so extra decimals would fail. The mass comes from the
        // ratio before it is cut: 0.607 × 40 is 24.28, but 24.31 is expected. Likewise 24.31 / 40
        // is 0.60775, which rounding would show as 0.608 and cutting shows as 0.607.
        EXPECT_TRUE(contains(text.out, "ratio kg/L        " + c.ratio + "\n")) << text.out;
        EXPECT_TRUE(contains(text.out, "filling mass kg   " + c.mass + "\n")) << text.out;
        const ProcessResult json = cli(
            {"calc", c.gas, c.temperature, c.volume, "--working-pressure", c.pressure, "--json"});
        // JSON has no separate key for the ratio of the pressure rule: it stands under "density",
        // where the low-pressure formula puts its density.
        EXPECT_TRUE(contains(
            json.out, R"("status":"ok","density":")" + c.ratio + R"(","mass":")" + c.mass + "\""))
            << json.out;
        EXPECT_TRUE(
            contains(json.out, R"("gasClass":"highPressureLiquefied","rule":"workingPressure",)"))
            << json.out;
    }
    // A number without a unit is taken as MPa, and 150 bar is converted, so the rule line says 15
    // MPa whatever unit was typed.
    const ProcessResult r = cli({"calc", "二氧化碳", "60", "40", "--working-pressure", "150bar"});
    EXPECT_TRUE(contains(
        r.out,
        "rule              filled by pressure: at 60 °C the cylinder reaches 15 MPa (working "
        "pressure)\n"))
        << r.out;
    // workingPressure is a JSON number in MPa, not the typed text. The test pressure and its P200
    // ratio are null when no test pressure is given, but their keys remain.
    EXPECT_TRUE(contains(
        cli({"calc", "二氧化碳", "60", "40", "--working-pressure", "150bar", "--json"}).out,
        R"("workingPressure":15.0,"testPressure":null,"p200Ratio":null,)"));
}

struct FailingPressure {
    // The words after "calc". The negative pressure is joined to its option with "=", which ties
    // the minus sign to the value.
    std::vector<std::string> arguments;
    // The density is the text shown in its place, in most cases the status in words. An unreadable
    // test pressure is different: the ratio does not depend on it, so 0.607 is still shown
    // although the status is badPressure and the exit status 1.
    std::string status, density, errorMentions;
};

// A pressure the rule cannot use is never ignored: a status, a message, exit 1.
TEST(CliPressure, PressuresTheRuleCannotUseExitOne) {
    // clang-format off
    const FailingPressure cases[] = {
        {{"二氧化碳", "60", "40", "--working-pressure", "0"},    "badPressure",          "压力无效",         "working pressure \"0\""},
        {{"二氧化碳", "60", "40", "--working-pressure=-1"},      "badPressure",          "压力无效",         "working pressure \"-1\""},
        {{"二氧化碳", "60", "40", "--working-pressure", "abc"},  "badPressure",          "压力无效",         "working pressure \"abc\""},
        {{"1，1-二氟乙烯", "60", "40", "--working-pressure", "30"}, "outsideEquationRange", "超出状态方程范围", "outside the range of its equation of state"},
        // Issue 22: "150" gave 45.45 kg, exit 0; operators mean 150 bar or 150公斤.
        {{"二氧化碳", "60", "40", "--working-pressure", "150"},  "implausiblePressure",  "压力过高",         "150 reads as 15 MPa if bar, 14.7 MPa if kgf/cm²"},
        {{"二氧化碳", "60", "40", "--working-pressure", "900"},  "implausiblePressure",  "压力过高",         "working pressure 900 MPa is above 35 MPa"},
        {{"二氧化碳", "60", "40", "--working-pressure", "400bar"}, "implausiblePressure", "压力过高",         "400 bar (40 MPa) is above 35 MPa"},
        {{"乙炔", "10", "40", "--working-pressure", "15"},       "noEquation",           "无状态方程",       "no equation of state"},
        {{"硫酰氟", "60", "40", "--working-pressure", "15"},     "noEquation",           "无状态方程",       "no equation of state"},
        {{"二氧化碳", "60", "40", "--working-pressure", "15", "--test-pressure", "x"}, "badPressure", "压力无效", "test pressure \"x\""},
        {{"氯化氢", "60", "40", "--working-pressure", "12", "--test-pressure", "10"}, "testBelowWorking", "试验压力低于工作压力", "is below the working pressure"},
    };
    // clang-format on
    for (const FailingPressure& c : cases) {
        std::vector<std::string> arguments = {"calc"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        SCOPED_TRACE(c.errorMentions);
        const ProcessResult text = cli(arguments);
        EXPECT_EQ(text.exitStatus, 1);
        EXPECT_TRUE(contains(text.err, c.errorMentions)) << text.err;
        arguments.push_back("--json");
        const ProcessResult json = cli(arguments);
        EXPECT_EQ(json.exitStatus, 1);
        EXPECT_TRUE(
            contains(json.out, "\"status\":\"" + c.status + "\",\"density\":\"" + c.density + "\""))
            << json.out;
    }
}

// A register lists every cylinder's stamped pressure: for a low-pressure
// liquefied gas or mixture it is no error, the formula applies (it once
// failed as "noEquation"). Where an equation gives the vapour pressure the
// cylinder is checked against it; elsewhere every output says the pressure
// is not used.
TEST(CliPressure, APressureForALowPressureGasIsNotUsed) {
    for (const std::string gas : {"二氟氯甲烷", "丙烷 90% + 二氟氯甲烷 10%"}) {
        SCOPED_TRACE(gas);
        const ProcessResult text = cli({"calc", gas, "60", "47", "--working-pressure", "15"});
        EXPECT_EQ(text.exitStatus, 0) << text.err;
        EXPECT_TRUE(contains(text.out, "the pressure given is not used")) << text.out;
        EXPECT_FALSE(contains(text.out, "status")) << text.out;
        const ProcessResult json =
            cli({"calc", gas, "60", "47", "--working-pressure", "15", "--json"});
        EXPECT_EQ(json.exitStatus, 0);
        EXPECT_TRUE(contains(json.out, R"("status":"ok")")) << json.out;
        EXPECT_TRUE(contains(json.out, R"("rule":"lowPressureFormula")")) << json.out;
        EXPECT_TRUE(contains(json.out, R"("notes":["pressureNotUsed"])")) << json.out;
    }
    const ProcessResult table =
        cli({"table", "二氟氯甲烷", "--volume", "47", "--working-pressure", "15"});
    EXPECT_EQ(table.exitStatus, 0) << table.err;
    EXPECT_TRUE(contains(table.out, "the pressure given is not used")) << table.out;
}

// A cylinder stamped below the gas's vapour pressure at 60 °C may not hold
// it: no mass, a status of its own, both pressures said. Propane's is 2.015
// MPa gauge by its equation: 1.6 MPa does not suit, 2.1 MPa does; 2 % ethane
// raises it to 2.135 MPa.
TEST(CliPressure, CylinderBelowTheVapourPressureDoesNotSuit) {
    const ProcessResult low = cli({"calc", "丙烷", "60", "47", "--working-pressure", "1.6"});
    EXPECT_EQ(low.exitStatus, 1);
    EXPECT_TRUE(contains(low.out, "status            cylinderUnsuitable\n")) << low.out;
    EXPECT_TRUE(contains(low.out, "filling mass kg   \n")) << low.out;
    EXPECT_TRUE(contains(low.err, "this cylinder may not hold this gas")) << low.err;
    EXPECT_TRUE(contains(low.err,
                         "its vapour pressure 2.015 MPa gauge at 60.0 °C is above the "
                         "cylinder's working pressure 1.6 MPa"))
        << low.err;
    const ProcessResult json =
        cli({"calc", "丙烷", "60", "47", "--working-pressure", "1.6", "--json"});
    EXPECT_TRUE(contains(json.out, R"("status":"cylinderUnsuitable","density":"气瓶不适用)"))
        << json.out;
    EXPECT_TRUE(contains(json.out, R"("cylinderSuits":false)")) << json.out;
    for (const std::string gas : {"丙烷", "丙烷 70% + 正丁烷 30%"}) {
        SCOPED_TRACE(gas);
        const ProcessResult suits = cli({"calc", gas, "60", "47", "--working-pressure", "2.1"});
        EXPECT_EQ(suits.exitStatus, 0) << suits.err;
        EXPECT_TRUE(contains(suits.out, "cylinder          suits: its vapour pressure "))
            << suits.out;
        EXPECT_FALSE(contains(suits.out, "not used")) << suits.out;
    }
    const ProcessResult ethane =
        cli({"calc", "丙烷 98% + 乙烷 2%", "60", "47", "--working-pressure", "2.1", "--csv"});
    EXPECT_EQ(ethane.exitStatus, 1);
    EXPECT_TRUE(contains(ethane.out, ",cylinderUnsuitable,")) << ethane.out;
    EXPECT_TRUE(ethane.out.ends_with(",no\n")) << ethane.out;
}

// Without a pressure a high-pressure gas keeps the low-pressure result, and
// every output says how it is filled.
TEST(CliPressure, WithoutAPressureTheOutputSaysTheGasIsFilledByPressure) {
    const ProcessResult below = cli({"calc", "二氧化碳", "20", "40"});
    EXPECT_EQ(below.exitStatus, 0);
    EXPECT_TRUE(contains(below.out, "density g/mL      0.774\n")) << below.out;
    EXPECT_TRUE(contains(below.out, "filling mass kg   29.73\n")) << below.out;
    EXPECT_TRUE(
        contains(below.out, "it is filled by the cylinder's pressure; give --working-pressure"))
        << below.out;
    const ProcessResult above = cli({"calc", "二氧化碳", "40", "40", "--json"});
    EXPECT_EQ(above.exitStatus, 1);
    EXPECT_TRUE(contains(above.out, R"("status":"supercritical")")) << above.out;
    for (const std::string temperature : {"20", "40"}) {
        const ProcessResult json = cli({"calc", "二氧化碳", temperature, "40", "--json"});
        EXPECT_TRUE(
            contains(json.out, R"("gasClass":"highPressureLiquefied","rule":"lowPressureFormula")"))
            << json.out;
        EXPECT_TRUE(contains(json.out, R"("note":"二氧化碳 is a high-pressure liquefied gas)"))
            << json.out;
    }
    const ProcessResult sulfuryl = cli({"calc", "硫酰氟", "60", "40", "--json"});
    EXPECT_EQ(sulfuryl.exitStatus, 0);
    EXPECT_TRUE(contains(sulfuryl.out,
                         "no equation of state; the density and mass shown are the "
                         "low-pressure formula's"))
        << sulfuryl.out;
    EXPECT_FALSE(contains(cli({"calc", "丙烷", "60", "47", "--json"}).out, "\"note\""));
}

TEST(CliPressure, TestPressureAddsTheP200RatioForReference) {
    // The test pressure adds a figure and must not alter the filling: the ratio stays 0.607, the
    // value for 15 MPa alone.
    const ProcessResult r = cli(
        {"calc", "二氧化碳", "60", "40", "--working-pressure", "15", "--test-pressure", "22.5"});
    EXPECT_EQ(r.exitStatus, 0) << r.err;
    EXPECT_TRUE(contains(r.out,
                         "P200 ratio kg/L   0.732  (UN P200 (5)(b), the transport rule, "
                         "for reference"))
        << r.out;
    // The wide gap after the label keeps this from matching the "P200 ratio kg/L" line, which has
    // fewer spaces before its number.
    EXPECT_TRUE(contains(r.out, "ratio kg/L        0.607\n")) << r.out;
    const ProcessResult json = cli({"calc", "二氧化碳", "60", "40", "--working-pressure", "15",
                                    "--test-pressure", "22.5", "--json"});
    EXPECT_TRUE(
        contains(json.out, R"("workingPressure":15.0,"testPressure":22.5,"p200Ratio":0.732,)"))
        << json.out;
    // A test pressure without a working pressure is a usage error, status 2, whereas an unreadable
    // pressure value is an input error, status 1.
    EXPECT_EQ(cli({"calc", "二氧化碳", "60", "40", "--test-pressure", "22.5"}).exitStatus, 2);
}

TEST(CliPressure, TableByTheWorkingPressure) {
    const ProcessResult r = cli({"table", "二氧化碳", "--volume", "40", "--working-pressure", "15",
                                 "--from", "50", "--to", "60", "--step", "10", "--csv"});
    EXPECT_EQ(r.exitStatus, 0) << r.err;
    const std::vector<std::string> rows = lines(r.out);
    ASSERT_EQ(rows.size(), 3u) << r.out;
    // The ratio shown is compared with P200's ratios, as the coefficient is.
    EXPECT_EQ(rows[1],
              "二氧化碳,二氧化碳,50,40,0.702,0.702,28.08,ok,,yes,the ratio 0.702 kg/L is 3.2 % "
              "above UN P200 (ADR 2025): 0.68 kg/L at test pressure 190 bar,,,,,,,");
    EXPECT_EQ(rows[2],
              "二氧化碳,二氧化碳,60,40,0.607,0.607,24.31,ok,60 °C: the rule's highest "
              "service temperature,no,,,,,,,,");
    EXPECT_EQ(cli({"table", "二氧化碳", "--volume", "40", "--working-pressure", "x"}).exitStatus,
              1);
    // Issue 22: "150" listed the 50–60 °C rows as ok, at 150 MPa.
    const ProcessResult bare = cli({"table", "二氧化碳", "--volume", "40", "--working-pressure",
                                    "150", "--from", "50", "--to", "60", "--step", "10"});
    EXPECT_EQ(bare.exitStatus, 1);
    EXPECT_TRUE(contains(bare.err, "15 MPa if bar")) << bare.err;
    EXPECT_TRUE(bare.out.empty()) << bare.out;
}

// The units written at the scale give the pressure in MPa, in the text and the JSON.
TEST(CliPressure, PressureUnitsAsWrittenAtTheScale) {
    // clang-format off
    const PressureCase cases[] = {
        {"二氧化碳", "60", "40", "150公斤",     "0.596", "23.87"},
        {"二氧化碳", "60", "40", "150 kg/cm2",  "0.596", "23.87"},
        {"二氧化碳", "60", "40", "150kgf/cm2",  "0.596", "23.87"},
        {"二氧化碳", "60", "40", "2175psi",     "0.607", "24.30"},
        {"二氧化碳", "60", "40", "15000kPa",    "0.607", "24.31"},
    };
    // clang-format on
    for (const PressureCase& c : cases) {
        const ProcessResult r = cli(
            {"calc", c.gas, c.temperature, c.volume, "--working-pressure", c.pressure, "--json"});
        EXPECT_EQ(r.exitStatus, 0) << c.pressure << r.err;
        EXPECT_TRUE(contains(r.out, "\"density\":\"" + c.ratio + "\",\"mass\":\"" + c.mass + "\""))
            << c.pressure << r.out;
    }
    const ProcessResult text =
        cli({"calc", "二氧化碳", "60", "40", "--working-pressure", "150公斤"});
    EXPECT_TRUE(contains(text.out, "reaches 14.709975 MPa (working pressure)")) << text.out;
}

// The line's pressure, else the default for the gases the rule is for.
TEST(CliPressure, BatchTakesThePressureColumnAndADefault) {
    const ProcessResult r =
        cliReading("气体,温度,体积,公称工作压力\n二氧化碳,60,40,15\n二氧化碳,60,40,\n丙烷,60,47,\n",
                   {"batch", "--working-pressure", "20"});
    EXPECT_EQ(r.exitStatus, 0) << r.err;
    const std::vector<std::string> rows = lines(r.out);
    ASSERT_EQ(rows.size(), 4u) << r.out;
    EXPECT_EQ(rows[1], "2,二氧化碳,60,40,,15,二氧化碳,60,40,,0.607,0.607,24.31,,ok,,no,,15,,,,,,,");
    EXPECT_EQ(
        rows[2],
        "3,二氧化碳,60,40,,20,二氧化碳,60,40,,0.725,0.725,29.01,,ok,,yes,the ratio 0.725 kg/L "
        "is 6.6 % above UN P200 (ADR 2025): 0.68 kg/L at test pressure 190 bar,20,,,,,,,");
    EXPECT_EQ(rows[3], "4,丙烷,60,47,,,丙烷,60,47,,0.429,0.412,19.35,,ok,,no,,,,,,,,,");
    // A register's stamped pressure for a low-pressure gas without an
    // equation: not used, and said so; with one, the cylinder is checked.
    const ProcessResult given = cliReading("二氟氯甲烷,60,47,,2.1\n", {"batch"});
    EXPECT_EQ(given.exitStatus, 0);
    EXPECT_TRUE(contains(given.out, ",ok,二氟氯甲烷 is a low-pressure liquefied gas")) << given.out;
    EXPECT_TRUE(contains(given.out, "the pressure given is not used")) << given.out;
    const ProcessResult checked = cliReading("丙烷,60,47,,2.1\n丙烷,60,47,,1.6\n", {"batch"});
    EXPECT_EQ(checked.exitStatus, 1);
    const std::vector<std::string> register_ = lines(checked.out);
    ASSERT_EQ(register_.size(), 3u) << checked.out;
    EXPECT_EQ(register_[1],
              "1,丙烷,60,47,,2.1,丙烷,60,47,,0.429,0.412,19.35,,ok,,no,,2.1,,,,,,,yes");
    EXPECT_TRUE(register_[2].starts_with(
        "2,丙烷,60,47,,1.6,丙烷,60,47,,,,,,"
        "cylinderUnsuitable,this cylinder may not hold this gas: its vapour pressure 2.015 MPa"))
        << register_[2];
    EXPECT_TRUE(register_[2].ends_with(",no")) << register_[2];
    EXPECT_EQ(cliReading("二氧化碳,60,40\n", {"batch", "--working-pressure", "0"}).exitStatus, 1);
    // Issue 22: a bare 150 is no pressure a cylinder has, in a column or as the default.
    const ProcessResult column = cliReading("二氧化碳,60,40,,150\n", {"batch"});
    EXPECT_EQ(column.exitStatus, 1);
    EXPECT_TRUE(contains(column.out, ",implausiblePressure,")) << column.out;
    EXPECT_EQ(cliReading("二氧化碳,60,40\n", {"batch", "--working-pressure", "150"}).exitStatus, 1);
}

}  // namespace
