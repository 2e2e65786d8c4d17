#include <fstream>
#include <iostream>
#include <string>

#include "cli/batch_line.hpp"
#include "cli/commands.hpp"
#include "cli/console_output.hpp"
#include "cli/filling_result.hpp"
#include "cli/result_csv.hpp"
#include "cli/result_json.hpp"
#include "cli/terminal_text.hpp"

namespace gasfill::cli {
namespace {

constexpr CsvLayout kBatchLayout{true, true};

std::string badLineJson(std::size_t number, std::string_view text, std::string_view problem) {
    nlohmann::ordered_json json;
    json["line"] = number;
    json["status"] = std::string(kBadLineStatus);
    json["problem"] = std::string(problem);
    json["text"] = std::string(text);
    return jsonLine(json);
}

// Reads `in` one line at a time and writes each result as soon as it is
// known, so memory stays flat however long the input is. Returns whether
// every filling line gave a result.
bool processLines(std::istream& in, const BatchOptions& options) {
    const bool json = options.format == OutputFormat::json;
    if (!json) writeStandardOutput(resultCsvHeader(kBatchLayout));
    bool allOk = true;
    bool seenContent = false;
    std::string line;
    for (std::size_t number = 1; std::getline(in, line); ++number) {
        std::string_view text = line;
        if (number == 1 && text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
        if (text.ends_with('\r')) text.remove_suffix(1);
        const BatchLine parsed = readBatchLine(text, !seenContent);
        if (parsed.kind == BatchLineKind::skipped) continue;
        seenContent = true;
        if (parsed.kind == BatchLineKind::header) continue;
        if (parsed.kind == BatchLineKind::bad) {
            allOk = false;
            writeStandardOutput(json ? badLineJson(number, text, parsed.problem)
                                     : badLineCsvRow(kBatchLayout, number, text, parsed.problem));
            continue;
        }
        std::optional<std::string_view> tare = options.tare;
        if (parsed.fields.size() == 4) tare = parsed.fields[3];
        const FillingResult result =
            computeFilling({parsed.fields[0], parsed.fields[1], parsed.fields[2], tare});
        allOk = allOk && result.ok();
        writeStandardOutput(json ? jsonLine(resultJson(result, number))
                                 : resultCsvRow(kBatchLayout, number, result));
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
