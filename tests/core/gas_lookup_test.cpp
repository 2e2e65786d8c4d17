// Finding a gas from what a person types: listed and English names, CAS and
// refrigerant numbers, synonyms, and the suggestions after a miss.
#include "catalogue/gas_lookup.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "catalogue/gas_aliases.hpp"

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
    EXPECT_EQ(withComma, 9u);
    expectMatches(
        {"1,2，2-三氟-1，1,2-三氯乙烷", "1，2，2-三氟-1，1，2-三氯乙烷", GasMatchKind::alias});
}

// Texts near a name but not one must find nothing rather than a wrong gas.
TEST(LookupGas, MissesTextsThatNameNoRow) {
    const std::string_view misses[] = {
        "",          " ",       "\xE3\x80\x80", "R134a",        "R143a",    "R",      "R-",
        "R--22",     "Rx22",    "22",           "R22 x",        "propan",   "butane", "液氮",
        "7664-41-8", "7664-41", "氨氨",         "n-butane (x)", "(allene)", "，",     "\xFF\xFE",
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
        expectOwnRow(row.cas, GasMatchKind::casNumber);
    }
    for (const GasAlias& alias : gasAliases()) {
        const GasMatchKind kind = alias.kind == GasAliasKind::refrigerant
                                      ? GasMatchKind::refrigerantNumber
                                      : GasMatchKind::alias;
        expectMatches({alias.alias, alias.name, kind});
        if (alias.kind == GasAliasKind::refrigerant) {
            // "R22" typed as "R-22" and in lower case.
            std::string hyphenated = "r-" + std::string(alias.alias.substr(1));
            expectMatches({hyphenated, alias.name, kind});
        }
    }
}

// A refrigerant number printed in an English name ("(R22)") with no alias row
// would be found only as an English name, and "R-22" not at all.
TEST(GasAliases, EveryRefrigerantNumberInAnEnglishNameIsAnAlias) {
    for (const GasRecord& row : gasCatalogue()) {
        const std::size_t open = row.englishName.find("(R");
        if (open == std::string_view::npos) continue;
        const std::string_view number =
            row.englishName.substr(open + 1, row.englishName.find(')', open) - open - 1);
        const bool listed = std::ranges::any_of(gasAliases(), [&](const GasAlias& alias) {
            return alias.kind == GasAliasKind::refrigerant && alias.name == row.name &&
                   alias.alias == number;
        });
        EXPECT_TRUE(listed) << row.name << " " << number;
    }
}

