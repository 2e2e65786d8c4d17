// calc and list in CSV and JSON as well as text: what each format holds, and
// that calc's CSV has batch's columns so that one reader takes both.
#include <gtest/gtest.h>

#include "cli_run.hpp"

namespace {

constexpr std::string_view kBatchHeader =
    "line,gas,temperature,volume,tare,matched_gas,highest_service_temperature_C,volume_L,tare_kg,"
    "density_g_per_mL,coefficient_kg_per_L,mass_kg,gross_kg,status,message,above_p200,p200_warning,"
    "density_model,bubble_pressure_MPa_abs,bubble_pressure_MPa_gauge,bubble_pressure_70C_MPa_abs,"
    "un1965_class,un1965_ratio_kg_per_L,cylinder_suits";

struct FormatCase {
    std::vector<std::string> arguments;
    int exitStatus;
    std::vector<std::string> firstLines;  // the first lines of standard output, exactly
};

TEST(CliFormats, CalcAndListWriteCsvAndJson) {
    const std::string header(kBatchHeader);
    // clang-format off
    const FormatCase cases[] = {
        {{"calc", "丙烷", "60", "47", "--csv"}, 0,
         {header, ",丙烷,60,47,,丙烷,60,47,,0.429,0.412,19.35,,ok,,no,,,,,,,,"}},
        {{"calc", "液氨", "60", "40", "--tare", "14.5", "--csv"}, 0,
         {header, ",液氨,60,40,14.5,氨,60,40,14.5,0.544,0.523,20.91,35.41,ok,,no,,,,,,,,"}},
        {{"calc", "二氧化碳", "60", "40", "--csv"}, 1,
         {header, ",二氧化碳,60,40,,二氧化碳,60,40,,,,,,supercritical,\"temperature \"\"60\"\" °C is above the critical temperature of 二氧化碳 (31.04 °C): there is no liquid; a high-pressure liquefied gas (critical temperature 31.04 °C ≤ 65 °C): it is filled by the cylinder's pressure; give --working-pressure (in a batch, a pressure column)\",,,,,,,,,"}},
        {{"calc", "丙烷", "abc", "47", "--csv"}, 1,
         {header, ",丙烷,abc,47,,丙烷,,47,,,,,,badTemperature,\"temperature \"\"abc\"\" is not a number of °C at or above -273.15\",,,,,,,,,"}},
        {{"list", "--csv"}, 0,
         {"position,name,rangeLow,rangeHigh,cas,name_en", "1,氮,-210,-147.05,7727-37-9,nitrogen"}},
        {{"list", "--json"}, 0,
         {R"({"position":1,"name":"氮","rangeLow":"-210","rangeHigh":"-147.05","cas":"7727-37-9","name_en":"nitrogen"})"}},
    };
    // clang-format on
    for (const FormatCase& c : cases) {
        const ProcessResult r = cli(c.arguments);
        const std::string what = c.arguments[0] + " " + c.arguments.back();
        EXPECT_EQ(r.exitStatus, c.exitStatus) << what << "\n" << r.err;
        const std::vector<std::string> output = lines(r.out);
        ASSERT_GE(output.size(), c.firstLines.size()) << what << "\n" << r.out;
        for (std::size_t i = 0; i < c.firstLines.size(); ++i)
            EXPECT_EQ(output[i], c.firstLines[i]) << what;
    }
}

// A reader of batch results must take calc's CSV unchanged: the same header
// and, but for the line number, the same row.
TEST(CliFormats, CalcCsvIsBatchCsvWithoutTheLineNumber) {
    // clang-format off
    const std::vector<std::vector<std::string>> fillings = {
        {"丙烷", "60", "47", "15.2"},
        {"R22", "60", "40", "0"},
        {"丙烷", "100", "47", "15.2"},
        {"丙烷", "60", "-1", "15.2"},
    };
    // clang-format on
    for (const std::vector<std::string>& f : fillings) {
        const ProcessResult calc = cli({"calc", f[0], f[1], f[2], "--tare", f[3], "--csv"});
        const ProcessResult batch =
            cliReading(f[0] + "," + f[1] + "," + f[2] + "," + f[3] + "\n", {"batch"});
        const std::vector<std::string> calcLines = lines(calc.out);
        const std::vector<std::string> batchLines = lines(batch.out);
        ASSERT_EQ(calcLines.size(), 2u) << calc.out;
        ASSERT_EQ(batchLines.size(), 2u) << batch.out;
        EXPECT_EQ(calcLines[0], batchLines[0]);
        ASSERT_TRUE(batchLines[1].starts_with("1,")) << batchLines[1];
        EXPECT_EQ(calcLines[1], batchLines[1].substr(1)) << f[0] << " " << f[1] << " " << f[2];
        EXPECT_EQ(calc.exitStatus, batch.exitStatus);
    }
}

// Every gas of the text list, with the same fields, in the other forms.
TEST(CliFormats, ListCsvAndJsonHoldEveryGasOfTheTextList) {
    const std::vector<std::string> text = lines(cli({"list"}).out);
    const std::vector<std::string> csv = lines(cli({"list", "--csv"}).out);
    const std::vector<std::string> json = lines(cli({"list", "--json"}).out);
    ASSERT_GT(text.size(), 1u);
    ASSERT_EQ(csv.size(), text.size());
    ASSERT_EQ(json.size() + 1, text.size());
    const char* keys[] = {"position", "name", "rangeLow", "rangeHigh", "cas", "name_en"};
    for (std::size_t row = 1; row < text.size(); ++row) {
        std::vector<std::string> fields;
        std::size_t start = 0;
        for (std::size_t tab; (tab = text[row].find('\t', start)) != std::string::npos;
             start = tab + 1)
            fields.push_back(text[row].substr(start, tab - start));
        fields.push_back(text[row].substr(start));
        ASSERT_EQ(fields.size(), 6u) << text[row];

        // No listed text holds a quote or a backslash, so each is its JSON string as it is.
        std::string object = "{\"position\":" + fields[0];
        for (std::size_t i = 1; i < fields.size(); ++i)
            object += ",\"" + std::string(keys[i]) + "\":\"" + fields[i] + "\"";
        EXPECT_EQ(json[row - 1], object + "}");

        // A field with a comma is quoted.
        std::string expected;
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (i > 0) expected += ',';
            const bool quote = fields[i].find(',') != std::string::npos;
            expected += quote ? "\"" + fields[i] + "\"" : fields[i];
        }
        EXPECT_EQ(csv[row], expected);
    }
}

}  // namespace
