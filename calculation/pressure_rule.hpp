// The pressure rule of the high-pressure liquefied gases: a cylinder filled at
// `ratio` kg of gas per litre of water volume reaches, at the highest service
// temperature, exactly its working pressure. The ratio is the density of the
// gas there, from its equation of state; pressures on cylinders are gauge,
// the equations take absolute pressure.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "calculation/eos/density_solver.hpp"
#include "calculation/eos/equation_of_state.hpp"
#include "calculation/filling_status.hpp"
#include "catalogue/gas_catalogue.hpp"

namespace gasfill {

inline constexpr double kAtmosphereMPa = 0.101325;  // gauge + this = absolute
// UN P200 (5)(b): at 65 °C the filled cylinder stays within its test pressure.
inline constexpr double kP200TemperatureC = 65;

// The ratio ρ(T, p) of one temperature and gauge pressure; its text "0.000"
// rounded down, empty without a ratio.
struct PressureRatio {
    FillingStatus status = FillingStatus::noEquation;
    std::optional<double> pressure;                             // MPa gauge, as read
    std::optional<double> ratio;                                // kg/L
    eos::DensityStatus densityStatus = eos::DensityStatus::ok;  // why, when outsideEquation
    std::string ratioText;
};

// The equation of state of a gas: a high-pressure liquefied gas whose CAS
// number has one; nullptr otherwise.
const eos::EquationOfState* pressureRuleEquation(const GasRecord& record) noexcept;

// The ratio at `temperatureC` and `gaugeMPa` for a gas's equation; status ok,
// badPressure (gauge not a finite number above zero), outsideEquation or
// noConvergence.
PressureRatio pressureRatioAt(const eos::EquationOfState& equation, double temperatureC,
                              std::optional<double> gaugeMPa) noexcept;

}  // namespace gasfill
