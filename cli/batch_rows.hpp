// The rows of a batch: one result for each filling record of the input.
#pragma once

#include <optional>
#include <string>

#include "cli/batch_input.hpp"
#include "cli/commands.hpp"

namespace gasfill::cli {

struct BatchOptions {
    std::optional<std::string> file;             // standard input when absent or "-"
    std::optional<std::string> tare;             // for the lines that give none
    std::optional<std::string> workingPressure;  // for the lines that give none
    bool csv = false, json = false;              // CSV unless JSON is asked for
    std::optional<std::string> encoding;  // "utf-8", "gb18030" or "utf-16"; found out when absent
    bool bom = false;                     // the output starts with a UTF-8 byte-order mark
};

// Reads `input` to its end and writes a result row for each filling and an
// error row for each record that is none, as they are known. Returns the exit
// status: kExitOk when every filling gave a result, kExitInputError when one
// did not or the header is unusable, kExitIoError (after the message) when the
// input could not be read; output that could not be written throws
// OutputFailure.
int writeBatchRows(BatchInput& input, const BatchOptions& options);

}  // namespace gasfill::cli
