// Finding a gas from what a person types: listed and English names, CAS and
// refrigerant numbers, synonyms, and the suggestions after a miss.
#include "catalogue/gas_lookup.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "catalogue/gas_aliases.hpp"
#include "catalogue/name_words.hpp"

namespace gasfill {
namespace {

struct LookupCase {
    std::string_view text;
    std::string_view listedName;
    GasMatchKind kind;
};

void expectMatches(const LookupCase& c) {
    const std::optional<GasMatch> match = lookupGas(c.text);
    ASSERT_TRUE(match.has_value()) << c.text;
    ASSERT_NE(match->record, nullptr) << c.text;
    EXPECT_EQ(match->record->name, c.listedName) << c.text;
    EXPECT_EQ(match->kind, c.kind) << c.text;
}

// Each way of naming a gas must reach the row meant, and say how it matched.
TEST(LookupGas, EachKindOfNameFindsItsRow) {
    using enum GasMatchKind;
    // clang-format off
    const LookupCase cases[] = {
        {"丙烷",                    "丙烷",             listedName},
        {" 丙烷\t",                 "丙烷",             listedName},
        {"\xE3\x80\x80氨",          "氨",               listedName},
        {"R22\r\n",                "二氟氯甲烷",       refrigerantNumber},  // a line from a file
        {"1，3-丁二烯",             "1，3-丁二烯",      listedName},
        {"propane",                 "丙烷",             englishName},
        {"AMMONIA",                 "氨",               englishName},
        {" carbon dioxide ",        "二氧化碳",         englishName},
        {"propadiene (allene)",     "丙二烯",           englishName},
        {"Propadiene",              "丙二烯",           englishName},
        {"allene",                  "丙二烯",           englishName},
        {"1-butyne",                "丁炔",             englishName},
        {"chlorodifluoromethane",   "二氟氯甲烷",       englishName},
        {"vinylidene fluoride",     "1，1-二氟乙烯",    englishName},
        {"7664-41-7",               "氨",               casNumber},
        {" 74-98-6 ",               "丙烷",             casNumber},
        {"R22",                     "二氟氯甲烷",       refrigerantNumber},
        {"r22",                     "二氟氯甲烷",       refrigerantNumber},
        {"R-22",                    "二氟氯甲烷",       refrigerantNumber},
        {"R 22",                    "二氟氯甲烷",       refrigerantNumber},
        {"R1132a",                  "1，1-二氟乙烯",    refrigerantNumber},
        {"r600A",                   "异丁烷",           refrigerantNumber},
        {"R600",                    "n-丁烷",           refrigerantNumber},
        {"R744",                    "二氧化碳",         refrigerantNumber},
        {"R744A",                   "氧化亚氮",         refrigerantNumber},
        {"R717",                    "氨",               refrigerantNumber},
        {"R290",                    "丙烷",             refrigerantNumber},
        {"rc318",                   "八氟环丁烷",       refrigerantNumber},
        {"R-C318",                  "八氟环丁烷",       refrigerantNumber},
        {"RE170",                   "二甲醚",           refrigerantNumber},
        {"R3-1-10",                 "全氟丁烷",         refrigerantNumber},
        {"R13B1",                   "三氟溴甲烷",       refrigerantNumber},
        {"R1114",                   "四氟乙烯",         refrigerantNumber},
        {"液氨",                    "氨",               alias},
        {"液氯",                    "氯",               alias},
        {"正丁烷",                  "n-丁烷",           alias},
        {"笑气 ",                   "氧化亚氮",         alias},
        {"八氟环戊烯",              "八氟环戊烷",       alias},
        {"1,2-二氯四氟乙烷",        "四氟1，2-二氯乙烷", alias},
        {"1，2-二氯四氟乙烷",       "四氟1，2-二氯乙烷", alias},
        {"N-丁烷",                  "n-丁烷",           alias},
    };
    // clang-format on
    for (const LookupCase& c : cases) expectMatches(c);
}

// Names as a station types or pastes them: the words it uses, chemical
// formulas, full-width forms from a Chinese input method, subscript digits,
// the ideographic blank and a pasted line end. Each must reach the gas meant.
TEST(LookupGas, NamesAsStationsTypeThemFindTheirRow) {
    using enum GasMatchKind;
    // clang-format off
    const LookupCase cases[] = {
        {"氯气",                     "氯",                 alias},
        {"氨气",                     "氨",                 alias},
        {"二氟一氯甲烷",             "二氟氯甲烷",         alias},
        {"丁二烯",                   "1，3-丁二烯",        alias},
        {"丁烷",                     "n-丁烷",             alias},
        {"异丁烷",                   "异丁烷",             listedName},
        {"CO2",                      "二氧化碳",           alias},
        {"co2",                      "二氧化碳",           alias},
        {"CO₂",                      "二氧化碳",           alias},
        {"ＣＯ２",                   "二氧化碳",           alias},
        {"ＣＯ₂",                    "二氧化碳",           alias},
        {"N₂O",                      "氧化亚氮",           alias},
        {"NH₃",                      "氨",                 alias},
        {"C₃H₈",                     "丙烷",               alias},
        {"SF₆",                      "六氟化硫",           alias},
        {"Ｒ２２",                   "二氟氯甲烷",         refrigerantNumber},
        {"ｒ－２２",                 "二氟氯甲烷",         refrigerantNumber},
        {"Ｒ１３４ａ",               "1，1，1，2-四氟乙烷", refrigerantNumber},
        {"R134a",                    "1，1，1，2-四氟乙烷", refrigerantNumber},
        {"HFC-134a",                 "1，1，1，2-四氟乙烷", alias},
        {"四氟乙烷",                 "1，1，1，2-四氟乙烷", alias},
        {"811-97-2",                 "1，1，1，2-四氟乙烷", casNumber},
        {"R410A",                    "R410A",              listedName},
        {"r410a",                    "R410A",              refrigerantNumber},
        {"R-410A",                   "R410A",              refrigerantNumber},
        {"Ｒ４１０Ａ",               "R410A",              refrigerantNumber},
        {"R1234yf",                  "2，3，3，3-四氟丙烯", refrigerantNumber},
        {"HFO-1234yf",               "2，3，3，3-四氟丙烯", alias},
        {"R1234ze(E)",               "反式-1，3，3，3-四氟丙烯", refrigerantNumber},
        {"R1234ze（E）",             "反式-1，3，3，3-四氟丙烯", refrigerantNumber},
        {"2,3,3,3-四氟丙烯",         "2，3，3，3-四氟丙烯", alias},
        {"１，３-丁二烯",            "1，3-丁二烯",        alias},
        {"丙烷\r\n",                 "丙烷",               listedName},
        {"丙烷\n",                   "丙烷",               listedName},
        {"丙烷 ",                    "丙烷",               listedName},
        {"\u3000丙烷\u3000",         "丙烷",               listedName},
        {"\u3000液氨 \r\n",          "氨",                 alias},
        {"ＣＯ２\r\n",               "二氧化碳",           alias},
        // Issue 22: state words, trade names and shorthand that were 未知气体.
        {"液态二氧化碳",             "二氧化碳",           alias},
        {"液体二氧化碳",             "二氧化碳",           alias},
        {"液化二氧化碳",             "二氧化碳",           alias},
        {"液化丙烷",                 "丙烷",               alias},
        {"液态 CO2",                 "二氧化碳",           alias},
        {"液态R22",                  "二氟氯甲烷",         alias},
        {"液态氨",                   "氨",                 alias},
        {"氟利昂22",                 "二氟氯甲烷",         alias},
        {"氟利昂R22",                "二氟氯甲烷",         alias},
        {"F22",                      "二氟氯甲烷",         alias},
        {"f22",                      "二氟氯甲烷",         alias},
        {"Ｆ２２",                   "二氟氯甲烷",         alias},
        {"F134a",                    "1，1，1，2-四氟乙烷", alias},
        {"冷媒R22",                  "二氟氯甲烷",         alias},
        {"冷媒 22",                  "二氟氯甲烷",         alias},
        {"制冷剂R134a",              "1，1，1，2-四氟乙烷", alias},
        {"134a",                     "1，1，1，2-四氟乙烷", alias},
        {"600a",                     "异丁烷",             alias},
        {"410A",                     "R410A",              alias},
        {"F2",                       "氟",                 alias},  // fluorine's formula, not R2
        {"DME",                      "二甲醚",             alias},
        {"dme",                      "二甲醚",             alias},
        {"C3",                       "丙烷",               alias},
        {"C3H8",                     "丙烷",               alias},
    };
    // clang-format on
    for (const LookupCase& c : cases) expectMatches(c);
}

// Every listed name with a full-width comma is found when typed with the ASCII
// one, the way most keyboards give it, and a mix of both works too.
TEST(LookupGas, HalfWidthCommaFindsTheListedName) {
    std::size_t withComma = 0;
    for (const std::string_view name : selectionList()) {
        if (name.find("，") == std::string_view::npos) continue;
        ++withComma;
        std::string typed(name);
        for (std::size_t at; (at = typed.find("，")) != std::string::npos;)
            typed.replace(at, 3, 1, ',');
        expectMatches({typed, name, GasMatchKind::alias});
    }
    EXPECT_EQ(withComma, 15u);
    expectMatches(
        {"1,2，2-三氟-1，1,2-三氯乙烷", "1，2，2-三氟-1，1，2-三氯乙烷", GasMatchKind::alias});
}

// Texts near a name but not one must find nothing rather than a wrong gas.
TEST(LookupGas, MissesTextsThatNameNoRow) {
    const std::string_view misses[] = {
        "",
        " ",
        "\xE3\x80\x80",
        "R134",
        "R1234ze",
        "R",
        "R-",
        "R--22",
        "Rx22",
        "22",
        "R22 x",
        "propan",
        "butane",
        "液氮",
        "7664-41-8",
        "7664-41",
        "氨氨",
        "n-butane (x)",
        "(allene)",
        "，",
        "\xFF\xFE",
        "丁烷x",
        "氯气x",
        "C4H10",
        "C3H4",
        "CO₃",
        "Ｒ２２ｘ",
        // Names of several gases, and words that are no gas alone.
        "C4",
        "C3H6",
        "液态",
        "液化",
        "液体",
        "液化液化丙烷",
        "氟利昂",
        "F",
        "冷媒",
        "F 1",
        "液化石油气",
        "液化气",
        "134",
        "氟利昂x",
        "液态x",
    };
    for (const std::string_view text : misses) EXPECT_FALSE(lookupGas(text).has_value()) << text;
}

// The window's lookup stays exact: none of the forgiving forms may reach it.
TEST(LookupGas, FindGasStaysExact) {
    for (const std::string_view text :
         {"液氨", "1,1-二氟乙烯", " 丙烷", "propane", "R22", "74-98-6"})
        EXPECT_EQ(findGas(text), nullptr) << text;
}

// The first matching kind wins, and no key of one kind may shadow another
// row's key of a later kind: every key must come back to its own row.
TEST(LookupGas, EveryKeyOfEveryRowResolvesToThatRow) {
    for (const GasRecord& row : gasCatalogue()) {
        const auto expectOwnRow = [&](std::string_view key, GasMatchKind kind) {
            expectMatches({key, row.name, kind});
        };
        expectOwnRow(row.name, GasMatchKind::listedName);
        expectOwnRow(row.englishName, GasMatchKind::englishName);
        if (!row.cas.empty()) expectOwnRow(row.cas, GasMatchKind::casNumber);
    }
    for (const GasAlias& alias : gasAliases()) {
        // A blend's refrigerant number is also its listed name ("R410A").
        const GasMatchKind kind = alias.alias == alias.name ? GasMatchKind::listedName
                                  : alias.kind == GasAliasKind::refrigerant
                                      ? GasMatchKind::refrigerantNumber
                                      : GasMatchKind::alias;
        expectMatches({alias.alias, alias.name, kind});
        if (alias.kind == GasAliasKind::refrigerant) {
            // "R22" typed as "R-22" and in lower case.
            std::string hyphenated = "r-" + std::string(alias.alias.substr(1));
            expectMatches({hyphenated, alias.name, GasMatchKind::refrigerantNumber});
        }
    }
}

// A refrigerant number printed in an English name ("(R22)", "(R1234ze(E))")
// with no alias row would be found only as an English name, and "R-22" not at
// all. A blend's bracket holds its composition, not a number.
TEST(GasAliases, EveryRefrigerantNumberInAnEnglishNameIsAnAlias) {
    for (const GasRecord& row : gasCatalogue()) {
        const std::size_t open = row.englishName.find("(R");
        if (open == std::string_view::npos || !row.englishName.ends_with(')')) continue;
        const std::string_view number =
            row.englishName.substr(open + 1, row.englishName.size() - open - 2);
        if (number.find_first_of(" /") != std::string_view::npos) continue;
        const bool listed = std::ranges::any_of(gasAliases(), [&](const GasAlias& alias) {
            return alias.kind == GasAliasKind::refrigerant && alias.name == row.name &&
                   alias.alias == number;
        });
        EXPECT_TRUE(listed) << row.name << " " << number;
    }
}

struct SuggestionCase {
    std::string_view text;
    std::vector<std::string_view> expected;
};

// A typo must get the intended gas first; a text like nothing gets nothing
// rather than three arbitrary names.
TEST(SuggestGasNames, OffersTheNearestNamesFirst) {
    // clang-format off
    const SuggestionCase cases[] = {
        {"丁烷x",      {"n-丁烷"}},                                  // not 环丁烷 (22.22 kg for 18.01)
        {"氯气x",      {"氯"}},                                      // never 空气
        {"R134x",      {"1，1，1，2-四氟乙烷", "三氟溴甲烷", "四氟化碳"}},  // R134a, then R13B1, R14
        {"HFC-134",    {"1，1，1，2-四氟乙烷", "1，1，1-三氟乙烷", "2，3，3，3-四氟丙烯"}},  // HFC-134a, HFC-143a, HFO-1234yf
        {"环氧丙完",   {"环氧丙烷", "环丙烷", "环氧乙烷"}},
        {"液氮",       {"氮"}},  // liquid ammonia or chlorine is no other name for nitrogen
        {"propan",     {"丙烷", "丙炔", "丙二烯"}},
        {"R2",         {"二氟氯甲烷", "氟二氯甲烷", "三氟甲烷"}},  // R22, R21, R23
        {"1,3-丁二稀", {"1，3-丁二烯", "2-氯-1，3-丁二烯"}},
        {"丁烷",       {"n-丁烷", "环丁烷", "异丁烷"}},
        // Issue 22: 环丙烷 came before the 丙烷 the text holds.
        {"液化丙烷x",  {"丙烷", "环丙烷"}},
        {"液态丙烷气体", {"丙烷", "环丙烷"}},
        {"异丁烷x",    {"异丁烷", "n-丁烷", "环丁烷"}},
        {"xyzzy",      {}},
        {"",           {}},
        {"   ",        {}},
    };
    // clang-format on
    for (const SuggestionCase& c : cases) EXPECT_EQ(suggestGasNames(c.text), c.expected) << c.text;
}

struct AmbiguousCase {
    std::string_view text;
    std::vector<std::string_view> names;
};

// Issue 22: C4 and C4H10 stand for both butanes, C3H6 for propylene and
// cyclopropane; C3H6 used to find 丙烯 alone. Their densities differ, so the
// lookup finds none and the person is asked which.
TEST(AmbiguousGasNames, ListTheGasesANameMayMean) {
    // clang-format off
    const AmbiguousCase cases[] = {
        {"C4",          {"n-丁烷", "异丁烷"}},
        {"c4",          {"n-丁烷", "异丁烷"}},
        {"Ｃ４",        {"n-丁烷", "异丁烷"}},
        {" C4 \r\n",    {"n-丁烷", "异丁烷"}},
        {"C4H10",       {"n-丁烷", "异丁烷"}},
        {"C₄H₁₀",       {"n-丁烷", "异丁烷"}},
        {"液态C4",      {"n-丁烷", "异丁烷"}},
        {"C3H6",        {"丙烯", "环丙烷"}},
        {"丙烷",        {}},
        {"丁烷",        {}},
        {"C5",          {}},
        {"",            {}},
    };
    // clang-format on
    for (const AmbiguousCase& c : cases) {
        EXPECT_EQ(ambiguousGasNames(c.text), c.names) << c.text;
        if (!c.names.empty()) {
            EXPECT_FALSE(lookupGas(c.text).has_value()) << c.text;
        }
    }
}

// A name that stands for several gases must never find one of them.
TEST(AmbiguousGasNames, NoWordOfTheTableFindsAGas) {
    for (const NameWord& word : nameWords()) {
        if (word.kind != NameWordKind::ambiguous) continue;
        EXPECT_FALSE(lookupGas(word.word).has_value()) << word.word;
        EXPECT_GE(ambiguousGasNames(word.word).size(), 2u) << word.word;
    }
}

// Issue 22: 液化气, 民用液化气 and 石油气 were 未知气体 with no hint.
TEST(NamesMixtureByName, TheNamesOfLpgWithoutItsComposition) {
    for (const std::string_view text : {"液化石油气", "液化气", "民用液化气", "石油气", "LPG",
                                        "lpg", "ＬＰＧ", "丙丁烷", " 液化气\r\n"})
        EXPECT_TRUE(namesMixtureByName(text)) << text;
    for (const std::string_view text : {"液化", "LPG gas", "丙烷", "液化气体", ""})
        EXPECT_FALSE(namesMixtureByName(text)) << text;
}

TEST(SuggestGasNames, HonoursTheCountWithoutDuplicates) {
    EXPECT_EQ(suggestGasNames("环氧丙完", 1), std::vector<std::string_view>{"环氧丙烷"});
    EXPECT_TRUE(suggestGasNames("丙完", 0).empty());
    const std::vector<std::string_view> many = suggestGasNames("丁烷", 50);
    EXPECT_GT(many.size(), 3u);
    EXPECT_EQ(std::set<std::string_view>(many.begin(), many.end()).size(), many.size());
}

// The completer's list: selection-list order, each name once, found through
// any of a row's names.
TEST(ListedNamesMatching, FindsNamesThroughEveryNameOfARow) {
    // clang-format off
    const SuggestionCase cases[] = {
        {"",          {}},
        {"液",        {"氨", "氯"}},
        {"r22",       {"二氟氯甲烷", "1，1，1，2，3，3，3-七氟丙烷"}},  // R22, then R227ea
        {"AMMON",     {"氨"}},
        {"allene",    {"丙二烯"}},
        {"1,3",       {"1，3-丁二烯", "2-氯-1，3-丁二烯", "反式-1，3，3，3-四氟丙烯", "1，1，1，3，3-五氟丙烷"}},
        {"1，1-二氟", {"1，1-二氟-1-氯乙烷", "1，1-二氟乙烷", "1，1-二氟乙烯"}},
        {"7664-41-7", {}},
        {"propane",   {"丙烷", "叔丁基硫醇", "环丙烷", "2，2-二甲基丙烷", "异丁硫醇", "异丙硫醇", "全氟丙烷", "n-丙硫醇", "1，1，1，2，3，3，3-七氟丙烷", "1，1，1，3，3-五氟丙烷"}},
        {"氯气",      {"氯"}},                                    // not 空气
        {"R134",      {"1，1，1，2-四氟乙烷", "R404A", "R407C"}},  // R134a, then blends holding it
        {"zzz",       {}},
    };
    // clang-format on
    for (const SuggestionCase& c : cases)
        EXPECT_EQ(listedNamesMatching(c.text), c.expected) << c.text;
}

TEST(ListedNamesMatching, KeepsSelectionListOrderWithinEachGroupAndNamesEachOnce) {
    // 丁烷 is n-丁烷's alias, so n-丁烷 comes first, before the gases whose
    // names merely hold 丁烷; no name begins with it.
    const std::vector<std::string_view> names = listedNamesMatching("丁烷");
    ASSERT_GT(names.size(), 3u);
    EXPECT_EQ(names.front(), "n-丁烷");
    EXPECT_EQ(names[1], "环丁烷");
    EXPECT_EQ(names[2], "异丁烷");
    const auto position = [](std::string_view name) { return findGas(name)->listPosition; };
    EXPECT_TRUE(std::ranges::is_sorted(names.begin() + 1, names.end(), {}, position));
    EXPECT_EQ(std::set<std::string_view>(names.begin(), names.end()).size(), names.size());
    // 正丁烷 and R600 also name n-丁烷: it must still stand once.
    EXPECT_EQ(std::ranges::count(listedNamesMatching("丁"), "n-丁烷"), 1);
}

}  // namespace
}  // namespace gasfill
