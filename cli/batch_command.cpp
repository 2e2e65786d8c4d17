#include <memory>
#include <string>

#include "calculation/filling_figures.hpp"
#include "calculation/number_text.hpp"
#include "cli/batch_input.hpp"
#include "cli/batch_rows.hpp"
#include "cli/commands.hpp"
#include "cli/filling_result.hpp"
#include "cli/terminal_text.hpp"

namespace gasfill::cli {
namespace {

int runBatch(const BatchOptions& options) {
    if (options.tare && !readTare(*options.tare)) {
        reportError("tare " + quoteArgument(*options.tare) + " is not a mass of kg at or above 0");
        return kExitInputError;
    }
    if (options.workingPressure) {
        const auto pressure = readPressure(*options.workingPressure);
        if (!pressure || !(*pressure > 0)) {
            reportError("--working-pressure " + quoteArgument(*options.workingPressure) +
                        " is not a pressure above 0 (MPa, or a number followed by MPa or bar)");
            return kExitInputError;
        }
    }
    TextEncoding encoding = TextEncoding::automatic;
    if (options.encoding) {
        const auto named = textEncodingNamed(*options.encoding);
        if (!named) {
            reportError("--encoding " + quoteArgument(*options.encoding) +
                        " is not utf-8, gb18030 or utf-16");
            return kExitUsageError;
        }
        encoding = *named;
    }
    BatchInput input(options.file, encoding);
    return writeBatchRows(input, options);
}

}  // namespace

Command setupBatchCommand(CLI::App& app) {
    const auto options = std::make_shared<BatchOptions>();
    CLI::App* command = app.add_subcommand(
        "batch",
        "one filling a line from FILE or standard input (gas, temperature, volume, an "
        "optional tare and an optional working pressure, separated by tabs or commas; a header "
        "line, blank lines and "
        "#-comments are skipped), one result a line");
    command->add_option("FILE", options->file, "the input; standard input when absent or -");
    command->add_option("--tare", options->tare, "the tare in kg of the lines that give none")
        ->type_name("KG");
    command
        ->add_option("--working-pressure", options->workingPressure,
                     "the working pressure (MPa, or MPa or bar after the number) of the lines "
                     "that give none; only for high-pressure liquefied gases")
        ->type_name("P");
    CLI::Option* csv =
        command->add_flag("--csv", options->csv, "CSV with a header row (the default)");
    command->add_flag("--json", options->json, "JSON lines")->excludes(csv);
    command
        ->add_option("--encoding", options->encoding,
                     "the input's encoding, utf-8, gb18030 or utf-16 (by default a byte-order "
                     "mark decides, else UTF-8, and GB18030 for a line that is not UTF-8)")
        ->type_name("NAME");
    command->add_flag("--bom", options->bom,
                      "start the output with a UTF-8 byte-order mark, for Excel");
    return {command, [options] { return runBatch(*options); }};
}

}  // namespace gasfill::cli
