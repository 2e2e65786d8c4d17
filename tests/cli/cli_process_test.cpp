// gasfill-cli run as a process: calc, list, the conventions of the command
// line and the independence of its output from the locale.
#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

#include "cli_run.hpp"

namespace {

// Scripts read these keys and texts: they must stay as they are, first, in this order.
TEST(CliCalc, JsonKeepsTheDisplayTextsAndAddsTheFacts) {
    // The options stand after the three arguments and --json before --tare; neither affects the
    // order of the keys in the output.
    const ProcessResult r = cli({"calc", "丙烷", "60", "47", "--json", "--tare", "15.2"});
    EXPECT_EQ(r.exitStatus, 0);
    EXPECT_EQ(r.err, "");
    // The whole output is compared, so a new, moved or renamed key fails here. Most figures appear
    // twice: first as the display text in quotes, then under "values" as a plain number. The gross
    // is 15.2 + 19.35 = 34.55.
    EXPECT_EQ(
        r.out,
        R"({"gas":"丙烷","rangeLow":"-187.69","rangeHigh":"96.67","status":"ok",)"
        R"("density":"0.429","mass":"19.35","coefficient":"0.412","gross":"34.55",)"
        R"("input":{"gas":"丙烷","temperature":"60","volume":"47","tare":"15.2"},)"
        R"("matchedGas":"丙烷","matchKind":"listedName","name_en":"propane","cas":"74-98-6",)"
        R"("criticalTemp":96.67,"gasClass":"lowPressureLiquefied","rule":"lowPressureFormula",)"
        R"("workingPressure":null,"testPressure":null,"p200Ratio":null,)"
        R"("values":{"temperature":60.0,"volume":47.0,"density":0.429,"mass":19.35,"coefficient":0.412,"tare":15.2,"gross":34.55},)"
        R"("units":{"temperature":"°C","volume":"L","density":"g/mL","mass":"kg",)"
        R"("coefficient":"kg/L","criticalTemp":"°C","workingPressure":"MPa","testPressure":"MPa",)"
        R"("p200Ratio":"kg/L","tare":"kg","gross":"kg"},)"
        R"("p200":{"edition":"ADR 2025","ratios":[{"testPressureBar":23.0,"maxRatio":0.43}]},)"
        R"("aboveP200":false})"
        "\n");
}

TEST(CliCalc, PlainOutputWithTareAndCoefficient) {
    const ProcessResult r = cli({"calc", "丙烷", "60", "47", "--tare", "15.2"});
    EXPECT_EQ(r.exitStatus, 0);
    // Labels, padding and line order are all fixed by this comparison. The mass is not the product
    // of the figures shown: 0.412 × 47 is 19.364, but 19.35 is expected, so a reader must not
    // recompute it from the coefficient line.
    EXPECT_EQ(r.out,
              "gas               丙烷 (propane)\n"
              "CAS number        74-98-6\n"
              "range °C          -187.69 to 96.67\n"
              "highest °C        60  (the highest the filled vessel can reach)\n"
              "density g/mL      0.429\n"
              "coefficient kg/L  0.412\n"
              "transport rule    UN P200 (ADR 2025): 0.43 kg/L at test pressure 23 bar\n"
              "filling mass kg   19.35\n"
              "tare kg           15.2\n"
              "gross kg          34.55  (stop the scale here)\n");
}

struct FigureCase {
    // Complete calc arguments without a format option, because the loop runs them as text first
    // and adds --json itself.
    std::vector<std::string> arguments;
    // The expected gross keeps as many decimals as the tare needs: 19.35 + 0.004 is 19.354, not
    // 19.35, and 12.87 + 3.005 is 15.875. With a tare of 0 it is simply the mass.
    std::string coefficient, gross;
};

// The coefficient is the mass of one litre (three decimals) and the gross mass
// is the tare plus the mass as shown, exactly, so that the scale's gross less
// the tare is the mass shown; in the text and the JSON alike. A tare may carry
// its unit.
TEST(CliCalc, CoefficientAndGrossInEveryFormat) {
    // clang-format off
    const FigureCase cases[] = {
        {{"calc", "氮", "-196.4", "40", "--tare", "0"},      "0.778", "31.14"},
        {{"calc", "氨", "50", "40", "--tare", "14.5"},       "0.539", "36.08"},
        {{"calc", "二氧化碳", "20", "40", "--tare", "52"},   "0.743", "81.73"},
        {{"calc", "砷化氢", "20", "10", "--tare", "3.005"},  "1.287", "15.875"},
        {{"calc", "丙烷", "60", "47", "--tare", "0.004"},    "0.412", "19.354"},
        {{"calc", "丙烷", "60", "47", "--tare", "0.006"},    "0.412", "19.356"},
        {{"calc", "丙烷", "60", "47", "--tare", "15.2kg"},   "0.412", "34.55"},
        {{"calc", "丙烷", "60", "47", "--tare", "15.2 KG"},  "0.412", "34.55"},
        {{"calc", "丙烷", "60", "47", "--tare", "15.2千克"}, "0.412", "34.55"},
        {{"calc", "丙烷", "60", "47", "--tare", "１５.２公斤"}, "0.412", "34.55"},
    };
    // clang-format on
    for (const FigureCase& c : cases) {
        SCOPED_TRACE(c.arguments[1]);
        const ProcessResult text = cli(c.arguments);
        EXPECT_TRUE(contains(text.out, "coefficient kg/L  " + c.coefficient + "\n")) << text.out;
        // The two spaces after the number separate it from the remark that follows. They end the
        // number, so a gross with further digits would not pass.
        EXPECT_TRUE(contains(text.out, "gross kg          " + c.gross + "  ")) << text.out;
        // The cases are const, so the format option goes onto a copy.
        std::vector<std::string> jsonArguments = c.arguments;
        jsonArguments.push_back("--json");
        const ProcessResult json = cli(jsonArguments);
        // First the display texts, which are in quotes.
        EXPECT_TRUE(contains(json.out, "\"coefficient\":\"" + c.coefficient + "\"")) << json.out;
        EXPECT_TRUE(contains(json.out, "\"gross\":\"" + c.gross + "\"")) << json.out;
        // Then the plain number. The closing brace works because gross is the last key of
        // "values", and it keeps a longer number such as 34.553 from matching 34.55.
        EXPECT_TRUE(contains(json.out, "\"gross\":" + c.gross + "}")) << json.out;
    }
}

// The cases carry --json themselves, since the status and the figures are read from the JSON. Each
// failure keeps what could still be worked out: a bad temperature leaves the mass empty, a bad
// volume keeps the density 0.429, and a bad tare keeps both the density and the mass 19.35.
struct FailingCalc {
    std::vector<std::string> arguments;
    // density and mass are display texts, so they may hold a figure, the status in words or
    // nothing. errorMentions is a piece of standard error, not the whole message.
    std::string status, density, mass, errorMentions;
};

// Every status other than ok exits 1, still prints the result and names the bad input.
TEST(CliCalc, InputErrorsExitOneAndNameTheInput) {
    // clang-format off
    const FailingCalc cases[] = {
        {{"calc", "丙烷", "abc", "47", "--json"},               "badTemperature", "温度无效", "",         "\"abc\""},
        {{"calc", "丙烷", "-300", "47", "--json"},              "badTemperature", "温度无效", "",         "-300"},
        {{"calc", "丙烷", "100", "47", "--json"},               "supercritical",  "超临界",   "",         "96.67"},
        {{"calc", "氯", "-196.4", "40", "--json"},              "belowRange",     "低于范围", "",         "\"-196.4\" °C is below the lower range limit of 氯 (-101.03 °C)"},
        {{"calc", "", "60", "47", "--json"},                    "unknownGas",     "未知气体", "",         "unknown gas \"\""},
        {{"calc", "丙烷", "60", "0", "--json"},                 "badVolume",      "0.429",    "体积无效", "\"0\" is not a number of litres above zero"},
        {{"calc", "丙烷", "60", "x", "--json"},                 "badVolume",      "0.429",    "体积无效", "\"x\""},
        {{"calc", "丙烷", "60", "47", "--tare", "-1", "--json"}, "badTare",       "0.429",    "19.35",    "\"-1\""},
    };
    // clang-format on
    for (const FailingCalc& c : cases) {
        // The trace reads the temperature and the volume by position, so every case needs at least
        // four arguments, with the gas at index 1.
        SCOPED_TRACE(c.arguments[2] + " " + c.arguments[3]);
        const ProcessResult r = cli(c.arguments);
        EXPECT_EQ(r.exitStatus, 1);
        EXPECT_TRUE(contains(r.out, "\"status\":\"" + c.status + "\"")) << r.out;
        EXPECT_TRUE(contains(r.out, "\"density\":\"" + c.density + "\"")) << r.out;
        EXPECT_TRUE(contains(r.out, "\"mass\":\"" + c.mass + "\"")) << r.out;
        EXPECT_TRUE(contains(r.err, c.errorMentions)) << r.err;
        // One bad input gives one message line, without the usage hint that follows a usage error.
        EXPECT_EQ(lines(r.err).size(), 1u) << r.err;
    }
}

// Above the critical temperature the output says what kind of gas it is and
// how such a gas is filled instead.
TEST(CliCalc, AboveTheCriticalTemperatureNamesTheGasClass) {
    // clang-format off
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"calc", "二氧化碳", "60", "40"}, "a high-pressure liquefied gas (critical temperature 31.04 °C ≤ 65 °C): it is filled by the cylinder's pressure; give --working-pressure"},
        {{"calc", "氮", "20", "40"},       "a permanent gas, filled by pressure"},
    };
    // clang-format on
    for (const auto& [arguments, explanation] : cases) {
        const ProcessResult r = cli(arguments);
        // 60 °C is above the 31.04 °C of 二氧化碳 and 20 °C is above the -147.05 °C of 氮, so both have
        // no liquid, but the explanation differs with the class.
        EXPECT_EQ(r.exitStatus, 1);
        // The same explanation has to appear in the result on standard output and in the message
        // on standard error, for readers who keep only one of them.
        EXPECT_TRUE(contains(r.out, "class             " + explanation)) << r.out;
        EXPECT_TRUE(contains(r.err, explanation)) << r.err;
    }
    // JSON gives the class as a fixed word that a script can compare, not as the sentence shown to
    // people.
    EXPECT_TRUE(
        contains(cli({"calc", "氮", "20", "40", "--json"}).out, "\"gasClass\":\"permanent\""));
    EXPECT_TRUE(contains(cli({"calc", "二氧化碳", "60", "40", "--json"}).out,
                         "\"gasClass\":\"highPressureLiquefied\""));
}

