// Every command-line face of one filling shows the same answer: calc's text,
// calc --csv and --json, and batch's CSV and JSON agree on the status and the
// figures of each row of answer_cases.tsv. Guards against faces that each
// assembled their own answer and drifted: a composition with a high-pressure
// component that crashed calc and cut a batch short, P200 compared with
// another figure than the one shown, a pressure for propane reported as a
// missing equation.
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "answer_cases.hpp"
#include "cli_run.hpp"

namespace {

using gasfill::test::AnswerCase;
using nlohmann::json;

// The fields of one CSV record (RFC 4180 quotes).
std::vector<std::string> csvFields(const std::string& line) {
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                fields.back() += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                fields.back() += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

// A CSV row by its header's names.
std::map<std::string, std::string> csvRow(const std::string& header, const std::string& line) {
    const std::vector<std::string> names = csvFields(header);
    const std::vector<std::string> fields = csvFields(line);
    std::map<std::string, std::string> row;
    for (std::size_t i = 0; i < names.size() && i < fields.size(); ++i) row[names[i]] = fields[i];
    return row;
}

// A display text that is a figure: the CSV's number columns hold only those.
std::string figure(const std::string& text) {
    if (text.empty()) return {};
    for (const char c : text)
        if (!(c == '.' || (c >= '0' && c <= '9'))) return {};
    return text;
}

bool hasNote(const json& line, const std::string& note) {
    if (!line.contains("notes")) return false;
    for (const json& n : line["notes"])
        if (n == note) return true;
    return false;
}

std::string aboveOf(const json& line) {
    if (line["aboveP200"].is_null() && line["p200Ratio"].is_null()) return {};
    return line["aboveP200"] == true || hasNote(line, "aboveTestPressureRatio") ? "yes" : "no";
}

void expectJsonAnswer(const json& line, const AnswerCase& c) {
    EXPECT_EQ(line["status"], c.status);
    EXPECT_EQ(line["density"], c.density);
    EXPECT_EQ(line["mass"], c.mass);
    EXPECT_EQ(hasNote(line, "filledByPressure"), c.filledByPressureMark);
    EXPECT_EQ(aboveOf(line), c.aboveP200);
    EXPECT_EQ(line.contains("cylinderSuits") && line["cylinderSuits"] == false,
              c.status == "cylinderUnsuitable");
    // A figure only beside a status that has one.
    if (c.status != "ok" && c.status != "badVolume" && c.status != "badTare") {
        EXPECT_TRUE(line["values"]["density"].is_null()) << line.dump();
    }
}

void expectCsvAnswer(const std::map<std::string, std::string>& row, const AnswerCase& c) {
    EXPECT_EQ(row.at("status"), c.status);
    EXPECT_EQ(row.at("density_g_per_mL"), figure(c.density));
    EXPECT_EQ(row.at("mass_kg"), figure(c.mass));
    EXPECT_EQ(row.at("above_p200"), c.aboveP200);
    EXPECT_EQ(row.at("p200_warning").empty(), c.aboveP200 != "yes");
    // A cylinder that may not hold the gas is said so in its own column.
    EXPECT_EQ(row.at("cylinder_suits") == "no", c.status == "cylinderUnsuitable");
}

std::vector<std::string> calcArguments(const AnswerCase& c) {
    std::vector<std::string> arguments{"calc", c.gas, c.temperature, c.volume};
    if (!c.workingPressure.empty())
        arguments.insert(arguments.end(), {"--working-pressure", c.workingPressure});
    if (!c.testPressure.empty())
        arguments.insert(arguments.end(), {"--test-pressure", c.testPressure});
    if (!c.tare.empty()) arguments.insert(arguments.end(), {"--tare", c.tare});
    return arguments;
}

TEST(CliAnswerFaces, CalcTextCsvAndJsonAgree) {
    const std::vector<AnswerCase> cases = gasfill::test::readAnswerCases();
    ASSERT_FALSE(cases.empty());
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(c.gas + " " + c.temperature + " " + c.volume + " " + c.workingPressure + " " +
                     c.testPressure + ": " + c.what);
        const int exitStatus = c.status == "ok" ? 0 : 1;
        std::vector<std::string> arguments = calcArguments(c);

        const ProcessResult text = cli(arguments);
        EXPECT_EQ(text.exitStatus, exitStatus) << text.err;
        const bool byPressure = contains(text.out, "\nratio kg/L        ");
        if (!c.density.empty()) {
            EXPECT_TRUE(contains(
                text.out,
                (byPressure ? "ratio kg/L        " : "density g/mL      ") + c.density + "\n"))
                << text.out;
        }
        if (!c.mass.empty()) {
            EXPECT_TRUE(contains(text.out, "filling mass kg   " + c.mass + "\n")) << text.out;
        }
        EXPECT_EQ(contains(text.out, "\nstatus            " + c.status + "\n"), c.status != "ok")
            << text.out;
        EXPECT_EQ(contains(text.out, "the density and mass shown are the low-pressure formula's"),
                  c.filledByPressureMark && !c.mass.empty())
            << text.out;
        EXPECT_EQ(contains(text.out, "warning: "), c.aboveP200 == "yes") << text.out;

        arguments.push_back("--json");
        const ProcessResult calcJson = cli(arguments);
        EXPECT_EQ(calcJson.exitStatus, exitStatus);
        expectJsonAnswer(json::parse(calcJson.out), c);

        arguments.back() = "--csv";
        const ProcessResult csv = cli(arguments);
        EXPECT_EQ(csv.exitStatus, exitStatus);
        const std::vector<std::string> rows = lines(csv.out);
        ASSERT_GE(rows.size(), 2u) << csv.out;
        expectCsvAnswer(csvRow(rows[0], rows[1]), c);
    }
}

// Every row of a batch, in both formats, as calc answers it; none lost.
TEST(CliAnswerFaces, BatchCsvAndJsonAgreeRowByRow) {
    std::vector<AnswerCase> cases;
    std::string input = "gas,temperature,volume,tare,pressure\n";
    for (const AnswerCase& c : gasfill::test::readAnswerCases()) {
        if (!c.testPressure.empty()) continue;  // a batch has no test-pressure column
        cases.push_back(c);
        input += c.gas + "," + c.temperature + "," + c.volume + "," + c.tare + "," +
                 c.workingPressure + "\n";
    }
    const ProcessResult csv = cliReading(input, {"batch"});
    EXPECT_EQ(csv.exitStatus, 1);
    const std::vector<std::string> rows = lines(csv.out);
    ASSERT_EQ(rows.size(), cases.size() + 1) << csv.out;
    const ProcessResult jsonLines = cliReading(input, {"batch", "--json"});
    EXPECT_EQ(jsonLines.exitStatus, 1);
    const std::vector<std::string> objects = lines(jsonLines.out);
    ASSERT_EQ(objects.size(), cases.size()) << jsonLines.out;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].gas + " " + cases[i].temperature + ": " + cases[i].what);
        const auto row = csvRow(rows[0], rows[i + 1]);
        EXPECT_EQ(row.at("line"), std::to_string(i + 2));
        expectCsvAnswer(row, cases[i]);
        const json line = json::parse(objects[i]);
        EXPECT_EQ(line["line"], i + 2);
        expectJsonAnswer(line, cases[i]);
    }
}

}  // namespace
