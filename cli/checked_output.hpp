// Runs a command so that output it could not write ends it with a message and
// kExitIoError, instead of a result that looks whole.
#pragma once

#include <functional>

namespace gasfill::cli {

// The command's exit status, or kExitIoError after "gasfill-cli: cannot write
// standard output: <the system's error>" on standard error. A pipe whose
// reader has gone gets no message. Memory running out ends it with kExitIoError
// and "gasfill-cli: out of memory".
int runWithCheckedOutput(const std::function<int()>& command);

}  // namespace gasfill::cli
