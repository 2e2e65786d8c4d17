// Running the built gasfill-cli from a test, and splitting what it printed.
#pragma once

#include <clocale>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "run_process.hpp"

inline ProcessResult cli(const std::vector<std::string>& arguments,
                         const std::vector<std::string>& environment = {}) {
    return runProcess(GASFILL_CLI, arguments, environment);
}

// gasfill-cli reading `input` from a pipe on its standard input.
inline ProcessResult cliReading(const std::string& input,
                                const std::vector<std::string>& arguments) {
    return runProcess(GASFILL_CLI, arguments, {}, input);
}

// The lines of `text` without their line breaks.
inline std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        result.push_back(text.substr(start, end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return result;
}

inline bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

inline std::string testData(const std::string& name) {
    return std::string(GASFILL_CLI_TEST_DATA) + "/" + name;
}

inline std::string fileText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The system's text for `error` in the locale the environment sets, as
// gasfill-cli, started with that environment, reports it.
inline std::string systemError(int error) {
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, "");
    std::string text = std::strerror(error);
    std::setlocale(LC_ALL, previous.c_str());
    return text;
}
