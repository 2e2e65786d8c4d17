// A Windows console shows UTF-8 bytes in its own code page, so text for a console goes through
// WriteConsoleW as UTF-16. Pipes and files get the UTF-8 bytes unchanged, with "\n" line ends as on
// Linux: WriteFile bypasses the C runtime's text mode, which would add "\r".
#include <windows.h>

#include <string>

#include "cli/console_output.hpp"

namespace gasfill {
namespace {

bool isConsole(HANDLE handle) {
    DWORD mode = 0;
    return GetConsoleMode(handle, &mode) != 0;
}

void writeToConsole(HANDLE handle, std::string_view utf8Text) {
    const int length = static_cast<int>(utf8Text.size());
    const int wideLength = MultiByteToWideChar(CP_UTF8, 0, utf8Text.data(), length, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(wideLength), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8Text.data(), length, wide.data(), wideLength);
    const wchar_t* next = wide.data();
    DWORD left = static_cast<DWORD>(wide.size());
    while (left > 0) {
        DWORD written = 0;
        if (WriteConsoleW(handle, next, left, &written, nullptr) == 0 || written == 0) return;
        next += written;
        left -= written;
    }
}

void writeBytes(HANDLE handle, std::string_view bytes) {
    while (!bytes.empty()) {
        DWORD written = 0;
        if (WriteFile(handle, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) ==
                0 ||
            written == 0)
            return;
        bytes.remove_prefix(written);
    }
}

void writeTo(DWORD standardHandle, std::string_view utf8Text) {
    const HANDLE handle = GetStdHandle(standardHandle);
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE || utf8Text.empty()) return;
    if (isConsole(handle))
        writeToConsole(handle, utf8Text);
    else
        writeBytes(handle, utf8Text);
}

}  // namespace

void writeStandardOutput(std::string_view utf8Text) {
    writeTo(STD_OUTPUT_HANDLE, utf8Text);
}

void writeStandardError(std::string_view utf8Text) {
    writeTo(STD_ERROR_HANDLE, utf8Text);
}

}  // namespace gasfill
