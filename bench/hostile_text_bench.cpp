// The range refresh runs on every pointer movement over the background and
// reads whatever the gas box holds; these measure it, the catalogue lookup and
// the calculate command with 100,000-character texts pasted into the boxes.
#include <benchmark/benchmark.h>

#include <string>

#include "calculation/calculation.hpp"
#include "calculation/number_text.hpp"
#include "catalogue/gas_catalogue.hpp"
#include "faces/calculate_command.hpp"

namespace {

constexpr std::size_t kCharacters = 100000;

std::string repeated(std::string_view character, std::size_t count) {
    std::string text;
    text.reserve(character.size() * count);
    for (std::size_t i = 0; i < count; ++i) text += character;
    return text;
}

// What a paste of 100,000 characters into a box holds, as UTF-8.
const std::string& hostileText(int kind) {
    static const std::string texts[] = {
        repeated("x", kCharacters),
        repeated("丙", kCharacters),               // three bytes each
        "丙烷" + repeated("烷", kCharacters - 2),  // starts like a catalogue name
        repeated("\U0001F525", kCharacters),       // four bytes each
        repeated("\u202E", kCharacters),           // right-to-left overrides
        repeated("9", kCharacters),                // beyond the range of a double
        "0." + repeated("3", kCharacters - 2),     // a valid, very long number
        repeated("\xEF\xBC\x99", kCharacters),     // full-width digits
    };
    return texts[kind];
}

const char* const kKindNames[] = {
    "ascii",        "cjk",    "catalogue_prefix", "emoji",
    "rtl_override", "digits", "long_fraction",    "full_width_digits"};

void nameKinds(benchmark::internal::Benchmark* bench) {
    for (int kind = 0; kind < 8; ++kind) bench->Arg(kind);
}

void refreshRangeHostile(benchmark::State& state) {
    const std::string& text = hostileText(static_cast<int>(state.range(0)));
    state.SetLabel(kKindNames[state.range(0)]);
    for (auto _ : state) benchmark::DoNotOptimize(gasfill::refreshRange(text));
}
BENCHMARK(refreshRangeHostile)->Apply(nameKinds);

void findGasHostile(benchmark::State& state) {
    const std::string& text = hostileText(static_cast<int>(state.range(0)));
    state.SetLabel(kKindNames[state.range(0)]);
    for (auto _ : state) benchmark::DoNotOptimize(gasfill::findGas(text));
}
BENCHMARK(findGasHostile)->Apply(nameKinds);

void readNumberHostile(benchmark::State& state) {
    const std::string& text = hostileText(static_cast<int>(state.range(0)));
    state.SetLabel(kKindNames[state.range(0)]);
    for (auto _ : state) benchmark::DoNotOptimize(gasfill::readNumber(text));
}
BENCHMARK(readNumberHostile)->Apply(nameKinds);

// A unit sought at the end of a long text that is no number.
void readVolumeHostile(benchmark::State& state) {
    const std::string& text = hostileText(static_cast<int>(state.range(0)));
    state.SetLabel(kKindNames[state.range(0)]);
    for (auto _ : state) benchmark::DoNotOptimize(gasfill::readVolume(text));
}
BENCHMARK(readVolumeHostile)->Apply(nameKinds);

// The same text in the temperature and the volume box of a known gas, and in
// all four inputs.
void runCalculationHostileNumbers(benchmark::State& state) {
    const std::string& text = hostileText(static_cast<int>(state.range(0)));
    state.SetLabel(kKindNames[state.range(0)]);
    for (auto _ : state)
        benchmark::DoNotOptimize(gasfill::runCalculation("丙烷", "-187.69", text, text));
}
BENCHMARK(runCalculationHostileNumbers)->Apply(nameKinds);

void runCalculationHostileEverywhere(benchmark::State& state) {
    const std::string& text = hostileText(static_cast<int>(state.range(0)));
    state.SetLabel(kKindNames[state.range(0)]);
    for (auto _ : state) benchmark::DoNotOptimize(gasfill::runCalculation(text, text, text, text));
}
BENCHMARK(runCalculationHostileEverywhere)->Apply(nameKinds);

}  // namespace
