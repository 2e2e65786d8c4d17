// gasfill-cli with the names stations use, mixtures typed by composition and
// the UN P200 ratios beside the coefficient, through the real program.
#include <gtest/gtest.h>

#include <algorithm>

#include "cli_run.hpp"

namespace {

// Each case is run at 60 °C and 47 L, once as text and once with --json, and exitStatus is
// expected of both runs.
struct CalcCase {
    std::string typed;
    int exitStatus;
    // Each entry must equal a whole output line, padding included, but the order of the lines is
    // not checked. A second component or a second P200 row has spaces where its label would be, so
    // those spaces are part of the expected text.
    std::vector<std::string> textLines;  // lines the text output holds
    // These are plain substrings. A part that spans several keys also fixes their order and that
    // nothing stands between them.
    std::vector<std::string> jsonParts;  // parts the JSON line holds
};

TEST(CliMixtureP200, StationGasesShowTheirFiguresAndP200Rows) {
    // clang-format off
    const CalcCase cases[] = {
        {"R134a", 0, {"gas               1，1，1，2-四氟乙烷 (1,1,1,2-tetrafluoroethane (R134a)), from R134a", "coefficient kg/L  1.011", "filling mass kg   47.50"},
                     {R"("matchKind":"refrigerantNumber")", R"("p200":null,"aboveP200":null)"}},
        {"R410A", 0, {"gas               R410A (R410A (R32/R125 50/50 by mass))", "range °C          -60 to 71.344", "filling mass kg   36.80"},
                     {R"("matchedGas":"R410A")", R"("p200":null)"}},
        {"丁烷",  0, {"gas               n-丁烷 (n-butane), from 丁烷", "coefficient kg/L  0.507", "transport rule    UN P200 (ADR 2025): 0.52 kg/L at test pressure 10 bar", "filling mass kg   23.84"},
                     {R"("matchedGas":"n-丁烷","matchKind":"alias")", R"("p200":{"edition":"ADR 2025","ratios":[{"testPressureBar":10.0,"maxRatio":0.52}]},"aboveP200":false)"}},
        {"氯气",  0, {"gas               氯 (chlorine), from 氯气", "transport rule    UN P200 (ADR 2025): 1.25 kg/L at test pressure 22 bar", "filling mass kg   57.86"},
                     {R"("matchedGas":"氯")", R"("aboveP200":false)"}},
        // Above its critical temperature: no coefficient, the ratios still shown.
        {"CO2",   1, {"density g/mL      超临界", "transport rule    UN P200 (ADR 2025): 0.68 kg/L at test pressure 190 bar", "                  UN P200 (ADR 2025): 0.76 kg/L at test pressure 250 bar"},
                     {R"("status":"supercritical")", R"({"testPressureBar":250.0,"maxRatio":0.76}]},"aboveP200":null)"}},
        {"丙烷 70% + 正丁烷 30%", 0,
                     {"gas               丙烷 70% + 正丁烷 30% (a mixture by mass)", "components        丙烷 (propane): 70.0 % by mass", "                  n-丁烷 (n-butane), from 正丁烷: 30.0 % by mass", "range °C          -138.29 to 96.67", "density from      mixture model: the bubble-point liquid of the composition (every component has an equation of state)", "bubble pressure   1.595 MPa gauge (1.696 MPa absolute) at 60.0 °C; 1.968 MPa gauge (2.069 MPa absolute) at 70.0 °C", "UN 1965 class     B1: UN P200 ratio 0.45 kg/L at test pressure 25 bar (UN 1965, for reference)", "density g/mL      0.461", "coefficient kg/L  0.442", "transport rule    UN P200 (ADR 2025): 0.45 kg/L at test pressure 25 bar", "filling mass kg   20.78"},
                     {R"("rangeLow":"-138.29","rangeHigh":"96.67","status":"ok","density":"0.461","mass":"20.78")", R"("components":[{"name":"丙烷","listedName":"丙烷","massFraction":0.7},{"name":"正丁烷","listedName":"n-丁烷","massFraction":0.3}],"criticalTemp":96.67,"gasClass":"lowPressureLiquefied")", R"("p200":{"edition":"ADR 2025","ratios":[{"testPressureBar":25.0,"maxRatio":0.45}]},"aboveP200":false,"densityModel":"mixtureModel")", R"("un1965Class":"B1","un1965Ratio":0.45)"}},
        {"四氟化硫", 0, {"coefficient kg/L  1.245", "transport rule    UN P200 (ADR 2025): 0.91 kg/L at test pressure 30 bar", "filling mass kg   58.52", "warning: the coefficient 1.245 kg/L is 36.8 % above UN P200 (ADR 2025): 0.91 kg/L at test pressure 30 bar"},
                     {R"("p200":{"edition":"ADR 2025","ratios":[{"testPressureBar":30.0,"maxRatio":0.91}]},"aboveP200":true)"}},
    };
    // clang-format on
    for (const CalcCase& c : cases) {
        SCOPED_TRACE(c.typed);
        const ProcessResult text = cli({"calc", c.typed, "60", "47"});
        EXPECT_EQ(text.exitStatus, c.exitStatus);
        const std::vector<std::string> shown = lines(text.out);
        for (const std::string& line : c.textLines)
            EXPECT_NE(std::find(shown.begin(), shown.end(), line), shown.end()) << line << "\n"
                                                                                << text.out;
        const ProcessResult json = cli({"calc", c.typed, "60", "47", "--json"});
        EXPECT_EQ(json.exitStatus, c.exitStatus);
        for (const std::string& part : c.jsonParts) EXPECT_TRUE(contains(json.out, part)) << part;
    }
}

// A mixture's JSON has its components in place of the single gas's facts.
TEST(CliMixtureP200, MixtureJsonHasNoSingleGasFacts) {
    // The same command is a case of the test above, which shows that it does print its components.
    // Without that, these absence checks would also pass on empty output.
    const ProcessResult json = cli({"calc", "丙烷 70% + 正丁烷 30%", "60", "47", "--json"});
    // The quotes belong to the search text, so a complete key is looked for and not a piece of a
    // longer word.
    for (const char* key : {"\"matchedGas\"", "\"matchKind\"", "\"name_en\"", "\"cas\""})
        EXPECT_FALSE(contains(json.out, key)) << key;
}

// Each case goes through calc as text, calc as JSON and table. The status is seen in the JSON
// alone, while the error text is shared by calc and table.
struct FaultCase {
    std::string typed;
    std::string status;
    std::string error;  // standard error, whole
};

TEST(CliMixtureP200, CompositionFaultsSayWhatIsWrong) {
    // clang-format off
    const FaultCase cases[] = {
        {"液化石油气",              "needsComposition",   "gasfill-cli: \"液化石油气\" is a mixture: give its composition by mass, e.g. 丙烷 70% + 正丁烷 30%\n"},
        {"LPG",                     "needsComposition",   "gasfill-cli: \"LPG\" is a mixture: give its composition by mass, e.g. 丙烷 70% + 正丁烷 30%\n"},
        {"丙丁烷",                  "needsComposition",   "gasfill-cli: \"丙丁烷\" is a mixture: give its composition by mass, e.g. 丙烷 70% + 正丁烷 30%\n"},
        {"丙烷 70% + 正丁烷 20%",   "compositionNot100",  "gasfill-cli: composition \"丙烷 70% + 正丁烷 20%\": the percentages sum to 90, not 100\n"},
        {"丙烷 70.5% + 正丁烷 31%", "compositionNot100",  "gasfill-cli: composition \"丙烷 70.5% + 正丁烷 31%\": the percentages sum to 101.5, not 100\n"},
        {"丙皖 70% + 正丁烷 30%",   "unknownComponent",   "gasfill-cli: composition \"丙皖 70% + 正丁烷 30%\": unknown component \"丙皖\": not found; other gases with similar names: 丙炔, 丙烷, 丙烯 (see 'gasfill-cli list')\n"},
        {"丁烷 50% + 正丁烷 50%",   "duplicateComponent", "gasfill-cli: composition \"丁烷 50% + 正丁烷 50%\": n-丁烷 is named twice: give each gas once, with its whole percentage\n"},
        {"丙烷 70% + ",             "badComposition",     "gasfill-cli: composition \"丙烷 70% + \": a component is empty; write each component as a gas name and its mass percentage, joined by \"+\", e.g. 丙烷 70% + 正丁烷 30%\n"},
        {"丙烷 + 正丁烷",           "badComposition",     "gasfill-cli: composition \"丙烷 + 正丁烷\": cannot read \"丙烷\"; write each component as a gas name and its mass percentage, joined by \"+\", e.g. 丙烷 70% + 正丁烷 30%\n"},
        // Issue 22: the everyday names of LPG were 未知气体 with no hint.
        {"液化气",                  "needsComposition",   "gasfill-cli: \"液化气\" is a mixture: give its composition by mass, e.g. 丙烷 70% + 正丁烷 30%\n"},
        {"民用液化气",              "needsComposition",   "gasfill-cli: \"民用液化气\" is a mixture: give its composition by mass, e.g. 丙烷 70% + 正丁烷 30%\n"},
        {"石油气",                  "needsComposition",   "gasfill-cli: \"石油气\" is a mixture: give its composition by mass, e.g. 丙烷 70% + 正丁烷 30%\n"},
        // Issue 22: C4 is either butane; never one picked silently.
        {"C4",                      "ambiguousGas",       "gasfill-cli: \"C4\" may mean n-丁烷 or 异丁烷: give the one meant (see 'gasfill-cli list')\n"},
        {"C3H6",                    "ambiguousGas",       "gasfill-cli: \"C3H6\" may mean 丙烯 or 环丙烷: give the one meant (see 'gasfill-cli list')\n"},
        {"C4 70% + C3 30%",         "ambiguousComponent", "gasfill-cli: composition \"C4 70% + C3 30%\": \"C4\" may mean n-丁烷 or 异丁烷: give the one meant\n"},
        {"C3H8 70% + C4H10 30%",    "ambiguousComponent", "gasfill-cli: composition \"C3H8 70% + C4H10 30%\": \"C4H10\" may mean n-丁烷 or 异丁烷: give the one meant\n"},
    };
    // clang-format on
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.typed);
        const ProcessResult text = cli({"calc", c.typed, "60", "47"});
        EXPECT_EQ(text.exitStatus, 1);
        EXPECT_EQ(text.err, c.error);
        EXPECT_FALSE(contains(text.out, "filling mass kg   2")) << text.out;
        const ProcessResult json = cli({"calc", c.typed, "60", "47", "--json"});
        EXPECT_EQ(json.exitStatus, 1);
        EXPECT_TRUE(contains(json.out, "\"status\":\"" + c.status + "\"")) << json.out;
        EXPECT_TRUE(contains(json.out, R"("density":null,"mass":null,"coefficient":null})"))
            << json.out;
        // A name of several gases lists them for a script to choose from.
        if (c.status.starts_with("ambiguous")) {
            EXPECT_TRUE(contains(json.out, "\"suggestions\":[\"") &&
                        !contains(json.out, "\"suggestions\":[]"))
                << json.out;
        }
        const ProcessResult table = cli({"table", c.typed, "--volume", "47"});
        EXPECT_EQ(table.exitStatus, 1);
        EXPECT_EQ(table.out, "");
        EXPECT_EQ(table.err, c.error);
    }
}

