// libFuzzer target for the equation-of-state density: any two doubles as
// temperature (K) and pressure (Pa) and a byte choosing the gas give a
// density that reproduces the pressure, or a status; never nan, never a hang.
//
// Input layout: one byte for the gas, then the two doubles' bytes; short
// inputs are padded with zero bytes.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "calculation/eos/density_solver.hpp"
#include "calculation/eos/equation_of_state.hpp"
#include "display_invariants.hpp"

namespace {

using namespace gasfill::eos;
using gasfill::fuzz::check;

double doubleAt(const std::uint8_t* data, std::size_t size, std::size_t offset) {
    unsigned char bytes[sizeof(double)] = {};
    for (std::size_t i = 0; i < sizeof(double) && offset + i < size; ++i)
        bytes[i] = data[offset + i];
    double value = 0;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto equations = equationsOfState();
    const EquationOfState& eos = equations[(size > 0 ? data[0] : 0) % equations.size()];
    const double kelvin = doubleAt(data, size, 1);
    const double pascal = doubleAt(data, size, 1 + sizeof(double));
    const std::string what = std::string(eos.cas) + " T " + std::to_string(kelvin) + " K p " +
                             std::to_string(pascal) + " Pa";

    const DensityResult result = densityAt(eos, kelvin, pascal);
    const bool inRange = std::isfinite(kelvin) && std::isfinite(pascal) &&
                         pascal >= kLowestPressure && kelvin >= eos.tripleT && kelvin <= eos.maxT &&
                         pascal <= eos.maxP;
    if (result.status != DensityStatus::ok) {
        check(!inRange || result.status == DensityStatus::noConvergence,
              "a range status for an input inside the range", what);
        return 0;
    }
    check(inRange, "a density for an input outside the equation's range", what);
    check(std::isfinite(result.molarDensity) && result.molarDensity > 0,
          "a density that is not finite and positive", what);
    check(std::isfinite(result.massDensity) && result.massDensity > 0,
          "a mass density that is not finite and positive", what);
    const double p = pressureAt(eos, result.molarDensity, kelvin);
    check(std::fabs(p / pascal - 1) <= 1e-9, "the density does not reproduce the pressure", what);
    return 0;
}
