// The documentation tool's arithmetic and checks: which points a gas is judged
// on, the sign of a deviation, and the data faults that must stop it.
#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "calculation/density.hpp"
#include "catalogue/gas_catalogue.hpp"
#include "tools/accuracy_docs/doc_text.hpp"
#include "tools/accuracy_docs/gas_accuracy.hpp"
#include "tools/accuracy_docs/reference_points.hpp"
#include "tools/accuracy_docs/source_methods.hpp"

namespace gasfill::docs {
namespace {

// A reference point at which propane's correlation deviates by `percent`.
ReferencePoint propanePoint(double temperatureC, double percent, double tolerance = 1.5) {
    const double correlation = *liquidDensity(*findGas("丙烷"), temperatureC);
    return {129, "丙烷", temperatureC, correlation / (1 + percent / 100), tolerance};
}

struct BandCase {
    const char* what;
    std::vector<ReferencePoint> points;
    double largestAtC;
    double largestPercent;
    std::size_t compared;
    bool inBand;
};

// Guards against a band that leaves out its ends, takes a larger deviation
// from outside the band, or drops a cryogen that has no point inside it.
TEST(GasAccuracy, LargestDeviationIsTakenInTheBandOrOverAllPoints) {
    const BandCase cases[] = {
        {"ends of the band belong to it",
         {propanePoint(-100, 3), propanePoint(-40, -0.4), propanePoint(60, 0.2)},
         -40,
         -0.4,
         2,
         true},
        {"a larger deviation outside the band is not taken",
         {propanePoint(-40.5, 2), propanePoint(0, 0.1), propanePoint(20, -0.3)},
         20,
         -0.3,
         2,
         true},
        {"the upper end is inclusive",
         {propanePoint(0, 0.1), propanePoint(60, 0.9), propanePoint(60.5, -2)},
         60,
         0.9,
         2,
         true},
        {"no point in the band: all points",
         {propanePoint(-180, -0.7), propanePoint(-150, 0.8), propanePoint(-60, 0.1)},
         -150,
         0.8,
         3,
         false},
    };
    for (const BandCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<GasAccuracy> gases = gasAccuracies(c.points);
        ASSERT_EQ(gases.size(), 1u);
        EXPECT_EQ(gases[0].largestCompared.temperatureC, c.largestAtC);
        EXPECT_NEAR(gases[0].largestCompared.percent, c.largestPercent, 1e-9);
        EXPECT_EQ(gases[0].compared.size(), c.compared);
        EXPECT_EQ(gases[0].comparedInBand, c.inBand);
    }
}

// A reversed sign would show the overfilling side as the safe one.
TEST(GasAccuracy, CorrelationAboveTheReferenceIsPositive) {
    const GasRecord& propane = *findGas("丙烷");
    const double correlation = *liquidDensity(propane, 20);
    const ReferencePoint lower{129, "丙烷", 20, correlation / 1.01, 1.5};
    EXPECT_NEAR(deviationAt(propane, lower).percent, 1, 1e-9);
}

TEST(GasAccuracy, GasesComeInSelectionListOrder) {
    const ReferencePoint ammonia{10, "氨", 0, 0.64, 1};
    const std::vector<GasAccuracy> gases =
        gasAccuracies({propanePoint(0, 0.1), ammonia, propanePoint(20, 0.2)});
    ASSERT_EQ(gases.size(), 2u);
    EXPECT_EQ(gases[0].row->name, "氨");
    EXPECT_EQ(gases[1].row->name, "丙烷");
    EXPECT_EQ(gases[1].points.size(), 2u);
}

// Reference data that no longer fits the catalogue must stop the tool, not
// produce a page that silently leaves a gas out.
TEST(GasAccuracy, ReferenceDataThatDoesNotFitTheCatalogueIsRefused) {
    const std::vector<std::vector<ReferencePoint>> faults = {
        {{129, "丙烷x", 0, 0.5, 1.5}},                          // names no row
        {{130, "丙烷", 0, 0.5, 1.5}},                           // another row's list position
        {propanePoint(0, 0.1, 1.5), propanePoint(20, 0.1, 2)},  // two tolerances
        {{129, "丙烷", 100, 0.2, 1.5}},                         // above the critical temperature
    };
    for (const auto& points : faults) EXPECT_THROW(gasAccuracies(points), std::runtime_error);
}

TEST(GasAccuracy, MedianOfTheLargestDeviations) {
    const std::vector<GasAccuracy> three = gasAccuracies({
        {10, "氨", 0, *liquidDensity(*findGas("氨"), 0) / 1.004, 1},
        propanePoint(0, -0.2),
        {136, "二氧化硫", 0, *liquidDensity(*findGas("二氧化硫"), 0) / 0.99, 1},
    });
    EXPECT_NEAR(medianLargestDeviation(three), 0.4, 1e-9);
    EXPECT_EQ(gasesWithin(three, 0.5), 2u);
}

// A table read in part would give a page that looks complete.
TEST(ReferencePoints, MalformedTablesAreRefused) {
    const std::string header = "list_pos\tname\tT_C\trho_g_per_mL\ttol_pct\n";
    const std::string faults[] = {
        "list_pos\tname\tT_C\trho\ttol_pct\n129\t丙烷\t0\t0.5\t1.5\n",
        header + "129\t丙烷\t0\t0.5\n",
        header + "129\t丙烷\t0,5\t0.5\t1.5\n",
        header + "129\t丙烷\t0\t0\t1.5\n",
    };
    for (const std::string& text : faults) {
        std::istringstream in(text);
        EXPECT_THROW(readReferencePoints(in), std::runtime_error) << text;
    }
    std::istringstream good(header + "129\t丙烷\t-40.000\t0.57843\t1.5\n");
    const std::vector<ReferencePoint> points = readReferencePoints(good);
    ASSERT_EQ(points.size(), 1u);
    EXPECT_EQ(points[0].temperatureC, -40);
    EXPECT_EQ(points[0].density, 0.57843);
}

// A new kind of source must not be filed under a wrong method.
TEST(SourceMethods, SourceTextsSortIntoTheirMethods) {
    const struct {
        const char* source;
        SourceMethod method;
    } cases[] = {
        {"Yaws 1999", SourceMethod::yaws},
        {"Yaws 1999 (rangeLow, Tc); A, B, n from DIPPR-105 (pychemqt databank)",
         SourceMethod::yawsInPart},
        {"DIPPR-105 (Perry 8th ed. Table 2-32)", SourceMethod::dippr},
        {"fit to reference equation of state", SourceMethod::equationOfStateFit},
        {"modified Rackett estimate from critical constants", SourceMethod::rackettEstimate},
    };
    for (const auto& c : cases) EXPECT_EQ(methodOf(c.source), c.method) << c.source;
    EXPECT_THROW(methodOf("Yaws 2003"), std::runtime_error);
    EXPECT_THROW(methodOf(""), std::runtime_error);
    for (const GasRecord& row : gasCatalogue()) EXPECT_NO_THROW(methodOf(row.source)) << row.name;
}

// A deviation that rounds to zero must not carry a sign, and a positive one
// must show its "+" so the overfilling side stands out.
TEST(DocText, SignedPercentShowsTheSideOfTheDeviation) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.374, "+0.37"}, {-2.8, "-2.80"},  {0, "0.00"},        {-0.004, "0.00"},
        {0.004, "0.00"},  {0.005, "+0.01"}, {12.345, "+12.35"},
    };
    for (const auto& c : cases) EXPECT_EQ(signedPercentText(c.value), c.text) << c.value;
    EXPECT_EQ(tableCell("a|b"), "a\\|b");
    EXPECT_EQ(svgText("R22 & <x>"), "R22 &amp; &lt;x&gt;");
}

}  // namespace
}  // namespace gasfill::docs
