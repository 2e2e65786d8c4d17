// A working pressure above what a cylinder of these gases has: the text that
// reads the typed figure in the units people meant, and the limit itself.
#include "calculation/working_pressure.hpp"

#include <gtest/gtest.h>

#include <string>

namespace gasfill {
namespace {

struct ReasonCase {
    std::string_view typed;
    std::string_view reason, hint;
};

// Issue 22: a bare "150" gave 45.45 kg of CO₂ as 150 MPa, with no word of bar or 公斤.
// clang-format off
constexpr ReasonCase kReasons[] = {
    {"150",
     "working pressure 150 MPa is above 35 MPa, more than any cylinder of these gases is made for: "
     "150 reads as 15 MPa if bar, 14.7 MPa if kgf/cm²; write the unit after the figure "
     "(150 bar, 150公斤 or a figure in MPa): no result",
     "150：按bar为15 MPa，按kgf/cm²为14.7 MPa；按MPa超过35 MPa，气瓶公称工作压力不超过此值，"
     "请注明单位（如150bar、150公斤）"},
    {"2175",
     "working pressure 2175 MPa is above 35 MPa, more than any cylinder of these gases is made for: "
     "2175 reads as 15 MPa if psi, 2.2 MPa if kPa; write the unit after the figure "
     "(2175 bar, 2175公斤 or a figure in MPa): no result",
     "2175：按psi为15 MPa，按kPa为2.2 MPa；按MPa超过35 MPa，气瓶公称工作压力不超过此值，"
     "请注明单位（如2175bar、2175公斤）"},
    {"400 bar",
     "working pressure 400 bar (40 MPa) is above 35 MPa, more than any cylinder of these gases is "
     "made for: no result; check the figure and its unit",
     "400 bar为40 MPa：超过35 MPa，气瓶公称工作压力不超过此值，请核对"},
    {"36MPa",
     "working pressure 36 MPa is above 35 MPa, more than any cylinder of these gases is made for: "
     "no result; check the figure and its unit",
     "36 MPa：超过35 MPa，气瓶公称工作压力不超过此值，请核对"},
};
// clang-format on

TEST(ImplausiblePressure, ReadsTheBareFigureInTheUnitsMeant) {
    for (const ReasonCase& c : kReasons) {
        const auto reading = readPressureReading(c.typed);
        ASSERT_TRUE(reading.has_value()) << c.typed;
        ASSERT_TRUE(isImplausibleWorkingPressure(reading->megapascal)) << c.typed;
        EXPECT_EQ(implausiblePressureReason(*reading), c.reason) << c.typed;
        EXPECT_EQ(implausiblePressureHint(*reading), c.hint) << c.typed;
    }
}

struct LimitCase {
    std::string_view typed;
    bool implausible;
};

// The limit is on the pressure in MPa, whatever unit it was typed in.
// clang-format off
constexpr LimitCase kLimits[] = {
    {"35",        false},
    {"35.0001",   true},
    {"350bar",    false},
    {"351 bar",   true},
    {"356公斤",   false},   // 34.91 MPa
    {"357公斤",   true},    // 35.01 MPa
    {"5076psi",   false},   // 34.998 MPa
    {"5077psi",   true},
    {"35000kPa",  false},
    {"35001kPa",  true},
    {"150",       true},
    {"15",        false},
};
// clang-format on

TEST(ImplausiblePressure, AboveThirtyFiveMegapascalInAnyUnit) {
    for (const LimitCase& c : kLimits) {
        const auto pressure = readPressure(c.typed);
        ASSERT_TRUE(pressure.has_value()) << c.typed;
        EXPECT_EQ(isImplausibleWorkingPressure(*pressure), c.implausible) << c.typed;
    }
}

}  // namespace
}  // namespace gasfill