// The CAS number of the row each alias was checked against. An edit of
// gases.tsv that moves a name to another gas, or an alias added without this
// check, fails here.
// clang-format off
constexpr std::pair<std::string_view, std::string_view> kVerifiedAliasCas[] = {
    {"R728", "7727-37-9"},
    {"R732", "7782-44-7"},
    {"R740", "7440-37-1"},
    {"R744", "124-38-9"},
    {"R704", "7440-59-7"},
    {"R702", "1333-74-0"},
    {"R717", "7664-41-7"},
    {"液氨", "7664-41-7"},
    {"胂", "7784-42-1"},
    {"R13B1", "75-63-8"},
    {"R600", "106-97-8"},
    {"正丁烷", "106-97-8"},
    {"正丁硫醇", "109-79-5"},
    {"1-丁硫醇", "109-79-5"},
    {"仲丁硫醇", "513-53-1"},
    {"2-丁硫醇", "513-53-1"},
    {"叔丁硫醇", "75-66-1"},
    {"R10", "56-23-5"},
    {"四氯甲烷", "56-23-5"},
    {"R14", "75-73-0"},
    {"四氟甲烷", "75-73-0"},
    {"羰基硫", "463-58-1"},
    {"液氯", "7782-50-5"},
    {"氯丁二烯", "126-99-8"},
    {"R22", "75-45-6"},
    {"一氯二氟甲烷", "75-45-6"},
    {"R115", "76-15-3"},
    {"一氯五氟乙烷", "76-15-3"},
    {"R1113", "79-38-9"},
    {"R13", "75-72-9"},
    {"一氯三氟甲烷", "75-72-9"},
    {"RC270", "75-19-4"},
    {"正癸烷", "124-18-5"},
    {"重氢", "7782-39-0"},
    {"R12B2", "75-61-6"},
    {"R114B2", "124-73-2"},
    {"1,2-二溴四氟乙烷", "124-73-2"},
    {"R12", "75-71-8"},
    {"R21", "75-43-4"},
    {"一氟二氯甲烷", "75-43-4"},
    {"二氯二氢硅", "4109-96-0"},
    {"R114", "76-14-2"},
    {"1,2-二氯四氟乙烷", "76-14-2"},
    {"二乙基二硫醚", "110-81-6"},
    {"乙硫醚", "352-93-2"},
    {"R142b", "75-68-3"},
    {"1-氯-1,1-二氟乙烷", "75-68-3"},
    {"R152a", "75-37-6"},
    {"R1132a", "75-38-7"},
    {"偏二氟乙烯", "75-38-7"},
    {"偏氟乙烯", "75-38-7"},
    {"R32", "75-10-5"},
    {"二甲基二硫醚", "624-92-0"},
    {"二甲基二硫", "624-92-0"},
    {"RE170", "115-10-6"},
    {"甲醚", "115-10-6"},
    {"新戊烷", "463-82-1"},
    {"甲硫醚", "75-18-3"},
    {"R170", "74-84-0"},
    {"1-丁炔", "107-00-6"},
    {"乙基乙炔", "107-00-6"},
    {"R631", "75-04-7"},
    {"R160", "75-00-3"},
    {"乙基氯", "75-00-3"},
    {"R1150", "74-85-1"},
    {"氧化乙烯", "75-21-8"},
    {"R116", "76-16-4"},
    {"全氟乙烷", "76-16-4"},
    {"R1216", "116-15-4"},
    {"全氟丙烯", "116-15-4"},
    {"正己烷", "110-54-3"},
    {"R600a", "75-28-5"},
    {"2-甲基丙烷", "75-28-5"},
    {"2-甲基丙烯", "115-11-7"},
    {"2-丙硫醇", "75-33-2"},
    {"R50", "74-82-8"},
    {"甲基乙炔", "74-99-7"},
    {"甲基溴", "74-83-9"},
    {"R40", "74-87-3"},
    {"甲基氯", "74-87-3"},
    {"甲基乙基醚", "540-67-0"},
    {"R41", "593-53-3"},
    {"甲基氟", "593-53-3"},
    {"R630", "74-89-5"},
    {"甲胺", "74-89-5"},
    {"R720", "7440-01-9"},
    {"四羰基镍", "13463-39-3"},
    {"一氧化氮", "10102-43-9"},
    {"R744A", "10024-97-2"},
    {"一氧化二氮", "10024-97-2"},
    {"笑气", "10024-97-2"},
    {"正辛烷", "111-65-9"},
    {"RC318", "115-25-3"},
    {"全氟环丁烷", "115-25-3"},
    {"八氟环戊烯", "559-40-0"},
    {"R125", "354-33-6"},
    {"R601", "109-66-0"},
    {"正戊烷", "109-66-0"},
    {"高氯酰氟", "7616-94-6"},
    {"R3-1-10", "355-25-9"},
    {"十氟丁烷", "355-25-9"},
    {"八氟-2-丁烯", "360-89-4"},
    {"R218", "76-19-7"},
    {"八氟丙烷", "76-19-7"},
    {"碳酰氯", "75-44-5"},
    {"膦", "7803-51-2"},
    {"R290", "74-98-6"},
    {"R1270", "115-07-1"},
    {"氧化丙烯", "75-56-9"},
    {"正丙硫醇", "107-03-9"},
    {"1-丙硫醇", "107-03-9"},
    {"硅烷", "7803-62-5"},
    {"R764", "7446-09-5"},
    {"全氯乙烯", "127-18-4"},
    {"R1114", "116-14-3"},
    {"R11", "75-69-4"},
    {"三氯氟甲烷", "75-69-4"},
    {"一氟三氯甲烷", "75-69-4"},
    {"三氯硅烷", "10025-78-2"},
    {"三氯氢硅", "10025-78-2"},
    {"R113", "76-13-1"},
    {"1,1,2-三氯-1,2,2-三氟乙烷", "76-13-1"},
    {"R23", "75-46-7"},
    {"三甲基硅烷", "993-07-7"},
    {"乙烯基溴", "593-60-2"},
    {"R1140", "75-01-4"},
    {"R1141", "75-02-5"},
};
// clang-format on

