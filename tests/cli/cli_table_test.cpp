// gasfill-cli table: what the rows mean, the rule's row, rows without liquid
// and the tare, in the text, CSV and JSON forms.
#include <gtest/gtest.h>

#include "cli_run.hpp"

namespace {

// An operator reading today's temperature off the table would overfill: the
// table must say what its temperatures are and mark the row to fill by.
TEST(CliTable, SaysWhatTheTemperatureIsAndMarksTheRuleRow) {
    const ProcessResult r =
        cli({"table", "丙烷", "--volume", "47", "--from", "50", "--to", "70", "--step", "10"});
    EXPECT_EQ(r.exitStatus, 0);
    EXPECT_EQ(r.out,
              "丙烷 (propane), vessel 47 L, range -187.69 to 96.67 °C\n"
              "mass kg: the permitted mass when the row's temperature is the highest the filled "
              "vessel can reach, not the mass for the temperature at filling\n"
              "highest °C  density g/mL   coeff. kg/L       mass kg  status\n"
              "        50         0.450         0.432         20.29  ok, above P200\n"
              "        60         0.429         0.412         19.35  ok  <- 60 °C: the rule's "
              "highest service temperature\n"
              "        70         0.405         0.389         18.27  ok\n"
              "UN P200 (ADR 2025): 0.43 kg/L at test pressure 23 bar\n"
              "warning: rows marked \"above P200\" have a coefficient above a UN P200 ratio, the "
              "transport rule's maximum filling ratio\n");
}

TEST(CliTable, DefaultsToMinusFortyToSixtyInStepsOfFive) {
    const ProcessResult r = cli({"table", "丙烷", "--volume", "47", "--csv"});
    EXPECT_EQ(r.exitStatus, 0);
    const std::vector<std::string> rows = lines(r.out);
    ASSERT_EQ(rows.size(), 22u);
    EXPECT_EQ(rows[0],
              "gas,matched_gas,highest_service_temperature_C,volume_L,density_g_per_mL,"
              "coefficient_kg_per_L,mass_kg,status,message,above_p200,p200_warning,density_model,"
              "bubble_pressure_MPa_abs,bubble_pressure_MPa_gauge,bubble_pressure_70C_MPa_abs,"
              "un1965_class,un1965_ratio_kg_per_L,cylinder_suits");
    EXPECT_TRUE(rows[1].starts_with("丙烷,丙烷,-40,47,")) << rows[1];
    EXPECT_EQ(rows[20], "丙烷,丙烷,55,47,0.440,0.422,19.84,ok,,no,,,,,,,,");
    EXPECT_EQ(rows[21],
              "丙烷,丙烷,60,47,0.429,0.412,19.35,ok,60 °C: the rule's highest service "
              "temperature,no,,,,,,,,");
}

// Rows above the critical temperature show no number and say why, in every
// format; each row is computed from exactly the temperature it prints.
TEST(CliTable, RowsAboveTheCriticalTemperatureSayWhy) {
    const std::vector<std::string> arguments = {"table", "二氧化碳", "--volume=40", "--from",
                                                "30.9",  "--to",     "31.1",        "--step",
                                                "0.05",  "--tare",   "50.5"};
    std::vector<std::string> csv = arguments, json = arguments;
    csv.push_back("--csv");
    json.push_back("--json");

    const std::vector<std::string> text = lines(cli(arguments).out);
    ASSERT_EQ(text.size(), 11u);  // with the two P200 lines after the table
    EXPECT_TRUE(text[2].starts_with("note: 二氧化碳 is a high-pressure liquefied gas")) << text[2];
    EXPECT_EQ(text[4].substr(0, 10), "     30.90");
    EXPECT_EQ(text[7],
              "     31.05                                                          supercritical: "
              "no liquid above 31.04 °C, a high-pressure liquefied gas (critical temperature "
              "31.04 °C ≤ 65 °C): it is filled by the cylinder's pressure; give "
              "--working-pressure (in a batch, a pressure column)");

    const std::vector<std::string> csvRows = lines(cli(csv).out);
    ASSERT_EQ(csvRows.size(), 6u);
    EXPECT_EQ(csvRows[0],
              "gas,matched_gas,highest_service_temperature_C,volume_L,tare_kg,density_g_per_mL,"
              "coefficient_kg_per_L,mass_kg,gross_kg,status,message,above_p200,p200_warning,"
              "density_model,bubble_pressure_MPa_abs,bubble_pressure_MPa_gauge,bubble_pressure_70C_"
              "MPa_abs,un1965_class,un1965_ratio_kg_per_L,cylinder_suits");
    EXPECT_TRUE(
        csvRows[3].starts_with("二氧化碳,二氧化碳,31.00,40,50.5,0.513,0.492,19.69,70.19,ok,"))
        << csvRows[3];
    EXPECT_TRUE(
        csvRows[4].starts_with("二氧化碳,二氧化碳,31.05,40,50.5,,,,,supercritical,\"temperature "
                               "\"\"31.05\"\" °C is above the critical temperature of 二氧化碳 "
                               "(31.04 °C)"))
        << csvRows[4];

    const std::vector<std::string> jsonRows = lines(cli(json).out);
    ASSERT_EQ(jsonRows.size(), 5u);
    EXPECT_TRUE(contains(jsonRows[4], R"("status":"supercritical","density":"超临界","mass":"")"));
    EXPECT_TRUE(contains(jsonRows[4], R"("gasClass":"highPressureLiquefied")"));
    EXPECT_TRUE(contains(
        jsonRows[4],
        R"("values":{"temperature":31.1,"volume":40.0,"density":null,"mass":null,"coefficient":null,"tare":50.5,"gross":null})"))
        << jsonRows[4];
}

// The gross mass to stop at is in every row and every format.
TEST(CliTable, TareAddsTheGrossMass) {
    const std::vector<std::string> base = {"table", "丙烷",   "--volume", "47",   "--tare",
                                           "15.2",  "--from", "60",       "--to", "60"};
    std::vector<std::string> csv = base, json = base;
    csv.push_back("--csv");
    json.push_back("--json");
    EXPECT_TRUE(contains(cli(base).out, "vessel 47 L, tare 15.2 kg, range"));
    EXPECT_TRUE(contains(cli(base).out,
                         "        60         0.429         0.412         19.35         34.55  ok"));
    EXPECT_EQ(lines(cli(csv).out)[1],
              "丙烷,丙烷,60,47,15.2,0.429,0.412,19.35,34.55,ok,60 °C: the rule's highest service "
              "temperature,no,,,,,,,,");
    EXPECT_TRUE(contains(cli(json).out, R"("gross":"34.55")"));
    EXPECT_TRUE(
        contains(cli(json).out, R"("note":"60 °C: the rule's highest service temperature")"));
}

// A bad bound, volume, tare or gas is an input error with one line on stderr.
TEST(CliTable, RejectsBadInputs) {
    // clang-format off
    const std::vector<std::vector<std::string>> cases = {
        {"table", "丙烷", "--volume", "47", "--step", "0"},
        {"table", "丙烷", "--volume", "47", "--step", "-5"},
        {"table", "丙烷", "--volume", "47", "--from", "10", "--to", "0"},
        {"table", "丙烷", "--volume", "47", "--step", "0.000001", "--from", "-100", "--to", "100"},
        {"table", "丙烷", "--volume", "47", "--from", "x"},
        {"table", "丙烷", "--volume", "x"},
        {"table", "丙烷", "--volume", "47", "--tare", "-2"},
        {"table", "不是气体", "--volume", "47"},
    };
    // clang-format on
    for (const auto& arguments : cases) {
        const ProcessResult r = cli(arguments);
        EXPECT_EQ(r.exitStatus, 1) << arguments.back();
        EXPECT_EQ(lines(r.err).size(), 1u) << r.err;
        EXPECT_EQ(r.out, "");
    }
}

// Rows below the lower range limit give no number either: the default table
// from -40 °C once gave chlorine-like rows from outside the correlation.
TEST(CliTable, RowsBelowTheLowerLimitSayWhy) {
    const std::vector<std::string> arguments = {"table", "氯",   "--volume", "40",     "--from",
                                                "-102",  "--to", "-101",     "--step", "1"};
    std::vector<std::string> csv = arguments, json = arguments;
    csv.push_back("--csv");
    json.push_back("--json");

    const std::vector<std::string> text = lines(cli(arguments).out);
    ASSERT_EQ(text.size(), 7u);  // and the P200 ratio with the warning after the table
    EXPECT_EQ(text[3],
              "      -102                                            belowRange: no result below "
              "-101.03 °C");
    EXPECT_EQ(text[4], "      -101         1.723         1.654         66.18  ok, above P200");

    const std::vector<std::string> csvRows = lines(cli(csv).out);
    ASSERT_EQ(csvRows.size(), 3u);
    EXPECT_TRUE(
        csvRows[1].starts_with("氯,氯,-102,40,,,,belowRange,\"temperature \"\"-102\"\" °C "
                               "is below the lower range limit of 氯 (-101.03 °C)"))
        << csvRows[1];

    const std::vector<std::string> jsonRows = lines(cli(json).out);
    ASSERT_EQ(jsonRows.size(), 2u);
    EXPECT_TRUE(contains(jsonRows[0], R"("status":"belowRange","density":"低于范围","mass":"")"))
        << jsonRows[0];
    EXPECT_TRUE(contains(jsonRows[0], R"("density":null,"mass":null,"coefficient":null})"))
        << jsonRows[0];
}

}  // namespace