struct WrittenCase {
    std::string typed;
    std::string density, mass;
};

// Issue 22: compositions as a supplier's sheet writes them were refused.
TEST(CliMixtureP200, CompositionsAsWrittenOnASheet) {
    // clang-format off
    const WrittenCase cases[] = {
        {"丙烷 60 正丁烷 40",          "0.471", "21.25"},
        {"丙烷60 正丁烷40",            "0.471", "21.25"},
        {"丙烷/丁烷 70/30",            "0.461", "20.78"},
        {"C3 70% + 正丁烷 30%",        "0.461", "20.78"},
        {"丙烷70%+丁烷30%+异丁烷0%",   "0.461", "20.78"},
        {"液化丙烷 70% + 正丁烷 30%",  "0.461", "20.78"},
    };
    // clang-format on
    for (const WrittenCase& c : cases) {
        const ProcessResult r = cli({"calc", c.typed, "60", "47", "--json"});
        EXPECT_EQ(r.exitStatus, 0) << c.typed << r.err;
        EXPECT_TRUE(contains(r.out, "\"status\":\"ok\",\"density\":\"" + c.density +
                                        "\",\"mass\":\"" + c.mass + "\""))
            << c.typed << r.out;
    }
}

// A component at 0 % was left out silently: the text, the CSV and the JSON
// each say so.
TEST(CliMixtureP200, AComponentAt0PercentIsNotedInEveryFormat) {
    const std::string typed = "丙烷70%+丁烷30%+异丁烷0%";
    const std::string note = "异丁烷 at 0 %: left out of the mixture";
    const ProcessResult text = cli({"calc", typed, "60", "47"});
    EXPECT_TRUE(contains(text.out, "note              " + note + "\n")) << text.out;
    const ProcessResult csv = cli({"calc", typed, "60", "47", "--csv"});
    EXPECT_TRUE(contains(csv.out, note)) << csv.out;
    const ProcessResult json = cli({"calc", typed, "60", "47", "--json"});
    EXPECT_TRUE(contains(json.out, "\"notes\":[\"zeroComponentsLeftOut\"]")) << json.out;
    EXPECT_TRUE(contains(json.out, "\"note\":\"" + note)) << json.out;
    const ProcessResult table =
        cli({"table", typed, "--volume", "47", "--from", "60", "--to", "60"});
    EXPECT_TRUE(contains(table.out, note)) << table.out;
}

