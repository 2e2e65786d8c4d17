/*
 * Implements the "list" subcommand: walks the selection list, looks up each gas and collects the
 * rows in one string, which is written to standard output once at the end. Text and CSV share a
 * header and a row function, while JSON gets one object a line and no header.
 */
#include <array>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "catalogue/gas_catalogue.hpp"
#include "cli/commands.hpp"
#include "cli/console_output.hpp"
#include "cli/csv_text.hpp"

namespace gasfill::cli {

namespace {

enum class ListFormat { text, csv, json };

struct ListOptions {
    bool csv = false, json = false;

    // JSON would win if both flags were set, but the parser rejects that combination first.
    ListFormat format() const {
        return json ? ListFormat::json : csv ? ListFormat::csv : ListFormat::text;
    }
};

// The fields of every format, in this order: the text list's columns.
constexpr std::array<std::string_view, 6> kListFields{"position",  "name", "rangeLow",
                                                      "rangeHigh", "cas",  "name_en"};

// The views point into `position` and `row`, so both must outlive the returned array.
std::array<std::string_view, 6> rowFields(std::string_view position, const GasRecord& row) {
    return {position, row.name, row.rangeLow, row.rangeHigh, row.cas, row.englishName};
}

void appendRow(std::string& text, ListFormat format, std::span<const std::string_view> fields) {
    switch (format) {
        case ListFormat::text:
            for (std::size_t i = 0; i < fields.size(); ++i)
                (text += i == 0 ? "" : "\t") += fields[i];
            text += '\n';
            break;
        case ListFormat::csv:
            appendCsvRow(text, fields);
            break;
        case ListFormat::json:
            // Appends nothing, which lets runList ask for the header row without testing the
            // format.
            break;
    }
}

std::string jsonRow(int position, const GasRecord& row) {
    // ordered_json keeps the order of insertion, so the assignments below fix the order of the
    // keys; keep it in step with kListFields.
    nlohmann::ordered_json json;
    json["position"] = position;
    json["name"] = row.name;
    json["rangeLow"] = row.rangeLow;
    json["rangeHigh"] = row.rangeHigh;
    json["cas"] = row.cas;
    json["name_en"] = row.englishName;
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

int runList(const ListOptions& options) {
    const ListFormat format = options.format();
    std::string text;
    appendRow(text, format, kListFields);
    int position = 1;
    for (const std::string_view name : selectionList()) {
        // Relies on findGas finding each name of selectionList, since the result is dereferenced
        // directly.
        const GasRecord& row = *findGas(name);
        if (format == ListFormat::json) {
            text += jsonRow(position, row);
        } else {
            const std::string number = std::to_string(position);
            appendRow(text, format, rowFields(number, row));
        }
        ++position;
    }
    writeStandardOutput(text);
    return kExitOk;
}

}  // namespace

Command setupListCommand(CLI::App& app) {
    // The flags write into these options during parsing, after this function has returned; the
    // callback's copy of the pointer keeps them alive until the command runs.
    const auto options = std::make_shared<ListOptions>();
    CLI::App* command = app.add_subcommand(
        "list", "the gases in the order of the gas box, with range, CAS number and English name");
    CLI::Option* csv = command->add_flag("--csv", options->csv, "CSV with a header row");
    command->add_flag("--json", options->json, "one line of JSON a gas")->excludes(csv);
    return {command, [options] { return runList(*options); }};
}

}  // namespace gasfill::cli
