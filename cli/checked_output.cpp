#include "cli/checked_output.hpp"

#include <new>

#include "cli/commands.hpp"
#include "cli/console_output.hpp"

namespace gasfill::cli {

int runWithCheckedOutput(const std::function<int()>& command) {
    try {
        const int status = command();
        closeStandardOutput();
        return status;
    } catch (const OutputFailure& failure) {
        if (!failure.readerLeft) reportError("cannot write standard output: " + failure.error);
        return kExitIoError;
    } catch (const std::bad_alloc&) {
        // What a command had not yet written is lost, but not without a word.
        writeStandardError("gasfill-cli: out of memory\n");
        return kExitIoError;
    }
}

}  // namespace gasfill::cli
