// A Windows console shows UTF-8 bytes in its own code page, so text for a console goes through
// WriteConsoleW as UTF-16. Pipes and files get the UTF-8 bytes unchanged, with "\n" line ends as on
// Linux: WriteFile bypasses the C runtime's text mode, which would add "\r". Nothing is buffered
// here, so a failure is known at the call that meets it.
#include <windows.h>

#include <string>

#include "cli/console_output.hpp"
#include "cli/terminal_text.hpp"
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

bool writeBytes(HANDLE handle, std::string_view bytes, std::size_t& taken) {
    taken = 0;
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
        taken += written;
    }
    return true;
}

// Held while a text goes out, and taken by the Ctrl+C handler before it ends
// the program, so that Ctrl+C stops it between texts and no row is cut.
SRWLOCK writing = SRWLOCK_INIT;

// Ctrl+C, Ctrl+Break or a closed console: the program ends as a POSIX shell
// reports one stopped by Ctrl+C (130), once the text going out is whole. The
// system's own handler would end it at once, and under some consoles with 0.
// Nothing is left to flush (nothing is buffered here), and TerminateProcess,
// unlike ExitProcess, runs no clean-up that a lock held by the main thread
// could block.
BOOL WINAPI stopBetweenTexts(DWORD) {
    AcquireSRWLockExclusive(&writing);
    TerminateProcess(GetCurrentProcess(), 130);
    return TRUE;
}

// Installed as the program starts, before the first text.
const bool kStopHandlerInstalled = SetConsoleCtrlHandler(stopBetweenTexts, TRUE) != 0;

// false with the last error set when the text did not go out whole; `taken`
// counts the bytes of a file or pipe that went out.
bool writeTo(DWORD standardHandle, std::string_view utf8Text, std::size_t& taken) {
    taken = 0;
    const HANDLE handle = GetStdHandle(standardHandle);
    // No standard output at all (started detached) takes nothing and loses nothing.
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE || utf8Text.empty()) return true;
    if (!isConsole(handle)) return writeBytes(handle, utf8Text, taken);
    return writeToConsole(handle, standardHandle == STD_OUTPUT_HANDLE
                                      ? cli::escapeOutputForTerminal(utf8Text)
                                      : std::string(utf8Text));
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

[[noreturn]] void failOutput(DWORD error, std::size_t written = 0) {
    throw OutputFailure{systemMessage(error), error == ERROR_NO_DATA || error == ERROR_BROKEN_PIPE,
                        written};
}

}  // namespace

void writeStandardOutput(std::string_view utf8Text) {
    (void)kStopHandlerInstalled;
    std::size_t taken = 0;
    AcquireSRWLockExclusive(&writing);
    const bool whole = writeTo(STD_OUTPUT_HANDLE, utf8Text, taken);
    const DWORD error = GetLastError();
    ReleaseSRWLockExclusive(&writing);
    if (!whole) failOutput(error, taken);
}

void closeStandardOutput() {
    const HANDLE handle = GetStdHandle(STD_OUTPUT_HANDLE);
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE || isConsole(handle)) return;
    if (CloseHandle(handle) == 0) failOutput(GetLastError());
}

void writeStandardError(std::string_view utf8Text) {
    std::size_t taken = 0;
    writeTo(STD_ERROR_HANDLE, utf8Text, taken);
}

bool cutStandardOutputBack(std::size_t bytes) {
    const HANDLE handle = GetStdHandle(STD_OUTPUT_HANDLE);
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE ||
        GetFileType(handle) != FILE_TYPE_DISK)
        return false;
    LARGE_INTEGER position{};
    if (SetFilePointerEx(handle, LARGE_INTEGER{}, &position, FILE_CURRENT) == 0) return false;
    if (position.QuadPart < static_cast<LONGLONG>(bytes)) return false;
    LARGE_INTEGER kept{};
    kept.QuadPart = position.QuadPart - static_cast<LONGLONG>(bytes);
    return SetFilePointerEx(handle, kept, nullptr, FILE_BEGIN) != 0 && SetEndOfFile(handle) != 0;
}

}  // namespace gasfill
