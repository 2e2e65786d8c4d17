// The gasfill-cli command line: subcommands, options and usage errors.
#pragma once

#include <string>
#include <vector>

namespace gasfill::cli {

// Parses `arguments` (UTF-8, without the program name), runs the command and
// returns the exit status; help, version and usage errors are written here.
int runCommandLine(std::vector<std::string> arguments);

}  // namespace gasfill::cli
