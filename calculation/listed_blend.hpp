// The refrigerant blends the catalogue lists as rows of their own (R410A,
// R404A, R407C, R507A): a composition typed as one of them is that row,
// whose coefficients are fitted to the blend's own equation of state.
#pragma once

#include "calculation/mixture.hpp"
#include "catalogue/gas_catalogue.hpp"

namespace gasfill {

// A blend's components may differ from its nominal mass fractions by this
// much (0.5 percentage points) and still be that blend.
inline constexpr double kListedBlendTolerance = 0.005;

// The catalogue row of the listed blend with the same components, each
// within kListedBlendTolerance of its mass fraction; nullptr when none is.
const GasRecord* listedBlendFor(const Mixture& mixture) noexcept;

}  // namespace gasfill
