#include <clocale>
#include <iostream>
#include <string_view>
#include <vector>

#include "cli/commands.hpp"

int main(int argc, char** argv) {
    // Run in the user's locale like any program; the output must not depend on it.
    std::setlocale(LC_ALL, "");
    const std::vector<std::string_view> words(argv + 1, argv + argc);
    return gasfill::cli::runCli(words, std::cout, std::cerr);
}
