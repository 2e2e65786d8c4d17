/*
 * Takes the first word as the command and hands the remaining words to its runner, which writes
 * results to `out`, complaints to `err` and returns the exit status. runCalc and runTable turn
 * their words into options and positional arguments by a fixed rule table, while runList accepts
 * no words. A command line of the wrong form ends in usageError before any result is printed; an
 * unknown gas or a word that is not a number ends in kExitInputError. No state is kept between
 * calls.
 */
#include "cli/commands.hpp"

#include <array>
#include <ostream>
#include <string>

#include "calculation/calculation.hpp"
#include "calculation/number_text.hpp"
#include "catalogue/gas_catalogue.hpp"
#include "cli/arguments.hpp"
#include "cli/filling_table.hpp"
#include "cli/json_text.hpp"

namespace gasfill::cli {
namespace {

// The defaults of 'table' (-40, 60 and 5) and the exit codes are repeated here as text, so a
// change to `bounds` or the kExit constants must be made here too.
constexpr std::string_view kUsage =
    "usage:\n"
    "  gasfill-cli calc GAS TEMPERATURE VOLUME [--json]\n"
    "      range, saturated-liquid density (g/mL) and permitted filling mass (kg)\n"
    "      of GAS at TEMPERATURE (°C, the highest the filled vessel may reach)\n"
    "      in a vessel of VOLUME litres of water capacity\n"
    "  gasfill-cli list\n"
    "      the gases in the order of the gas box, with range, CAS number and English name\n"
    "  gasfill-cli table GAS --volume V [--from T1] [--to T2] [--step S] [--csv]\n"
    "      a filling table for one vessel, by default from -40 to 60 °C in steps of 5\n"
    "  gasfill-cli --help\n"
    "exit status: 0 ok, 1 input error (unknown gas, bad number, no liquid), 2 usage error\n";

constexpr std::string_view kProgram = "gasfill-cli: ";

int usageError(std::ostream& err, std::string_view message) {
    err << kProgram << message << "\n"
        << "try 'gasfill-cli --help'\n";
    return kExitUsageError;
}

// Display columns of UTF-8 text in a terminal: CJK and full-width forms take two.
std::size_t displayWidth(std::string_view text) {
    std::size_t width = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte tells how many bytes the character has, and the length decides the width:
        // "°" has two bytes and counts one column, "氨" has three and counts two. The text must be
        // valid UTF-8 and begin at a character, or the steps fall between characters.
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        width += length >= 3 ? 2 : 1;
        i += length;
    }
    return width;
}

// A text as wide as the column or wider is returned whole; the test also keeps the unsigned
// subtraction from wrapping round.
std::string padLeft(std::string_view text, std::size_t width) {
    const std::size_t used = displayWidth(text);
    return std::string(used < width ? width - used : 0, ' ') + std::string(text);
}

// One line on stderr that names the input behind a status other than ok.
void reportStatus(std::ostream& err, const CalculationOutcome& outcome, std::string_view gas,
                  std::string_view temperature, std::string_view volume) {
    const std::string quotedTemperature = "\"" + std::string(temperature) + "\"";
    switch (outcome.status) {
        case CalculationStatus::ok:
        case CalculationStatus::clear:
            return;
        case CalculationStatus::unknownGas:
            err << kProgram << "unknown gas \"" << gas << "\" (see 'gasfill-cli list')\n";
            return;
        case CalculationStatus::badTemperature:
            err << kProgram << "temperature " << quotedTemperature
                << " is not a number of °C at or above -273.15\n";
            return;
        case CalculationStatus::supercritical:
            err << kProgram << "temperature " << quotedTemperature
                << " °C is above the critical temperature of " << gas << " ("
                << refreshRange(gas).high << " °C): there is no liquid\n";
            return;
        case CalculationStatus::badVolume:
            err << kProgram << "volume \"" << volume << "\" is not a number of litres\n";
            return;
    }
}

int exitCodeFor(const CalculationOutcome& outcome) {
    return outcome.status == CalculationStatus::ok ? kExitOk : kExitInputError;
}

int runCalc(std::span<const std::string_view> words, std::ostream& out, std::ostream& err) {
    // The second value of a rule tells whether the option takes a value: --json is a flag and is
    // asked for with has().
    static constexpr std::array rules{OptionRule{"json", false}};
    std::string error;
    const auto args = parseArguments(words, rules, error);
    if (!args) return usageError(err, error);
    if (args->positional.size() != 3)
        return usageError(err, "calc needs GAS, TEMPERATURE and VOLUME");
    const std::string_view gas = args->positional[0];
    const std::string_view temperature = args->positional[1];
    const std::string_view volume = args->positional[2];

    const RangeTexts range = refreshRange(gas);
    const CalculationOutcome outcome = calculateForGas(gas, temperature, volume);
    // The result is printed whatever the status, so a failed calculation still gives a whole JSON
    // object or all four text lines. JSON carries the status by name; the text form leaves it to
    // reportStatus.
    if (args->has("json")) {
        out << "{\"gas\": " << jsonString(gas) << ", \"rangeLow\": " << jsonString(range.low)
            << ", \"rangeHigh\": " << jsonString(range.high)
            << ", \"status\": " << jsonString(statusName(outcome.status))
            << ", \"density\": " << jsonString(outcome.densityText)
            << ", \"mass\": " << jsonString(outcome.massText) << "}\n";
    } else {
        out << "gas              " << gas << "\n"
            << "range °C         " << range.low << " to " << range.high << "\n"
            << "density g/mL     " << outcome.densityText << "\n"
            << "filling mass kg  " << outcome.massText << "\n";
    }
    reportStatus(err, outcome, gas, temperature, volume);
    return exitCodeFor(outcome);
}

int runList(std::span<const std::string_view> words, std::ostream& out, std::ostream& err) {
    if (!words.empty()) return usageError(err, "list takes no arguments");
    out << "position\tname\trangeLow\trangeHigh\tcas\tname_en\n";
    int position = 1;
    for (const std::string_view name : selectionList()) {
        // The pointer is used without a test, so each name in selectionList must be one that
        // findGas knows.
        const GasRecord& row = *findGas(name);
        out << position++ << '\t' << row.name << '\t' << row.rangeLow << '\t' << row.rangeHigh
            << '\t' << row.cas << '\t' << row.englishName << '\n';
    }
    return kExitOk;
}

// Checks the form of the command line, then the gas, the volume and the bounds, and builds the
// rows before it prints, so a failure leaves `out` empty.
int runTable(std::span<const std::string_view> words, std::ostream& out, std::ostream& err) {
    static constexpr std::array rules{OptionRule{"volume", true}, OptionRule{"from", true},
                                      OptionRule{"to", true}, OptionRule{"step", true},
                                      OptionRule{"csv", false}};
    std::string error;
    const auto args = parseArguments(words, rules, error);
    if (!args) return usageError(err, error);
    if (args->positional.size() != 1) return usageError(err, "table needs exactly one GAS");
    const auto volume = args->value("volume");
    if (!volume) return usageError(err, "table needs --volume V");
    const std::string_view gas = args->positional[0];

    const GasRecord* record = findGas(gas);
    if (record == nullptr) {
        err << kProgram << "unknown gas \"" << gas << "\" (see 'gasfill-cli list')\n";
        return kExitInputError;
    }
    // Only tests that the text is a number; fillingTable gets the text itself, and the heading
    // shows it as typed.
    if (!readNumber(*volume)) {
        err << kProgram << "volume \"" << *volume << "\" is not a number of litres\n";
        return kExitInputError;
    }
    // In the order of boundNames, since one index serves both. An option that was not given keeps
    // its default: `--step 10` alone gives -40, 60 and 10.
    double bounds[3] = {-40, 60, 5};
    constexpr std::array<std::string_view, 3> boundNames{"from", "to", "step"};
    for (std::size_t i = 0; i < boundNames.size(); ++i) {
        const auto text = args->value(boundNames[i]);
        if (!text) continue;
        const auto value = readNumber(*text);
        if (!value) {
            err << kProgram << "--" << boundNames[i] << " \"" << *text << "\" is not a number\n";
            return kExitInputError;
        }
        bounds[i] = *value;
    }
    const auto rows = fillingTable(gas, *volume, bounds[0], bounds[1], bounds[2], error);
    if (!rows) {
        err << kProgram << error << "\n";
        return kExitInputError;
    }

    if (args->has("csv")) {
        out << "temperature_C,density_g_per_mL,mass_kg,status\n";
        for (const FillingTableRow& row : *rows)
            out << row.temperatureText << ',' << row.outcome.densityText << ','
                << row.outcome.massText << ',' << statusName(row.outcome.status) << '\n';
        // A row without a result does not change the exit status; in CSV its status column tells.
        return kExitOk;
    }
    out << record->name << " (" << record->englishName << "), vessel " << *volume << " L, range "
        << record->rangeLow << " to " << record->rangeHigh << " °C\n";
    // The width of the first heading: "temperature °C" has 15 bytes but 14 columns and gets no
    // padding, while "mass kg" gets seven spaces.
    constexpr std::size_t kColumn = 14;
    out << padLeft("temperature °C", kColumn) << padLeft("density g/mL", kColumn)
        << padLeft("mass kg", kColumn) << '\n';
    for (const FillingTableRow& row : *rows)
        out << padLeft(row.temperatureText, kColumn) << padLeft(row.outcome.densityText, kColumn)
            << padLeft(row.outcome.massText, kColumn) << '\n';
    return kExitOk;
}

}  // namespace

int runCli(std::span<const std::string_view> words, std::ostream& out, std::ostream& err) {
    if (words.empty()) return usageError(err, "missing command");
    const std::string_view command = words.front();
    const auto rest = words.subspan(1);
    // Help is recognised only as the first word, and any words after it are ignored. It is a
    // result, so it goes to `out` with kExitOk, while a missing command is a usage error.
    if (command == "--help" || command == "-h" || command == "help") {
        out << kUsage;
        return kExitOk;
    }
    if (command == "calc") return runCalc(rest, out, err);
    if (command == "list") return runList(rest, out, err);
    if (command == "table") return runTable(rest, out, err);
    return usageError(err, "unknown command \"" + std::string(command) + "\"");
}

}  // namespace gasfill::cli
