/*
 * Evaluates two closed formulas, density from temperature and mass from density, as pure functions
 * that share no state.
 */
#include "calculation/density.hpp"

#include <cmath>

namespace gasfill {

std::optional<double> liquidDensity(const GasRecord& record, double temperatureC) noexcept {
    const GasCoefficients& c = record.coefficients;
    const double T = temperatureC + kCelsiusToKelvin;
    const double r = T / c.criticalTemp;
    const double y = 1 - r;
    // Written as a negation so that a NaN temperature also ends in nullopt.
    if (!(y >= 0)) return std::nullopt;
    const double z = std::pow(y, c.n);
    const double e = -z;
    return c.a * std::pow(c.b, e);
}

double fillingMass(double density, double volume) noexcept {
    const double allowance = 1 - (1.0 / 100);
    return ((kFillFactor * density) * volume) * allowance;
}

}  // namespace gasfill
