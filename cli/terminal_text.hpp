// Texts from the command line or an input file, made safe to show in a terminal.
#pragma once

#include <string>
#include <string_view>

namespace gasfill::cli {

// `text` with control characters (C0, DEL, C1), bidirectional overrides and
// bytes that are not valid UTF-8 written as escapes ("\x1b", "\u202e"), and
// the backslash as "\\", so that nothing a user typed can move the cursor,
// recolour the terminal or reorder what follows.
std::string escapeForTerminal(std::string_view text);

// `text`, a command's output on its way to a terminal, with the characters
// escapeForTerminal escapes so written but line breaks, tabs and backslashes
// kept: data from an input file cannot drive the terminal, and a file or pipe
// gets the data as read.
std::string escapeOutputForTerminal(std::string_view text);

// A file name in double quotes as the user typed it ("C:\cyl\列表.csv" shows
// single backslashes), only its control characters escaped.
std::string quoteFileName(std::string_view path);

// `text` escaped and in double quotes, cut after its first kQuotedCharacters
// characters with "…": what an error message shows of an argument.
inline constexpr std::size_t kQuotedCharacters = 60;
std::string quoteArgument(std::string_view text);

// Terminal columns taken by UTF-8 text: CJK and full-width forms take two.
std::size_t displayWidth(std::string_view text);

// `text` right-aligned or left-aligned in `width` columns.
std::string padLeft(std::string_view text, std::size_t width);
std::string padRight(std::string_view text, std::size_t width);

}  // namespace gasfill::cli
