// The selection list and the exact-name lookup.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "catalogue/gas_catalogue.hpp"

namespace gasfill {
namespace {

TEST(SelectionList, HoldsAllGasesWithTheSixCommonOnesFirst) {
    const SelectionList& list = selectionList();
    ASSERT_EQ(list.size(), 156u);
    const std::string_view head[] = {"氮", "氧", "氩", "二氧化碳", "氦", "氢", "乙炔", "空气"};
    for (std::size_t i = 0; i < std::size(head); ++i) EXPECT_EQ(list[i], head[i]) << i;
    EXPECT_EQ(list[78], "六氟乙烷");
    EXPECT_EQ(list[128], "丙烷");
    EXPECT_EQ(list[155], "氙");
}

// The seed list offered 氯乙烯 twice and the entry at 70 showed another
// gas's row; the list now names ethyl chloride there, between ethylamine and ethylene.
TEST(SelectionList, EthylChlorideStandsAtSeventyAndVinylChlorideOnceAt154) {
    const SelectionList& list = selectionList();
    EXPECT_EQ(list[68], "乙胺");
    EXPECT_EQ(list[69], "氯乙烷");
    EXPECT_EQ(list[70], "乙烯");
    EXPECT_EQ(list[153], "氯乙烯");
    EXPECT_EQ(std::count(list.begin(), list.end(), "氯乙烯"), 1);
}

TEST(SelectionList, NamesAreUniqueAndEachFindsItsOwnRow) {
    std::set<std::string_view> seen;
    for (std::size_t i = 0; i < selectionList().size(); ++i) {
        const std::string_view name = selectionList()[i];
        EXPECT_TRUE(seen.insert(name).second) << name;
        const GasRecord* row = findGas(name);
        ASSERT_NE(row, nullptr) << name;
        EXPECT_EQ(row->name, name);
        EXPECT_EQ(row->listPosition, static_cast<int>(i) + 1) << name;
    }
}

TEST(Catalogue, OwnOrderPlacesTheLeadingGasesAmongTheRows) {
    const GasCatalogue& rows = gasCatalogue();
    const auto indexOf = [&](std::string_view name) { return findGas(name) - rows.data(); };
    EXPECT_EQ(rows.front().name, "乙炔");
    EXPECT_EQ(indexOf("氩"), indexOf("氨") + 1);
    EXPECT_EQ(indexOf("二氧化碳"), indexOf("叔丁基硫醇") + 1);
    EXPECT_EQ(indexOf("氦"), indexOf("四氟化锗") + 1);
    EXPECT_EQ(indexOf("氢"), indexOf("己烷") + 1);
    EXPECT_EQ(indexOf("氮"), indexOf("氧化氮") + 1);
    EXPECT_EQ(indexOf("氧"), indexOf("八氟环戊烷") + 1);
}

// A lookup that trims, folds case or width would show a row for a name the
// user did not pick.
TEST(FindGas, MatchesOnlyTheExactText) {
    const char* const misses[] = {
        "",           "氮 ",    " 氮",
        "1,3-丁二烯",  // ASCII comma where the list has "，"
        "N-丁烷",      // case
        "ｎ-丁烷",     // full-width letter
        "丙",         "丙烷烷",
    };
    for (const char* text : misses) EXPECT_EQ(findGas(text), nullptr) << '"' << text << '"';
    EXPECT_EQ(findGas(std::string_view("氮\0", 4)), nullptr);
    ASSERT_NE(findGas("1，3-丁二烯"), nullptr);
    ASSERT_NE(findGas("n-丁烷"), nullptr);
}

TEST(FindGas, KeepsTextsVerbatim) {
    const GasRecord* arsine = findGas("砷化氢");
    ASSERT_NE(arsine, nullptr);
    EXPECT_EQ(arsine->coefA, "0.79658 ");
    const GasRecord* argon = findGas("氩");
    ASSERT_NE(argon, nullptr);
    EXPECT_EQ(argon->coefA, "0.53120");
    EXPECT_EQ(argon->coefN, "0.29840");
    const GasRecord* hexafluoroethane = findGas("六氟乙烷");
    ASSERT_NE(hexafluoroethane, nullptr);
    EXPECT_EQ(hexafluoroethane->listPosition, 79);
}

}  // namespace
}  // namespace gasfill
