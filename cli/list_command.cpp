#include <string>

#include "catalogue/gas_catalogue.hpp"
#include "cli/commands.hpp"
#include "cli/console_output.hpp"

namespace gasfill::cli {

namespace {

int runList() {
    std::string text = "position\tname\trangeLow\trangeHigh\tcas\tname_en\n";
    int position = 1;
    for (const std::string_view name : selectionList()) {
        const GasRecord& row = *findGas(name);
        text += std::to_string(position++) + '\t' + std::string(row.name) + '\t' +
                std::string(row.rangeLow) + '\t' + std::string(row.rangeHigh) + '\t' +
                std::string(row.cas) + '\t' + std::string(row.englishName) + '\n';
    }
    writeStandardOutput(text);
    return kExitOk;
}

}  // namespace

Command setupListCommand(CLI::App& app) {
    CLI::App* command = app.add_subcommand(
        "list", "the gases in the order of the gas box, with range, CAS number and English name");
    return {command, runList};
}

}  // namespace gasfill::cli
