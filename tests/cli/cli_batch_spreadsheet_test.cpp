// Batch files as filling stations' spreadsheets write them: Chinese or English
// headers in any order, extra columns, ';' separators, quoted line breaks, and
// GBK or UTF-16 text.
#include <gtest/gtest.h>

#include "cli_run.hpp"

namespace {

const std::string kHeader =
    "line,gas,temperature,volume,tare,matched_gas,highest_service_temperature_C,volume_L,tare_kg,"
    "density_g_per_mL,coefficient_kg_per_L,mass_kg,gross_kg,status,message,above_p200,p200_warning,"
    "density_model,bubble_pressure_MPa_abs,bubble_pressure_MPa_gauge,bubble_pressure_70C_MPa_abs,"
    "un1965_class,un1965_ratio_kg_per_L,cylinder_suits";

struct SheetCase {
    std::string input;
    std::string header;             // the output's header
    std::vector<std::string> rows;  // the rows after it
    std::string err = {};
};

const std::string kAssumed =
    "gasfill-cli: standard input has no header line naming its columns: its fields are read as "
    "gas, temperature, volume, tare, working pressure, in that order\n";

TEST(CliSpreadsheet, HeadersSeparatorsAndExtraColumns) {
    // clang-format off
    const std::vector<SheetCase> cases = {
        {"体积,气体,温度\n47,丙烷,60\n",
         kHeader, {"2,丙烷,60,47,,丙烷,60,47,,0.429,0.412,19.35,,ok,"}},
        {"气体名称,最高使用温度(℃),水容积（L）,皮重\n丙烷,60℃,47L,15.2kg\n",
         kHeader, {"2,丙烷,60℃,47L,15.2kg,丙烷,60,47,15.2,0.429,0.412,19.35,34.55,ok,"}},
        {"Gas,备注,Temperature,VOLUME,tare,钢印号\n丙烷,早班,60,47,15.2,A123\n",
         kHeader + ",备注,钢印号", {"2,丙烷,60,47,15.2,丙烷,60,47,15.2,0.429,0.412,19.35,34.55,ok,,no,,,,,,,,,早班,A123"}},
        {"气体,温度,体积,工作压力\n二氧化碳,60,40,15MPa\n",
         "line,gas,temperature,volume,tare,pressure,matched_gas,highest_service_temperature_C,volume_L,tare_kg,density_g_per_mL,coefficient_kg_per_L,mass_kg,gross_kg,status,message,above_p200,p200_warning,working_pressure_MPa,density_model,bubble_pressure_MPa_abs,bubble_pressure_MPa_gauge,bubble_pressure_70C_MPa_abs,un1965_class,un1965_ratio_kg_per_L,cylinder_suits",
         {"2,二氧化碳,60,40,,15MPa,二氧化碳,60,40,,0.607,0.607,24.31,,ok,"}},
        {"丙烷,60,47,15.2,,A123,早班\n",
         kHeader + ",column 6,column 7", {"1,丙烷,60,47,15.2,丙烷,60,47,15.2,0.429,0.412,19.35,34.55,ok,,no,,,,,,,,,A123,早班"}, kAssumed},
        {"丙烷,60,47,,,\n,,,\n  ,\t,\n氨,50,40\n",
         kHeader, {"1,丙烷,60,47,,丙烷,60,47,,0.429,0.412,19.35,,ok,", "4,氨,50,40,,氨,50,40,,0.562,0.539,21.58,,ok,"}, kAssumed},
        {"# 早班\n气体;温度;体积\n丙烷;60;47\n\"1,1-二氟乙烷\";-20;40\n",
         kHeader, {"3,丙烷,60,47,,丙烷,60,47,,0.429,0.412,19.35,,ok,", "4,\"1,1-二氟乙烷\",-20,40,,1，1-二氟乙烷,-20,40,,"}},
        {"gas,temperature,volume,备注\n丙烷,60,47,\"第一行\n第二行 \"\"甲\"\"\"\n氨,50,40\n",
         kHeader + ",备注", {"2,丙烷,60,47,,丙烷,60,47,,0.429,0.412,19.35,,ok,,no,,,,,,,,,\"第一行", "第二行 \"\"甲\"\"\"", "4,氨,50,40,"}},
        {"\"丙烷\"\t60\t\"4\"\"7\"\n",
         kHeader, {"1,丙烷,60,\"4\"\"7\",,丙烷,60,,,0.429,0.412,,,badVolume,"}, kAssumed},
    };
    // clang-format on
    for (const SheetCase& c : cases) {
        const ProcessResult r = cliReading(c.input, {"batch"});
        const std::vector<std::string> rows = lines(r.out);
        ASSERT_EQ(rows.size(), c.rows.size() + 1) << c.input << r.out << r.err;
        EXPECT_EQ(rows[0], c.header) << c.input;
        for (std::size_t i = 0; i < c.rows.size(); ++i)
            EXPECT_TRUE(rows[i + 1].starts_with(c.rows[i])) << c.input << "\n" << rows[i + 1];
        EXPECT_EQ(r.err, c.err) << c.input;
    }
}

TEST(CliSpreadsheet, HeaderWithoutAColumnStopsTheBatch) {
    // clang-format off
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"气体,温度\n丙烷,60\n",          "gasfill-cli: standard input line 1: the header names no volume (体积) column; it has 气体 (gas), 温度 (temperature). A volume (体积) column is named 体积, 容积, 气瓶容积, 水容积 or volume, a unit in brackets after the name allowed\n"},
        {"体积,气体,水容积\n47,丙烷,40\n", "gasfill-cli: standard input line 1: the header names the volume (体积) column twice\n"},
    };
    // clang-format on
    for (const auto& [input, err] : cases) {
        const ProcessResult r = cliReading(input, {"batch"});
        EXPECT_EQ(r.exitStatus, 1) << input;
        EXPECT_EQ(r.out, "") << input;
        EXPECT_EQ(r.err, err) << input;
    }
}