// A gas argument with quotes, control characters or broken UTF-8 must not
// break the JSON a script reads.
TEST(CliCalc, JsonEscapesHostileGasText) {
    // The gas text is a, a quote, b, a backslash, c, the control byte 01 and the byte FF, which
    // can never occur in valid UTF-8.
    const ProcessResult r = cli({"calc", "a\"b\\c\x01\xff", "1", "1", "--json"});
    EXPECT_EQ(r.exitStatus, 1);
    const std::string expected = "{\"gas\":\"a\\\"b\\\\c\\u0001\uFFFD\",";
    // Just the beginning is compared, since the escaping is the point here. If the output were
    // shorter, substr would return what there is and the comparison would fail without an
    // exception.
    EXPECT_EQ(r.out.substr(0, expected.size()), expected);
}

// "--" ends the options, so a text beginning with "-" reaches the command
// and is judged there; negative numbers need no "--".
TEST(CliUsage, DoubleDashEndsTheOptions) {
    // "--1" looks like a long option. After "--" it is taken as the temperature and refused as an
    // input error, status 1 and not 2.
    const ProcessResult dashed = cli({"calc", "--", "丙烷", "--1", "47"});
    EXPECT_EQ(dashed.exitStatus, 1);
    EXPECT_EQ(dashed.err,
              "gasfill-cli: temperature \"--1\" is not a number of °C at or above -273.15\n");
    // This result is used again below, where another way of writing the same command must print
    // the same.
    const ProcessResult negative = cli({"calc", "氮", "-196.4", "40", "--json"});
    EXPECT_EQ(negative.exitStatus, 0) << negative.err;
    EXPECT_TRUE(contains(negative.out, "\"mass\":\"31.14\""));
    // Negative numbers CLI11 would take for options: a point or a full-width digit after "-".
    for (const std::string temperature : {"-.5", "-６０"}) {
        // Without the program's own handling these would be refused as unknown options. Exit
        // status 0 shows that they were read as temperatures.
        const ProcessResult r = cli({"calc", "丙烷", temperature, "47", "--json"});
        EXPECT_EQ(r.exitStatus, 0) << temperature << r.err;
        // The input is repeated exactly as typed, so the full-width digits come back unchanged and
        // not as "-60".
        EXPECT_TRUE(contains(r.out, "\"temperature\":\"" + temperature + "\"")) << r.out;
    }
    // In a fourth position a negative number is one argument too many. It is reported as an
    // unexpected argument, while "-x" in the same place is an unknown option.
    EXPECT_TRUE(cli({"calc", "丙烷", "60", "47", "-.5"})
                    .err.starts_with("gasfill-cli calc: unexpected argument '-.5'\n"));
    // "--" may also come after an option and the first argument. It ends the options from there on
    // and is not itself counted as an argument, so the output equals that of the plain command.
    const ProcessResult afterGas = cli({"calc", "--json", "氮", "--", "-196.4", "40"});
    EXPECT_EQ(afterGas.out, negative.out);
    // Negative numbers must also be accepted as the values of options, not just as arguments.
    EXPECT_EQ(cli({"table", "丙烷", "--volume", "47", "--from", "-50", "--to", "-40", "--csv"})
                  .exitStatus,
              0);
}

