// The density of a mixture phase at a pressure: the liquid root (the rising
// branch of p(ρ) at liquid densities) or the vapour root (the rising branch
// from ρ = 0), each found by Newton's method kept inside a bracket.
#pragma once

#include <optional>

#include "eos/mixture_model.hpp"

namespace gasfill::eos {

// The liquid root near `guess` (mol/m³), searched for upwards and then down
// along the branch; nullopt when the liquid branch does not reach down to
// `pascal` or no root settles.
std::optional<double> liquidDensityOf(const MixturePhase& phase, double pascal,
                                      double guess) noexcept;

// The vapour root: the first root of p(ρ) = `pascal` from ρ = 0 upwards, on
// the rising branch; nullopt when the vapour branch ends below `pascal`.
std::optional<double> vapourDensityOf(const MixturePhase& phase, double pascal) noexcept;

}  // namespace gasfill::eos
