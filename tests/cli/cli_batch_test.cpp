// gasfill-cli batch: one result a line from a file or standard input; bad
// lines give error rows and the batch goes on.
#include <gtest/gtest.h>

#include <cerrno>

#include "cli_run.hpp"

namespace {

// station.csv: a header, a comment, blank lines, good lines, a bad
// temperature, a quoted name with a comma, a line with two fields and one
// with units after the numbers.
TEST(CliBatch, CsvFromAFileSkipsBlanksAndReportsBadLines) {
    const ProcessResult r = cli({"batch", testData("station.csv")});
    EXPECT_EQ(r.exitStatus, 1);
    EXPECT_EQ(r.err, "");
    const std::vector<std::string> rows = lines(r.out);
    ASSERT_EQ(rows.size(), 7u) << r.out;
    EXPECT_EQ(rows[0],
              "line,gas,temperature,volume,tare,matched_gas,highest_service_temperature_C,volume_L,"
              "tare_kg,density_g_per_mL,coefficient_kg_per_L,mass_kg,gross_kg,status,message,above_"
              "p200,p200_warning,density_model,bubble_pressure_MPa_abs,bubble_pressure_MPa_gauge,"
              "bubble_pressure_70C_MPa_abs,un1965_class,un1965_ratio_kg_per_L,cylinder_suits");
    // clang-format off
    EXPECT_EQ(rows[1], "3,丙烷,60,47,15.2,丙烷,60,47,15.2,0.429,0.412,19.35,34.55,ok,,no,,,,,,,,");
    EXPECT_EQ(rows[2], "6,丙烷,abc,47,,丙烷,,47,,,,,,badTemperature,\"temperature \"\"abc\"\" is not a number of °C at or above -273.15\",,,,,,,,,");
    EXPECT_TRUE(rows[3].starts_with("7,正丁烷,60,118,46.5,n-丁烷,60,118,46.5,0.5")) << rows[3];
    EXPECT_TRUE(rows[4].starts_with("8,\"1,1-二氟乙烯\",60,40,,1，1-二氟乙烯,60,40,,")) << rows[4];
    EXPECT_EQ(rows[5], "9,\"丙烷,60\",,,,,,,,,,,,badLine,no volume (体积) field (column 3),,,,,,,,,");
    // The number columns hold the numbers read, the input columns the texts typed.
    EXPECT_EQ(rows[6], "10,丙烷,60℃,47L,15.2,丙烷,60,47,15.2,0.429,0.412,19.35,34.55,ok,,no,,,,,,,,");
    // clang-format on
}

// The same lines through standard input give the same rows; JSON lines carry
// the line number and the key of every result.
TEST(CliBatch, StandardInputAndJsonLines) {
    const ProcessResult fromFile = cli({"batch", testData("station.tsv"), "--json"});
    const std::string station = fileText(testData("station.tsv"));
    ASSERT_FALSE(station.empty());
    const ProcessResult fromStdin = cliReading(station, {"batch", "--json"});
    EXPECT_EQ(fromStdin.out, fromFile.out);
    EXPECT_EQ(fromStdin.exitStatus, 1);
    const ProcessResult dash = cliReading(station, {"batch", "-", "--json"});
    EXPECT_EQ(dash.out, fromFile.out);

    const std::vector<std::string> rows = lines(fromFile.out);
    ASSERT_EQ(rows.size(), 3u) << fromFile.out;
    EXPECT_TRUE(rows[0].starts_with(
        R"({"line":1,"gas":"丙烷","rangeLow":"-187.69","rangeHigh":"96.67","status":"ok","density":"0.429","mass":"19.35","coefficient":"0.412","gross":"34.55",)"))
        << rows[0];
    EXPECT_TRUE(rows[1].starts_with(R"({"line":3,"gas":"氨",)")) << rows[1];
    EXPECT_TRUE(contains(rows[1], R"("mass":"21.58")")) << rows[1];
    EXPECT_TRUE(rows[2].starts_with(R"({"line":4,"gas":"不是气体",)")) << rows[2];
    EXPECT_TRUE(contains(rows[2], R"("status":"unknownGas")"));
}

// Texts that end in a backslash or hold quotes, commas and brackets come out
// whole and in their own members: a listed gas's JSON line is put together
// from pieces, the others' are dumped whole.
TEST(CliBatch, JsonKeepsEachTextInItsOwnMember) {
    const ProcessResult r = cliReading(
        "gas\ttemperature\tvolume\ttare\na\\\t6\"0\t[4,7]\t{1}\n丙烷\\\t60\t47\n丙烷\t6\"0\t[4,7]"
        "\t{1}\n",
        {"batch", "--json"});
    const std::vector<std::string> rows = lines(r.out);
    ASSERT_EQ(rows.size(), 3u) << r.out;
    // clang-format off
    EXPECT_EQ(rows[0], R"json({"line":2,"gas":"a\\","rangeLow":"","rangeHigh":"","status":"unknownGas","density":"未知气体","mass":"","coefficient":"","gross":"","input":{"gas":"a\\","temperature":"6\"0","volume":"[4,7]","tare":"{1}"},"matchedGas":null,"matchKind":null,"name_en":null,"cas":null,"criticalTemp":null,"gasClass":null,"rule":"lowPressureFormula","workingPressure":null,"testPressure":null,"p200Ratio":null,"values":{"temperature":null,"volume":null,"density":null,"mass":null,"coefficient":null,"tare":null,"gross":null},"units":{"temperature":"°C","volume":"L","density":"g/mL","mass":"kg","coefficient":"kg/L","criticalTemp":"°C","workingPressure":"MPa","testPressure":"MPa","p200Ratio":"kg/L","tare":"kg","gross":"kg"},"p200":null,"aboveP200":null,"problem":"unknown gas \"a\\\\\" (see 'gasfill-cli list')","suggestions":[]})json");
    EXPECT_EQ(rows[1], R"json({"line":3,"gas":"丙烷\\","rangeLow":"","rangeHigh":"","status":"unknownGas","density":"未知气体","mass":"","coefficient":"","input":{"gas":"丙烷\\","temperature":"60","volume":"47"},"matchedGas":null,"matchKind":null,"name_en":null,"cas":null,"criticalTemp":null,"gasClass":null,"rule":"lowPressureFormula","workingPressure":null,"testPressure":null,"p200Ratio":null,"values":{"temperature":60.0,"volume":47.0,"density":null,"mass":null,"coefficient":null},"units":{"temperature":"°C","volume":"L","density":"g/mL","mass":"kg","coefficient":"kg/L","criticalTemp":"°C","workingPressure":"MPa","testPressure":"MPa","p200Ratio":"kg/L"},"p200":null,"aboveP200":null,"problem":"unknown gas \"丙烷\\\\\": not found; other gases with similar names: 丙烷 (see 'gasfill-cli list')","suggestions":["丙烷"]})json");
    EXPECT_EQ(rows[2], R"json({"line":4,"gas":"丙烷","rangeLow":"-187.69","rangeHigh":"96.67","status":"badTemperature","density":"温度无效","mass":"","coefficient":"","gross":"","input":{"gas":"丙烷","temperature":"6\"0","volume":"[4,7]","tare":"{1}"},"matchedGas":"丙烷","matchKind":"listedName","name_en":"propane","cas":"74-98-6","criticalTemp":96.67,"gasClass":"lowPressureLiquefied","rule":"lowPressureFormula","workingPressure":null,"testPressure":null,"p200Ratio":null,"values":{"temperature":null,"volume":null,"density":null,"mass":null,"coefficient":null,"tare":null,"gross":null},"units":{"temperature":"°C","volume":"L","density":"g/mL","mass":"kg","coefficient":"kg/L","criticalTemp":"°C","workingPressure":"MPa","testPressure":"MPa","p200Ratio":"kg/L","tare":"kg","gross":"kg"},"p200":{"edition":"ADR 2025","ratios":[{"testPressureBar":23.0,"maxRatio":0.43}]},"aboveP200":null,"problem":"temperature \"6\"0\" is not a number of °C at or above -273.15"})json");
    // clang-format on
}

