// A row's range as its range displays show it, read as a typed temperature
// is, so that the limits the rule checks are the figures a person sees.
#pragma once

#include <optional>

#include "catalogue/gas_catalogue.hpp"

namespace gasfill {

struct ShownRange {
    std::optional<double> low;   // °C, the rangeLow text's value
    std::optional<double> high;  // °C, the rangeHigh text's value
};

// Read once for each row of the catalogue; a row from elsewhere is read
// each time.
ShownRange shownRange(const GasRecord& record) noexcept;

}  // namespace gasfill
