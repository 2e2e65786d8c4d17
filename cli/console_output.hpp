// Writes UTF-8 text to standard output or standard error, as the terminal needs it.
#pragma once
#include <string>
#include <string_view>
namespace gasfill {

// Standard output took not all of a text: a full disk, a closed or broken
// file. `readerLeft` when it is a pipe whose reader has gone (a `head` that
// has seen enough), which is no fault of the output worth a message.
struct OutputFailure {
    std::string error;  // the system's text for the error
    bool readerLeft = false;
};

// Throws OutputFailure when the text cannot be written whole.
void writeStandardOutput(std::string_view utf8Text);
// Closes standard output, throwing OutputFailure when the system reports that
// something written before did not reach the file.
void closeStandardOutput();
// Errors writing standard error are ignored: there is nowhere left to say them.
void writeStandardError(std::string_view utf8Text);

}  // namespace gasfill
