// docs/data-sources.md: where every catalogue row comes from.
#pragma once

#include <ostream>
#include <vector>

#include "catalogue/gas_catalogue.hpp"
#include "tools/accuracy_docs/gas_accuracy.hpp"

namespace gasfill::docs {

// Throws std::runtime_error when an estimated row has no confidence note, or a
// note names no estimated row: the page would then misstate how sure a row is.
void writeDataSources(std::ostream& out, const GasCatalogue& catalogue,
                      const std::vector<GasAccuracy>& compared);

}  // namespace gasfill::docs
