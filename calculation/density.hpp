// The saturated-liquid density correlation and the filling rule.
#pragma once

#include <optional>

#include "catalogue/gas_catalogue.hpp"

namespace gasfill {

inline constexpr double kCelsiusToKelvin = 273.15;
inline constexpr double kFillFactor = 0.97;

// ρ = A · B^(−(1 − T/Tc)^n) in g/mL for a temperature in °C, from the row's
// coefficients as numbers, in exactly this order: T = t + 273.15, r = T / Tc,
// y = 1 − r, z = y^n, e = −z, ρ = A · B^e. At T = Tc this gives ρ = A exactly.
// Above the critical temperature (y < 0) there is no liquid and the
// correlation no real value: nullopt.
std::optional<double> liquidDensity(const GasRecord& record, double temperatureC) noexcept;

// The permitted filling mass in kg, W = ((0.97 × ρ) × V) × (1 − 1/100), for
// ρ in g/mL and the vessel's water volume V in litres.
double fillingMass(double density, double volume) noexcept;

}  // namespace gasfill
