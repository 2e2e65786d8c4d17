#include <string>

#include "catalogue/gas_catalogue.hpp"
#include "cli/commands.hpp"
#include "cli/console_output.hpp"

namespace gasfill::cli {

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

}  // namespace gasfill::cli
