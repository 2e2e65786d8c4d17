// Writes UTF-8 text to standard output or standard error, as the terminal needs it.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
namespace gasfill {

// Standard output took not all of a text: a full disk, the file-size limit, a
// closed or broken file. `readerLeft` when it is a pipe whose reader has gone
// (a `head` that has seen enough), which is no fault of the output worth a
// message.
struct OutputFailure {
    std::string error;  // the system's text for the error
    bool readerLeft = false;
    std::size_t written = 0;  // the bytes of the text that went out before it failed
};

// Throws OutputFailure when the text cannot be written whole. A terminal gets
// the control characters of the text escaped (see escapeOutputForTerminal).
void writeStandardOutput(std::string_view utf8Text);
// Closes standard output, throwing OutputFailure when the system reports that
// something written before did not reach the file.
void closeStandardOutput();
// Errors writing standard error are ignored: there is nowhere left to say them.
void writeStandardError(std::string_view utf8Text);

// When standard output is a regular file, cuts its last `bytes` bytes off
// and writes on from there; false for a pipe, a terminal or a device, or when
// the system refuses.
bool cutStandardOutputBack(std::size_t bytes);

}  // namespace gasfill
