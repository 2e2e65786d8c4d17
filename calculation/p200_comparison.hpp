// The program's filling coefficient beside the UN P200 transport ratios.
#pragma once

#include <span>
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

// A UN P200 ratio compared with a figure: exceeded when the figure, or the
// figure as shown, is above it; by how much the figure shown is, in percent.
struct P200Limit {
    const P200Ratio* ratio = nullptr;
    bool exceeded = false;
    double percentAbove = 0;  // when exceeded
};

// Each of `rows` compared with `figure` (kg/L) and `shown`, the figure as
// shown. Above by less than the rounding still counts: this is a warning.
std::vector<P200Limit> compareWithP200(std::span<const P200Ratio> rows, double figure,
                                       double shown);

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
