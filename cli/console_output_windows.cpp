// A Windows console shows UTF-8 bytes in its own code page, so text for a console goes through
// WriteConsoleW as UTF-16. Pipes and files get the UTF-8 bytes unchanged, with "\n" line ends as on
// Linux: WriteFile bypasses the C runtime's text mode, which would add "\r". Nothing is buffered
// here, so a failure is known at the call that meets it.
#include <windows.h>

#include <string>

#include "cli/console_output.hpp"
#include "cli/wide_text_windows.hpp"

namespace gasfill {
namespace {

bool isConsole(HANDLE handle) {
    DWORD mode = 0;
    return GetConsoleMode(handle, &mode) != 0;
}

bool writeToConsole(HANDLE handle, std::string_view utf8Text) {
    const std::wstring wide = wideFromUtf8(utf8Text);
    const wchar_t* next = wide.data();
    DWORD left = static_cast<DWORD>(wide.size());
    while (left > 0) {
        DWORD written = 0;
        if (WriteConsoleW(handle, next, left, &written, nullptr) == 0) return false;
        if (written == 0) {
            SetLastError(ERROR_WRITE_FAULT);
            return false;
        }
        next += written;
        left -= written;
    }
    return true;
}

bool writeBytes(HANDLE handle, std::string_view bytes) {
    while (!bytes.empty()) {
        DWORD written = 0;
        if (WriteFile(handle, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) ==
            0)
            return false;
        if (written == 0) {
            SetLastError(ERROR_WRITE_FAULT);
            return false;
        }
        bytes.remove_prefix(written);
    }
    return true;
}

// false with the last error set when the text did not go out whole.
bool writeTo(DWORD standardHandle, std::string_view utf8Text) {
    const HANDLE handle = GetStdHandle(standardHandle);
    // No standard output at all (started detached) takes nothing and loses nothing.
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE || utf8Text.empty()) return true;
    return isConsole(handle) ? writeToConsole(handle, utf8Text) : writeBytes(handle, utf8Text);
}

std::string systemMessage(DWORD error) {
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::string utf8;
    if (length > 0) {
        const int size = WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(length), nullptr, 0,
                                             nullptr, nullptr);
        utf8.resize(static_cast<std::size_t>(size));
        WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(length), utf8.data(), size, nullptr,
                            nullptr);
    }
    LocalFree(text);
    while (!utf8.empty() &&
           (utf8.back() == '\n' || utf8.back() == '\r' || utf8.back() == '.' || utf8.back() == ' '))
        utf8.pop_back();
    if (utf8.empty()) utf8 = "error " + std::to_string(error);
    return utf8;
}

[[noreturn]] void failOutput(DWORD error) {
    throw OutputFailure{systemMessage(error), error == ERROR_NO_DATA || error == ERROR_BROKEN_PIPE};
}

}  // namespace

void writeStandardOutput(std::string_view utf8Text) {
    if (!writeTo(STD_OUTPUT_HANDLE, utf8Text)) failOutput(GetLastError());
}

void closeStandardOutput() {
    const HANDLE handle = GetStdHandle(STD_OUTPUT_HANDLE);
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE || isConsole(handle)) return;
    if (CloseHandle(handle) == 0) failOutput(GetLastError());
}

void writeStandardError(std::string_view utf8Text) {
    writeTo(STD_ERROR_HANDLE, utf8Text);
}

}  // namespace gasfill
