#include <clocale>
#include <sstream>
#include <string_view>
#include <vector>

#include "cli/commands.hpp"
#include "cli/console_output.hpp"

int main(int argc, char** argv) {
    // Run in the user's locale like any program; the output must not depend on it.
    std::setlocale(LC_ALL, "");
    const std::vector<std::string_view> words(argv + 1, argv + argc);
    std::ostringstream out;
    std::ostringstream err;
    const int status = gasfill::cli::runCli(words, out, err);
    gasfill::writeStandardOutput(out.view());
    gasfill::writeStandardError(err.view());
    return status;
}
