// gasfill-cli run as a process: what it prints and its exit status.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run_process.hpp"

namespace {

// Stands for one run of the program per call. Only the locale test passes an environment; the
// other tests leave it empty.
ProcessResult cli(const std::vector<std::string>& arguments,
                  const std::vector<std::string>& environment = {}) {
    return runProcess(GASFILL_CLI, arguments, environment);
}

// Splits at each newline without adding an empty entry for the final one: "a\nb\n" gives two
// entries and "" gives none, so size() is the number of printed lines. A blank line in the middle
// still counts, as an empty entry.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        // Without a final newline, end is npos and the count is huge; substr cuts it to the rest
        // of the text.
        result.push_back(text.substr(start, end - start));
        // Must come before the next step: npos + 1 wraps to 0, and the loop would start over
        // without end.
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return result;
}

TEST(CliCalc, JsonHoldsTheDisplayTexts) {
    const ProcessResult r = cli({"calc", "丙烷", "60", "47", "--json"});
    EXPECT_EQ(r.exitStatus, 0);
    // Compared whole, so key order, spacing and the closing newline are part of what scripts can
    // rely on.
    EXPECT_EQ(
        r.out,
        "{\"gas\": \"丙烷\", \"rangeLow\": \"-187.69\", \"rangeHigh\": \"96.67\", \"status\": "
        "\"ok\", \"density\": \"0.429\", \"mass\": \"19.35\"}\n");
    EXPECT_EQ(r.err, "");
}

TEST(CliCalc, PlainOutputAndNegativeTemperatureAsAnArgument) {
    // The temperature starts with a dash like an option, yet has to be taken as the second
    // operand.
    const ProcessResult r = cli({"calc", "氮", "-196.4", "40"});
    EXPECT_EQ(r.exitStatus, 0);
    // Values line up at the same column counted in characters; "°" is two bytes in UTF-8, so
    // padding by bytes would shift the range line.
    EXPECT_EQ(r.out,
              "gas              氮\n"
              "range °C         -210 to -147.05\n"
              "density g/mL     0.811\n"
              "filling mass kg  31.14\n");
}

// The first three texts are compared as complete JSON values, errorMentions only as a part of the
// error line.
struct FailingCalc {
    std::vector<std::string> arguments;
    std::string status, density, mass, errorMentions;
};

// Every status other than ok exits 1, still prints the result and names the bad input.
TEST(CliCalc, InputErrorsExitOneAndNameTheInput) {
    // Four cases look for the rejected text itself; the supercritical one looks for the limit
    // 96.67 that 100 exceeds. A bad volume keeps its density, which does not depend on the volume.
    const FailingCalc cases[] = {
        {{"calc", "丙烷x", "60", "47", "--json"}, "unknownGas", "", "", "丙烷x"},
        {{"calc", "丙烷", "abc", "47", "--json"}, "badTemperature", "温度无效", "", "abc"},
        {{"calc", "丙烷", "-300", "47", "--json"}, "badTemperature", "温度无效", "", "-300"},
        {{"calc", "丙烷", "100", "47", "--json"}, "supercritical", "超临界", "", "96.67"},
        {{"calc", "丙烷", "60", "x", "--json"}, "badVolume", "0.429", "体积无效", "\"x\""},
    };
    for (const FailingCalc& c : cases) {
        SCOPED_TRACE(c.arguments[1] + " " + c.arguments[2] + " " + c.arguments[3]);
        const ProcessResult r = cli(c.arguments);
        EXPECT_EQ(r.exitStatus, 1);
        // The closing quote belongs to the search text, so an expected "" matches only an empty
        // value.
        EXPECT_NE(r.out.find("\"status\": \"" + c.status + "\""), std::string::npos) << r.out;
        EXPECT_NE(r.out.find("\"density\": \"" + c.density + "\""), std::string::npos) << r.out;
        EXPECT_NE(r.out.find("\"mass\": \"" + c.mass + "\""), std::string::npos) << r.out;
        EXPECT_NE(r.err.find(c.errorMentions), std::string::npos) << r.err;
        EXPECT_EQ(lines(r.err).size(), 1u) << r.err;
    }
}

// A gas argument with quotes, control characters or broken UTF-8 must not
// break the JSON a script reads.
TEST(CliCalc, JsonEscapesHostileGasText) {
    const ProcessResult r = cli({"calc", "a\"b\\c\x01\xff", "1", "1", "--json"});
    EXPECT_EQ(r.exitStatus, 1);
    const std::string expected = "{\"gas\": \"a\\\"b\\\\c\\u0001\uFFFD\", ";
    EXPECT_EQ(r.out.substr(0, expected.size()), expected);
}

struct UsageCase {
    std::vector<std::string> arguments;
    std::string errorMentions;
};

TEST(CliUsage, UsageErrorsExitTwo) {
    // In the last case 47 is taken as the value of --volume, which leaves no gas.
    const UsageCase cases[] = {
        {{}, "missing command"},
        {{"frobnicate"}, "frobnicate"},
        {{"calc", "丙烷", "60"}, "calc needs"},
        {{"calc", "丙烷", "60", "47", "1"}, "calc needs"},
        {{"calc", "丙烷", "60", "47", "--xml"}, "--xml"},
        {{"calc", "丙烷", "60", "47", "--json=yes"}, "takes no value"},
        {{"list", "extra"}, "list takes no arguments"},
        {{"table", "丙烷"}, "--volume"},
        {{"table", "丙烷", "--volume"}, "needs a value"},
        {{"table", "--volume", "47"}, "GAS"},
    };
    for (const UsageCase& c : cases) {
        const ProcessResult r = cli(c.arguments);
        EXPECT_EQ(r.exitStatus, 2) << c.errorMentions;
        EXPECT_NE(r.err.find(c.errorMentions), std::string::npos) << r.err;
        // Unlike a failing calc, which exits 1 and still prints its result, a usage error leaves
        // standard output empty.
        EXPECT_EQ(r.out, "");
    }
}

