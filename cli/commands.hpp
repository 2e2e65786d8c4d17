// The gasfill-cli commands. Each declares its options, arguments and help on
// the command line and returns how to run it once they are parsed.
#pragma once

#include <CLI/CLI.hpp>
#include <functional>
#include <string_view>

namespace gasfill::cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitInputError = 1;  // unknown gas, bad number, no liquid, a failed line
inline constexpr int kExitUsageError = 2;  // unknown command or option, missing argument
inline constexpr int kExitIoError = 3;     // a file that could not be read, output not written

// Help shared by the commands that take the same quantity.
inline constexpr std::string_view kVolumeHelp = "the vessel's water volume in litres";
inline constexpr std::string_view kTareHelp =
    "the empty cylinder's mass in kg: adds the gross mass to stop at on the scale";

// A subcommand added to the command line, and what runs it: the exit status.
struct Command {
    CLI::App* app = nullptr;
    std::function<int()> run;
};

Command setupCalcCommand(CLI::App& app);
Command setupListCommand(CLI::App& app);
Command setupTableCommand(CLI::App& app);
Command setupBatchCommand(CLI::App& app);

// "gasfill-cli: `message`" and a line break, on standard error.
void reportError(std::string_view message);

}  // namespace gasfill::cli
