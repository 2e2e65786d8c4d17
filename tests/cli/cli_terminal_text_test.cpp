// What a user typed never reaches the terminal raw: an escape sequence in an
// argument could recolour the terminal, move the cursor or hide the rest of
// the line, and a long argument must not flood an error message.
#include <gtest/gtest.h>

#include "cli_run.hpp"

namespace {

struct EscapeCase {
    std::string gas;
    std::string shown;
};

TEST(CliTerminalText, ControlCharactersAreShownEscaped) {
    // clang-format off
    const EscapeCase cases[] = {
        {"\x1b[31mred",           "\\x1b[31mred"},
        {"a\rb\nc\td\x7f",        "a\\x0db\\x0ac\\x09d\\x7f"},
        {"\xc2\x9b" "2J",         "\\u009b2J"},
        {"abc\xe2\x80\xae" "def", "abc\\u202edef"},
        {"bad\xff" "byte",        "bad\\xffbyte"},
        {"back\\slash",           "back\\\\slash"},
        {"丙烷x",                 "丙烷x"},
    };
    // clang-format on
    for (const EscapeCase& c : cases) {
        SCOPED_TRACE(c.shown);
#ifdef _WIN32
        // A Windows command line is UTF-16: it cannot carry a byte that is not UTF-8.
        if (c.gas.find('\xff') != std::string::npos) continue;
#endif
        const ProcessResult r = cli({"calc", c.gas, "60", "47"});
        EXPECT_EQ(r.exitStatus, 1);
        ASSERT_FALSE(lines(r.out).empty()) << r.err;
        EXPECT_EQ(lines(r.out)[0], "gas               " + c.shown + " (unknown)");
        EXPECT_TRUE(r.err.starts_with("gasfill-cli: unknown gas \"" + c.shown + "\"")) << r.err;
        EXPECT_EQ(lines(r.err).size(), 1u);
    }
    // A component at fault is named on the density line as on the gas line: a
    // line break in its name once split the line and wrote the bytes raw.
    const ProcessResult component = cli({"calc", "x\ny 30% + 丙烷 70%", "60", "47"});
    EXPECT_EQ(component.exitStatus, 1);
    EXPECT_TRUE(contains(component.out, "density g/mL      未知组分：x\\x0ay\n")) << component.out;
    EXPECT_EQ(component.err.find('\n'), component.err.size() - 1) << component.err;
    const ProcessResult usage = cli({"calc", "丙烷", "60", "47", "\x1b]0;title\x07"});
    EXPECT_TRUE(
        usage.err.starts_with("gasfill-cli calc: unexpected argument '\\x1b]0;title\\x07'\n"))
        << usage.err;
    const ProcessResult temperature = cli({"calc", "丙烷",
                                           "6\x1b"
                                           "0",
                                           "47"});
    EXPECT_TRUE(contains(temperature.out, "highest °C        6\\x1b0  ")) << temperature.out;
    EXPECT_TRUE(contains(temperature.err, "\"6\\x1b0\"")) << temperature.err;
}

// Error messages quote at most 60 characters (not bytes) of an argument.
TEST(CliTerminalText, LongArgumentsAreCutInErrorMessages) {
    // clang-format off
    const std::vector<std::pair<std::string, std::string>> cases = {
        {std::string(60, 'x'),                    "\"" + std::string(60, 'x') + "\""},
        {std::string(61, 'x'),                    "\"" + std::string(60, 'x') + "…\""},
        {std::string(400, '9'),                   "\"" + std::string(60, '9') + "…\""},
    };
    // clang-format on
    for (const auto& [volume, quoted] : cases) {
        const ProcessResult r = cli({"calc", "丙烷", "60", volume});
        EXPECT_EQ(r.exitStatus, 1);
        EXPECT_EQ(r.err,
                  "gasfill-cli: volume " + quoted + " is not a number of litres above zero\n");
    }
    std::string chinese;
    for (int i = 0; i < 70; ++i) chinese += "丙";
    std::string sixty;
    for (int i = 0; i < 60; ++i) sixty += "丙";
    EXPECT_TRUE(cli({"calc", chinese, "60", "47"})
                    .err.starts_with("gasfill-cli: unknown gas \"" + sixty + "…\" "));
}

}  // namespace
