// One density from an equation of state at a temperature and absolute
// pressure, as the pressure rule asks for it on each calculate command.
//   gasfill-eos-bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include "calculation/eos/density_solver.hpp"
#include "calculation/eos/equation_of_state.hpp"

namespace {

void density(benchmark::State& state, const char* cas, double kelvin, double pascal) {
    const gasfill::eos::EquationOfState& eos = *gasfill::eos::equationForCas(cas);
    for (auto _ : state) benchmark::DoNotOptimize(gasfill::eos::densityAt(eos, kelvin, pascal));
}

// Carbon dioxide in a 15 MPa cylinder at 60 °C, supercritical.
BENCHMARK_CAPTURE(density, carbonDioxide60C15MPa, "124-38-9", 333.15, 15.101325e6);
// Sulfur hexafluoride just above its critical point (45.57 °C, 3.755 MPa),
// where the isotherm is flattest.
BENCHMARK_CAPTURE(density, sulfurHexafluorideNearCritical, "2551-62-4", 319.15, 3.8e6);
// Sulfur hexafluoride liquid just above its saturation pressure at 40 °C.
BENCHMARK_CAPTURE(density, sulfurHexafluorideLiquid40C, "2551-62-4", 313.15, 3.5e6);
// Ethane, the equation with the most terms, at 60 °C and 20 MPa.
BENCHMARK_CAPTURE(density, ethane60C20MPa, "74-84-0", 333.15, 20.101325e6);

}  // namespace
