// The fields of one batch record, separated by tabs, commas or semicolons.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace gasfill::cli {

enum class BatchLineKind {
    skipped,  // blank, a #-comment, or only empty fields
    fields,   // `fields` holds them
    bad,      // a quote out of place; `problem` says why
};

struct BatchLine {
    BatchLineKind kind = BatchLineKind::skipped;
    std::vector<std::string> fields;  // blanks around each trimmed, trailing empty ones dropped
    std::string problem;
};

// The separator of a file, from its first line that is not blank or a
// comment: a tab when it holds one (a spreadsheet's text export), else ';'
// when it holds more semicolons than commas (what a spreadsheet set to a
// decimal comma writes), else ','.
char separatorOf(std::string_view firstContentLine);

// Reads one record without its line break, split at `separator`, or at tabs
// when it holds no `separator` but a tab, with RFC 4180 quotes ("1,1-二氟乙烯",60,40;
// a quoted field may hold a line break, and "" is a quote inside it). Reads
// into `into`, reusing the strings of the record read before.
void readBatchLine(std::string_view line, char separator, BatchLine& into);

}  // namespace gasfill::cli
