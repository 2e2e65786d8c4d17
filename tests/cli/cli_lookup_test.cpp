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
        {"1,1-二氟乙烯",  "1，1-二氟乙烯 (1,1-difluoroethylene (vinylidene fluoride)), from 1,1-二氟乙烯", "1，1-二氟乙烯", "alias"},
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
              "gasfill-cli: unknown gas \"丙皖\"; did you mean 丙炔, 丙烷 or 丙烯? (see "
              "'gasfill-cli list')\n");
    const ProcessResult json = cli({"calc", "丙皖", "60", "47", "--json"});
    EXPECT_TRUE(contains(json.out, R"("status":"unknownGas")"));
    EXPECT_TRUE(contains(json.out, R"("matchedGas":null,"matchKind":null)")) << json.out;
    EXPECT_TRUE(contains(json.out, R"("suggestions":["丙炔","丙烷","丙烯"]})")) << json.out;
    const ProcessResult table = cli({"table", "丙皖", "--volume", "47"});
    EXPECT_EQ(table.exitStatus, 1);
    EXPECT_EQ(table.out, "");
    EXPECT_EQ(table.err, text.err);
    // Nothing near: no suggestion, still the pointer to the list.
    EXPECT_EQ(cli({"calc", "zzzzzzzzzzzz", "60", "47"}).err,
              "gasfill-cli: unknown gas \"zzzzzzzzzzzz\" (see 'gasfill-cli list')\n");
}

}  // namespace
