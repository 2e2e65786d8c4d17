// Costs of what runs on every pointer movement over the background (the range
// refresh, a catalogue lookup) and on every calculate command.
//   gasfill-bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include "calculation/calculation.hpp"
#include "calculation/number_text.hpp"
#include "catalogue/gas_catalogue.hpp"

namespace {

void findGasFirstRow(benchmark::State& state) {
    const std::string_view name = gasfill::gasCatalogue().front().name;
    for (auto _ : state) benchmark::DoNotOptimize(gasfill::findGas(name));
}
BENCHMARK(findGasFirstRow);

void findGasLastRow(benchmark::State& state) {
    const std::string_view name = gasfill::gasCatalogue().back().name;
    for (auto _ : state) benchmark::DoNotOptimize(gasfill::findGas(name));
}
BENCHMARK(findGasLastRow);

void findGasMiss(benchmark::State& state) {
    const std::string_view name = "不是气体";
    for (auto _ : state) benchmark::DoNotOptimize(gasfill::findGas(name));
}
BENCHMARK(findGasMiss);

void refreshRangePropane(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(gasfill::refreshRange("丙烷"));
}
BENCHMARK(refreshRangePropane);

void runCalculationPropane(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(gasfill::runCalculation("丙烷", "-187.69", "60", "47"));
}
BENCHMARK(runCalculationPropane);

// The same command with units typed after both numbers.
void runCalculationPropaneWithUnits(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(gasfill::runCalculation("丙烷", "-187.69", "60℃", "47L"));
}
BENCHMARK(runCalculationPropaneWithUnits);

void readNumberAscii(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(gasfill::readNumber("-196.4"));
}
BENCHMARK(readNumberAscii);

void readNumberFullWidth(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(gasfill::readNumber("－１９６．４"));
}
BENCHMARK(readNumberFullWidth);

void readTemperatureWithUnit(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(gasfill::readTemperature("60 °C"));
}
BENCHMARK(readTemperatureWithUnit);

void readVolumeWithUnit(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(gasfill::readVolume("47升"));
}
BENCHMARK(readVolumeWithUnit);

}  // namespace
