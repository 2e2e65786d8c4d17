// Runs a program with an argument list (no shell) and captures what it prints.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct ProcessResult {
    int exitStatus = -1;  // -1 when it did not exit normally
    std::string out;
    std::string err;
};

// With `standardInput` the program reads that text from a pipe as its standard input; without it,
// it shares the test's. The text must fit in a pipe's buffer (a few KiB at least everywhere).
ProcessResult runProcess(const std::string& program, const std::vector<std::string>& arguments,
                         const std::vector<std::string>& extraEnvironment = {},
                         const std::optional<std::string>& standardInput = std::nullopt);
