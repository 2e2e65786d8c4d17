// docs/accuracy.md: the largest deviation of the correlation, gas by gas.
#pragma once

#include <ostream>
#include <vector>

#include "tools/accuracy_docs/gas_accuracy.hpp"

namespace gasfill::docs {

void writeAccuracyTable(std::ostream& out, const std::vector<GasAccuracy>& gases);

}  // namespace gasfill::docs