// Above the lowest critical temperature of its components a mixture has no liquid.
TEST(CliMixtureP200, MixtureAboveAComponentsCriticalTemperatureHasNoResult) {
    const ProcessResult r = cli({"calc", "丙烷 70% + 正丁烷 30%", "100", "47"});
    EXPECT_EQ(r.exitStatus, 1);
    EXPECT_TRUE(contains(r.out, "density g/mL      超临界：丙烷\n")) << r.out;
    EXPECT_TRUE(contains(r.err,
                         "above the critical temperature of 丙烷 (96.67 °C), a component of "
                         "the mixture: there is no liquid"))
        << r.err;
}

TEST(CliMixtureP200, TableOfAMixtureAndTheP200Flag) {
    const ProcessResult mixture = cli({"table", "丙烷 70％ ＋ 正丁烷 30", "--volume", "47",
                                       "--from", "60", "--to", "60", "--tare", "15"});
    EXPECT_EQ(mixture.exitStatus, 0);
    EXPECT_TRUE(mixture.out.starts_with(
        "丙烷 70％ ＋ 正丁烷 30 (a mixture by mass), vessel 47 L, tare 15 kg, range -138.29 to "
        "96.67 °C\n  丙烷 (propane): 70.0 % by mass\n"))
        << mixture.out;
    EXPECT_TRUE(contains(mixture.out,
                         "        60         0.461         0.442         20.78         35.78  ok"));
    const ProcessResult csv =
        cli({"table", "四氟化硫", "--volume", "47", "--from", "60", "--to", "60", "--csv"});
    EXPECT_EQ(csv.exitStatus, 0);
    EXPECT_EQ(lines(csv.out)[1],
              "四氟化硫,四氟化硫,60,47,1.297,1.245,58.52,ok,60 °C: the rule's highest service "
              "temperature,yes,the coefficient 1.245 kg/L is 36.8 % above UN P200 (ADR 2025): "
              "0.91 kg/L at test pressure 30 bar,,,,,,,");
    const ProcessResult text =
        cli({"table", "四氟化硫", "--volume", "47", "--from", "60", "--to", "60"});
    EXPECT_TRUE(contains(text.out, "  ok, above P200  <- 60 °C")) << text.out;
    EXPECT_TRUE(contains(text.out, "UN P200 (ADR 2025): 0.91 kg/L at test pressure 30 bar\n"));
}

