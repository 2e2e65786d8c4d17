#include <clocale>
#include <string>
#include <vector>

#include "cli/command_line.hpp"

int main(int argc, char** argv) {
    // Run in the user's locale like any program; the output must not depend on it.
    std::setlocale(LC_ALL, "");
    return gasfill::cli::runCommandLine(std::vector<std::string>(argv + 1, argv + argc));
}
