// The compiled-in UN P200 ratios and the warnings beside the program's
// filling coefficient.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "calculation/density.hpp"
#include "calculation/fixed_format.hpp"
#include "calculation/number_text.hpp"
#include "calculation/p200_comparison.hpp"
#include "catalogue/gas_catalogue.hpp"
#include "catalogue/p200_ratios.hpp"
#include "catalogue/p200_table_parse.hpp"

namespace gasfill {
namespace {

// Splits each line after the header at its tabs. Binary mode keeps a carriage return in the last
// cell, where a comparison shows it. getline gives no cell after a trailing tab, so a row with an
// empty last column comes back one cell short. The function returns a value, which rules out
// ASSERT: a file that does not open is recorded as a failure and yields no rows.
std::vector<std::vector<std::string>> readTsvRows(const char* path) {
    std::ifstream file(path, std::ios::binary);
    EXPECT_TRUE(file.good()) << "cannot open " << path;
    std::vector<std::vector<std::string>> rows;
    std::string line;
    std::getline(file, line);  // the header
    // A blank line is kept as a row with no cells, so it counts in the size comparison.
    while (std::getline(file, line)) {
        std::vector<std::string> cells;
        std::istringstream cellStream(line);
        for (std::string cell; std::getline(cellStream, cell, '\t');) cells.push_back(cell);
        rows.push_back(cells);
    }
    return rows;
}

TEST(P200Table, CompiledRowsEqualTheTsv) {
    const auto expected = readTsvRows(GASFILL_P200_TABLE);
    const auto compiled = p200Table();
    // Must stop the test here, because the loop indexes compiled by the length of expected.
    ASSERT_EQ(compiled.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("line " + std::to_string(i + 2));
        ASSERT_EQ(expected[i].size(), 5u);
        const P200Ratio& row = compiled[i];
        EXPECT_EQ(row.gasName, expected[i][0]);
        EXPECT_EQ(row.unNumber, expected[i][1]);
        EXPECT_EQ(row.testPressureText, expected[i][2]);
        EXPECT_EQ(row.ratioText, expected[i][3]);
        EXPECT_EQ(row.table, expected[i][4]);
        // Compared without a tolerance: the compiled number has to be the same double that
        // readNumber gives for the text.
        EXPECT_EQ(row.testPressureBar, readNumber(expected[i][2]));
        EXPECT_EQ(row.maxRatio, readNumber(expected[i][3]));
    }
}

// Every row is found from its own gas, and from no other.
TEST(P200Ratios, EachGasHasExactlyItsOwnRows) {
    // A gas whose rows are not found passes the inner loop with nothing to check. The total
    // catches that, and also a row returned for two gases: with the names right and the sum equal
    // to the table's size, each row is reached once.
    std::size_t found = 0;
    for (const GasRecord& record : gasCatalogue()) {
        for (const P200Ratio& ratio : p200Ratios(record)) EXPECT_EQ(ratio.gasName, record.name);
        found += p200Ratios(record).size();
    }
    EXPECT_EQ(found, p200Table().size());
    const auto dichlorosilane = p200Ratios(*findGas("二氯甲硅烷"));
    ASSERT_EQ(dichlorosilane.size(), 2u);
    EXPECT_EQ(dichlorosilane[0].testPressureText, "10");
    EXPECT_EQ(dichlorosilane[1].testPressureText, "200");
    // A gas without rows gives an empty result, not a failure.
    EXPECT_TRUE(p200Ratios(*findGas("氮")).empty());
}

// Pins the wording in full, so a new edition of the table has to change these strings and the one
// in AtTheRatioNoWarningJustAboveOne.
TEST(P200Text, NamesTheEditionAndThePair) {
    EXPECT_EQ(p200Text(p200Ratios(*findGas("丙烷"))[0]),
              "UN P200 (ADR 2025): 0.43 kg/L at test pressure 23 bar");
    EXPECT_EQ(p200Text(p200Ratios(*findGas("氨"))[0]),
              "UN P200 (ADR 2025): 0.54 kg/L at test pressure 29 bar");
}

// Used for both the expected and the computed warnings. It owns no text: the expected ones view
// literals, the computed ones need their percent strings kept alive elsewhere.
struct Warning {
    std::string_view gas;
    std::string_view testPressure;  // bar
    // Kept as the text with one decimal, so the comparison is of what is shown and needs no
    // tolerance.
    std::string_view percentAbove;
};

// The filling coefficient at 60 °C, shown to three decimals, against the P200 ratio.
// clang-format off
const Warning kWarningsAt60C[] = {
    {"乙硅烷",     "225", "45.9"},
    {"四氟化硫",   "30",  "36.8"},
    {"三氟溴乙烯", "10",  "35.4"},
    {"二氯甲硅烷", "10",  "16.1"},
    {"三氟化氯",   "30",  "12.1"},
    {"氰化氢",     "100", "9.1"},
    {"氰",         "100", "7.7"},
    {"亚硝酰氯",   "13",  "3.0"},
    {"砷化氢",     "42",  "2.0"},
    {"氯化氰",     "20",  "1.9"},
    {"丁炔",       "10",  "1.4"},
    {"氯乙烷",     "10",  "1.1"},
    {"硫化氢",     "48",  "0.6"},
    {"环氧乙烷",   "15",  "0.4"},
    {"一甲胺",     "13",  "0.2"},
};
// clang-format on

TEST(AboveP200, ExactlyTheseGasesWarnAt60C) {
    std::vector<Warning> warnings;
    std::vector<std::string> percents;  // owns the texts the warnings view
    // The reserve keeps the views valid. A short text such as "45.9" may be stored inside the
    // string object itself, so growing the vector would move it and leave earlier views dangling.
    // There is room for two excesses per gas; a gas with more rows needs a larger factor.
    percents.reserve(gasCatalogue().size() * 2);
    std::ostringstream printed;
    for (const GasRecord& record : gasCatalogue()) {
        const auto density = liquidDensity(record, 60);
        // No liquid density at 60 °C means no coefficient to compare, so the gas cannot warn.
        if (!density) continue;
        // The mass for a volume of 1 L is the coefficient in kg/L. It goes to aboveP200 as it is;
        // three decimals are only for the printout.
        const double coefficient = fillingMass(*density, 1);
        for (const P200Excess& excess : aboveP200(record, coefficient)) {
            percents.push_back(formatFixed(excess.percentAbove, 1));
            warnings.push_back({record.name, excess.ratio->testPressureText, percents.back()});
            printed << record.name << "\t" << formatFixed(coefficient, 3) << " kg/L\t"
                    << p200ExcessText(excess) << "\n";
        }
    }
    // Printed before the assertions, so the computed list can be read even when the size check
    // ends the test.
    std::cout << "P200 warnings at 60 °C:\n" << printed.str();
    // The computed warnings come in catalogue order and the expected ones by falling percentage,
    // so both are sorted by gas to pair them up. The gas alone is enough as a key while no gas
    // warns for two rows.
    std::sort(warnings.begin(), warnings.end(),
              [](const Warning& a, const Warning& b) { return a.gas < b.gas; });
    std::vector<Warning> expected(std::begin(kWarningsAt60C), std::end(kWarningsAt60C));
    std::sort(expected.begin(), expected.end(),
              [](const Warning& a, const Warning& b) { return a.gas < b.gas; });
    ASSERT_EQ(warnings.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].gas);
        EXPECT_EQ(warnings[i].gas, expected[i].gas);
        EXPECT_EQ(warnings[i].testPressure, expected[i].testPressure);
        EXPECT_EQ(warnings[i].percentAbove, expected[i].percentAbove);
    }
}

