// The bubble point of LPG compositions from the mixture model, as the answer
// for a composition will ask for it (at the temperature entered, at 70 °C and
// at 50 °C for the UN 1965 class): the reference compositions, by number of
// components, and all 96 reference states in turn.
//   gasfill-mixture-bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <array>
#include <vector>

#include "calculation/eos/mixture_bubble_point.hpp"

namespace {

using gasfill::eos::BubblePointComponent;
using gasfill::eos::FractionBasis;

// The compositions of calculation/eos/mixtures/reference-bubble-points.tsv (mass %).
const std::vector<std::vector<BubblePointComponent>> kCompositions = {
    {{"74-98-6", 70}, {"106-97-8", 30}},
    {{"74-98-6", 50}, {"106-97-8", 50}},
    {{"74-98-6", 30}, {"106-97-8", 70}},
    {{"74-98-6", 60}, {"75-28-5", 40}},
    {{"74-98-6", 80}, {"115-07-1", 20}},
    {{"74-98-6", 95}, {"74-84-0", 5}},
    {{"74-98-6", 60}, {"106-97-8", 20}, {"75-28-5", 15}, {"115-07-1", 3}, {"74-84-0", 2}},
    {{"106-97-8", 70}, {"75-28-5", 25}, {"74-98-6", 5}},
    {{"74-98-6", 99.5}, {"74-82-8", 0.5}},
    {{"106-97-8", 40},
     {"75-28-5", 20},
     {"106-98-9", 15},
     {"115-11-7", 15},
     {"624-64-6", 5},
     {"590-18-1", 5}},
    {{"74-98-6", 75}, {"106-97-8", 20}, {"109-66-0", 3}, {"78-78-4", 2}},
    {{"74-98-6", 90}, {"115-07-1", 5}, {"74-84-0", 3}, {"106-97-8", 1.5}, {"74-82-8", 0.5}},
};
constexpr std::array<double, 8> kCelsius = {-20, 0, 20, 40, 50, 60, 65, 70};

void bubblePointAt60C(benchmark::State& state, int composition) {
    const auto& c = kCompositions[static_cast<std::size_t>(composition)];
    for (auto _ : state)
        benchmark::DoNotOptimize(gasfill::eos::bubblePoint(c, FractionBasis::mass, 333.15));
    state.counters["components"] = static_cast<double>(c.size());
}

BENCHMARK_CAPTURE(bubblePointAt60C, propaneButane70_30, 0);
BENCHMARK_CAPTURE(bubblePointAt60C, propaneEthane95_5, 5);
BENCHMARK_CAPTURE(bubblePointAt60C, commercialButane3, 7);
BENCHMARK_CAPTURE(bubblePointAt60C, pentanes4, 10);
BENCHMARK_CAPTURE(bubblePointAt60C, lpgFive, 6);
BENCHMARK_CAPTURE(bubblePointAt60C, lpgFiveWithMethane, 11);
BENCHMARK_CAPTURE(bubblePointAt60C, c4CutSix, 9);

// One reference state per iteration, all 96 in turn.
void bubblePointReferenceStates(benchmark::State& state) {
    std::size_t next = 0;
    for (auto _ : state) {
        const auto& c = kCompositions[next % kCompositions.size()];
        const double kelvin = kCelsius[(next / kCompositions.size()) % kCelsius.size()] + 273.15;
        benchmark::DoNotOptimize(gasfill::eos::bubblePoint(c, FractionBasis::mass, kelvin));
        ++next;
    }
}
BENCHMARK(bubblePointReferenceStates);

}  // namespace
