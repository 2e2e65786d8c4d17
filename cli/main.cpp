#include <clocale>
#include <string>
#include <vector>

#include "cli/checked_output.hpp"
#include "cli/command_line.hpp"

int main(int argc, char** argv) {
    // Run in the user's locale like any program; the output must not depend on it.
    std::setlocale(LC_ALL, "");
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return gasfill::cli::runWithCheckedOutput(
        [&] { return gasfill::cli::runCommandLine(arguments); });
}
