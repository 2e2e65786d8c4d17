// gasfill-cli(1), the README and --help name every status, every CSV column
// and every JSON key the program writes, and every separator a batch reads:
// the man page lacked the pressure statuses and the keys rule,
// workingPressure and testPressure, and --help said "tabs or commas". The
// statuses are taken from --help, which lists them from the status table; the
// columns and keys from the program's own output.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "cli_run.hpp"

namespace {

using nlohmann::json;

struct Document {
    std::string name;
    std::string text;
    std::string mark;        // around a name: `name` in the README
    std::string statusMark;  // around a status: *name* in the man page's list
};

std::vector<Document> documents() {
    const std::string top = GASFILL_SOURCE_DIR;
    return {
        {"gasfill-cli.1.scd", fileText(top + "/packaging/man/gasfill-cli.1.scd"), "", "*"},
        {"README.md", fileText(top + "/README.md"), "`", "`"},
        {"batch --help", cli({"batch", "--help"}).out, "", ""},
    };
}

// Whether `text` holds `name` marked so, as a whole word.
bool names(const std::string& text, const std::string& name, const std::string& mark) {
    const std::string word = mark + name + mark;
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
        const auto isWordChar = [](char c) {
            return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                   c == '_';
        };
        const bool startsWord = at == 0 || !isWordChar(text[at - 1]);
        const std::size_t end = at + word.size();
        const bool endsWord = end >= text.size() || !isWordChar(text[end]);
        if (startsWord && endsWord) return true;
    }
    return false;
}

// The names of a --help paragraph "Label: a, b, c." up to its full stop.
std::vector<std::string> helpList(const std::string& help, const std::string& label) {
    const std::size_t start = help.find(label);
    if (start == std::string::npos) return {};
    const std::size_t end = help.find('.', start);
    std::vector<std::string> list;
    const std::string paragraph = help.substr(start + label.size(), end - start - label.size());
    // Each word of ASCII letters and digits that begins with a letter.
    const auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    for (std::size_t i = 0; i < paragraph.size();) {
        if (!letter(paragraph[i])) {
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < paragraph.size() && (letter(paragraph[j]) || digit(paragraph[j]))) ++j;
        list.push_back(paragraph.substr(i, j - i));
        i = j;
    }
    return list;
}

void collectKeys(const json& value, std::set<std::string>& keys) {
    if (value.is_object()) {
        for (const auto& [key, member] : value.items()) {
            keys.insert(key);
            collectKeys(member, keys);
        }
    } else if (value.is_array()) {
        for (const json& member : value) collectKeys(member, keys);
    }
}

TEST(CliDocs, EveryStatusIsListed) {
    const std::vector<std::string> statuses = helpList(cli({"batch", "--help"}).out, "Statuses:");
    // The help lists them from the status table: those of the pressure rule and the batch too.
    for (const char* status : {"ok", "implausiblePressure", "ambiguousGas", "badLine", "totals",
                               "testBelowWorking", "ambiguousComponent"})
        EXPECT_NE(std::ranges::find(statuses, status), statuses.end()) << status;
    const std::string calcHelp = cli({"calc", "--help"}).out;
    const std::string tableHelp = cli({"table", "--help"}).out;
    for (const std::string& status : statuses) {
        for (const Document& document : documents())
            EXPECT_TRUE(names(document.text, status, document.statusMark))
                << document.name << " lacks the status " << status;
        EXPECT_TRUE(names(calcHelp, status, "")) << "calc --help lacks " << status;
        EXPECT_TRUE(names(tableHelp, status, "")) << "table --help lacks " << status;
    }
}

TEST(CliDocs, EveryJsonKeyAndNoteIsListed) {
    const std::vector<std::vector<std::string>> runs = {
        {"calc", "丙烷", "60", "47", "--tare", "15.2", "--json"},
        {"calc", "CO2", "60", "40", "--working-pressure", "150公斤", "--test-pressure", "250bar",
         "--json"},
        {"calc", "CO2", "60", "40", "--json"},
        {"calc", "丙烷", "60", "40", "--working-pressure", "2.1", "--json"},
        {"calc", "二氧化碳", "60", "40", "--working-pressure", "20", "--json"},
        {"calc", "丙烷 70% + 正丁烷 30%", "60", "47", "--json"},
        {"calc", "丙烷 98% + 乙烷 2%", "60", "47", "--json"},
        {"calc", "二氟氯甲烷 50% + 二氧化碳 50%", "60", "47", "--json"},
        {"calc", "丙烷x", "60", "47", "--json"},
        {"table", "丙烷", "--volume", "47", "--from", "60", "--to", "60", "--json"},
    };
    std::set<std::string> keys;
    std::set<std::string> notes;
    const auto read = [&](const std::string& out) {
        for (const std::string& line : lines(out)) {
            const json value = json::parse(line);
            collectKeys(value, keys);
            if (value.contains("notes"))
                for (const json& note : value["notes"]) notes.insert(note.get<std::string>());
        }
    };
    for (const std::vector<std::string>& run : runs) read(cli(run).out);
    read(cliReading("气体,温度,体积,工作压力,钢印号\n丙烷,60,47,2.1,A-1\n丙烷\n合计,,47,,\n",
                    {"batch", "--json"})
             .out);
    const std::vector<std::string> helpNotes =
        helpList(cli({"batch", "--help"}).out, "Notes (JSON notes):");
    notes.insert(helpNotes.begin(), helpNotes.end());
    for (const char* key : {"statusComponent", "notes", "workingPressure", "rule"})
        EXPECT_TRUE(keys.contains(key)) << key;
    for (const Document& document : documents()) {
        for (const std::string& key : keys)
            EXPECT_TRUE(names(document.text, key, document.mark))
                << document.name << " lacks the JSON key " << key;
        for (const std::string& note : notes)
            EXPECT_TRUE(names(document.text, note, document.mark))
                << document.name << " lacks the note " << note;
    }
}

TEST(CliDocs, EveryCsvColumnIsListed) {
    std::set<std::string> columns;
    const auto read = [&](const std::string& out) {
        const std::vector<std::string> rows = lines(out);
        ASSERT_FALSE(rows.empty()) << out;
        std::string header = rows[0];
        for (std::size_t at = 0, next = 0; at <= header.size(); at = next + 1) {
            next = header.find(',', at);
            if (next == std::string::npos) next = header.size();
            columns.insert(header.substr(at, next - at));
        }
    };
    read(cli({"calc", "CO2", "60", "40", "--tare", "48", "--working-pressure", "15",
              "--test-pressure", "22.5", "--csv"})
             .out);
    read(cliReading("气体,温度,体积,工作压力\n丙烷,60,47,2.1\n", {"batch"}).out);
    read(cli({"table", "丙烷", "--volume", "47", "--tare", "15", "--csv"}).out);
    EXPECT_TRUE(columns.contains("working_pressure_MPa"));
    for (const Document& document : documents())
        for (const std::string& column : columns)
            EXPECT_TRUE(names(document.text, column, document.mark))
                << document.name << " lacks the CSV column " << column;
}

TEST(CliDocs, EverySeparatorIsNamed) {
    for (const Document& document : documents())
        for (const char* separator : {"tab", "comma", "semicolon"})
            EXPECT_TRUE(contains(document.text, separator))
                << document.name << " does not name the separator " << separator;
}

}  // namespace
