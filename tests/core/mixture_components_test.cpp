// Finding the mixture model's fluids: every catalogue gas among them through
// its row's CAS number, and isopentane, which has no row, by its names.
#include "calculation/eos/mixture_components.hpp"

#include <gtest/gtest.h>

#include <string>

#include "catalogue/gas_catalogue.hpp"
#include "catalogue/gas_lookup.hpp"

namespace gasfill::eos {
namespace {

// The twelve LPG fluids; a catalogue row that pointed to the wrong equation
// (or none) would mix the wrong fluid in.
TEST(MixtureComponents, EachCatalogueComponentIsFoundThroughItsRow) {
    ASSERT_EQ(mixtureComponents().size(), 12u);
    for (const EquationOfState* eos : mixtureComponents()) {
        SCOPED_TRACE(std::string(eos->cas));
        EXPECT_EQ(mixtureComponentForCas(eos->cas), eos);
        EXPECT_EQ(mixtureComponentNamed(eos->cas), eos);
        EXPECT_EQ(mixtureComponentNamed(eos->name), eos);
        const auto match = lookupGas(eos->name);
        if (eos->cas == "78-78-4") {
            EXPECT_FALSE(match.has_value());
            continue;
        }
        ASSERT_TRUE(match.has_value());
        EXPECT_EQ(match->record->cas, eos->cas);
        EXPECT_EQ(mixtureComponentForCas(match->record->cas), eos);
    }
}

struct NameCase {
    const char* text;
    const char* cas;  // nullptr: no component
};

// Isopentane by every name an LPG sheet gives it; other texts find nothing.
TEST(MixtureComponents, IsopentaneIsFoundByItsNames) {
    const NameCase cases[] = {
        {"异戊烷", "78-78-4"},         {"2-甲基丁烷", "78-78-4"},
        {" 异戊烷\u3000", "78-78-4"},  {"isopentane", "78-78-4"},
        {"Isopentane", "78-78-4"},     {"ISOPENTANE", "78-78-4"},
        {"2-methylbutane", "78-78-4"}, {"R601a", "78-78-4"},
        {"78-78-4", "78-78-4"},        {"n-propane", "74-98-6"},  // the equations' English names
        {"丙烷", "74-98-6"},           {"", nullptr},
        {"异戊烯", nullptr},           {"78-78-5", nullptr},
        {"二氧化碳", nullptr},  // an equation, but no mixture parameters
        {"124-38-9", nullptr},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.text);
        const EquationOfState* eos = mixtureComponentNamed(c.text);
        if (c.cas == nullptr) {
            EXPECT_EQ(eos, nullptr);
        } else {
            ASSERT_NE(eos, nullptr);
            EXPECT_EQ(eos->cas, c.cas);
        }
    }
}

}  // namespace
}  // namespace gasfill::eos
