// Finding the gas from what a person types: the output must name the listed
// gas it used and how it was found, and a miss must offer the near names.
#include <gtest/gtest.h>

#include "cli_run.hpp"

namespace {

struct LookupCase {
    std::string typed;
    std::string gasLine;  // the "gas" line of calc's text output
    std::string matchedGas, matchKind;
};

TEST(CliLookup, EveryKindOfNameFindsTheListedGas) {
    // clang-format off
    const LookupCase cases[] = {
        {"氨",            "氨 (ammonia)",                            "氨",             "listedName"},
        {"AMMONIA",       "氨 (ammonia), from AMMONIA",              "氨",             "englishName"},
        {"7664-41-7",     "氨 (ammonia), from 7664-41-7",            "氨",             "casNumber"},
        {"R-22",          "二氟氯甲烷 (chlorodifluoromethane (R22)), from R-22", "二氟氯甲烷", "refrigerantNumber"},
        {"R1132a",        "1，1-二氟乙烯 (1,1-difluoroethylene (vinylidene fluoride)), from R1132a", "1，1-二氟乙烯", "refrigerantNumber"},
        {"液氨",          "氨 (ammonia), from 液氨",                 "氨",             "alias"},
        {"正丁烷",        "n-丁烷 (n-butane), from 正丁烷",          "n-丁烷",         "alias"},
        {"丁烷",          "n-丁烷 (n-butane), from 丁烷",            "n-丁烷",         "alias"},
        {"氯气",          "氯 (chlorine), from 氯气",                "氯",             "alias"},
        {"CO₂",           "二氧化碳 (carbon dioxide), from CO₂",     "二氧化碳",       "alias"},
        {"Ｒ２２",        "二氟氯甲烷 (chlorodifluoromethane (R22)), from Ｒ２２", "二氟氯甲烷", "refrigerantNumber"},
        {"R134a",         "1，1，1，2-四氟乙烷 (1,1,1,2-tetrafluoroethane (R134a)), from R134a", "1，1，1，2-四氟乙烷", "refrigerantNumber"},
        {"R410A",         "R410A (R410A (R32/R125 50/50 by mass))",  "R410A",          "listedName"},
        {"1,1-二氟乙烯",  "1，1-二氟乙烯 (1,1-difluoroethylene (vinylidene fluoride)), from 1,1-二氟乙烯", "1，1-二氟乙烯", "alias"},
        // Issue 22: state words, trade names and shorthand were 未知气体.
        {"液态二氧化碳",  "二氧化碳 (carbon dioxide), from 液态二氧化碳", "二氧化碳",   "alias"},
        {"液化丙烷",      "丙烷 (propane), from 液化丙烷",           "丙烷",           "alias"},
        {"氟利昂22",      "二氟氯甲烷 (chlorodifluoromethane (R22)), from 氟利昂22", "二氟氯甲烷", "alias"},
        {"F22",           "二氟氯甲烷 (chlorodifluoromethane (R22)), from F22", "二氟氯甲烷", "alias"},
        {"冷媒R22",       "二氟氯甲烷 (chlorodifluoromethane (R22)), from 冷媒R22", "二氟氯甲烷", "alias"},
        {"134a",          "1，1，1，2-四氟乙烷 (1,1,1,2-tetrafluoroethane (R134a)), from 134a", "1，1，1，2-四氟乙烷", "alias"},
        {"DME",           "二甲醚 (dimethyl ether), from DME",       "二甲醚",         "alias"},
        {"C3",            "丙烷 (propane), from C3",                 "丙烷",           "alias"},
    };
    // clang-format on
    for (const LookupCase& c : cases) {
        SCOPED_TRACE(c.typed);
        const ProcessResult text = cli({"calc", c.typed, "20", "40"});
        ASSERT_FALSE(lines(text.out).empty());
        EXPECT_EQ(lines(text.out)[0], "gas               " + c.gasLine);
        const ProcessResult json = cli({"calc", c.typed, "20", "40", "--json"});
        EXPECT_TRUE(contains(json.out, "\"matchedGas\":\"" + c.matchedGas + "\",\"matchKind\":\"" +
                                           c.matchKind + "\""))
            << json.out;
        EXPECT_TRUE(json.out.starts_with("{\"gas\":\"" + c.typed + "\",")) << json.out;
        EXPECT_TRUE(contains(json.out, "\"status\":\"ok\"")) << json.out;
    }
}

// A name that matches nothing is an input error with up to three suggestions.
TEST(CliLookup, AMissSuggestsNearNamesAndExitsOne) {
    const ProcessResult text = cli({"calc", "丙皖", "60", "47"});
    EXPECT_EQ(text.exitStatus, 1);
    EXPECT_EQ(text.err,
              "gasfill-cli: unknown gas \"丙皖\": not found; other gases with similar names: "
              "丙炔, 丙烷, 丙烯 (see 'gasfill-cli list')\n");
    const ProcessResult json = cli({"calc", "丙皖", "60", "47", "--json"});
    EXPECT_TRUE(contains(json.out, R"("status":"unknownGas")"));
    EXPECT_TRUE(contains(json.out, R"("matchedGas":null,"matchKind":null)")) << json.out;
    EXPECT_TRUE(contains(json.out, R"("suggestions":["丙炔","丙烷","丙烯"]})")) << json.out;
    const ProcessResult table = cli({"table", "丙皖", "--volume", "47"});
    EXPECT_EQ(table.exitStatus, 1);
    EXPECT_EQ(table.out, "");
    EXPECT_EQ(table.err, text.err);
    // 氯气x is chlorine mistyped; 空气 shares only 气 and is never offered.
    EXPECT_EQ(cli({"calc", "氯气x", "60", "47"}).err,
              "gasfill-cli: unknown gas \"氯气x\": not found; other gases with similar names: 氯 "
              "(see 'gasfill-cli list')\n");
    // Nothing near: no suggestion, still the pointer to the list.
    EXPECT_EQ(cli({"calc", "zzzzzzzzzzzz", "60", "47"}).err,
              "gasfill-cli: unknown gas \"zzzzzzzzzzzz\" (see 'gasfill-cli list')\n");
}

}  // namespace
