#include "calculation/pressure_ratio_cache.hpp"

namespace gasfill {

const PressureRatio& PressureRatioCache::ratioAt(const eos::EquationOfState& equation,
                                                 double temperatureC,
                                                 std::optional<double> gaugeMPa) {
    const Key key{&equation, temperatureC, gaugeMPa};
    if (const auto known = solved_.find(key); known != solved_.end()) return known->second;
    if (solved_.size() >= kMostSolves) solved_.clear();
    return solved_.emplace(key, pressureRatioAt(equation, temperatureC, gaugeMPa)).first->second;
}

}  // namespace gasfill
