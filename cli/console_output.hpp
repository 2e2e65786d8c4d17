// Writes UTF-8 text to standard output or standard error, as the terminal needs it.
#pragma once
#include <string_view>
namespace gasfill {
void writeStandardOutput(std::string_view utf8Text);
void writeStandardError(std::string_view utf8Text);
}  // namespace gasfill
