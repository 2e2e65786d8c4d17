// Comma-separated values as RFC 4180 writes and reads them.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace gasfill::cli {

// Appends `text` as one CSV field: in double quotes, with inner quotes
// doubled, when it holds a comma, a quote, a line break or blanks at either
// end; as it is otherwise.
void appendCsvField(std::string& out, std::string_view text);

// Appends the fields of one line joined by commas, each quoted as it needs,
// and the line break unless `lineBreak` is false.
void appendCsvRow(std::string& out, std::span<const std::string_view> fields,
                  bool lineBreak = true);

// Reads the fields of one CSV line into `fields` (quoted fields may hold
// separators, line breaks and doubled quotes), reusing its strings; false when
// a quoted field is not closed or text follows its closing quote. Spreadsheets
// set to a decimal comma separate fields with ';', their text export with tabs.
bool splitCsvLine(std::string_view line, std::vector<std::string>& fields, char separator = ',');

}  // namespace gasfill::cli
