// The program's filling coefficient beside the UN P200 transport ratios.
#pragma once

#include <string>
#include <vector>

#include "catalogue/gas_catalogue.hpp"
#include "catalogue/p200_ratios.hpp"

namespace gasfill {

// A P200 row whose ratio the program's filling coefficient exceeds.
struct P200Excess {
    const P200Ratio* ratio = nullptr;
    // How far the coefficient as shown (kg/L to three decimals, what a
    // person compares with the ratio) lies above the ratio, in percent.
    double percentAbove = 0;
};

// The P200 rows of `record` whose maximum filling ratio the filling
// coefficient `coefficient` (kg/L, the permitted mass per litre,
// fillingMass(ρ, 1)) is above, by rising test pressure. A coefficient above
// a ratio by less than its rounding still counts: this is a warning.
std::vector<P200Excess> aboveP200(const GasRecord& record, double coefficient);

// "UN P200 (ADR 2025): 0.43 kg/L at test pressure 23 bar", the row's texts verbatim.
std::string p200Text(const P200Ratio& ratio);

// "45.9 % above UN P200 (ADR 2025): 0.39 kg/L at test pressure 225 bar";
// "less than 0.1 % above ..." when the shown figures round to no difference.
std::string p200ExcessText(const P200Excess& excess);

}  // namespace gasfill
