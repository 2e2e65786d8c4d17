#include "calculation/density.hpp"

#include <cmath>
#include <stdexcept>
#include <string>

#include "calculation/number_text.hpp"

namespace gasfill {
namespace {

// Catalogue coefficients are checked by the data tests to read as numbers; a
// row that does not would be a build-breaking data fault, never a silent 0.
double coefficient(std::string_view text) {
    const auto value = readNumber(text);
    if (!value)
        throw std::logic_error("catalogue coefficient is not a number: " + std::string(text));
    return *value;
}

}  // namespace

std::optional<double> liquidDensity(const GasRecord& record, double temperatureC) {
    const double T = temperatureC + kCelsiusToKelvin;
    const double A = coefficient(record.coefA);
    const double B = coefficient(record.coefB);
    const double n = coefficient(record.coefN);
    const double Tc = coefficient(record.criticalTemp);
    const double r = T / Tc;
    const double y = 1 - r;
    if (!(y >= 0)) return std::nullopt;
    const double z = std::pow(y, n);
    const double e = -z;
    return A * std::pow(B, e);
}

double fillingMass(double density, double volume) {
    const double allowance = 1 - (1.0 / 100);
    return ((kFillFactor * density) * volume) * allowance;
}

}  // namespace gasfill
