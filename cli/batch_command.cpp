#include <cstdio>
#include <fstream>
#include <iostream>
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
    const bool json = options.format == OutputFormat::json;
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

}  // namespace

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

}  // namespace gasfill::cli
