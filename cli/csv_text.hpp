// Comma-separated values as RFC 4180 writes and reads them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gasfill::cli {

// `text` as one CSV field: in double quotes, with inner quotes doubled, when
// it holds a comma, a quote, a line break or blanks at either end; as it is otherwise.
std::string csvField(std::string_view text);

// The fields of one line joined by commas, each quoted as it needs.
std::string csvRow(const std::vector<std::string_view>& fields);

// The fields of one CSV line (quoted fields may hold commas and doubled
// quotes); nullopt when a quoted field is not closed or text follows its
// closing quote.
std::optional<std::vector<std::string>> splitCsvLine(std::string_view line);

}  // namespace gasfill::cli
