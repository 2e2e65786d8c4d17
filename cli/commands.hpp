// The gasfill-cli commands, each run with its options already parsed.
#pragma once

#include <optional>
#include <string>

namespace gasfill::cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitInputError = 1;  // unknown gas, bad number, no liquid, a failed line
inline constexpr int kExitUsageError = 2;  // unknown command or option, missing argument
inline constexpr int kExitIoError = 3;     // a file that could not be read, output not written

enum class OutputFormat { text, csv, json };

struct CalcOptions {
    std::string gas, temperature, volume;
    std::optional<std::string> tare;
    bool json = false;
};

struct TableOptions {
    std::string gas, volume;
    std::optional<std::string> tare, from, to, step;
    OutputFormat format = OutputFormat::text;
};

struct BatchOptions {
    std::optional<std::string> file;  // standard input when absent or "-"
    std::optional<std::string> tare;  // for the lines that give none
    OutputFormat format = OutputFormat::csv;
    std::optional<std::string> encoding;  // "utf-8", "gb18030" or "utf-16"; found out when absent
    bool bom = false;                     // the output starts with a UTF-8 byte-order mark
};

int runCalc(const CalcOptions& options);
int runList();
int runTable(const TableOptions& options);
int runBatch(const BatchOptions& options);

// "gasfill-cli: `message`" and a line break, on standard error.
void reportError(std::string_view message);

}  // namespace gasfill::cli
