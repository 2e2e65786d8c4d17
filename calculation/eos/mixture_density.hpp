// The density of a mixture phase at a pressure: the liquid root (the rising
// branch of p(ρ) at liquid densities) or the vapour root (the rising branch
// from ρ = 0), each found by Newton's method kept inside a bracket.
#pragma once

#include <optional>

#include "calculation/eos/mixture_model.hpp"

namespace gasfill::eos {

// A root reproduces the pressure to this (relative) unless a looser tolerance
// is asked for, as the phase equilibrium does while it is still far off.
inline constexpr double kRootTolerance = 1e-13;

// The liquid root near `guess` (mol/m³), searched for upwards and then down
// along the branch; nullopt when the liquid branch does not reach down to
// `pascal` or no root settles.
std::optional<double> liquidDensityOf(const MixturePhase& phase, double pascal, double guess,
                                      double tolerance = kRootTolerance) noexcept;

// The vapour root: the first root of p(ρ) = `pascal` from ρ = 0 upwards, on
// the rising branch; nullopt when the vapour branch ends below `pascal`. A
// guess between the ideal-gas density and the reducing density (the root of
// a nearby state) is tried first: where p is rising there, the root is
// searched for below it or upwards from it.
std::optional<double> vapourDensityOf(const MixturePhase& phase, double pascal, double guess = 0,
                                      double tolerance = kRootTolerance) noexcept;

}  // namespace gasfill::eos