// Exit 0 only when every line gave a result; an empty input is no failure.
TEST(CliBatch, ExitStatusSaysWhetherAnyLineFailed) {
    const auto run = [](const std::string& input) { return cliReading(input, {"batch"}); };
    // clang-format off
    const std::vector<std::pair<std::string, int>> cases = {
        {"丙烷,60,47\n氨,50,40\n",           0},
        {"",                                  0},
        {"# only a comment\n\n",              0},
        {"丙烷,60,47\r\n氨,50,40\r\n",       0},
        {"\xEF\xBB\xBFgas,temperature,volume\n丙烷,60,47\n", 0},
        {"\xEF\xBB\xBFgas,t,v\n丙烷,60,47\n", 1},  // t and v name no column: never guessed
        {"丙烷,60,47\n丙烷,60,47,x\n",        1},
        {"丙烷,60,47,1,,备注\n",              0},
        {"二氧化碳,60,40,1,15\n",             0},  // the fifth field is the working pressure
        {"丙烷,60,47,1,备注\n",               1},
        {"丙烷,60,47,,,\n,,,\n",               0},
        {"丙烷,60\n",                         1},
        {"氯,60,40\n氯,-196.4,40\n",          1},  // below chlorine's range
        {"\"丙烷,60,47\n",                     1},
    };
    // clang-format on
    for (const auto& [input, status] : cases) {
        const ProcessResult r = run(input);
        EXPECT_EQ(r.exitStatus, status) << input << r.out;
        EXPECT_FALSE(contains(r.out, "\r")) << input;
    }
}

// --tare is the tare of the lines that give none; a line's own tare wins.
TEST(CliBatch, TareOptionFillsInMissingTares) {
    const std::vector<std::string> rows =
        lines(cli({"batch", "--tare", "15", testData("station.tsv")}).out);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[1], "1,丙烷,60,47,15.2,丙烷,60,47,15.2,0.429,0.412,19.35,34.55,ok,,no,,,,,,,,");
    EXPECT_EQ(rows[2], "3,氨,50,40,15,氨,50,40,15,0.562,0.539,21.58,36.58,ok,,no,,,,,,,,");
    const ProcessResult bad = cli({"batch", "--tare", "x", testData("station.tsv")});
    EXPECT_EQ(bad.exitStatus, 1);
    EXPECT_EQ(bad.out, "");
    EXPECT_EQ(bad.err, "gasfill-cli: tare \"x\" is not a mass of kg at or above 0\n");
}

TEST(CliBatch, MissingFileIsAReadError) {
    const ProcessResult r = cli({"batch", testData("no-such-file.csv")});
    EXPECT_EQ(r.exitStatus, 3);
    EXPECT_TRUE(contains(r.err, "cannot read \"")) << r.err;
    EXPECT_TRUE(contains(r.err, "no-such-file.csv\": " + systemError(ENOENT) + "\n")) << r.err;
}

}  // namespace
