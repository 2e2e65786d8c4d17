// A row of a runCalculation table: the four texts the calculate command reads
// and what the density and mass displays then show.
#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "calculation/calculation.hpp"
#include "faces/calculate_command.hpp"

namespace gasfill {

struct RunCalculationCase {
    const char* what;
    std::string_view gas, lowShown, temperature, volume;
    FillingStatus status;
    std::string_view density, mass;
};

inline void expectRunCalculation(const RunCalculationCase& c) {
    SCOPED_TRACE(c.what);
    const CalculationOutcome outcome = runCalculation(c.gas, c.lowShown, c.temperature, c.volume);
    EXPECT_EQ(outcome.status, c.status);
    EXPECT_EQ(outcome.densityText, c.density);
    EXPECT_EQ(outcome.massText, c.mass);
}

}  // namespace gasfill