// A coefficient at the ratio does not warn; one a rounding above it does,
// and says how little.
TEST(AboveP200, AtTheRatioNoWarningJustAboveOne) {
    const GasRecord& methylamine = *findGas("一甲胺");
    // Equality is not an excess: the ratio itself may be reached.
    EXPECT_TRUE(aboveP200(methylamine, 0.58).empty());
    // 0.0001 over 0.58 is about 0.017 %, which one decimal would show as 0.0, so the text says
    // "less than 0.1 %" instead.
    const auto justAbove = aboveP200(methylamine, 0.5801);
    ASSERT_EQ(justAbove.size(), 1u);
    EXPECT_EQ(p200ExcessText(justAbove[0]),
              "less than 0.1 % above UN P200 (ADR 2025): 0.58 kg/L at test pressure 13 bar");
    // Only the 10 bar row of dichlorosilane is below 1.05 kg/L.
    const auto dichlorosilane = aboveP200(*findGas("二氯甲硅烷"), 1.05);
    ASSERT_EQ(dichlorosilane.size(), 1u);
    EXPECT_EQ(dichlorosilane[0].ratio->testPressureText, "10");
}

// Rows of un-p200-filling-ratios.tsv with "|" for each tab, parsed as a
// table of two rows against the listed names 氨 and 氯.
struct P200TableCase {
    const char* what;
    const char* rows;
    TableFault fault;
    std::size_t line, column;
};

