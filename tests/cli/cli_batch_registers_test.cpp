// Cylinder registers as stations keep them in spreadsheets: a title above the
// header, units after the names, 序号 and 钢印号 columns, totals rows, headers
// repeated further down. A column read by position where the header did not
// name it turned 液氯 40 L at 60 °C into 60 L at 40 °C: 77.80 kg instead of
// 49.24, marked ok.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <random>

#include "cli_run.hpp"

namespace {

namespace fs = std::filesystem;

const std::string kHeader =
    "line,gas,temperature,volume,tare,matched_gas,highest_service_temperature_C,volume_L,tare_kg,"
    "density_g_per_mL,coefficient_kg_per_L,mass_kg,gross_kg,status,message,above_p200,p200_warning,"
    "density_model,bubble_pressure_MPa_abs,bubble_pressure_MPa_gauge,bubble_pressure_70C_MPa_abs,"
    "un1965_class,un1965_ratio_kg_per_L,cylinder_suits";

// With a pressure column: the pressure as typed after the tare, as read in MPa after the P200
// columns.
const std::string kPressureHeader =
    "line,gas,temperature,volume,tare,pressure,matched_gas,highest_service_temperature_C,volume_L,"
    "tare_kg,density_g_per_mL,coefficient_kg_per_L,mass_kg,gross_kg,status,message,above_p200,"
    "p200_warning,working_pressure_MPa,density_model,bubble_pressure_MPa_abs,"
    "bubble_pressure_MPa_gauge,bubble_pressure_70C_MPa_abs,un1965_class,un1965_ratio_kg_per_L,"
    "cylinder_suits";

const std::string kLibreOfficeRows[] = {
    kHeader + ",序号,钢印号,备注",
    "5,丙烷,60,47,15.2,丙烷,60,47,15.2,0.429,0.412,19.35,34.55,ok,,no,,,,,,,,,1,A-0001,",
    "6,液氯,60,40,30.5,氯,60,40,30.5,1.282,1.231,49.24,79.74,ok,,no,,,,,,,,,2,A-0002,",
    "7,氨,50,40,28,氨,50,40,28,0.562,0.539,21.58,49.58,ok,,no,,,,,,,,,3,B-0117,\"早班, 复检\"",
    "9,\"1,1-二氟乙烷\",60,40,21,1，1-二氟乙烷,60,40,21,0.797,0.766,30.63,51.63,ok,,no,,,,,,,,,4,C-"
    "0021,",
    "10,合计,,167,94.7,,,,,,,,,totals,\"a totals row, passed through\",,,,,,,,,,合计,,",
};

struct Register {
    std::string file;  // under tests/cli/data
    int exitStatus;
    std::vector<std::string> output;  // the whole output, a line each
    std::string err;                  // what standard error says, the file name as $
};

std::string withName(std::string text, const std::string& name) {
    for (std::size_t at; (at = text.find('$')) != std::string::npos;)
        text.replace(at, 1, "\"" + name + "\"");
    return text;
}

TEST(CliRegisters, ColumnsAreNamedNeverGuessed) {
    const std::string skippedTwo =
        "gasfill-cli: $: the header is line 4; 2 lines above it are "
        "skipped as a title or a note\n";
    const std::vector<std::string> libreOffice(std::begin(kLibreOfficeRows),
                                               std::end(kLibreOfficeRows));
    // clang-format off
    const std::vector<Register> registers = {
        // Exported by LibreOffice Calc (tools/make-register-fixtures): the same rows from each.
        {"register-utf8-bom.csv", 0, libreOffice, skippedTwo},
        {"register-gbk.csv",      0, libreOffice,
         "gasfill-cli: $ is not UTF-8 at line 1: read as GB18030 (GBK); --encoding sets the encoding\n" + skippedTwo},
        {"register-utf16.txt",    0, libreOffice, skippedTwo},
        // A register's stamped 公称工作压力 (LibreOffice's export): not used for a low-pressure gas
        // (every such row failed), the pressure rule for the others, the pressure read in MPa
        // beside the typed one; a bare 150 is no cylinder's MPa.
        {"register-pressure.csv", 1, {kPressureHeader + ",序号,钢印号",
        // 丙烷 has an equation: its stamped 2.1 MPa is checked against its vapour pressure.
            "3,丙烷,60,47,15.2,2.1,丙烷,60,47,15.2,0.429,0.412,19.35,34.55,ok,,no,,2.1,,,,,,,yes,1,A-0001",
            "4,二氧化碳,60,40,48,15,二氧化碳,60,40,48,0.607,0.607,24.31,72.31,ok,,no,,15,,,,,,,,2,D-0001",
            "5,二氧化碳,60,40,48,150公斤,二氧化碳,60,40,48,0.596,0.596,23.87,71.87,ok,,no,,14.709975,,,,,,,,3,D-0002",
            "6,六氟化硫,60,40,50,8,六氟化硫,60,40,50,1.192,1.192,47.68,97.68,ok,,yes,the ratio 1.192 kg/L is 12.5 % above UN P200 (ADR 2025): 1.06 kg/L at test pressure 70 bar,8,,,,,,,,4,E-0001",
            "7,液氯,60,40,30.5,2,氯,60,40,30.5,1.282,1.231,49.24,79.74,ok,氯 is a low-pressure liquefied gas (critical temperature 144 °C > 65 °C): it is filled by the low-pressure formula; the pressure given is not used,no,,2,,,,,,,,5,A-0002",
            "9,二氧化碳,60,40,48,,二氧化碳,60,40,48,,,,,supercritical,\"temperature \"\"60\"\" °C is above the critical temperature of 二氧化碳 (31.04 °C): there is no liquid; a high-pressure liquefied gas (critical temperature 31.04 °C ≤ 65 °C): it is filled by the cylinder's pressure; give --working-pressure (in a batch, a pressure column)\",,,,,,,,,,,6,D-0003",
            "10,二氧化碳,60,40,48,150,二氧化碳,60,40,48,,,,,implausiblePressure,\"working pressure 150 MPa is above 35 MPa, more than any cylinder of these gases is made for: 150 reads as 15 MPa if bar, 14.7 MPa if kgf/cm²; write the unit after the figure (150 bar, 150公斤 or a figure in MPa): no result\",,,150,,,,,,,,7,D-0004",
            "11,合计,,287,287.7,,,,,,,,,,totals,\"a totals row, passed through\",,,,,,,,,,,合计,"},
         "gasfill-cli: $: the header is line 2; 1 line above it is skipped as a title or a note\n"},
        // The header names the gas, and 容积 and 最高温度 are names too: never read by position.
        {"register-named-gas-only.csv", 0, {kHeader,
            "2,液氯,60,40,30,氯,60,40,30,1.282,1.231,49.24,79.24,ok,,no,,,,,,,,",
            "3,丙烷,60,47,15,丙烷,60,47,15,0.429,0.412,19.35,34.35,ok,,no,,,,,,,,"}, ""},
        // A title row above the header was an "unknown gas 气体名称" row, and the rows below guessed.
        {"register-title-row.csv", 0, {kHeader,
            "3,液氯,60,40,30,氯,60,40,30,1.282,1.231,49.24,79.24,ok,,no,,,,,,,,"},
         "gasfill-cli: $: the header is line 2; 1 line above it is skipped as a title or a note\n"},
        // 序号 first was read as the gas: unknown gas "1". Units in every bracket form.
        {"register-serial-first.csv", 0, {kHeader + ",序号,钢印号",
            "2,丙烷,60,47,15,丙烷,60,47,15,0.429,0.412,19.35,34.35,ok,,no,,,,,,,,,1,A-0001",
            "3,液氯,60,40,30,氯,60,40,30,1.282,1.231,49.24,79.24,ok,,no,,,,,,,,,2,A-0002"}, ""},
        // A totals row was an unknown-gas row that made the batch exit 1.
        {"register-totals.csv", 0, {kHeader + ",序号,钢印号,净重(kg),备注",
            "2,丙烷,60,47,15,丙烷,60,47,15,0.429,0.412,19.35,34.35,ok,,no,,,,,,,,,1,A-0001,19.35,",
            "4,合计,,47,15,,,,,,,,,totals,\"a totals row, passed through\",,,,,,,,,,合计,,19.35,"}, ""},
        // A second header in another order was an "unknown gas 体积" row, and 47 L at 60 °C
        // below it was read by the first header as 60 L at 47 °C (26.24 kg).
        {"register-repeated-header.csv", 0, {kHeader,
            "2,丙烷,60,47,,丙烷,60,47,,0.429,0.412,19.35,,ok,,no,,,,,,,,",
            "5,丙烷,60,47,,丙烷,60,47,,0.429,0.412,19.35,,ok,,no,,,,,,,,"}, ""},
        {"register-other-header.csv", 1, {kHeader + ",备注",
            "2,丙烷,60,47,,丙烷,60,47,,0.429,0.412,19.35,,ok,,no,,,,,,,,,甲"},
         "gasfill-cli: $ line 3: a header with other columns than the first one's (气体 (gas), 温度 (temperature), 体积 (volume), 皮重 (tare) here, 气体 (gas), 温度 (temperature), 体积 (volume), 备注 (passed through) there): give each table as a batch of its own (the header is line 1)\n"},
        {"register-no-volume.csv", 1, {},
         "gasfill-cli: $ line 1: the header names no volume (体积) column; it has 气体名称 (gas), 最高温度(℃) (temperature), 皮重(kg) (tare). A volume (体积) column is named 体积, 容积, 气瓶容积, 水容积 or volume, a unit in brackets after the name allowed\n"},
        // A filling temperature is not the one the rule needs: 20 °C would overfill.
        {"register-filling-temperature.csv", 1, {},
         "gasfill-cli: $ line 1: the header's 充装温度(℃) is the temperature at filling, but the permitted mass is that at the highest temperature the filled cylinder may reach (60 ℃ for a low-pressure liquefied gas): a mass for a lower temperature would overfill it. A column of that temperature is named 温度, 最高温度, 最高使用温度 or temperature\n"},
        {"register-both-temperatures.csv", 0, {kHeader + ",钢印号,充装温度(℃)",
            "2,丙烷,60,47,,丙烷,60,47,,0.429,0.412,19.35,,ok,,no,,,,,,,,,A-0001,20"}, ""},
        // Names none of which is a column's: read on, the columns would be guessed.
        {"register-unknown-names.csv", 1, {},
         "gasfill-cli: $ line 1: this line reads like a header, but it names no column (名称, 容量, 最高温), and the columns are never guessed. A header names the gas 气体, 气体名称 or gas, the temperature 温度, 最高温度, 最高使用温度 or temperature and the volume 体积, 容积, 气瓶容积, 水容积 or volume\n"},
        {"register-header-after-rows.csv", 1, {kHeader,
            "1,丙烷,60,47,,丙烷,60,47,,0.429,0.412,19.35,,ok,,no,,,,,,,,"},
         "gasfill-cli: $ has no header line naming its columns: its fields are read as gas, temperature, volume, tare, working pressure, in that order\n"
         "gasfill-cli: $ line 2: this line names the columns, but the lines above it were read as gas, temperature, volume, tare, working pressure, in that order: put the header first\n"},
    };
    // clang-format on
    for (const Register& c : registers) {
        const std::string path = testData(c.file);
        const ProcessResult r = cli({"batch", path});
        EXPECT_EQ(r.exitStatus, c.exitStatus) << c.file << "\n" << r.out << r.err;
        EXPECT_EQ(lines(r.out), c.output) << c.file;
        EXPECT_EQ(r.err, withName(c.err, path)) << c.file;
    }
}

// The JSON of a totals row says what it is; it is no fault.
TEST(CliRegisters, TotalsRowInJson) {
    const ProcessResult r = cli({"batch", "--json", testData("register-utf16.txt")});
    EXPECT_EQ(r.exitStatus, 0);
    const std::vector<std::string> rows = lines(r.out);
    ASSERT_EQ(rows.size(), 5u) << r.out;
    EXPECT_EQ(
        rows[4],
        R"({"line":10,"status":"totals","text":"合计","fields":["合计","","","167","","94.7"]})");
}

// The JSON of the 公称工作压力 register: the rule each row was filled by, the
// pressure read in MPa and the note that a low-pressure gas does not use it.
TEST(CliRegisters, PressureRegisterInJson) {
    const ProcessResult r = cli({"batch", "--json", testData("register-pressure.csv")});
    EXPECT_EQ(r.exitStatus, 1);
    const std::vector<std::string> rows = lines(r.out);
    ASSERT_EQ(rows.size(), 8u) << r.out;
    // clang-format off
    const std::vector<std::string> parts = {
        R"("status":"ok",)", R"("rule":"lowPressureFormula","workingPressure":2.1,)", R"("workingPressure":2.1},)", R"("cylinderSuits":true)",
        R"("status":"ok",)", R"("rule":"workingPressure","workingPressure":15.0,)", R"("workingPressure":15.0},)", R"("mass":24.31,)",
        R"("status":"ok",)", R"("pressure":"150公斤"})", R"("workingPressure":14.709975},)", R"("mass":23.87,)",
    };
    // clang-format on
    for (std::size_t i = 0; i < parts.size(); ++i)
        EXPECT_TRUE(contains(rows[i / 4], parts[i])) << parts[i] << "\n" << rows[i / 4];
    EXPECT_TRUE(contains(rows[5], R"("status":"supercritical")")) << rows[5];
    EXPECT_TRUE(contains(rows[6], R"("status":"implausiblePressure")")) << rows[6];
    EXPECT_TRUE(contains(rows[6], R"("workingPressure":150.0},)")) << rows[6];
    EXPECT_TRUE(rows[7].starts_with(R"({"line":11,"status":"totals")")) << rows[7];
}

// A cell beginning with a stray quote swallowed up to 64 KiB of the lines after
// it into one error row: 4,680 lines of a 10,000-line file vanished.
TEST(CliRegisters, StrayQuoteCostsOnlyItsOwnRecord) {
    struct QuoteCase {
        std::string input;
        std::vector<std::string> rows;  // the start of each row after the header
    };
    // clang-format off
    const std::vector<QuoteCase> cases = {
        {"气体,温度,体积\n\"丙烷,60,47\n丙烷,60,47\n氨,50,40\n",
         {"2,\"\"\"丙烷,60,47\",,,,,,,,,,,,badLine,\"a quoted field is not closed by the end of line 2, and the next line is a record of its own",
          "3,丙烷,60,47,", "4,氨,50,40,"}},
        // The quote closes on a later line that is a record of its own.
        {"气体,温度,体积\n\"丙烷,60,47\n说明\n\"1,1-二氟乙烷\",60,40\n",
         {"2,\"\"\"丙烷,60,47\n说明\",,,,,,,,,,,,badLine,\"a quoted field is not closed by the end of lines 2–3,",
          "4,\"1,1-二氟乙烷\",60,40,"}},
        // A quoted field with line breaks, as spreadsheets write it, still reads.
        {"气体,温度,体积,备注\n丙烷,60,47,\"第一行\n第二行, 有逗号 \"\"甲\"\"\"\n氨,50,40,\n",
         {"2,丙烷,60,47,", "4,氨,50,40,"}},
        {"气体,温度,体积,备注\n丙烷,60,47,\"一\n二\n三\"\n",
         {"2,丙烷,60,47,"}},
        // The stray quote on the last line, with no line break after it.
        {"气体,温度,体积\n\"丙烷,60,47\n丙烷,60,47",
         {"2,\"\"\"丙烷,60,47\",", "3,丙烷,60,47,"}},
    };
    // clang-format on
    for (const QuoteCase& c : cases) {
        const ProcessResult r = cliReading(c.input, {"batch"});
        const std::vector<std::string> rows = lines(r.out);
        ASSERT_GE(rows.size(), c.rows.size() + 1) << c.input << r.out;
        std::string output;
        for (std::size_t i = 1; i < rows.size(); ++i) output += rows[i] + "\n";
        std::size_t at = 0;
        for (const std::string& row : c.rows) {
            at = output.find(row, at);
            ASSERT_NE(at, std::string::npos) << c.input << "\nmissing: " << row << "\n" << output;
        }
    }

    std::string many = "气体,温度,体积\n\"丙烷,60,47\n";
    for (int i = 0; i < 10000; ++i) many += "丙烷,60,47\n";
    const fs::path path = fs::temp_directory_path() /
                          ("gasfill-cli-stray-quote-" + std::to_string(std::random_device{}()));
    std::ofstream(path, std::ios::binary) << many;
    const ProcessResult r = cli({"batch", path.string()});
    const std::vector<std::string> rows = lines(r.out);
    ASSERT_EQ(rows.size(), 10002u);
    EXPECT_TRUE(contains(rows[1], "badLine")) << rows[1];
    EXPECT_TRUE(rows[2].starts_with("3,丙烷,60,47,")) << rows[2];
    EXPECT_TRUE(rows[10001].starts_with("10002,丙烷,60,47,")) << rows[10001];
    fs::remove(path);
}

// --bom went before JSON lines, which then began with no brace.
TEST(CliRegisters, BomIsForCsvOnly) {
    const ProcessResult r = cliReading("丙烷,60,47\n", {"batch", "--json", "--bom"});
    EXPECT_EQ(r.exitStatus, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_TRUE(contains(r.err, "--json excludes --bom")) << r.err;
    const ProcessResult csv = cliReading("丙烷,60,47\n", {"batch", "--bom"});
    EXPECT_TRUE(csv.out.starts_with("\xEF\xBB\xBFline,gas,"));
}

// --encoding utf-8 on a GBK file copied its bytes (or characters they happen
// to spell) into the output.
TEST(CliRegisters, NotUtf8UnderEncodingUtf8IsAnErrorRowWithoutItsBytes) {
    const ProcessResult r = cli({"batch", "--encoding", "utf-8", testData("register-gbk.csv")});
    EXPECT_EQ(r.exitStatus, 1);
    const std::string replacement = "\xEF\xBF\xBD";
    for (const std::string& row : lines(r.out)) {
        if (!contains(row, "badLine")) continue;
        std::string rest = row;
        for (std::size_t at; (at = rest.find(replacement)) != std::string::npos;)
            rest.erase(at, replacement.size());
        EXPECT_TRUE(std::ranges::all_of(rest, [](char c) { return (c & 0x80) == 0; })) << row;
    }
    EXPECT_TRUE(
        contains(r.out, "line 5 is not UTF-8 text, which --encoding utf-8 says the input is"))
        << r.out;
}

// A file name in a message showed each backslash doubled ("C:\\cyl\\列表.csv").
TEST(CliRegisters, FileNameIsShownAsTyped) {
    const ProcessResult r = cli({"batch", "C:\\cyl\\列表.csv"});
    EXPECT_EQ(r.exitStatus, 3);
    EXPECT_TRUE(r.err.starts_with("gasfill-cli: cannot read \"C:\\cyl\\列表.csv\": ")) << r.err;
}

#ifndef _WIN32
ProcessResult shell(const std::string& script, const std::vector<std::string>& arguments = {}) {
    std::vector<std::string> words{"-c", script, GASFILL_CLI};
    words.insert(words.end(), arguments.begin(), arguments.end());
    return runProcess("/bin/sh", words);
}

// The file-size limit (SIGXFSZ) ended the program mid-row and without a word;
// a full disk left a cut row ("…,0.429,0.412,1", a mass that reads 1).
TEST(CliRegisters, FileThatCannotGrowIsCutBackToWholeRows) {
    std::string many = "气体,温度,体积,皮重\n";
    for (int i = 0; i < 5000; ++i) many += "丙烷,60,47,15.2\n";
    const std::string run = std::to_string(std::random_device{}());
    const fs::path input = fs::temp_directory_path() / ("gasfill-cli-fsize-" + run + ".csv");
    const fs::path output = fs::temp_directory_path() / ("gasfill-cli-fsize-" + run + ".out");
    std::ofstream(input, std::ios::binary) << many;
    for (const bool json : {false, true}) {
        // 64 blocks of 512 bytes: the limit falls inside a row.
        const ProcessResult r = shell(std::string("ulimit -f 64; exec \"$0\" batch ") +
                                          (json ? "--json " : "") + "\"$1\" > \"$2\"",
                                      {input.string(), output.string()});
        EXPECT_EQ(r.exitStatus, 3) << r.err;
        const std::string text = fileText(output.string());
        ASSERT_FALSE(text.empty());
        EXPECT_LE(text.size(), 64u * 512u);
        EXPECT_EQ(text.back(), '\n');
        const std::vector<std::string> rows = lines(text);
        const std::string last = rows.back();
        if (json)
            EXPECT_TRUE(last.starts_with("{\"line\":") && last.ends_with("}")) << last;
        else
            EXPECT_TRUE(last.ends_with(
                ",丙烷,60,47,15.2,丙烷,60,47,15.2,0.429,0.412,19.35,34.55,ok,,no,,,,,,,,"))
                << last;
        const std::size_t results = json ? rows.size() : rows.size() - 1;
        EXPECT_EQ(r.err, "gasfill-cli: cannot write standard output: " + systemError(EFBIG) +
                             "; the file was cut back to its last whole row and holds, of this "
                             "batch, " +
                             std::string(json ? "" : "the header and ") + std::to_string(results) +
                             " rows\n");
    }
    fs::remove(input);
    fs::remove(output);
}

// A gas field holding a terminal escape sequence was echoed raw to the terminal.
TEST(CliRegisters, TerminalGetsControlCharactersEscapedFilesGetThemAsRead) {
    if (!fs::exists("/usr/bin/script")) GTEST_SKIP() << "no script(1) for a terminal";
    const std::string input = "\x1b[2J\x1b]0;x\x07,60,47\n";
    const fs::path path = fs::temp_directory_path() /
                          ("gasfill-cli-escape-" + std::to_string(std::random_device{}()));
    std::ofstream(path, std::ios::binary) << input;
    const ProcessResult terminal =
        runProcess("/usr/bin/script",
                   {"-qec", std::string(GASFILL_CLI) + " batch " + path.string(), "/dev/null"});
    EXPECT_FALSE(contains(terminal.out, "\x1b")) << terminal.out;
    EXPECT_TRUE(contains(terminal.out, "\\x1b[2J\\x1b]0;x\\x07")) << terminal.out;
    const ProcessResult file = cli({"batch", path.string()});
    EXPECT_TRUE(contains(file.out, "1,\x1b[2J\x1b]0;x\x07,60,47,")) << file.out;
    fs::remove(path);
}
#endif

}  // namespace
