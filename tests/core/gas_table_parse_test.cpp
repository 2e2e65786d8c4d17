// The checks gases.tsv passes when the catalogue compiles, and the numbers it
// is read into. A fault here fails the build rather than a calculation.
#include "catalogue/gas_table_parse.hpp"

#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>

#include "catalogue/alias_table_parse.hpp"
#include "catalogue/gas_catalogue.hpp"
#include "catalogue/name_words_parse.hpp"

namespace gasfill {
namespace {

using enum TableFault;

// The double std::from_chars reads from a table text, its trailing blanks cut.
double fromChars(std::string_view text) {
    // For a blank or empty text find_last_not_of gives npos, and npos + 1 wraps to 0, so the text
    // becomes empty instead of being cut at a wild length. "0.79658 " has its last non-blank at
    // index 6 and keeps 7 characters.
    text = text.substr(0, text.find_last_not_of(' ') + 1);
    double value = 0;
    // from_chars takes no account of the locale and stops quietly at the first character it can't
    // use. "0.31x" would give 0.31 with no error, which is why the end pointer is checked along
    // with the error code.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // EXPECT rather than ASSERT, because a gtest ASSERT returns without a value and can't stand in
    // a function that returns a double. After a failure the value is still returned, and the
    // caller's comparison runs on.
    EXPECT_TRUE(error == std::errc{} && end == text.data() + text.size()) << '"' << text << '"';
    return value;
}

// A text and the verdict it must get. The expected double isn't written here: for a text without a
// fault the test takes it from fromChars, so a new good case needs nothing but its text.
struct NumberCase {
    std::string_view text;
    TableFault fault;
};

// clang-format off
constexpr NumberCase kNumbers[] = {
    {"600",                       none},
    {"0.53120",                   none},  // trailing zeros
    {"0.79658 ",                  none},  // trailing blank, as 砷化氢's coefA has it
    {"-271.39",                   none},
    {"-0.5",                      none},
    {"0",                         none},
    {"123456789012345",           none},  // 15 significant digits
    {"0.0000000000000000000001",  none},  // 22 decimals
    {"０.31205",                  nonAsciiInNumber},  // full-width digit
    {"0．31205",                  nonAsciiInNumber},  // full-width point
    {"－210",                     nonAsciiInNumber},  // full-width minus
    {"\u2212210",                 nonAsciiInNumber},  // minus sign
    {"0.3120５",                  nonAsciiInNumber},
    {"0.31205x",                  strayCharacterInNumber},
    {" 0.31205",                  strayCharacterInNumber},  // only trailing blanks are kept
    {"0.31 205",                  strayCharacterInNumber},
    {"0.31205\t",                 strayCharacterInNumber},
    {"+210",                      strayCharacterInNumber},
    {"--210",                     strayCharacterInNumber},
    {"0,31205",                   strayCharacterInNumber},
    {"1e3",                       strayCharacterInNumber},
    {"0.312.05",                  twoPointsInNumber},
    {"1..5",                      twoPointsInNumber},
    {"",                          missingDigitInNumber},
    {"-",                         missingDigitInNumber},
    {".5",                        missingDigitInNumber},
    {"5.",                        missingDigitInNumber},
    {"-.5",                       missingDigitInNumber},
    {"1234567890123456",          tooManyDigitsInNumber},  // 16 significant digits
    {"0.00000000000000000000001", tooManyDigitsInNumber},  // 23 decimals
};
// clang-format on

// Evaluated while this test compiles, as the catalogue's own texts are.
constexpr auto kNumberResults = [] {
    // Sized from kNumbers, so that entry i is the result for case i and a case added to the table
    // is picked up by itself. A fault comes back as a value in the entry, which is why texts that
    // are bad on purpose don't stop the compile.
    std::array<TableNumber, std::size(kNumbers)> results{};
    for (std::size_t i = 0; i < results.size(); ++i) results[i] = readTableNumber(kNumbers[i].text);
    return results;
}();

TEST(TableNumber, FollowsThePlainAsciiGrammar) {
    for (std::size_t i = 0; i < std::size(kNumbers); ++i) {
        const NumberCase& c = kNumbers[i];
        EXPECT_EQ(kNumberResults[i].fault, c.fault) << '"' << c.text << '"';
        // For a faulty text no value is promised, and fromChars would itself fail on one such as
        // "" or "-", so the number is compared for good texts alone.
        if (c.fault == none) {
            // EXPECT_EQ on doubles is exact equality, with no tolerance: a result one unit off in
            // the last place fails here, where EXPECT_DOUBLE_EQ would let it pass.
            EXPECT_EQ(kNumberResults[i].value, fromChars(c.text)) << c.text;
        }
    }
}

// Compile-time reading must give the same double as the run-time reader would:
// a value one bit off would change a density's last digit in rare rows.
TEST(TableNumber, CatalogueCoefficientsAreTheDoublesFromChars) {
    for (const GasRecord& row : gasCatalogue()) {
        // The four expectations below don't print which gas they are about. The trace adds the
        // row's name to a failure and goes away at the end of each pass.
        SCOPED_TRACE(std::string(row.name));
        // Each number is compared with the text kept beside it in the same record, so a
        // coefficient read from a neighbouring column shows up here as well as one that is badly
        // rounded.
        EXPECT_EQ(row.coefficients.a, fromChars(row.coefA));
        EXPECT_EQ(row.coefficients.b, fromChars(row.coefB));
        EXPECT_EQ(row.coefficients.n, fromChars(row.coefN));
        EXPECT_EQ(row.coefficients.criticalTemp, fromChars(row.criticalTemp));
    }
}

// The reader's claim to round correctly, over texts of every length it takes:
// a power of ten that is not exact, or two roundings, shows within a few
// thousand texts.
TEST(TableNumber, RoundsLikeFromCharsOverRandomTexts) {
    // The seed is fixed and the standard lays down this engine's sequence, so a text that fails
    // once fails again at the same step on the next run.
    std::mt19937_64 random(20261222);
    for (int i = 0; i < 200000; ++i) {
        // Gives 1 to 15 digits, the most the reader takes: kNumbers has 16 significant digits as a
        // fault. A wider range would make the check for no fault below fail.
        const int digitCount = 1 + static_cast<int>(random() % 15);
        std::string text = random() % 2 ? "-" : "";
        std::string digits;
        // The first digit may be 0, so texts such as "007" come up too and must be read without a
        // fault.
        for (int d = 0; d < digitCount; ++d)
            digits.push_back(static_cast<char>('0' + random() % 10));
        // Gives 0 to 22 decimals, again up to the reader's limit, since 23 decimals are a fault in
        // kNumbers.
        const int decimals = static_cast<int>(random() % 23);
        // With no decimals the point is left out altogether, because "5." counts as a missing
        // digit.
        if (decimals == 0) {
            text += digits;
        } else {
            // Zeros go in front until at least one digit is left before the point, as ".5" is a
            // fault. Digits "123" with 5 decimals get 5 - 3 + 1 = 3 zeros, "000123", which splits
            // into "0.00123". With 3 decimals they get one zero and give "0.123"; with 2 they get
            // none and give "1.23".
            const std::string padded =
                std::string(decimals >= digitCount ? decimals - digitCount + 1 : 0, '0') + digits;
            text += padded.substr(0, padded.size() - decimals) + "." +
                    padded.substr(padded.size() - decimals);
        }
        const TableNumber number = readTableNumber(text);
        // ASSERT ends the test at the first bad text, so that one broken rule doesn't print up to
        // 200000 failures. The fault is checked first because the value means something only
        // without one.
        ASSERT_EQ(number.fault, none) << text;
        ASSERT_EQ(number.value, fromChars(text)) << text;
    }
}

// One line of gases.tsv with "|" for each tab, so that a case reads as a row.
struct TableCase {
    // Goes into the trace of a failure, as the rows themselves are too long and too alike to tell
    // the cases apart.
    const char* what;
    std::string_view rows;  // two rows, "\n" after each
    TableFault fault;
    std::size_t line, column;  // the header is line 1; column 0 is the whole line
};

// One row where the parser wants two, so this table is also too short. The header test that uses
// it thereby shows that the header is judged before the rows are counted.
constexpr std::string_view kNitrogen =
    "1|1|氮|-210|-147.05|0.31205|0.28479|0.2925|126.1|7727-37-9|nitrogen|Yaws 1999\n";

// clang-format off
constexpr TableCase kTables[] = {
    {"two good rows",            "1|1|氮|-210|-147.05|0.31205|0.28479|0.2925|126.1|7727-37-9|nitrogen|Yaws 1999\n2|2|氧|-218.8|-118.57|0.43533 |0.28772|0.2924|154.58|7782-44-7|oxygen|Yaws 1999\n",  none, 0, 0},
    {"full-width digit",         "1|1|氮|-210|-147.05|0.31205|0.28479|0.2925|126.1|7727-37-9|nitrogen|Yaws 1999\n2|2|氧|-218.8|-118.57|０.43533|0.28772|0.2924|154.58|7782-44-7|oxygen|Yaws 1999\n",  nonAsciiInNumber, 3, 6},
    {"full-width minus",         "1|1|氮|－210|-147.05|0.31205|0.28479|0.2925|126.1|7727-37-9|nitrogen|Yaws 1999\n2|2|氧|-218.8|-118.57|0.43533|0.28772|0.2924|154.58|7782-44-7|oxygen|Yaws 1999\n",  nonAsciiInNumber, 2, 4},
    {"stray character",          "1|1|氮|-210|-147.05|0.31205|0.28479x|0.2925|126.1|7727-37-9|nitrogen|Yaws 1999\n2|2|氧|-218.8|-118.57|0.43533|0.28772|0.2924|154.58|7782-44-7|oxygen|Yaws 1999\n", strayCharacterInNumber, 2, 7},
    {"two points",               "1|1|氮|-210|-147.05|0.31205|0.28479|0.29.25|126.1|7727-37-9|nitrogen|Yaws 1999\n2|2|氧|-218.8|-118.57|0.43533|0.28772|0.2924|154.58|7782-44-7|oxygen|Yaws 1999\n", twoPointsInNumber, 2, 8},
    {"missing digit",            "1|1|氮|-210|-147.05|0.31205|0.28479|0.2925|126.|7727-37-9|nitrogen|Yaws 1999\n2|2|氧|-218.8|-118.57|0.43533|0.28772|0.2924|154.58|7782-44-7|oxygen|Yaws 1999\n",    missingDigitInNumber, 2, 9},
    {"too many digits",          "1|1|氮|-210|-147.0500000000000001|0.31205|0.28479|0.2925|126.1|7727-37-9|nitrogen|Yaws 1999\n2|2|氧|-218.8|-118.57|0.43533|0.28772|0.2924|154.58|7782-44-7|oxygen|Yaws 1999\n", tooManyDigitsInNumber, 2, 5},
    {"empty name",               "1|1||-210|-147.05|0.31205|0.28479|0.2925|126.1|7727-37-9|nitrogen|Yaws 1999\n2|2|氧|-218.8|-118.57|0.43533|0.28772|0.2924|154.58|7782-44-7|oxygen|Yaws 1999\n",     emptyText, 2, 3},
    {"empty coefficient",        "1|1|氮|-210|-147.05|0.31205|0.28479|0.2925|126.1|7727-37-9|nitrogen|Yaws 1999\n2|2|氧|-218.8|-118.57|0.43533||0.2924|154.58|7782-44-7|oxygen|Yaws 1999\n",          emptyText, 3, 7},
    {"missing column",           "1|1|氮|-210|-147.05|0.31205|0.28479|0.2925|126.1|7727-37-9|nitrogen\n2|2|氧|-218.8|-118.57|0.43533|0.28772|0.2924|154.58|7782-44-7|oxygen|Yaws 1999\n",            wrongColumnCount, 2, 0},
    {"extra column",             "1|1|氮|-210|-147.05|0.31205|0.28479|0.2925|126.1|7727-37-9|nitrogen|Yaws 1999|\n2|2|氧|-218.8|-118.57|0.43533|0.28772|0.2924|154.58|7782-44-7|oxygen|Yaws 1999\n", wrongColumnCount, 2, 0},
    {"carriage return",          "1|1|氮|-210|-147.05|0.31205|0.28479|0.2925|126.1|7727-37-9|nitrogen|Yaws 1999\r\n2|2|氧|-218.8|-118.57|0.43533|0.28772|0.2924|154.58|7782-44-7|oxygen|Yaws 1999\n", carriageReturn, 2, 0},
    {"order skips",              "1|1|氮|-210|-147.05|0.31205|0.28479|0.2925|126.1|7727-37-9|nitrogen|Yaws 1999\n3|2|氧|-218.8|-118.57|0.43533|0.28772|0.2924|154.58|7782-44-7|oxygen|Yaws 1999\n",  orderNotConsecutive, 3, 1},
    {"order not a number",       "x|1|氮|-210|-147.05|0.31205|0.28479|0.2925|126.1|7727-37-9|nitrogen|Yaws 1999\n2|2|氧|-218.8|-118.57|0.43533|0.28772|0.2924|154.58|7782-44-7|oxygen|Yaws 1999\n",  notAPositiveInteger, 2, 1},
    {"list position zero",       "1|0|氮|-210|-147.05|0.31205|0.28479|0.2925|126.1|7727-37-9|nitrogen|Yaws 1999\n2|2|氧|-218.8|-118.57|0.43533|0.28772|0.2924|154.58|7782-44-7|oxygen|Yaws 1999\n",  notAPositiveInteger, 2, 2},
    {"list position past the end", "1|1|氮|-210|-147.05|0.31205|0.28479|0.2925|126.1|7727-37-9|nitrogen|Yaws 1999\n2|3|氧|-218.8|-118.57|0.43533|0.28772|0.2924|154.58|7782-44-7|oxygen|Yaws 1999\n", listPositionOutOfRange, 3, 2},
    {"CAS check digit off",      "1|1|氮|-210|-147.05|0.31205|0.28479|0.2925|126.1|7727-37-8|nitrogen|Yaws 1999\n2|2|氧|-218.8|-118.57|0.43533|0.28772|0.2924|154.58|7782-44-7|oxygen|Yaws 1999\n", malformedCasNumber, 2, 10},
    {"CAS not digits",           "1|1|氮|-210|-147.05|0.31205|0.28479|0.2925|126.1|7727-37-9|nitrogen|Yaws 1999\n2|2|氧|-218.8|-118.57|0.43533|0.28772|0.2924|154.58|7782-44-x|oxygen|Yaws 1999\n", malformedCasNumber, 3, 10},
    {"blend without CAS",        "1|1|氮|-210|-147.05|0.31205|0.28479|0.2925|126.1|7727-37-9|nitrogen|Yaws 1999\n2|2|R410A|-60|71.344|0.43630|0.23274|0.24795|344.494||R410A|fit\n",          none, 0, 0},
    {"list position taken",      "1|1|氮|-210|-147.05|0.31205|0.28479|0.2925|126.1|7727-37-9|nitrogen|Yaws 1999\n2|1|氧|-218.8|-118.57|0.43533|0.28772|0.2924|154.58|7782-44-7|oxygen|Yaws 1999\n",  listPositionTaken, 3, 2},
    {"one row short",            "1|1|氮|-210|-147.05|0.31205|0.28479|0.2925|126.1|7727-37-9|nitrogen|Yaws 1999\n",  tooFewRows, 2, 0},
    {"one row more",             "1|1|氮|-210|-147.05|0.31205|0.28479|0.2925|126.1|7727-37-9|nitrogen|Yaws 1999\n2|2|氧|-218.8|-118.57|0.43533|0.28772|0.2924|154.58|7782-44-7|oxygen|Yaws 1999\n3|3|氩|-189.37|-122.29|0.53120|0.28600|0.29840|150.86|7440-37-1|argon|Yaws 1999\n", tooManyRows, 4, 0},
};
// clang-format on

constexpr std::size_t kTableRows = 2;

// Holds plain values copied out of the parse result. The text parsed in faultOf is a local buffer,
// so nothing that refers to it may leave the function, least of all into a constexpr array.
struct FoundFault {
    TableFault fault = none;
    std::size_t line = 0, column = 0;
};

// The header, then `rows` with "|" turned into tabs, parsed as a table of two rows.
constexpr FoundFault faultOf(std::string_view rows, std::string_view header = kGasTableHeader) {
    // Has to hold the header and the longest case, counted in bytes: a Chinese character takes
    // three in UTF-8. A case that outgrows it writes past the end, which the compiler rejects when
    // the call is a constant expression.
    std::array<char, 1024> text{};
    std::size_t size = 0;
    for (const char c : header) text[size++] = c;
    text[size++] = '\n';
    // The swap touches every "|" of a case, so no field of a case can contain that character.
    for (const char c : rows) text[size++] = c == '|' ? '\t' : c;
    // The view ends at size. Passing the whole array would hand the parser the unused zero bytes
    // as one more piece of text.
    const auto parsed = parseGasTable<kTableRows>(std::string_view(text.data(), size));
    return {parsed.fault, parsed.line, parsed.column};
}

// Being constexpr, this forces the parser to run on the good and the faulty tables at compile
// time, the way the catalogue uses it. The test below just compares stored results.
constexpr auto kTableResults = [] {
    std::array<FoundFault, std::size(kTables)> results{};
    for (std::size_t i = 0; i < results.size(); ++i) results[i] = faultOf(kTables[i].rows);
    return results;
}();

TEST(GasTableParse, NamesTheFirstFaultWithItsLineAndColumn) {
    for (std::size_t i = 0; i < std::size(kTables); ++i) {
        SCOPED_TRACE(kTables[i].what);
        EXPECT_EQ(kTableResults[i].fault, kTables[i].fault);
        EXPECT_EQ(kTableResults[i].line, kTables[i].line);
        EXPECT_EQ(kTableResults[i].column, kTables[i].column);
    }
}

TEST(GasTableParse, AnotherHeaderIsAFaultOfLineOne) {
    // Declared constexpr so that the rejection of a header is also worked out by the compiler. The
    // header given is cut off after its third column.
    constexpr FoundFault found = faultOf(kNitrogen, "order\tlist_pos\tname");
    EXPECT_EQ(found.fault, unexpectedHeader);
    EXPECT_EQ(found.line, 1u);
}

// The two good rows come out with their texts verbatim and their numbers read.
TEST(GasTableParse, KeepsTextsAndReadsTheCoefficients) {
    // Takes the first entry of kTables, which therefore has to stay the one with two good rows and
    // the blank after 0.43533. The text is a named string so that it is still there while the
    // parsed rows are read.
    std::string text = std::string(kGasTableHeader) + "\n" + std::string(kTables[0].rows);
    for (char& c : text)
        if (c == '|') c = '\t';
    // The same template as in faultOf, but run on a string built at run time, so the parser is
    // exercised both ways.
    const auto parsed = parseGasTable<kTableRows>(text);
    // The rows are worth reading only after a parse without a fault, hence ASSERT before they are
    // touched.
    ASSERT_EQ(parsed.fault, none);
    const GasRecord& oxygen = parsed.rows[1];
    // The blank stays in the text while the number beside it is read without it. A parser that
    // trimmed the field would pass the next line and fail this one.
    EXPECT_EQ(oxygen.coefA, "0.43533 ");
    EXPECT_EQ(oxygen.coefficients.a, 0.43533);
    EXPECT_EQ(oxygen.coefficients.b, 0.28772);
    EXPECT_EQ(oxygen.coefficients.n, 0.2924);
    EXPECT_EQ(oxygen.coefficients.criticalTemp, 154.58);
    EXPECT_EQ(oxygen.listPosition, 2);
    // Positions in the table start at 1 and the list's index at 0, so the gas with position 1 is
    // entry 0.
    EXPECT_EQ(parsed.selectionList[0], "氮");
    EXPECT_EQ(parsed.selectionList[1], "氧");
}

// Lines of aliases.tsv with "|" for each tab, checked against kAliasRows.
struct AliasCase {
    // Like TableCase, with the table named as well, since the alias parser reports which table a
    // fault is in. Columns run name 1, CAS number 2, alias 3, kind 4.
    const char* what;
    std::string_view rows;
    CatalogueTable table;
    TableFault fault;
    std::size_t line, column;
};

constexpr GasRecord gasRow(std::string_view name, std::string_view cas) {
    GasRecord row{};
    row.name = name;
    row.cas = cas;
    return row;
}

// Nitrogen, the blend R410A, and helium for the rows that pad a case to three.
constexpr std::array<GasRecord, 3> kAliasRows = {gasRow("氮", "7727-37-9"), gasRow("R410A", ""),
                                                 gasRow("氦", "7440-59-7")};

// clang-format off
constexpr AliasCase kAliasTables[] = {
    {"good rows",                  "氮|7727-37-9|R728|refrigerant|x\n氮|7727-37-9|氮气|synonym|x\nR410A||R410A|refrigerant|x\n", CatalogueTable::aliases, none, 0, 0},
    {"CAS of another substance",   "氮|7727-37-9|R728|refrigerant|x\n氮|7782-44-7|氮气|synonym|x\n",   CatalogueTable::aliases, casOfAnotherRow, 3, 2},
    {"CAS check digit off",        "氮|7727-37-8|R728|refrigerant|x\n",                                 CatalogueTable::aliases, malformedCasNumber, 2, 2},
    {"CAS missing",                "氮||R728|refrigerant|x\n",                                          CatalogueTable::aliases, casOfAnotherRow, 2, 2},
    {"names no row",               "氮|7727-37-9|R728|refrigerant|x\n氮 |7727-37-9|氮气|synonym|x\n",   CatalogueTable::aliases, nameOfNoRow, 3, 1},
    {"empty alias",                "氮|7727-37-9||synonym|x\n",                                         CatalogueTable::aliases, emptyText, 2, 3},
    {"blank at an end",            "氮|7727-37-9|氮气 |synonym|x\n",                                    CatalogueTable::aliases, blankAtAnEnd, 2, 3},
    {"unknown kind",               "氮|7727-37-9|氮气|formula|x\n",                                     CatalogueTable::aliases, unknownAliasKind, 2, 4},
    {"not a refrigerant number",   "氮|7727-37-9|HFC-728|refrigerant|x\n",                              CatalogueTable::aliases, notARefrigerantNumber, 2, 3},
    {"a column short",             "氮|7727-37-9|氮气|synonym\n",                                       CatalogueTable::aliases, wrongColumnCount, 2, 0},
    {"carriage return",            "氮|7727-37-9|氮气|synonym|x\r\n",                                   CatalogueTable::aliases, carriageReturn, 2, 0},
    {"alias twice, case aside",    "氮|7727-37-9|N2|synonym|x\n氮|7727-37-9|n₂|synonym|x\n",            CatalogueTable::aliases, aliasTwice, 3, 3},
    {"alias is a listed name",     "R410A||氮|synonym|x\n",                                             CatalogueTable::aliases, aliasIsAListedName, 2, 3},
    {"full-width listed name",     "R410A||Ｒ４１０Ａ|synonym|x\n",                                     CatalogueTable::aliases, aliasIsAListedName, 2, 3},
    {"another row's listed name",  "氮|7727-37-9|R410A|refrigerant|x\n",                                CatalogueTable::aliases, aliasIsAListedName, 2, 3},
};
// clang-format on

constexpr std::size_t kAliasTableRows = 3;

// Carries the fault and its place out of aliasFaultOf without the parsed rows, whose text lives in
// a buffer local to that function.
struct FoundAliasFault {
    CatalogueTable table = CatalogueTable::aliases;
    TableFaultAt fault{};
};

// The header, then `rows` with "|" turned into tabs, padded with good rows
// to three, so that every case is read as a table of the same length.
constexpr FoundAliasFault aliasFaultOf(std::string_view rows) {
    std::array<char, 1024> text{};
    std::size_t size = 0;
    for (const char c : kAliasTableHeader) text[size++] = c;
    text[size++] = '\n';
    for (const char c : rows) text[size++] = c == '|' ? '\t' : c;
    // Two different aliases of helium, because the same one twice would be a fault of its own. For
    // the same reason no case may use R704 or 氦气 itself.
    constexpr std::string_view kPadding[] = {"氦\t7440-59-7\tR704\trefrigerant\tx\n",
                                             "氦\t7440-59-7\t氦气\tsynonym\tx\n"};
    // The count starts at the rows the case brings: one row gets both padding lines, two rows get
    // the second, three get none. A case needs at least one row, or count - 1 would wrap below
    // zero. Padding goes after the case, so the line numbers the case expects don't move.
    for (std::size_t count = tableRowCount({text.data(), size}); count < kAliasTableRows; ++count)
        for (const char c : kPadding[count - 1]) text[size++] = c;
    // kAliasRows plays the catalogue here: names, CAS numbers and listed names in the alias rows
    // are checked against its three entries.
    const auto parsed =
        parseAliasTable<kAliasTableRows>(std::string_view(text.data(), size), kAliasRows);
    return {parsed.table, parsed.fault};
}

// Worked out by the compiler like kTableResults, so the alias parser has to stay usable in a
// constant expression, on its fault paths too.
constexpr auto kAliasResults = [] {
    std::array<FoundAliasFault, std::size(kAliasTables)> results{};
    for (std::size_t i = 0; i < results.size(); ++i)
        results[i] = aliasFaultOf(kAliasTables[i].rows);
    return results;
}();

TEST(AliasTableParse, NamesTheFirstFaultWithItsTableLineAndColumn) {
    for (std::size_t i = 0; i < std::size(kAliasTables); ++i) {
        SCOPED_TRACE(kAliasTables[i].what);
        EXPECT_EQ(kAliasResults[i].table, kAliasTables[i].table);
        // The order of checks shows in two cases. 7727-37-8 differs from nitrogen's number but is
        // reported as malformed: 7×1 + 3×2 + 7×3 + 2×4 + 7×5 + 7×6 = 119, so the check digit has
        // to be 9. 7782-44-7 sums to 127 and ends in 7, so it is well formed and fails as another
        // row's number.
        EXPECT_EQ(kAliasResults[i].fault.fault, kAliasTables[i].fault);
        EXPECT_EQ(kAliasResults[i].fault.line, kAliasTables[i].line);
        EXPECT_EQ(kAliasResults[i].fault.column, kAliasTables[i].column);
    }
}

struct NameWordCase {
    const char* what;
    std::string_view rows;  // "|" for a tab
    TableFault fault;
    std::size_t line, column;
};

// Two butanes, and an alias of one, for the ambiguous words.
constexpr std::array<GasRecord, 2> kButaneRows = {gasRow("n-丁烷", "106-97-8"),
                                                  gasRow("异丁烷", "75-28-5")};
constexpr GasAlias kButaneAliases[] = {{"n-丁烷", "106-97-8", "丁烷", GasAliasKind::synonym, ""}};

// A word of several gases that finds one of them, or stands for one only,
// would pick a gas for the person silently.
// clang-format off
constexpr NameWordCase kNameWordTables[] = {
    {"good rows",                 "C4|ambiguous|n-丁烷|x\nC4|ambiguous|异丁烷|x\n液化气|mixture||x\n",    none, 0, 0},
    {"unknown kind",              "C4|formula|n-丁烷|x\n",                                              unknownWordKind, 2, 2},
    {"a gas for a state word",    "液态|state|n-丁烷|x\n",                                              gasOfAWordOfNoGas, 2, 3},
    {"ambiguous of no row",       "C4|ambiguous|丁烷|x\nC4|ambiguous|异丁烷|x\n",                       nameOfNoRow, 2, 3},
    {"ambiguous of one gas",      "C4|ambiguous|n-丁烷|x\n",                                            ambiguousOfOneGas, 2, 1},
    {"the same gas twice",        "C4|ambiguous|n-丁烷|x\nC4|ambiguous|n-丁烷|x\n",                     ambiguousGasTwice, 3, 3},
    {"an ambiguous alias",        "丁烷|ambiguous|n-丁烷|x\n丁烷|ambiguous|异丁烷|x\n",                   wordIsAName, 2, 1},
    {"an ambiguous listed name",  "异丁烷|ambiguous|n-丁烷|x\n异丁烷|ambiguous|异丁烷|x\n",               wordIsAName, 2, 1},
    {"empty word",                "|mixture||x\n",                                                     emptyText, 2, 1},
    {"a column short",            "液化气|mixture|x\n",                                                 wrongColumnCount, 2, 0},
};
// clang-format on

constexpr std::size_t kNameWordTableRows = 4;

TableFaultAt nameWordFaultOf(std::string_view rows) {
    std::string text = std::string(kNameWordTableHeader) + "\n";
    for (const char c : rows) text += c == '|' ? '\t' : c;
    for (std::size_t count = tableRowCount(text); count < kNameWordTableRows; ++count)
        text += "液体\tstate\t\tx\n";
    return parseNameWordTable<kNameWordTableRows>(text, kButaneRows, kButaneAliases).fault;
}

TEST(NameWordTableParse, NamesTheFirstFaultWithItsLineAndColumn) {
    for (const NameWordCase& c : kNameWordTables) {
        SCOPED_TRACE(c.what);
        const TableFaultAt fault = nameWordFaultOf(c.rows);
        EXPECT_EQ(fault.fault, c.fault);
        EXPECT_EQ(fault.line, c.line);
        EXPECT_EQ(fault.column, c.column);
    }
}

}  // namespace
}  // namespace gasfill
