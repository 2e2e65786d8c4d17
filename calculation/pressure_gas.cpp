#include "calculation/pressure_gas.hpp"

#include <optional>

#include "catalogue/gas_lookup.hpp"

namespace gasfill {

bool PressureGas::namesAnotherGas(std::string_view gasText) {
    const std::optional<GasMatch> match = lookupGas(gasText);
    if (!match) return false;
    const bool another = gas_ != nullptr && match->record != gas_;
    gas_ = match->record;
    return another;
}

}  // namespace gasfill
