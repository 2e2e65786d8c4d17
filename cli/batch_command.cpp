#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "cli/batch_line.hpp"
#include "cli/commands.hpp"
#include "cli/console_output.hpp"
#include "cli/filling_result.hpp"
#include "cli/gas_finding_cache.hpp"
#include "cli/result_csv.hpp"
#include "cli/result_json.hpp"
#include "cli/terminal_text.hpp"

namespace gasfill::cli {
namespace {

struct BatchOptions {
    std::optional<std::string> file;  // standard input when absent or "-"
    std::optional<std::string> tare;  // for the lines that give none
    bool csv = false, json = false;   // CSV unless JSON is asked for
};

constexpr CsvLayout kBatchLayout{true, true};

// Results go out in blocks of about this size rather than a line at a time.
constexpr std::size_t kOutputBlock = 64 * 1024;

// The results not yet written to standard output.
class PendingOutput {
  public:
    PendingOutput() { text_.reserve(kOutputBlock + kOutputBlock / 4); }
    ~PendingOutput() { flush(); }
    PendingOutput(const PendingOutput&) = delete;
    PendingOutput& operator=(const PendingOutput&) = delete;

    std::string& text() { return text_; }

    // Writes the block once it is full, and everything when the input has no
    // more to give without waiting: a script that writes a line and waits for
    // its result gets it.
    void lineDone(std::istream& in) {
        if (text_.size() >= kOutputBlock) {
            flush();
        } else if (in.rdbuf()->in_avail() <= 0) {
            flush();
            std::fflush(stdout);
        }
    }

    void flush() {
        if (text_.empty()) return;
        writeStandardOutput(text_);
        text_.clear();
    }

  private:
    std::string text_;
};

// Reads `in` one line at a time and writes the results as they are known, so
// memory stays flat however long the input is. Returns whether every filling
// line gave a result.
bool processLines(std::istream& in, const BatchOptions& options) {
    const bool json = options.json;
    PendingOutput output;
    ResultJsonWriter jsonWriter(output.text());
    if (!json) {
        output.text() += resultCsvHeader(kBatchLayout);
        output.lineDone(in);
    }
    bool allOk = true;
    bool seenContent = false;
    std::string line;
    BatchLine parsed;
    GasFindingCache gases;
    for (std::size_t number = 1; std::getline(in, line); ++number) {
        std::string_view text = line;
        if (number == 1 && text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
        if (text.ends_with('\r')) text.remove_suffix(1);
        readBatchLine(text, !seenContent, parsed);
        if (parsed.kind == BatchLineKind::skipped) continue;
        seenContent = true;
        if (parsed.kind == BatchLineKind::header) continue;
        if (parsed.kind == BatchLineKind::bad) {
            allOk = false;
            if (json)
                jsonWriter.writeBadLine(number, text, parsed.problem);
            else
                appendBadLineCsvRow(output.text(), kBatchLayout, number, text, parsed.problem);
            output.lineDone(in);
            continue;
        }
        std::optional<std::string_view> tare = options.tare;
        if (parsed.fields.size() == 4) tare = parsed.fields[3];
        const FillingInput input{parsed.fields[0], parsed.fields[1], parsed.fields[2], tare};
        const FillingResult result = computeFilling(input, gases.find(input.gas));
        allOk = allOk && result.ok();
        if (json)
            jsonWriter.write(result, number);
        else
            appendResultCsvRow(output.text(), kBatchLayout, number, result);
        output.lineDone(in);
    }
    return allOk;
}

int runBatch(const BatchOptions& options) {
    if (options.tare && !readTare(*options.tare)) {
        reportError("tare " + quoteArgument(*options.tare) + " is not a mass of kg at or above 0");
        return kExitInputError;
    }
    bool allOk = false;
    if (!options.file || *options.file == "-") {
        std::ios_base::sync_with_stdio(false);
        allOk = processLines(std::cin, options);
    } else {
        std::ifstream file(*options.file, std::ios::binary);
        if (!file) {
            reportError("cannot read " + quoteArgument(*options.file));
            return kExitInputError;
        }
        allOk = processLines(file, options);
    }
    return allOk ? kExitOk : kExitInputError;
}

}  // namespace

Command setupBatchCommand(CLI::App& app) {
    const auto options = std::make_shared<BatchOptions>();
    CLI::App* command = app.add_subcommand(
        "batch",
        "one filling a line from FILE or standard input (gas, temperature, volume and an "
        "optional tare, separated by tabs or commas; a header line, blank lines and "
        "#-comments are skipped), one result a line");
    command->add_option("FILE", options->file, "the input; standard input when absent or -");
    command->add_option("--tare", options->tare, "the tare in kg of the lines that give none")
        ->type_name("KG");
    CLI::Option* csv =
        command->add_flag("--csv", options->csv, "CSV with a header row (the default)");
    command->add_flag("--json", options->json, "JSON lines")->excludes(csv);
    return {command, [options] { return runBatch(*options); }};
}

}  // namespace gasfill::cli
