// The pressure rule's solves already made: a register names few distinct
// gases, temperatures and pressures, and each solve iterates the equation of
// state.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <tuple>

#include "calculation/pressure_rule.hpp"

namespace gasfill {

class PressureRatioCache {
  public:
    // pressureRatioAt(equation, temperatureC, gaugeMPa), solved once for each
    // distinct triple.
    const PressureRatio& ratioAt(const eos::EquationOfState& equation, double temperatureC,
                                 std::optional<double> gaugeMPa);

  private:
    // Past this many the cache starts afresh, so that memory stays flat on any input.
    static constexpr std::size_t kMostSolves = 4096;
    using Key = std::tuple<const eos::EquationOfState*, double, std::optional<double>>;
    std::map<Key, PressureRatio> solved_;
};

}  // namespace gasfill
