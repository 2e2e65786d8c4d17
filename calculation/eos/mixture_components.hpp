// The fluids of the mixture model: those the binary pairs name, each with
// its equation of state. A catalogue gas is a component through its CAS
// number; isopentane, which has no catalogue row, is also found by its names.
#pragma once

#include <span>
#include <string_view>

#include "calculation/eos/equation_of_state.hpp"

namespace gasfill::eos {

// Every component, in the order their equation files are compiled in.
std::span<const EquationOfState* const> mixtureComponents() noexcept;

// The component with this CAS number; nullptr when the model has none.
const EquationOfState* mixtureComponentForCas(std::string_view cas) noexcept;

// The component `text` names, blanks (ASCII, U+3000) around it cut: its CAS
// number, its equation's name (the catalogue's, e.g. "丙烷", "异戊烷"), its
// English name (ASCII case-insensitive, "isopentane") or a name of a
// component without a catalogue row ("2-甲基丁烷", "2-methylbutane",
// "R601a"); nullptr otherwise. The catalogue's own aliases are the
// catalogue lookup's to find: try that first and go through the row's CAS.
const EquationOfState* mixtureComponentNamed(std::string_view text) noexcept;

}  // namespace gasfill::eos
