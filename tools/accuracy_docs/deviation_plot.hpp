// docs/accuracy-plot.svg: deviation against temperature for the gases filled
// most often.
#pragma once

#include <ostream>
#include <string_view>
#include <vector>

#include "tools/accuracy_docs/gas_accuracy.hpp"

namespace gasfill::docs {

struct PlottedGas {
    std::string_view name;   // the catalogue name
    std::string_view label;  // the legend's
};

// The gases drawn, in legend order; those without reference points are left out.
inline constexpr PlottedGas kPlottedGases[] = {
    {"丙烷", "propane"},
    {"n-丁烷", "n-butane"},
    {"异丁烷", "isobutane"},
    {"丙烯", "propylene"},
    {"氨", "ammonia"},
    {"氯", "chlorine"},
    {"二氧化碳", "carbon dioxide"},
    {"二氧化硫", "sulfur dioxide"},
    {"二氟氯甲烷", "R22"},
    {"氯乙烯", "vinyl chloride"},
};

// Two panels: every reference point of the gases, and the band from −40 to
// 60 °C enlarged.
void writeDeviationPlot(std::ostream& out, const std::vector<GasAccuracy>& gases);

}  // namespace gasfill::docs
