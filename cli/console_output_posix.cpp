#include <cstdio>

#include "cli/console_output.hpp"

namespace gasfill {

// Terminals on POSIX systems take UTF-8 bytes as they are.
void writeStandardOutput(std::string_view utf8Text) {
    std::fwrite(utf8Text.data(), 1, utf8Text.size(), stdout);
}

void writeStandardError(std::string_view utf8Text) {
    std::fwrite(utf8Text.data(), 1, utf8Text.size(), stderr);
}

}  // namespace gasfill
