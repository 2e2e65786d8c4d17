// The UN 1965 class of a mixture: the first class whose two limits it meets,
// from the table's limits and from the mixture model's bubble points.
#include "calculation/un1965_class.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <string>

#include "reference_bubble_points.hpp"

namespace gasfill {
namespace {

struct ClassCase {
    double pascal;     // at 70 °C, absolute
    double kgPerM3;    // at 50 °C
    const char* name;  // nullptr: no class
    Un1965Status status;
};

// A limit read the wrong way round or a class skipped gives a mixture a
// filling ratio it may not have; a figure on a limit is within it.
TEST(Un1965Class, FirstClassWhoseTwoLimitsTheMixtureMeets) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    using enum Un1965Status;
    const ClassCase cases[] = {
        {1.1e6, 525, "A", inClass},
        {1.1e6 + 1, 525, "A01", inClass},
        {1.0e6, 524.9, "A01", inClass},
        {1.6e6, 516, "A01", inClass},
        {1.6e6, 515.9, "A02", inClass},
        {1.5e6, 495, "A0", inClass},
        {1.6e6 + 1, 600, "A1", inClass},
        {2.1e6, 485, "A1", inClass},
        {2.1e6, 484.9, "B1", inClass},
        {2.6e6, 474, "B1", inClass},
        {2.5e6, 470, "B2", inClass},
        {2.5e6, 455, "B", inClass},
        {2.6e6 + 1, 500, "C", inClass},
        {2.0e6, 445, "C", inClass},
        {3.1e6, 440, "C", inClass},
        {3.1e6 + 1, 500, nullptr, outsideEveryClass},  // too much ethane
        {1.0e6, 439.9, nullptr, outsideEveryClass},
        {nan, 500, nullptr, notANumber},
        {1e6, nan, nullptr, notANumber},
        {0, 500, nullptr, notANumber},
        {1e6, -1, nullptr, notANumber},
        {std::numeric_limits<double>::infinity(), 500, nullptr, notANumber},
    };
    for (const ClassCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.pascal) + " Pa, " + std::to_string(c.kgPerM3) + " kg/m³");
        const Un1965Classification result = un1965ClassOf(c.pascal, c.kgPerM3);
        EXPECT_EQ(un1965StatusName(result.status), un1965StatusName(c.status));
        if (c.name == nullptr) {
            EXPECT_EQ(result.mixtureClass, nullptr);
        } else {
            ASSERT_NE(result.mixtureClass, nullptr);
            EXPECT_EQ(result.mixtureClass->name, c.name);
        }
    }
}

// Each class's P200 ratio beside it, as the table has them.
TEST(Un1965Class, ClassesCarryTheirP200FillingRatio) {
    ASSERT_EQ(un1965Classes().size(), 9u);
    EXPECT_EQ(un1965Classes().front().name, "A");
    EXPECT_EQ(un1965Classes().front().maxFillingRatio, 0.50);
    EXPECT_EQ(un1965Classes().front().maxFillingRatioText, "0.50");
    EXPECT_EQ(un1965Classes().front().commercialName, "butane");
    EXPECT_EQ(un1965Classes().back().name, "C");
    EXPECT_EQ(un1965Classes().back().maxFillingRatio, 0.42);
    EXPECT_EQ(un1965Classes().back().testPressureBar, 30);
    EXPECT_EQ(un1965Classes().back().commercialName, "propane");
}

// The class of every reference composition from the model's own bubble points
// (commercial butane A, propane/n-butane 70/30 B1, propane with 5 % ethane C).
TEST(Un1965Class, ReferenceCompositionsGetTheirClass) {
    std::map<std::string, test::ReferenceBubblePoint> compositions;
    for (const test::ReferenceBubblePoint& point : test::readReferenceBubblePoints())
        compositions.emplace(point.id, point);
    ASSERT_EQ(compositions.size(), 12u);
    EXPECT_EQ(compositions.at("P08").un1965Class, "A");
    EXPECT_EQ(compositions.at("P01").un1965Class, "B1");
    EXPECT_EQ(compositions.at("P06").un1965Class, "C");
    for (const auto& [id, point] : compositions) {
        SCOPED_TRACE(id);
        std::vector<eos::BubblePointComponent> composition;
        for (std::size_t i = 0; i < point.cas.size(); ++i)
            composition.push_back({point.cas[i], point.massPercent[i]});
        const Un1965Classification result =
            un1965ClassOfComposition(composition, eos::FractionBasis::mass);
        ASSERT_EQ(un1965StatusName(result.status), "inClass");
        EXPECT_EQ(result.mixtureClass->name, point.un1965Class);
    }
}

// A liquid with no bubble point at 70 °C has no class, and says why.
TEST(Un1965Class, NoBubblePointNoClass) {
    const eos::BubblePointComponent heavyInEthane[] = {{"74-98-6", 50}, {"74-84-0", 50}};
    const Un1965Classification result =
        un1965ClassOfComposition(heavyInEthane, eos::FractionBasis::mass);
    EXPECT_EQ(result.status, Un1965Status::noBubblePoint);
    EXPECT_EQ(result.mixtureClass, nullptr);
    EXPECT_EQ(result.bubblePointStatus, eos::BubblePointStatus::aboveCriticalRegion);
}

}  // namespace
}  // namespace gasfill
