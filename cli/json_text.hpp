#pragma once

#include <string>
#include <string_view>

namespace gasfill::cli {

// `text` as a JSON string literal, quotes included. Control characters are
// escaped and bytes that are not valid UTF-8 become U+FFFD, so the output is
// always valid JSON whatever bytes an argument held.
std::string jsonString(std::string_view text);

}  // namespace gasfill::cli