// clang-format off
const P200TableCase kP200Tables[] = {
    {"two good rows",       "氨|1005|29|0.54|Table 2\n氯|1017|22|1.25|Table 2\n",   TableFault::none, 0, 0},
    {"one gas, two rows",   "氨|1005|29|0.54|Table 2\n氨|1005|33|0.55|Table 2\n",   TableFault::none, 0, 0},
    {"no listed gas",       "氨|1005|29|0.54|Table 2\n氯气|1017|22|1.25|Table 2\n", TableFault::nameOfNoRow, 3, 1},
    {"UN number short",     "氨|105|29|0.54|Table 2\n氯|1017|22|1.25|Table 2\n",    TableFault::badUnNumber, 2, 2},
    {"ratio with a comma",  "氨|1005|29|0,54|Table 2\n氯|1017|22|1.25|Table 2\n",   TableFault::strayCharacterInNumber, 2, 4},
    {"zero test pressure",  "氨|1005|0|0.54|Table 2\n氯|1017|22|1.25|Table 2\n",    TableFault::notPositive, 2, 3},
    {"empty table column",  "氨|1005|29|0.54|\n氯|1017|22|1.25|Table 2\n",          TableFault::emptyText, 2, 5},
    {"pressure not rising", "氨|1005|29|0.54|Table 2\n氨|1005|29|0.55|Table 2\n",   TableFault::pressureNotRising, 3, 3},
    {"a column short",      "氨|1005|29|0.54\n氯|1017|22|1.25|Table 2\n",           TableFault::wrongColumnCount, 2, 0},
    {"carriage return",     "氨|1005|29|0.54|Table 2\r\n氯|1017|22|1.25|Table 2\n", TableFault::carriageReturn, 2, 0},
    {"one row short",       "氨|1005|29|0.54|Table 2\n",                             TableFault::tooFewRows, 2, 0},
    {"one row more",        "氨|1005|29|0.54|Table 2\n氯|1017|22|1.25|Table 2\n氯|1017|23|1.26|Table 2\n", TableFault::tooManyRows, 4, 0},
};
// clang-format on

TEST(P200TableParse, NamesTheFirstFaultWithItsLineAndColumn) {
    constexpr std::array<std::string_view, 2> names{"氨", "氯"};
    for (const P200TableCase& c : kP200Tables) {
        SCOPED_TRACE(c.what);
        std::string text = std::string(kP200TableHeader) + "\n" + c.rows;
        std::replace(text.begin(), text.end(), '|', '\t');
        // The template arguments are the number of rows the table must have and the number of
        // listed names.
        const auto parsed = parseP200Table<2, 2>(text, names);
        EXPECT_EQ(parsed.fault.fault, c.fault);
        // A good table has no place to check; its zeros are only fillers.
        if (c.fault == TableFault::none) continue;
        EXPECT_EQ(parsed.fault.line, c.line);
        EXPECT_EQ(parsed.fault.column, c.column);
    }
}

TEST(P200TableParse, RowsOfAGasApartAndAnotherHeaderAreFaults) {
    constexpr std::array<std::string_view, 2> names{"氨", "氯"};
    std::string apart = std::string(kP200TableHeader) +
                        "\n氨\t1005\t29\t0.54\tTable 2\n氯\t1017\t22\t1.25\tTable "
                        "2\n氨\t1005\t33\t0.55\tTable 2\n";
    const auto parsedApart = parseP200Table<3, 2>(apart, names);
    EXPECT_EQ(parsedApart.fault.fault, TableFault::gasRowsApart);
    EXPECT_EQ(parsedApart.fault.line, 4u);
    const auto header = parseP200Table<1, 2>("name\tratio\n", names);
    EXPECT_EQ(header.fault.fault, TableFault::unexpectedHeader);
    EXPECT_EQ(header.fault.line, 1u);
}

}  // namespace
}  // namespace gasfill
