#include "cli/command_line.hpp"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <utility>

#include "calculation/number_text.hpp"
#include "cli/commands.hpp"
#include "cli/console_output.hpp"
#include "cli/terminal_text.hpp"

namespace gasfill::cli {
namespace {

constexpr std::string_view kVolumeHelp = "the vessel's water volume in litres";
constexpr std::string_view kTareHelp =
    "the empty cylinder's mass in kg: adds the gross mass to stop at on the scale";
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

std::string unexpected(std::string_view word) {
    const bool option = word.size() > 1 && word.front() == '-' && !readTemperature(word);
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

OutputFormat formatOf(bool csv, bool json) {
    return json ? OutputFormat::json : csv ? OutputFormat::csv : OutputFormat::text;
}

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

    CalcOptions calc;
    CLI::App* calcCommand = app.add_subcommand(
        "calc",
        "range, density, filling coefficient and permitted filling mass of GAS at "
        "TEMPERATURE in a vessel of VOLUME litres");
    calcCommand->add_option("GAS", calc.gas, "the gas")->required();
    calcCommand
        ->add_option("TEMPERATURE", calc.temperature,
                     "°C, the highest temperature the filled vessel can reach (60 for "
                     "low-pressure liquefied gases in China)")
        ->required();
    calcCommand->add_option("VOLUME", calc.volume, std::string(kVolumeHelp))->required();
    std::string calcTare;
    CLI::Option* calcTareOption =
        calcCommand->add_option("--tare", calcTare, std::string(kTareHelp))->type_name("KG");
    calcCommand->add_flag("--json", calc.json, "one line of JSON");

    app.add_subcommand("list",
                       "the gases in the order of the gas box, with range, CAS number and "
                       "English name");

    TableOptions table;
    CLI::App* tableCommand =
        app.add_subcommand("table",
                           "a filling table for one vessel over a series of highest service "
                           "temperatures, by default -40 to 60 °C in steps of 5");
    tableCommand->add_option("GAS", table.gas, "the gas")->required();
    tableCommand->add_option("--volume", table.volume, std::string(kVolumeHelp))
        ->required()
        ->type_name("L");
    std::string tableTare, from, to, step;
    CLI::Option* tableTareOption =
        tableCommand->add_option("--tare", tableTare, std::string(kTareHelp))->type_name("KG");
    CLI::Option* fromOption =
        tableCommand->add_option("--from", from, "first temperature, °C (-40)")->type_name("T1");
    CLI::Option* toOption =
        tableCommand->add_option("--to", to, "last temperature, °C (60)")->type_name("T2");
    CLI::Option* stepOption =
        tableCommand->add_option("--step", step, "step, °C (5)")->type_name("S");
    bool tableCsv = false, tableJson = false;
    CLI::Option* tableCsvOption =
        tableCommand->add_flag("--csv", tableCsv, "CSV with a header row");
    tableCommand->add_flag("--json", tableJson, "one line of JSON a row")->excludes(tableCsvOption);

    BatchOptions batch;
    CLI::App* batchCommand = app.add_subcommand(
        "batch",
        "one filling a line from FILE or standard input (gas, temperature, volume and an "
        "optional tare, separated by tabs or commas; a header line, blank lines and "
        "#-comments are skipped), one result a line");
    std::string batchFile;
    CLI::Option* fileOption =
        batchCommand->add_option("FILE", batchFile, "the input; standard input when absent or -");
    std::string batchTare;
    CLI::Option* batchTareOption =
        batchCommand->add_option("--tare", batchTare, "the tare in kg of the lines that give none")
            ->type_name("KG");
    bool batchCsv = false, batchJson = false;
    CLI::Option* batchCsvOption =
        batchCommand->add_flag("--csv", batchCsv, "CSV with a header row (the default)");
    batchCommand->add_flag("--json", batchJson, "JSON lines")->excludes(batchCsvOption);
    std::string batchEncoding;
    CLI::Option* encodingOption =
        batchCommand
            ->add_option("--encoding", batchEncoding,
                         "the input's encoding, utf-8, gb18030 or utf-16 (by default a byte-order "
                         "mark decides, else UTF-8, and GB18030 for a line that is not UTF-8)")
            ->type_name("NAME");
    batchCommand->add_flag("--bom", batch.bom,
                           "start the output with a UTF-8 byte-order mark, for Excel");

    for (CLI::App* command : app.get_subcommands({})) command->allow_extras();

    const NegativeNumbers negativeNumbers(arguments);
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

    for (std::string* value :
         {&calc.gas, &calc.temperature, &calc.volume, &calcTare, &table.gas, &table.volume,
          &tableTare, &from, &to, &step, &batchFile, &batchTare, &batchEncoding})
        negativeNumbers.restore(*value);

    const auto unplaced = [&](const CLI::App& command) {
        auto word = firstUnplaced(command);
        if (word) negativeNumbers.restore(*word);
        return word;
    };
    const auto parsed = app.get_subcommands();
    if (parsed.empty()) {
        const auto word = unplaced(app);
        if (!word) return usageError(app, "missing command");
        if (word->starts_with('-')) return usageError(app, unexpected(*word));
        return usageError(app, "unknown command " + quoteArgument(*word));
    }
    CLI::App& command = *parsed.front();
    if (const auto word = unplaced(command)) return usageError(command, unexpected(*word));
    if (const auto word = unplaced(app)) return usageError(command, unexpected(*word));

    if (&command == calcCommand) {
        if (calcTareOption->count() > 0) calc.tare = calcTare;
        return runCalc(calc);
    }
    if (&command == tableCommand) {
        if (tableTareOption->count() > 0) table.tare = tableTare;
        if (fromOption->count() > 0) table.from = from;
        if (toOption->count() > 0) table.to = to;
        if (stepOption->count() > 0) table.step = step;
        table.format = formatOf(tableCsv, tableJson);
        return runTable(table);
    }
    if (&command == batchCommand) {
        if (fileOption->count() > 0) batch.file = batchFile;
        if (batchTareOption->count() > 0) batch.tare = batchTare;
        if (encodingOption->count() > 0) batch.encoding = batchEncoding;
        batch.format = batchJson ? OutputFormat::json : OutputFormat::csv;
        return runBatch(batch);
    }
    return runList();
}

}  // namespace gasfill::cli
