// Costs of what runs on every pointer movement over the background (the range
// refresh, a catalogue lookup) and on every calculate command.
//   gasfill-bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <string_view>

#include "calculation/calculation.hpp"
#include "calculation/number_text.hpp"
#include "calculation/remembered_range.hpp"
#include "catalogue/gas_catalogue.hpp"
#include "faces/calculate_command.hpp"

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

// Texts the listed-name comparison misses, each found (or not) by the
// forgiving lookup: an alias, a refrigerant number, a full-width formula, a
// composition and a name that is no gas.
void refreshRangeNotListed(benchmark::State& state, std::string_view text) {
    for (auto _ : state) benchmark::DoNotOptimize(gasfill::refreshRange(text));
}
BENCHMARK_CAPTURE(refreshRangeNotListed, alias, "液氨");
BENCHMARK_CAPTURE(refreshRangeNotListed, refrigerant, "R22");
BENCHMARK_CAPTURE(refreshRangeNotListed, fullWidth, "ＣＯ２");
BENCHMARK_CAPTURE(refreshRangeNotListed, trailingBlank, "丙烷 ");
BENCHMARK_CAPTURE(refreshRangeNotListed, mixture, "丙烷 70% + 正丁烷 30%");
BENCHMARK_CAPTURE(refreshRangeNotListed, unknown, "不是气体");

// The window's refresh of an unchanged gas box, as pointer movements ask for it.
void rememberedRangeMixture(benchmark::State& state) {
    gasfill::RememberedRange rangeFor;
    for (auto _ : state) benchmark::DoNotOptimize(rangeFor("丙烷 70% + 正丁烷 30%"));
}
BENCHMARK(rememberedRangeMixture);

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
