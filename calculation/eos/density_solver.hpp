// The density of a gas at a temperature and an absolute pressure, from its
// equation of state: the root of p(ρ) = p on the stable branch.
#pragma once

#include <string_view>

#include "eos/equation_of_state.hpp"

namespace gasfill::eos {

enum class DensityStatus {
    ok,
    temperatureNotFinite,
    pressureNotPositive,    // not a finite number above zero
    belowPressureRange,     // below kLowestPressure
    belowTemperatureRange,  // below the equation's lowest temperature
    aboveTemperatureRange,  // above the equation's highest temperature
    abovePressureRange,     // above the equation's highest pressure
    noConvergence,          // no root found on a stable branch
};

// Pressures below this (Pa) are not computed: there the density would come
// near the smallest doubles, where they lose their precision.
inline constexpr double kLowestPressure = 1e-6;

struct DensityResult {
    DensityStatus status = DensityStatus::noConvergence;
    double molarDensity = 0;  // mol/m³, when ok
    double massDensity = 0;   // g/mL (= kg/L), when ok
};

// Below the critical temperature the liquid root when the pressure is above
// the saturation pressure, the vapour root below it (near it, the one with
// the lower Gibbs energy); above it the single root. Each root is found by
// Newton's method kept inside a bracket that always holds the root, so the
// result is a root of the branch it was bracketed on or a status, never nan.
DensityResult densityAt(const EquationOfState& eos, double kelvin, double pascal) noexcept;

// "ok", "temperatureNotFinite", "pressureNotPositive", ...
std::string_view densityStatusName(DensityStatus status) noexcept;

}  // namespace gasfill::eos
