#include "cli/command_line.hpp"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <array>
#include <utility>

#include "calculation/number_text.hpp"
#include "cli/commands.hpp"
#include "cli/console_output.hpp"
#include "cli/terminal_text.hpp"

namespace gasfill::cli {
namespace {

constexpr std::string_view kFooter =
    "GAS is the listed name, the English name as 'list' prints it, the CAS number, a\n"
    "refrigerant number (R22) or a common synonym (液氨). Put -- before arguments that\n"
    "begin with \"-\" but are not options; negative numbers work without it.\n"
    "Exit status: 0 ok, 1 input error (unknown gas, bad number, no liquid, a failed\n"
    "batch line), 2 usage error, 3 a file that could not be read or output that could\n"
    "not be written (a full disk).";

int usageError(const CLI::App& command, std::string_view message) {
    const std::string name = command.get_parent() == nullptr ? std::string("gasfill-cli")
                                                             : "gasfill-cli " + command.get_name();
    writeStandardError(name + ": " + std::string(message) + "\ntry '" + name + " --help'\n");
    return kExitUsageError;
}

// CLI11 keeps what it could not place, and the "--" that ended the options;
// the first other word is the one to complain about.
std::optional<std::string> firstUnplaced(const CLI::App& command) {
    for (const std::string& word : command.remaining())
        if (word != "--") return word;
    return std::nullopt;
}

// Whether `word` was typed only after the "--" that ends the options, where
// even "--json" is an argument. CLI11 does not always keep that "--" in what
// it could not place, so the typed words tell.
bool onlyAfterOptionsEnd(const std::vector<std::string>& typed, std::string_view word) {
    const auto end = std::find(typed.begin(), typed.end(), "--");
    return end != typed.end() && std::find(typed.begin(), end, word) == end;
}

std::string unexpected(std::string_view word, bool afterOptionsEnd) {
    const bool option =
        !afterOptionsEnd && word.size() > 1 && word.front() == '-' && !readTemperature(word);
    const std::string quoted = quoteArgument(word);
    return std::string(option ? "unknown option '" : "unexpected argument '") +
           quoted.substr(1, quoted.size() - 2) + "'";
}

// CLI11 takes a word of "-" and a digit for a negative number, but "-.5" or
// "-４０" (a full-width digit) for options. Such words go through the parser
// as stand-ins that it sees as plain arguments, and are put back after.
class NegativeNumbers {
  public:
    explicit NegativeNumbers(std::vector<std::string>& arguments) {
        constexpr std::string_view kPrefix = "\x1f#";
        for (const std::string& word : arguments)
            if (word.starts_with(kPrefix)) return;  // a stand-in could not be told apart
        for (std::string& word : arguments) {
            const bool digitNext = word.size() > 1 && word[1] >= '0' && word[1] <= '9';
            if (word.size() < 2 || word[0] != '-' || word[1] == '-' || digitNext ||
                !readTemperature(word))
                continue;
            standIns_.push_back(std::string(kPrefix) + std::to_string(originals_.size()));
            originals_.push_back(std::exchange(word, standIns_.back()));
        }
    }

    void restore(std::string& value) const {
        for (std::size_t i = 0; i < standIns_.size(); ++i)
            if (value == standIns_[i]) value = originals_[i];
    }

  private:
    std::vector<std::string> standIns_, originals_;
};

}  // namespace

int runCommandLine(std::vector<std::string> arguments) {
    CLI::App app{
        "Permitted filling mass of liquefied-gas cylinders, density of the saturated liquid "
        "and the figures a filling station works with.",
        "gasfill-cli"};
    app.set_version_flag("--version", std::string("gasfill-cli ") + GASFILL_VERSION,
                         "print the version and exit");
    app.set_help_flag("-h,--help", "print this help and exit");
    app.require_subcommand(0, 1);
    app.allow_extras();
    // CLI11 would read "/path" as an option on Windows; the commands read the same everywhere.
    app.allow_windows_style_options(false);
    app.footer(std::string(kFooter));

    const std::array commands{setupCalcCommand(app), setupListCommand(app), setupTableCommand(app),
                              setupBatchCommand(app)};

    const std::vector<std::string> typed = arguments;
    const NegativeNumbers negativeNumbers(arguments);
    for (const Command& command : commands) {
        command.app->allow_extras();
        // Every value, of the options and arguments alike, is put back as the user typed it.
        for (CLI::Option* option : command.app->get_options())
            if (option->get_type_size() > 0)
                option->transform([&negativeNumbers](std::string value) {
                    negativeNumbers.restore(value);
                    return value;
                });
    }
    std::reverse(arguments.begin(), arguments.end());
    try {
        app.parse(arguments);
    } catch (const CLI::CallForHelp&) {
        std::string help = app.help();
        if (!help.ends_with('\n')) help += '\n';
        writeStandardOutput(help);
        return kExitOk;
    } catch (const CLI::CallForVersion& version) {
        writeStandardOutput(std::string(version.what()) + "\n");
        return kExitOk;
    } catch (const CLI::ParseError& error) {
        const auto parsed = app.get_subcommands();
        return usageError(parsed.empty() ? app : *parsed.front(), escapeForTerminal(error.what()));
    }

    const auto unplaced = [&](const CLI::App& command) {
        auto word = firstUnplaced(command);
        if (word) negativeNumbers.restore(*word);
        return word;
    };
    const auto unexpectedWord = [&](std::string_view word) {
        return unexpected(word, onlyAfterOptionsEnd(typed, word));
    };
    const auto parsed = app.get_subcommands();
    if (parsed.empty()) {
        const auto word = unplaced(app);
        if (!word) return usageError(app, "missing command");
        if (word->starts_with('-') && !onlyAfterOptionsEnd(typed, *word))
            return usageError(app, unexpectedWord(*word));
        return usageError(app, "unknown command " + quoteArgument(*word));
    }
    CLI::App& command = *parsed.front();
    if (const auto word = unplaced(command)) return usageError(command, unexpectedWord(*word));
    if (const auto word = unplaced(app)) return usageError(command, unexpectedWord(*word));

    for (const Command& known : commands)
        if (known.app == &command) return known.run();
    return kExitUsageError;
}

void reportError(std::string_view message) {
    writeStandardError("gasfill-cli: " + std::string(message) + "\n");
}

}  // namespace gasfill::cli
