// The density of a gas at a temperature and an absolute pressure, from its
// equation of state: the root of p(ρ) = p on the stable branch.
#pragma once

#include <string_view>

#include "calculation/eos/equation_of_state.hpp"

namespace gasfill::eos {

enum class DensityStatus {
    ok,
    temperatureNotFinite,
    pressureNotPositive,    // not a finite number above zero
    belowPressureRange,     // below kLowestPressure
    belowTemperatureRange,  // below the equation's lowest temperature
    aboveTemperatureRange,  // above the equation's highest temperature
    abovePressureRange,     // above the equation's highest pressure
    noConvergence,          // the stable root not found
};

// Pressures below this (Pa) are not computed: there the density would come
// near the smallest doubles, where they lose their precision.
inline constexpr double kLowestPressure = 1e-6;

struct DensityResult {
    DensityStatus status = DensityStatus::noConvergence;
    double molarDensity = 0;  // mol/m³, when ok
    double massDensity = 0;   // g/mL (= kg/L), when ok
};

// The stable state: the root of p(ρ) = p on the vapour branch (rising from
// ρ = 0 to the isotherm's first turning point) or on the liquid branch
// (from its last turning point up), whichever has the lower Gibbs energy
// where both have one. The turning points are found from samples of ∂p/∂ρ,
// so a loop is seen wherever the equation has one, above its stated
// critical temperature too; above the temperature where the loops end the
// isotherm has a single root. Each root is found by Newton's method kept
// inside a bracket that always holds it: a root or a status, never nan.
DensityResult densityAt(const EquationOfState& eos, double kelvin, double pascal) noexcept;

// "ok", "temperatureNotFinite", "pressureNotPositive", ...
std::string_view densityStatusName(DensityStatus status) noexcept;

}  // namespace gasfill::eos
