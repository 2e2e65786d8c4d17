#include <string>

#include "cli/batch_input.hpp"
#include "cli/batch_rows.hpp"
#include "cli/commands.hpp"
#include "cli/filling_result.hpp"
#include "cli/terminal_text.hpp"

namespace gasfill::cli {

int runBatch(const BatchOptions& options) {
    if (options.tare && !readTare(*options.tare)) {
        reportError("tare " + quoteArgument(*options.tare) + " is not a mass of kg at or above 0");
        return kExitInputError;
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

}  // namespace gasfill::cli
