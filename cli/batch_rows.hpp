// The rows of a batch: one result for each filling record of the input.
#pragma once

#include "cli/batch_input.hpp"
#include "cli/commands.hpp"

namespace gasfill::cli {

// Reads `input` to its end and writes a result row for each filling and an
// error row for each record that is none, as they are known. Returns the exit
// status: kExitOk when every filling gave a result, kExitInputError when one
// did not or the header is unusable, kExitIoError (after the message) when the
// input could not be read; output that could not be written throws
// OutputFailure.
int writeBatchRows(BatchInput& input, const BatchOptions& options);

}  // namespace gasfill::cli