// The message names the command at fault: "gasfill-cli calc:" once the command is known, and
// "gasfill-cli:" alone when it is missing or unknown.
struct UsageCase {
    std::vector<std::string> arguments;
    std::string error;  // the whole first line on stderr
};

// Usage errors exit 2, print nothing on stdout, and say exactly what is wrong.
TEST(CliUsage, UsageErrorsExitTwoWithTheExactProblem) {
    // clang-format off
    const UsageCase cases[] = {
        {{},                                            "gasfill-cli: missing command"},
        {{"frobnicate"},                                "gasfill-cli: unknown command \"frobnicate\""},
        {{"--xml"},                                     "gasfill-cli: unknown option '--xml'"},
        {{"calc", "丙烷", "60"},                        "gasfill-cli calc: VOLUME is required"},
        {{"calc", "丙烷", "60", "47", "extra"},         "gasfill-cli calc: unexpected argument 'extra'"},
        {{"calc", "丙烷", "60", "47", "--xml"},         "gasfill-cli calc: unknown option '--xml'"},
        {{"calc", "丙烷", "60", "47", "-x"},            "gasfill-cli calc: unknown option '-x'"},
        // After "--" every word is an argument, even one that looks like an option.
        {{"calc", "--", "丙烷", "60", "47", "--json"},  "gasfill-cli calc: unexpected argument '--json'"},
        {{"calc", "丙烷", "60", "47", "--", "-x"},      "gasfill-cli calc: unexpected argument '-x'"},
        {{"--", "--xml"},                               "gasfill-cli: unknown command \"--xml\""},
        {{"list", "extra"},                             "gasfill-cli list: unexpected argument 'extra'"},
        {{"table", "丙烷"},                             "gasfill-cli table: --volume is required"},
        {{"table", "丙烷", "--volume"},                 "gasfill-cli table: --volume: 1 required L missing"},
        {{"table", "--volume", "47"},                   "gasfill-cli table: GAS is required"},
        {{"table", "丙烷", "--volume", "47", "--csv", "--json"}, "gasfill-cli table: --csv excludes --json"},
        {{"calc", "丙烷", "60", "47", "--csv", "--json"}, "gasfill-cli calc: --csv excludes --json"},
        {{"list", "--csv", "--json"},                   "gasfill-cli list: --csv excludes --json"},
        {{"batch", "a.csv", "b.csv"},                   "gasfill-cli batch: unexpected argument 'b.csv'"},
    };
    // clang-format on
    for (const UsageCase& c : cases) {
        const ProcessResult r = cli(c.arguments);
        EXPECT_EQ(r.exitStatus, 2) << c.error;
        const std::vector<std::string> errorLines = lines(r.err);
        // The problem comes first and a hint at the help second. This check has to stop the test,
        // because both lines are indexed below.
        ASSERT_EQ(errorLines.size(), 2u) << r.err;
        EXPECT_EQ(errorLines[0], c.error);
        // Just the start is compared, which leaves the rest of the hint free to differ between
        // commands.
        EXPECT_TRUE(errorLines[1].starts_with("try 'gasfill-cli")) << errorLines[1];
        // An empty standard output keeps a script from taking usage text for results, even when
        // --json or --csv was given.
        EXPECT_EQ(r.out, "");
    }
}

