// The pressure rule of the high-pressure liquefied gases: a cylinder filled at
// `ratio` kg of gas per litre of water volume reaches, at the highest service
// temperature, exactly its working pressure. The ratio is the density of the
// gas there, from its equation of state; pressures on cylinders are gauge,
// the equations take absolute pressure.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "catalogue/gas_catalogue.hpp"
#include "eos/density_solver.hpp"
#include "eos/equation_of_state.hpp"

namespace gasfill {

inline constexpr double kAtmosphereMPa = 0.101325;  // gauge + this = absolute
// UN P200 (5)(b): at 65 °C the filled cylinder stays within its test pressure.
inline constexpr double kP200TemperatureC = 65;

enum class PressureRuleStatus {
    ok,              // ratio and mass shown
    noEquation,      // not a high-pressure liquefied gas with an equation of state
    badTemperature,  // not a number, or below absolute zero
    badPressure,     // not a number, or not above zero
    // The working pressure is above kHighestWorkingPressureMPa: most often a
    // figure in bar or kgf/cm² typed without its unit. No ratio, no mass.
    implausiblePressure,
    outsideEquation,  // the temperature or the pressure outside the equation's range
    noConvergence,    // the equation gave no stable density
    badVolume,        // ratio shown; the volume is not a number, or not above zero
};

inline constexpr std::string_view kNoEquationText = "无状态方程";
inline constexpr std::string_view kBadPressureText = "压力无效";
inline constexpr std::string_view kOutsideEquationText = "超出状态方程范围";
inline constexpr std::string_view kNoConvergenceText = "无法求解";

// The ratio ρ(T, p) of one temperature and gauge pressure; its text "0.000"
// rounded down, or the status's text.
struct PressureRatio {
    PressureRuleStatus status = PressureRuleStatus::noEquation;
    std::optional<double> pressure;                             // MPa gauge, as read
    std::optional<double> ratio;                                // kg/L
    eos::DensityStatus densityStatus = eos::DensityStatus::ok;  // why, when outsideEquation
    std::string ratioText;
};

struct PressureRuleOutcome {
    PressureRuleStatus status = PressureRuleStatus::noEquation;
    const eos::EquationOfState* equation = nullptr;  // none when noEquation
    std::optional<double> temperature;               // °C, as read
    PressureRatio working;                           // at the temperature and the working pressure
    std::optional<double> mass;                      // kg, ratio × volume
    std::string ratioText;  // the working ratio's text ("0.000" down) or the status's text
    std::string massText;   // "0.00" rounded down, "体积无效", or empty
    // The UN P200 (5)(b) ratio at 65 °C and the test pressure, when a test
    // pressure text was given (its own status: a bad test pressure does not
    // stop the working-pressure answer).
    std::optional<PressureRatio> p200;
};

// The equation of state of a gas: a high-pressure liquefied gas whose CAS
// number has one; nullptr otherwise.
const eos::EquationOfState* pressureRuleEquation(const GasRecord& record) noexcept;

// The ratio at `temperatureC` and `gaugeMPa` for a gas's equation; status ok,
// badPressure (gauge not a finite number above zero), outsideEquation or
// noConvergence.
PressureRatio pressureRatioAt(const eos::EquationOfState& equation, double temperatureC,
                              std::optional<double> gaugeMPa) noexcept;

// The rule for the calculate inputs, in this order: the gas (noEquation), the
// temperature (readTemperature, at or above −273.15 °C), the working pressure
// (readPressure, above zero and not above kHighestWorkingPressureMPa), the ratio, the volume
// (readVolume, above zero). Nothing is rounded up: ratio and mass are cut, not rounded, to their
// decimals.
PressureRuleOutcome pressureRuleFilling(
    const GasRecord& record, std::string_view temperatureText, std::string_view volumeText,
    std::string_view workingPressureText,
    std::optional<std::string_view> testPressureText = std::nullopt) noexcept;

// "ok", "noEquation", "badTemperature", "badPressure", "implausiblePressure", "outsideEquation",
// "noConvergence", "badVolume".
std::string_view pressureRuleStatusName(PressureRuleStatus status) noexcept;

}  // namespace gasfill