TEST(CliUsage, HelpExitsZero) {
    for (const std::string option : {"--help", "-h"}) {
        const ProcessResult r = cli({option});
        EXPECT_EQ(r.exitStatus, 0);
        EXPECT_NE(r.out.find("gasfill-cli calc GAS TEMPERATURE VOLUME"), std::string::npos);
    }
}

TEST(CliList, ListsEveryGasInDisplayOrder) {
    const ProcessResult r = cli({"list"});
    EXPECT_EQ(r.exitStatus, 0);
    const std::vector<std::string> rows = lines(r.out);
    ASSERT_EQ(rows.size(), 157u);
    // The header takes index 0, so a row's index equals its list position.
    EXPECT_EQ(rows[0], "position\tname\trangeLow\trangeHigh\tcas\tname_en");
    EXPECT_EQ(rows[1], "1\t氮\t-210\t-147.05\t7727-37-9\tnitrogen");
    // Thirteen bytes: "70" and a tab, three characters of three bytes each, and a tab.
    EXPECT_EQ(rows[70].substr(0, 13), "70\t氯乙烷\t");
    EXPECT_EQ(rows[129], "129\t丙烷\t-187.69\t96.67\t74-98-6\tpropane");
}

TEST(CliTable, DefaultsToMinusFortyToSixtyInStepsOfFive) {
    const ProcessResult r = cli({"table", "丙烷", "--volume", "47", "--csv"});
    EXPECT_EQ(r.exitStatus, 0);
    const std::vector<std::string> rows = lines(r.out);
    // From -40 to 60 in steps of 5 is 20 steps, so 21 rows with both ends included, plus the
    // header.
    ASSERT_EQ(rows.size(), 22u);
    EXPECT_EQ(rows[0], "temperature_C,density_g_per_mL,mass_kg,status");
    EXPECT_EQ(rows[1].substr(0, 4), "-40,");
    EXPECT_EQ(rows[21], "60,0.429,19.35,ok");
}

// Each row is computed from exactly the temperature it prints, with no drift
// from adding a fractional step again and again.
TEST(CliTable, FractionalStepsAndRowsAboveTheCriticalTemperature) {
    const ProcessResult r = cli({"table", "二氧化碳", "--volume=40", "--from", "30.9", "--to",
                                 "31.1", "--step", "0.05", "--csv"});
    EXPECT_EQ(r.exitStatus, 0);
    const std::vector<std::string> rows = lines(r.out);
    // The header and 30.90, 30.95, 31.00, 31.05 and 31.10: the upper bound must not be lost to
    // binary rounding. Temperatures take the two decimals of the step.
    ASSERT_EQ(rows.size(), 6u) << r.out;
    EXPECT_EQ(rows[1].substr(0, 6), "30.90,");
    // The first step above the limit of 31.04. The mass field stays empty between its commas, and
    // such rows leave the exit status at 0.
    EXPECT_EQ(rows[4], "31.05,超临界,,supercritical");
    EXPECT_EQ(rows[5], "31.10,超临界,,supercritical");
}

TEST(CliTable, RejectsBadBounds) {
    // These command lines are well formed but hold unusable values, hence exit 1 and not 2. The
    // step of 0.000001 over 200 degrees would ask for some 200 million rows.
    const std::vector<std::vector<std::string>> cases = {
        {"table", "丙烷", "--volume", "47", "--step", "0"},
        {"table", "丙烷", "--volume", "47", "--step", "-5"},
        {"table", "丙烷", "--volume", "47", "--from", "10", "--to", "0"},
        {"table", "丙烷", "--volume", "47", "--step", "0.000001", "--from", "-100", "--to", "100"},
        {"table", "丙烷", "--volume", "47", "--from", "x"},
        {"table", "丙烷", "--volume", "x"},
        {"table", "不是气体", "--volume", "47"},
    };
    for (const auto& arguments : cases) {
        const ProcessResult r = cli(arguments);
        EXPECT_EQ(r.exitStatus, 1) << arguments.back();
        EXPECT_EQ(lines(r.err).size(), 1u) << r.err;
    }
}

// The CLI under a comma-decimal locale in its environment prints the same.
TEST(CliLocale, OutputDoesNotFollowTheEnvironmentsLocale) {
    // Volume and step both have a decimal point, so reading as well as printing would show a
    // locale's comma.
    const ProcessResult c =
        cli({"table", "丙烷", "--volume", "47.5", "--step", "2.5"}, {"LC_ALL=C"});
    for (const char* locale : {"LC_ALL=de_DE.UTF-8", "LC_ALL=zh_CN.UTF-8"}) {
        const ProcessResult r =
            cli({"table", "丙烷", "--volume", "47.5", "--step", "2.5"}, {locale});
        EXPECT_EQ(r.out, c.out) << locale;
        // Equal output alone would also hold if both runs failed alike.
        EXPECT_EQ(r.exitStatus, 0);
    }
}

}  // namespace