TEST(CliMixtureP200, BatchLinesWithMixtures) {
    const ProcessResult r = cliReading(
        "丙烷 70% + 正丁烷 30%,60,47,15\n"
        "\"丙烷 70% + 正丁烷 30%\"\t60\t47\n"
        "丙烷 70% + 正丁烷 20%,60,47\n"
        "四氟化硫,60,47\n",
        {"batch"});
    EXPECT_EQ(r.exitStatus, 1);
    const std::vector<std::string> rows = lines(r.out);
    ASSERT_EQ(rows.size(), 5u) << r.out;
    // clang-format off
    EXPECT_EQ(rows[1], "1,丙烷 70% + 正丁烷 30%,60,47,15,,60,47,15,0.461,0.442,20.78,35.78,ok,,no,,mixtureModel,1.696,1.595,2.069,B1,0.45,");
    EXPECT_EQ(rows[3], "3,丙烷 70% + 正丁烷 20%,60,47,,,60,47,,,,,,compositionNot100,\"composition \"\"丙烷 70% + 正丁烷 20%\"\": the percentages sum to 90, not 100\",,,,,,,,,");
    EXPECT_EQ(rows[4], "4,四氟化硫,60,47,,四氟化硫,60,47,,1.297,1.245,58.52,,ok,,yes,the coefficient 1.245 kg/L is 36.8 % above UN P200 (ADR 2025): 0.91 kg/L at test pressure 30 bar,,,,,,,");
    // clang-format on
    EXPECT_TRUE(rows[2].starts_with("2,")) << rows[2];
    const ProcessResult json = cliReading("丙烷 70% + 正丁烷 30%,60,47\n", {"batch", "--json"});
    EXPECT_TRUE(
        contains(json.out, R"("line":1,"gas":"丙烷 70% + 正丁烷 30%","rangeLow":"-138.29")"));
    EXPECT_TRUE(contains(json.out, R"("listedName":"n-丁烷","massFraction":0.3)"));
}

}  // namespace
