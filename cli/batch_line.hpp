// One line of a batch input: gas, temperature, volume and an optional tare,
// separated by tabs or commas.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace gasfill::cli {

enum class BatchLineKind {
    skipped,  // blank or a #-comment
    header,   // the column names
    filling,  // three or four fields
    bad,      // anything else; `problem` says why
};

struct BatchLine {
    BatchLineKind kind = BatchLineKind::skipped;
    std::vector<std::string> fields;  // gas, temperature, volume[, tare], blanks trimmed
    std::string problem;
};

// Reads one line without its line break. A line with a tab is split at tabs,
// any other at commas, with RFC 4180 quotes ("1,1-二氟乙烯",60,40). The first
// line that is not blank or a comment is a header when its first field is
// "gas", "气体" or "气体名称" (any case); `firstContentLine` says whether this is
// that line. Reads into `into`, reusing the strings of the line read before.
void readBatchLine(std::string_view line, bool firstContentLine, BatchLine& into);

}  // namespace gasfill::cli
