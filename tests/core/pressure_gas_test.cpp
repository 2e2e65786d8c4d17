// The gas a working pressure was typed for: issue 22 found 二氧化碳's 15 MPa
// kept in the window's box for 六氟化硫 (55.40 kg where 8 MPa gives 47.68).
#include "calculation/pressure_gas.hpp"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace gasfill {
namespace {

struct Step {
    std::string_view gasText;
    bool emptiesThePressure;
};

struct SequenceCase {
    const char* what;
    std::vector<Step> steps;
};

// clang-format off
const SequenceCase kSequences[] = {
    {"another gas, through one without a box", {{"二氧化碳", false}, {"丙烷", true}, {"六氟化硫", true}}},
    {"the same gas by another name",           {{"二氧化碳", false}, {"CO2", false}, {"R744", false}, {"液态二氧化碳", false}}},
    {"re-typed through texts of no gas",       {{"二氧化碳", false}, {"", false}, {"二", false}, {"二氧化", false}, {"二氧化碳", false}}},
    {"a composition between",                  {{"二氧化碳", false}, {"丙烷 70% + 正丁烷 30%", false}, {"氧化亚氮", true}}},
    {"an ambiguous name between",              {{"氧化亚氮", false}, {"C4", false}, {"二氧化碳", true}}},
    {"a half-typed name that is a gas",        {{"二氧化碳", false}, {"氧", true}, {"二氧化碳", true}}},
    {"the first gas empties nothing",          {{"", false}, {"六氟化硫", false}}},
};
// clang-format on

TEST(PressureGas, AnotherGasEmptiesThePressureTheSameGasKeepsIt) {
    for (const SequenceCase& c : kSequences) {
        SCOPED_TRACE(c.what);
        PressureGas gas;
        for (const Step& step : c.steps)
            EXPECT_EQ(gas.namesAnotherGas(step.gasText), step.emptiesThePressure) << step.gasText;
    }
}

}  // namespace
}  // namespace gasfill
