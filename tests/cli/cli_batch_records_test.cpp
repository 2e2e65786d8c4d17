// Every read and write checked: output that cannot be written and input that
// cannot be read end the command with a message naming the file and exit 3;
// a line too long is an error row and the batch goes on.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#ifndef _WIN32
#include <unistd.h>
#endif

#include "cli_run.hpp"

namespace {

namespace fs = std::filesystem;

// The name holds a random part: the locale runs of this program run at once.
fs::path writeTemporary(const std::string& name, const std::string& text) {
    static const std::string run = std::to_string(std::random_device{}());
    const fs::path path = fs::temp_directory_path() / ("gasfill-cli-test-" + run + "-" + name);
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

#ifndef _WIN32
// gasfill-cli run by the shell, for redirections the test helper has not.
ProcessResult shell(const std::string& script, const std::vector<std::string>& arguments = {}) {
    std::vector<std::string> words{"-c", script, GASFILL_CLI};
    words.insert(words.end(), arguments.begin(), arguments.end());
    return runProcess("/bin/sh", words);
}

struct WriteCase {
    std::string script;  // $0 is gasfill-cli
    int exitStatus;
    std::string err;
};

TEST(CliRecords, OutputThatCannotBeWrittenEndsWithExit3) {
    const std::string full =
        "gasfill-cli: cannot write standard output: " + systemError(ENOSPC) + "\n";
    // clang-format off
    const std::vector<WriteCase> cases = {
        {"\"$0\" batch \"$1\" > /dev/full",                        3, full},
        {"\"$0\" calc 丙烷 60 47 > /dev/full",                     3, full},
        {"\"$0\" calc 丙烷 60 47 --json > /dev/full",              3, full},
        {"\"$0\" list > /dev/full",                                3, full},
        {"\"$0\" table 丙烷 --volume 47 --csv > /dev/full",        3, full},
        {"\"$0\" --help > /dev/full",                              3, full},
        {"\"$0\" list >&-",                                        3, "gasfill-cli: cannot write standard output: " + systemError(EBADF) + "\n"},
        // A reader that leaves is no failure worth a word, with SIGPIPE or without.
        {"\"$0\" batch \"$1\" | head -c 1 > /dev/null",            0, ""},
        {"trap '' PIPE; \"$0\" batch \"$1\" | head -c 1 > /dev/null", 0, ""},
    };
    // clang-format on
    std::string many = "气体,温度,体积,皮重\n";
    for (int i = 0; i < 20000; ++i) many += "丙烷,60,47,15.2\n";
    const fs::path input = writeTemporary("many.csv", many);
    for (const WriteCase& c : cases) {
        const ProcessResult r = shell(c.script, {input.string()});
        EXPECT_EQ(r.exitStatus, c.exitStatus) << c.script;
        EXPECT_EQ(r.err, c.err) << c.script;
    }
    fs::remove(input);
}

TEST(CliRecords, InputThatCannotBeReadEndsWithExit3) {
    const fs::path directory = fs::temp_directory_path();
    const ProcessResult asFile = cli({"batch", directory.string()});
    EXPECT_EQ(asFile.exitStatus, 3);
    EXPECT_EQ(asFile.out, "");
    EXPECT_EQ(asFile.err, "gasfill-cli: cannot read \"" + directory.string() +
                              "\": " + systemError(EISDIR) + "\n");

    const ProcessResult asInput = shell("\"$0\" batch < \"$1\"", {directory.string()});
    EXPECT_EQ(asInput.exitStatus, 3);
    EXPECT_EQ(asInput.err,
              "gasfill-cli: cannot read standard input: " + systemError(EISDIR) + "\n");
}

TEST(CliRecords, UnreadableFileEndsWithExit3) {
    if (geteuid() == 0) GTEST_SKIP() << "root reads a file of mode 000";
    const fs::path path = writeTemporary("unreadable.csv", "丙烷,60,47\n");
    fs::permissions(path, fs::perms::none);
    const ProcessResult r = cli({"batch", path.string()});
    EXPECT_EQ(r.exitStatus, 3);
    EXPECT_EQ(r.err,
              "gasfill-cli: cannot read \"" + path.string() + "\": " + systemError(EACCES) + "\n");
    fs::remove(path);
}
#endif

struct LongCase {
    std::string input;
    std::vector<std::string> rowStarts;  // each row's first fields, after the header
};

// A line past 64 KiB (or a quote left open for as long) is an error row with
// its line number; the next line is read as usual.
TEST(CliRecords, OverlongLinesAreErrorRows) {
    const std::string big(70 * 1024, 'x');
    // clang-format off
    const std::vector<LongCase> cases = {
        {"丙烷,60,47\n" + big + ",60,47\n氨,50,40\n",
         {"1,丙烷,60,47,", "2,,,,,,,,,,,,,badLine,the line is longer than 64 KiB", "3,氨,50,40,"}},
        {"丙烷,60,47\n\"" + big + "\n" + big + "\n氨,50,40\n",
         {"1,丙烷,60,47,", "2,,,,,,,,,,,,,badLine,a quoted field is not closed within 64 KiB",
          "3,,,,,,,,,,,,,badLine,the line is longer than 64 KiB", "4,氨,50,40,"}},
        {big + "\n丙烷,60,47",
         {"1,,,,,,,,,,,,,badLine,the line is longer than 64 KiB", "2,丙烷,60,47,"}},
    };
    // clang-format on
    for (const LongCase& c : cases) {
        const fs::path path = writeTemporary("long.csv", c.input);
        const ProcessResult r = cli({"batch", path.string()});
        fs::remove(path);
        EXPECT_EQ(r.exitStatus, 1);
        const std::vector<std::string> rows = lines(r.out);
        ASSERT_EQ(rows.size(), c.rowStarts.size() + 1) << r.out.substr(0, 400);
        for (std::size_t i = 0; i < c.rowStarts.size(); ++i)
            EXPECT_TRUE(rows[i + 1].starts_with(c.rowStarts[i])) << rows[i + 1].substr(0, 200);
    }
}

// A name of millions of characters is no name, found at once (the lookup
// looks at no more than 400 code units).
TEST(CliRecords, HugeNameIsAnUnknownGas) {
    const fs::path path =
        writeTemporary("huge-name.csv", "丙烷" + std::string(60000, 'x') + ",60,47\n");
    const ProcessResult r = cli({"batch", path.string(), "--json"});
    fs::remove(path);
    EXPECT_EQ(r.exitStatus, 1);
    EXPECT_TRUE(contains(r.out, R"("status":"unknownGas")"));
}

}  // namespace
