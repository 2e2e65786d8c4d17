// The selection list and the exact-name lookup.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "catalogue/gas_catalogue.hpp"

namespace gasfill {
namespace {

TEST(SelectionList, HoldsAllGasesWithTheSixCommonOnesFirst) {
    const SelectionList& list = selectionList();
    ASSERT_EQ(list.size(), 166u);
    const std::string_view head[] = {"氮", "氧", "氩", "二氧化碳", "氦", "氢", "乙炔", "空气"};
    for (std::size_t i = 0; i < std::size(head); ++i) EXPECT_EQ(list[i], head[i]) << i;
    EXPECT_EQ(list[78], "六氟乙烷");
    EXPECT_EQ(list[128], "丙烷");
    EXPECT_EQ(list[155], "氙");
}

// The refrigerants added later stand after the 156 first gases, so that no
// earlier position, and no result a station has written down, moves.
TEST(SelectionList, TheRefrigerantsFollowTheFirstGasesInTheirOwnOrder) {
    // clang-format off
    const std::string_view added[] = {
        "1，1，1，2-四氟乙烷", "R410A", "R404A", "R407C", "R507A", "2，3，3，3-四氟丙烯",
        "反式-1，3，3，3-四氟丙烯", "1，1，1-三氟乙烷", "1，1，1，2，3，3，3-七氟丙烷",
        "1，1，1，3，3-五氟丙烷",
    };
    // clang-format on
    for (std::size_t i = 0; i < std::size(added); ++i) {
        EXPECT_EQ(selectionList()[156 + i], added[i]) << i;
        EXPECT_EQ(gasCatalogue()[156 + i].name, added[i]) << i;
    }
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

// A lookup that trims, folds case or width would show a row for a name the
// user did not pick.
TEST(FindGas, MatchesOnlyTheExactText) {
    // clang-format off
    const char* const misses[] = {
        "", "氮 ", " 氮",
        "1,3-丁二烯",  // ASCII comma where the list has "，"
        "N-丁烷",      // case
        "ｎ-丁烷",     // full-width letter
        "丙", "丙烷烷",
        "1，2，2-三氟-1，1，2-三氯乙烷烷",  // longer than the longest name
    };
    // clang-format on
    for (const char* text : misses) EXPECT_EQ(findGas(text), nullptr) << '"' << text << '"';
    EXPECT_EQ(findGas(std::string_view("氮\0", 4)), nullptr);
    ASSERT_NE(findGas("1，3-丁二烯"), nullptr);
    ASSERT_NE(findGas("n-丁烷"), nullptr);
}

// The lookup goes through a hash index: it must find what a scan in catalogue
// order finds, for every name and for the texts a byte or a character off it.
TEST(FindGas, AgreesWithAScanInCatalogueOrder) {
    const auto scan = [](std::string_view text) -> const GasRecord* {
        for (const GasRecord& row : gasCatalogue())
            if (row.name == text) return &row;
        return nullptr;
    };
    for (const GasRecord& row : gasCatalogue()) {
        const std::string name(row.name);
        for (std::size_t length = 0; length <= name.size(); ++length)
            EXPECT_EQ(findGas(name.substr(0, length)), scan(name.substr(0, length))) << name;
        for (const std::string& near : {name + "烷", name + " ", "x" + name})
            EXPECT_EQ(findGas(near), scan(near)) << near;
    }
}

}  // namespace
}  // namespace gasfill