TEST(GasAliases, EachAliasNamesTheGasItWasCheckedAgainst) {
    std::set<std::string_view> verified;
    for (const auto& [alias, cas] : kVerifiedAliasCas) {
        EXPECT_TRUE(verified.insert(alias).second) << alias;
        const std::optional<GasMatch> match = lookupGas(alias);
        ASSERT_TRUE(match.has_value()) << alias;
        EXPECT_EQ(match->record->cas, cas) << alias;
    }
    for (const GasAlias& alias : gasAliases())
        EXPECT_TRUE(verified.contains(alias.alias)) << alias.alias << " has no verified CAS number";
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
        {"环氧丙完",   {"环氧丙烷", "环丙烷", "环氧乙烷"}},
        {"液氮",       {"氮", "液氨", "液氯"}},
        {"propan",     {"丙烷", "丙炔", "丙二烯"}},
        {"R2",         {"R22", "R21", "R23"}},
        {"1,3-丁二稀", {"1，3-丁二烯", "2-氯-1，3-丁二烯"}},
        {"丁烷",       {"环丁烷", "异丁烷", "正丁烷"}},
        {"xyzzy",      {}},
        {"",           {}},
        {"   ",        {}},
    };
    // clang-format on
    for (const SuggestionCase& c : cases) EXPECT_EQ(suggestGasNames(c.text), c.expected) << c.text;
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
        {"r22",       {"二氟氯甲烷"}},
        {"AMMON",     {"氨"}},
        {"allene",    {"丙二烯"}},
        {"1,3",       {"1，3-丁二烯", "2-氯-1，3-丁二烯"}},
        {"1，1-二氟", {"1，1-二氟-1-氯乙烷", "1，1-二氟乙烷", "1，1-二氟乙烯"}},
        {"7664-41-7", {}},
        {"propane",   {"丙烷", "叔丁基硫醇", "环丙烷", "2，2-二甲基丙烷", "异丁硫醇", "异丙硫醇", "全氟丙烷", "n-丙硫醇"}},
        {"zzz",       {}},
    };
    // clang-format on
    for (const SuggestionCase& c : cases)
        EXPECT_EQ(listedNamesMatching(c.text), c.expected) << c.text;
}

TEST(ListedNamesMatching, KeepsSelectionListOrderWithinEachGroupAndNamesEachOnce) {
    // No name is 丁烷 and none begins with it: every match lies inside a name.
    const std::vector<std::string_view> names = listedNamesMatching("丁烷");
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.front(), "n-丁烷");
    const auto position = [](std::string_view name) { return findGas(name)->listPosition; };
    EXPECT_TRUE(std::ranges::is_sorted(names, {}, position));
    EXPECT_EQ(std::set<std::string_view>(names.begin(), names.end()).size(), names.size());
    // 正丁烷 and R600 also name n-丁烷: it must still stand once.
    EXPECT_EQ(std::ranges::count(listedNamesMatching("丁"), "n-丁烷"), 1);
}

}  // namespace
}  // namespace gasfill
