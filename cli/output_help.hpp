// What --help says of the output every command writes: the statuses, the CSV
// columns and the JSON keys. The statuses come from the status table itself,
// so that a new one is listed without a second edit.
#pragma once

#include <string>

namespace gasfill::cli {

// "ok, unknownGas, …, badLine, totals": every status a result, a row or a JSON line can have.
std::string statusListText();

// The help's paragraphs of statuses, CSV columns and JSON keys, lines of at most 96 characters.
std::string outputHelpText();

}  // namespace gasfill::cli