// Every command answers --help with its own usage, on stdout, exit 0.
TEST(CliUsage, HelpOnEveryCommandAndVersion) {
    // clang-format off
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--help"},           "Usage: gasfill-cli [OPTIONS] [SUBCOMMAND]"},
        {{"-h"},               "Usage: gasfill-cli [OPTIONS] [SUBCOMMAND]"},
        {{"calc", "--help"},   "Usage: gasfill-cli calc [OPTIONS] GAS TEMPERATURE VOLUME"},
        {{"list", "--help"},   "Usage: gasfill-cli list"},
        {{"table", "--help"},  "Usage: gasfill-cli table [OPTIONS] GAS"},
        {{"batch", "--help"},  "Usage: gasfill-cli batch [OPTIONS] [FILE]"},
    };
    // clang-format on
    for (const auto& [arguments, usage] : cases) {
        // calc and table are asked for help without their required arguments, so --help has to be
        // handled before those are checked.
        const ProcessResult r = cli(arguments);
        EXPECT_EQ(r.exitStatus, 0) << usage;
        EXPECT_TRUE(contains(r.out, usage)) << r.out;
        // Help that was asked for is a result and not an error, so standard error stays empty.
        EXPECT_EQ(r.err, "");
    }
    EXPECT_TRUE(contains(cli({"calc", "--help"}).out, "--tare KG"));
    EXPECT_TRUE(contains(cli({"--help"}).out, "batch"));
    const ProcessResult version = cli({"--version"});
    EXPECT_EQ(version.exitStatus, 0);
    // The macro is joined to the literals beside it at compile time, so it must expand to a string
    // literal. The test then follows the version without being edited.
    EXPECT_EQ(version.out, "gasfill-cli " GASFILL_VERSION "\n");
}