// The input member keeps the text as typed, 60℃, while values holds the number read from it, 60.0.
// With no tare column, input has no tare member.
TEST(CliSpreadsheet, JsonCarriesTheNumbersReadAndTheExtraColumns) {
    const ProcessResult r =
        cliReading("气体,温度,体积,钢印号\n丙烷,60℃,47L,A123\n", {"batch", "--json"});
    EXPECT_EQ(r.exitStatus, 0);
    EXPECT_TRUE(contains(
        r.out, R"("input":{"gas":"丙烷","temperature":"60℃","volume":"47L"},"extra":["A123"],)"))
        << r.out;
    EXPECT_TRUE(contains(r.out, R"("values":{"temperature":60.0,"volume":47.0,"density":0.429,)"))
        << r.out;
}

TEST(CliSpreadsheet, BomForExcel) {
    const ProcessResult r = cliReading("丙烷,60,47\n", {"batch", "--bom"});
    EXPECT_TRUE(r.out.starts_with("\xEF\xBB\xBF" + kHeader + "\n")) << r.out;
    // Without --bom the first bytes must be the header itself.
    EXPECT_TRUE(cliReading("丙烷,60,47\n", {"batch"}).out.starts_with(kHeader));
}

struct EncodingCase {
    std::vector<std::string> arguments;
    int exitStatus;
    std::vector<std::string> rows;  // the start of each row after the header
    std::string err;
};

// station-gbk.csv: a header, 丙烷 with a tare and 液氨, in GBK as Chinese Excel
// writes "CSV (逗号分隔)". station-utf16le.txt and -be.txt: tab-separated with
// CRLF and a byte-order mark, as "Unicode 文本", with a cylinder number column.
TEST(CliSpreadsheet, EncodingsFoundOrForced) {
    const std::string gbk = testData("station-gbk.csv");
    const std::string told =
        "gasfill-cli: \"" + gbk +
        "\" is not UTF-8 at line 1: read as GB18030 (GBK); --encoding sets the encoding\n";
    const std::vector<std::string> gbkRows = {
        "2,丙烷,60,47,15.2,丙烷,60,47,15.2,0.429,0.412,19.35,34.55,ok,", "3,液氨,60,40,,氨,"};
    const std::vector<std::string> utf16Rows = {
        "2,丙烷,60,47,,丙烷,60,47,,0.429,0.412,19.35,,ok,,no,,,,,,,,,A123",
        "3,液氨,60,40,,氨,60,40,,0.544,0.523,20.91,,ok,,no,,,,,,,,,B7"};
    // clang-format off
    const std::vector<EncodingCase> cases = {
        {{"batch", gbk},                                   0, gbkRows,   told},
        {{"batch", gbk, "--encoding", "gb18030"},          0, gbkRows,   ""},
        {{"batch", gbk, "--encoding", "GBK"},              0, gbkRows,   ""},
        {{"batch", gbk, "--encoding", "utf-8"},            1, {"1,\"\xEF\xBF\xBD", "2,\"", "3,\""}, ""},
        {{"batch", testData("station-utf16le.txt")},       0, utf16Rows, ""},
        {{"batch", testData("station-utf16be.txt")},       0, utf16Rows, ""},
        {{"batch", testData("station-utf16le.txt"), "--encoding", "utf-16"}, 0, utf16Rows, ""},
    };
    // clang-format on
    for (const EncodingCase& c : cases) {
        const ProcessResult r = cli(c.arguments);
        SCOPED_TRACE(c.arguments.back());
        EXPECT_EQ(r.exitStatus, c.exitStatus);
        EXPECT_EQ(r.err, c.err);
        const std::vector<std::string> rows = lines(r.out);
        ASSERT_EQ(rows.size(), c.rows.size() + 1) << r.out;
        for (std::size_t i = 0; i < c.rows.size(); ++i)
            EXPECT_TRUE(rows[i + 1].starts_with(c.rows[i])) << rows[i + 1];
    }
    const ProcessResult bad = cli({"batch", gbk, "--encoding", "latin1"});
    EXPECT_EQ(bad.exitStatus, 2);
    EXPECT_EQ(bad.err, "gasfill-cli: --encoding \"latin1\" is not utf-8, gb18030 or utf-16\n");
}

}  // namespace
