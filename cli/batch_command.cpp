#include <memory>
#include <string>

#include "calculation/filling_figures.hpp"
#include "calculation/number_text.hpp"
#include "calculation/working_pressure.hpp"
#include "cli/batch_input.hpp"
#include "cli/batch_rows.hpp"
#include "cli/commands.hpp"
#include "cli/filling_result.hpp"
#include "cli/output_help.hpp"
#include "cli/terminal_text.hpp"

namespace gasfill::cli {
namespace {

constexpr std::string_view kBatchHelp =
    "Input: fields separated by tabs (when the first line holds one), semicolons (when it holds\n"
    "more of them than commas) or commas, in RFC 4180 quotes where needed; blank lines, #-lines\n"
    "and rows of empty cells are skipped. UTF-8, UTF-16 with a byte-order mark or GB18030 (GBK).\n"
    "\n"
    "Columns are named, never guessed. The header may follow title or note lines (skipped, and\n"
    "stderr says how many) and must name\n"
    "  gas          气体, 气体名称, gas\n"
    "  temperature  温度, 最高温度, 最高使用温度, temperature (the highest the filled cylinder\n"
    "               may reach; 充装温度, 环境温度 and 实际温度 are refused: they would overfill)\n"
    "  volume       体积, 容积, 气瓶容积, 水容积, volume\n"
    "and may name tare (皮重, tare) and working pressure (公称工作压力, 工作压力, pressure), a\n"
    "unit in any brackets after a name allowed; 序号, 钢印号 and other columns are passed\n"
    "through. Without a header: gas, temperature, volume, tare, working pressure, in that order\n"
    "(a first line of texts only that names no column stops the batch).\n"
    "Rows beginning with 合计, 总计 or 小计 come back as totals.\n"
    "\n"
    "A regular file whose write fails is cut back to its last whole row; on a pipe or a device\n"
    "the last row may be cut.";

int runBatch(const BatchOptions& options) {
    if (options.tare && !readTare(*options.tare)) {
        reportError("tare " + quoteArgument(*options.tare) + " is not a mass of kg at or above 0");
        return kExitInputError;
    }
    if (options.workingPressure) {
        const auto pressure = readPressureReading(*options.workingPressure);
        if (!pressure || !(pressure->megapascal > 0)) {
            reportError("--working-pressure " + quoteArgument(*options.workingPressure) +
                        " is not a pressure above 0 (MPa, or a number followed by MPa, bar, "
                        "kgf/cm², kPa or psi)");
            return kExitInputError;
        }
        if (isImplausibleWorkingPressure(pressure->megapascal)) {
            reportError("--working-pressure: " + implausiblePressureReason(*pressure));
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
        "one filling a line from FILE or standard input (gas, temperature, volume, an optional "
        "tare and an optional working pressure, separated by tabs, commas or semicolons), one "
        "result a line");
    // The input, then the output every command writes.
    command->footer(std::string(kBatchHelp) + "\n\n" + outputHelpText());
    command->add_option("FILE", options->file, "the input; standard input when absent or -");
    command->add_option("--tare", options->tare, "the tare in kg of the lines that give none")
        ->type_name("KG");
    command
        ->add_option("--working-pressure", options->workingPressure,
                     "the working pressure (MPa, or its unit after the number) of the lines "
                     "that give none; only for high-pressure liquefied gases")
        ->type_name("P");
    CLI::Option* csv =
        command->add_flag("--csv", options->csv, "CSV with a header row (the default)");
    CLI::Option* json = command->add_flag("--json", options->json, "JSON lines")->excludes(csv);
    command
        ->add_option("--encoding", options->encoding,
                     "the input's encoding, utf-8, gb18030 or utf-16 (by default a byte-order "
                     "mark decides, else UTF-8, and GB18030 for a line that is not UTF-8)")
        ->type_name("NAME");
    command
        ->add_flag("--bom", options->bom,
                   "start the CSV output with a UTF-8 byte-order mark, for Excel (not with --json: "
                   "a JSON line starts with its brace)")
        ->excludes(json);
    return {command, [options] { return runBatch(*options); }};
}

}  // namespace gasfill::cli