TEST(CliList, ListsEveryGasInDisplayOrder) {
    const ProcessResult r = cli({"list"});
    EXPECT_EQ(r.exitStatus, 0);
    const std::vector<std::string> rows = lines(r.out);
    // 166 gases and the header line. Adding a gas to the list changes this count and may shift the
    // positions checked below.
    ASSERT_EQ(rows.size(), 167u);
    EXPECT_EQ(rows[0], "position\tname\trangeLow\trangeHigh\tcas\tname_en");
    // The header is row 0, so the index of a row equals the position printed in it.
    EXPECT_EQ(rows[1], "1\t氮\t-210\t-147.05\t7727-37-9\tnitrogen");
    // The length counts bytes, not characters: two digits, a tab, three Chinese characters of
    // three bytes each in UTF-8 and a tab make 2 + 1 + 9 + 1 = 13. Position and name are thus
    // checked whole, and the rest of the row is left out.
    EXPECT_EQ(rows[70].substr(0, 13), "70\t氯乙烷\t");
    EXPECT_EQ(rows[129], "129\t丙烷\t-187.69\t96.67\t74-98-6\tpropane");
    // A blend has no CAS number: its cell stays empty.
    EXPECT_EQ(rows[158], "158\tR410A\t-60\t71.344\t\tR410A (R32/R125 50/50 by mass)");
}

// The CLI calls setlocale(LC_ALL, ""): under a comma-decimal locale printf
// would write "0,429". Every format must print the same as under C.
TEST(CliLocale, OutputDoesNotFollowTheEnvironmentsLocale) {
#ifdef _WIN32
    GTEST_SKIP() << "a Windows program takes its locale from the user's settings, not from LC_ALL; "
                    "under Wine the locale runs of this suite start every CLI in theirs";
#endif
    // The volume, the step and the tare all have a fraction, so that the decimal sign matters both
    // in reading the arguments and in printing the table.
    const std::vector<std::string> arguments = {"table",  "丙烷", "--volume", "47.5",
                                                "--step", "2.5",  "--tare",   "15.5"};
    // The second argument of cli sets environment variables for the program that is started.
    const ProcessResult c = cli(arguments, {"LC_ALL=C"});
    ASSERT_EQ(c.exitStatus, 0);
    // The reference has to hold a decimal point itself. Otherwise the comparisons below could pass
    // with both sides equally wrong.
    ASSERT_TRUE(contains(c.out, "0.429")) << c.out;
    for (const char* locale : {"de_DE.UTF-8", "zh_CN.UTF-8"}) {
        // A null locale asks for the current setting without changing it. The name is copied into
        // a string because the next setlocale call may overwrite the buffer it points to.
        const std::string previous = std::setlocale(LC_ALL, nullptr);
        // The locale is tried in the test process just to learn whether the system has it. If it
        // were missing, the program could not switch to it and the comparison would prove nothing.
        const bool installed = std::setlocale(LC_ALL, locale) != nullptr;
        // The old locale is put back before anything else runs, so the rest of the test process is
        // not affected by the trial.
        std::setlocale(LC_ALL, previous.c_str());
        // GTEST_SKIP returns from the test at once, so a locale later in the list is not tried
        // after one that is missing.
        if (!installed)
            GTEST_SKIP() << locale << " is not installed; scripts/generate-locales makes it";
        for (const std::string format : {"--csv", "--json", "--text"}) {
            std::vector<std::string> withFormat = arguments;
            // "--text" is a label for the default format and is never passed to the program.
            if (format != "--text") withFormat.push_back(format);
            const ProcessResult r = cli(withFormat, {"LC_ALL=" + std::string(locale)});
            // Both runs use the same arguments and differ in LC_ALL alone, so any difference in
            // the output comes from the locale.
            EXPECT_EQ(r.out, cli(withFormat, {"LC_ALL=C"}).out) << locale << " " << format;
            EXPECT_EQ(r.exitStatus, 0);
        }
    }
}

}  // namespace
