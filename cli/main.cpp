#include <iostream>
#include <string_view>
#include <vector>

#include "cli/commands.hpp"

int main(int argc, char** argv) {
    const std::vector<std::string_view> words(argv + 1, argv + argc);
    return gasfill::cli::runCli(words, std::cout, std::cerr);
}
