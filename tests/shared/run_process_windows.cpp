// The Windows branch of runProcess: CreateProcessW with a command line quoted the way the C runtime
// splits it, standard output and error captured in temporary files.
#include <windows.h>

#include <cwctype>
#include <string>

#include "cli/wide_text_windows.hpp"
#include "run_process.hpp"

namespace {

using gasfill::wideFromUtf8;

// Quotes one argument so that the child's argv holds it unchanged: backslashes count only before a
// quote, where each must be doubled.
void appendQuoted(std::wstring& commandLine, const std::wstring& argument) {
    if (!commandLine.empty()) commandLine += L' ';
    commandLine += L'"';
    std::size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        commandLine.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        backslashes = 0;
        commandLine += c;
    }
    commandLine.append(2 * backslashes, L'\\');
    commandLine += L'"';
}

std::wstring variableName(const std::wstring& entry) {
    // Names such as "=C:" (the per-drive folders) start with '='.
    const std::size_t equals = entry.find(L'=', 1);
    std::wstring name = entry.substr(0, equals);
    for (wchar_t& c : name) c = static_cast<wchar_t>(std::towupper(c));
    return name;
}

// The extra entries replace variables of the same name, which Windows compares ignoring case.
std::wstring environmentBlock(const std::vector<std::string>& extraEnvironment) {
    std::vector<std::wstring> entries;
    for (const std::string& extra : extraEnvironment) entries.push_back(wideFromUtf8(extra));
    const std::size_t extraCount = entries.size();
    wchar_t* const inherited = GetEnvironmentStringsW();
    for (const wchar_t* entry = inherited; *entry != L'\0'; entry += wcslen(entry) + 1) {
        const std::wstring name = variableName(entry);
        bool replaced = false;
        for (std::size_t i = 0; i < extraCount; ++i)
            replaced = replaced || variableName(entries[i]) == name;
        if (!replaced) entries.emplace_back(entry);
    }
    FreeEnvironmentStringsW(inherited);
    std::wstring block;
    for (const std::wstring& entry : entries) block += entry + L'\0';
    block += L'\0';
    return block;
}

// A temporary file the child inherits as a standard handle; it is deleted when closed.
HANDLE temporaryCaptureFile() {
    wchar_t folder[MAX_PATH + 1];
    wchar_t path[MAX_PATH + 1];
    GetTempPathW(MAX_PATH + 1, folder);
    GetTempFileNameW(folder, L"gft", 0, path);
    SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    return CreateFileW(
        path, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
        &inheritable, CREATE_ALWAYS, FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
}

std::string readAll(HANDLE file) {
    std::string text;
    SetFilePointer(file, 0, nullptr, FILE_BEGIN);
    char buffer[4096];
    DWORD count = 0;
    while (ReadFile(file, buffer, sizeof buffer, &count, nullptr) != 0 && count > 0)
        text.append(buffer, count);
    return text;
}

// A pipe whose reading end the child inherits; the writing end stays with the test, or the child
// would never see the end of its input.
struct InputPipe {
    HANDLE read = nullptr;
    HANDLE write = nullptr;
};

InputPipe inputPipe(std::size_t size) {
    InputPipe pipe;
    SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    if (CreatePipe(&pipe.read, &pipe.write, &inheritable, static_cast<DWORD>(size + 4096)) != 0)
        SetHandleInformation(pipe.write, HANDLE_FLAG_INHERIT, 0);
    return pipe;
}

// One start of the program; false when CreateProcessW fails.
bool runOnce(const std::wstring& application, std::wstring commandLine, std::wstring environment,
             const std::optional<std::string>& standardInput, ProcessResult& result) {
    const HANDLE outFile = temporaryCaptureFile();
    const HANDLE errFile = temporaryCaptureFile();
    const InputPipe input = standardInput ? inputPipe(standardInput->size()) : InputPipe{};
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = standardInput ? input.read : GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = outFile;
    startup.hStdError = errFile;

    PROCESS_INFORMATION process{};
    const bool started = CreateProcessW(application.c_str(), commandLine.data(), nullptr, nullptr,
                                        TRUE, CREATE_UNICODE_ENVIRONMENT, environment.data(),
                                        nullptr, &startup, &process) != 0;
    if (input.read != nullptr) CloseHandle(input.read);
    if (input.write != nullptr) {
        DWORD written = 0;
        if (started)
            WriteFile(input.write, standardInput->data(), static_cast<DWORD>(standardInput->size()),
                      &written, nullptr);
        CloseHandle(input.write);
    }
    if (started) {
        WaitForSingleObject(process.hProcess, INFINITE);
        DWORD exitCode = 0;
        if (GetExitCodeProcess(process.hProcess, &exitCode) != 0)
            result.exitStatus = static_cast<int>(exitCode);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
        result.out = readAll(outFile);
        result.err = readAll(errFile);
    } else {
        result.err = "CreateProcessW failed with error " + std::to_string(GetLastError());
    }
    CloseHandle(outFile);
    CloseHandle(errFile);
    return started;
}

}  // namespace

// Under load Wine's CreateProcessW now and then fails with ERROR_INTERNAL_ERROR (in 2 of 104 runs
// of the CLI tests with 13 of them side by side), sometimes after the child has started: its
// output, in files of its own, is dropped and the program is started again. The programs under
// test only read their inputs, so a second run changes nothing.
ProcessResult runProcess(const std::string& program, const std::vector<std::string>& arguments,
                         const std::vector<std::string>& extraEnvironment,
                         const std::optional<std::string>& standardInput) {
    const std::wstring application = wideFromUtf8(program);
    std::wstring commandLine;
    appendQuoted(commandLine, application);
    for (const std::string& argument : arguments) appendQuoted(commandLine, wideFromUtf8(argument));
    const std::wstring environment = environmentBlock(extraEnvironment);

    ProcessResult result;
    for (int attempt = 1; attempt <= 5; ++attempt) {
        result = {};
        if (runOnce(application, commandLine, environment, standardInput, result)) break;
        Sleep(static_cast<DWORD>(100 * attempt));
    }
    return result;
}
