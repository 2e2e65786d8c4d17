// The pressure a filling used, in MPa, beside the one typed, in every format:
// a script reading "150公斤" or a bare "150" could not tell which pressure the
// figures were computed for (14.709975 MPa, or 150 MPa refused as implausible).
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cli_run.hpp"

namespace {

using nlohmann::json;

// The fields of one CSV record (RFC 4180 quotes, no line breaks inside).
std::vector<std::string> csvFields(const std::string& line) {
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '"' && quoted && i + 1 < line.size() && line[i + 1] == '"') {
            fields.back() += '"';
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

// The field under `name` of a row, or "(no column)".
std::string field(const std::string& header, const std::string& row, const std::string& name) {
    const std::vector<std::string> names = csvFields(header);
    const std::vector<std::string> fields = csvFields(row);
    const auto at = std::ranges::find(names, name);
    if (at == names.end()) return "(no column)";
    const auto index = static_cast<std::size_t>(at - names.begin());
    return index < fields.size() ? fields[index] : "(short row)";
}

double number(const std::string& text) {
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

struct PressureUsedCase {
    std::string gas, pressure;  // the working pressure as typed
    std::string megapascal;     // as read, MPa; empty when none is read
    std::string status;
};

TEST(CliPressureUsed, BatchCsvAndJsonGiveThePressureReadBesideTheTyped) {
    // clang-format off
    const std::vector<PressureUsedCase> cases = {
        {"二氧化碳", "15",          "15",        "ok"},
        {"二氧化碳", "150公斤",     "14.709975", "ok"},
        {"二氧化碳", "150 kg/cm2",  "14.709975", "ok"},
        {"二氧化碳", "150bar",      "15",        "ok"},
        {"二氧化碳", "15000kPa",    "15",        "ok"},
        {"二氧化碳", "2175psi",     "14.996097112640399", "ok"},
        // A bare 150 is read as 150 MPa, and refused: the column shows why.
        {"二氧化碳", "150",         "150",       "implausiblePressure"},
        {"二氧化碳", "abc",         "",          "badPressure"},
        // A register's stamped pressure for a low-pressure gas: read, not used.
        {"丙烷",     "2.1MPa",      "2.1",       "ok"},
    };
    // clang-format on
    std::string input = "气体,温度,体积,公称工作压力\n";
    for (const PressureUsedCase& c : cases) input += c.gas + ",60,40," + c.pressure + "\n";
    const ProcessResult csv = cliReading(input, {"batch"});
    const ProcessResult jsonLines = cliReading(input, {"batch", "--json"});
    const std::vector<std::string> rows = lines(csv.out);
    const std::vector<std::string> objects = lines(jsonLines.out);
    ASSERT_EQ(rows.size(), cases.size() + 1) << csv.out << csv.err;
    ASSERT_EQ(objects.size(), cases.size()) << jsonLines.out << jsonLines.err;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const PressureUsedCase& c = cases[i];
        const std::string& row = rows[i + 1];
        EXPECT_EQ(field(rows[0], row, "status"), c.status) << row;
        EXPECT_EQ(field(rows[0], row, "pressure"), c.pressure) << row;
        EXPECT_EQ(field(rows[0], row, "working_pressure_MPa"), c.megapascal) << row;
        const json line = json::parse(objects[i]);
        EXPECT_EQ(line["input"]["pressure"], c.pressure) << objects[i];
        const json& read = line["values"]["workingPressure"];
        if (c.megapascal.empty())
            EXPECT_TRUE(read.is_null()) << objects[i];
        else
            EXPECT_DOUBLE_EQ(read.get<double>(), number(c.megapascal)) << objects[i];
        EXPECT_EQ(line["workingPressure"], read) << objects[i];
    }
}

// The rows of a batch with a pressure column keep the header's columns: a
// totals row or a bad line one column short would put its cells under the
// wrong names.
TEST(CliPressureUsed, BadLinesAndTotalsKeepTheColumnsOfTheHeader) {
    const ProcessResult r = cliReading(
        "序号,气体,温度,体积,工作压力,钢印号\n1,二氧化碳,60,40,150公斤,A-1\n2,丙烷\n合计,,,40,,\n",
        {"batch"});
    const std::vector<std::string> rows = lines(r.out);
    ASSERT_EQ(rows.size(), 4u) << r.out << r.err;
    const std::size_t columns = csvFields(rows[0]).size();
    EXPECT_EQ(csvFields(rows[1]).size(), columns) << rows[1];
    EXPECT_EQ(csvFields(rows[3]).size(), columns) << rows[3];
    // A bad line has no passed-through cells: only those may be missing.
    EXPECT_EQ(csvFields(rows[2]).size(), columns - 2) << rows[2];
    EXPECT_EQ(field(rows[0], rows[1], "working_pressure_MPa"), "14.709975");
    EXPECT_EQ(field(rows[0], rows[1], "钢印号"), "A-1");
    EXPECT_EQ(field(rows[0], rows[2], "status"), "badLine");
    EXPECT_EQ(field(rows[0], rows[3], "status"), "totals");
    EXPECT_EQ(field(rows[0], rows[3], "volume"), "40");
    EXPECT_EQ(field(rows[0], rows[3], "working_pressure_MPa"), "");
}

// calc says which pressures it used, in MPa, in its text, CSV and JSON.
TEST(CliPressureUsed, CalcGivesThePressuresReadInMegapascal) {
    const std::vector<std::string> arguments = {
        "calc", "CO2", "60", "40", "--working-pressure", "150公斤", "--test-pressure", "250bar"};
    const ProcessResult text = cli(arguments);
    EXPECT_TRUE(contains(text.out, "working pressure  14.709975 MPa  (150 kgf/cm²)\n")) << text.out;
    EXPECT_TRUE(contains(text.out, "test pressure     25 MPa  (250 bar)\n")) << text.out;

    std::vector<std::string> withCsv = arguments;
    withCsv.push_back("--csv");
    const std::vector<std::string> rows = lines(cli(withCsv).out);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(field(rows[0], rows[1], "pressure"), "150公斤");
    EXPECT_EQ(field(rows[0], rows[1], "working_pressure_MPa"), "14.709975");
    EXPECT_EQ(field(rows[0], rows[1], "test_pressure_MPa"), "25");
    EXPECT_EQ(field(rows[0], rows[1], "mass_kg"), "23.87");

    std::vector<std::string> withJson = arguments;
    withJson.push_back("--json");
    const json line = json::parse(cli(withJson).out);
    EXPECT_EQ(line["input"]["pressure"], "150公斤");
    EXPECT_EQ(line["input"]["testPressure"], "250bar");
    EXPECT_DOUBLE_EQ(line["values"]["workingPressure"].get<double>(), 14.709975);
    EXPECT_DOUBLE_EQ(line["values"]["testPressure"].get<double>(), 25);
    EXPECT_DOUBLE_EQ(line["testPressure"].get<double>(), 25);
}

}  // namespace
