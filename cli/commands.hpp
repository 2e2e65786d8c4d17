// The gasfill-cli commands: calc, list and table.
#pragma once

#include <iosfwd>
#include <span>
#include <string_view>

namespace gasfill::cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitInputError = 1;  // unknown gas, bad number, a status other than ok
inline constexpr int kExitUsageError = 2;  // unknown command or option, missing argument

// Runs the command line `words` (without the program name).
int runCli(std::span<const std::string_view> words, std::ostream& out, std::ostream& err);

}  // namespace gasfill::cli
