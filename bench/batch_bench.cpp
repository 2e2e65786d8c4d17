// gasfill-cli batch over long inputs, run as a process as a station's script
// runs it: wall time and peak memory. The "reading only" runs feed the same
// number of lines as #-comments, which are read and skipped, so the
// difference is the work of looking up, computing and writing the results.
// Peak memory that stays the same from 10,000 to 1,000,000 lines shows that
// the batch streams.
//
// The fillings name eight gas texts, as a day at a station names a few gases
// again and again; the batch looks each distinct text up once, so a file in
// which every line names a different text costs one catalogue lookup a line
// more than these figures show.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

extern char** environ;

namespace {

// A day's fillings: listed names, aliases, English names, CAS and refrigerant
// numbers, with and without a tare, one bad line in a hundred.
std::string fillingLine(std::size_t i) {
    static constexpr std::array<const char*, 8> kGases{"丙烷", "液氨",    "n-丁烷", "propane",
                                                       "R22",  "74-98-6", "液氯",   "异丁烷"};
    static constexpr std::array<const char*, 3> kTemperatures{"60", "50", "55.5"};
    static constexpr std::array<const char*, 4> kVolumes{"47", "40", "118", "35.5"};
    if (i % 100 == 99) return "丙烷,abc,47\n";
    std::string line = std::string(kGases[i % kGases.size()]) + "," +
                       kTemperatures[i % kTemperatures.size()] + "," +
                       kVolumes[i % kVolumes.size()];
    if (i % 2 == 0) line += "," + std::to_string(15 + i % 20) + ".5";
    return line + "\n";
}

enum class Input { fillings, comments };

// The input file for `lines` lines, written once per run of the benchmark program.
const std::string& inputFile(Input input, std::size_t lines) {
    static std::map<std::pair<Input, std::size_t>, std::string> files;
    auto& path = files[{input, lines}];
    if (!path.empty()) return path;
    path = (std::filesystem::temp_directory_path() /
            ("gasfill-batch-bench-" + std::to_string(getpid()) + "-" +
             (input == Input::fillings ? "fillings-" : "comments-") + std::to_string(lines)))
               .string();
    std::ofstream out(path, std::ios::binary);
    for (std::size_t i = 0; i < lines; ++i) {
        const std::string line = fillingLine(i);
        out << (input == Input::fillings ? line : "#" + line.substr(1));
    }
    return path;
}

struct Run {
    double seconds = 0;
    long peakKilobytes = 0;
};

Run runBatch(const std::vector<std::string>& arguments) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    Run run;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        rusage usage{};
        wait4(pid, &status, 0, &usage);
        run.peakKilobytes = usage.ru_maxrss;
    }
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    posix_spawn_file_actions_destroy(&actions);
    return run;
}

// The program measured: GASFILL_BENCH_CLI when set (another build's, to compare
// two in one run), else this build's.
const char* cliProgram() {
    const char* other = std::getenv("GASFILL_BENCH_CLI");
    return other != nullptr && *other != '\0' ? other : GASFILL_CLI;
}

void batch(benchmark::State& state, Input input, const char* format) {
    const auto lines = static_cast<std::size_t>(state.range(0));
    const std::string& file = inputFile(input, lines);
    long peak = 0;
    for (auto _ : state) {
        const Run run = runBatch({cliProgram(), "batch", format, file});
        state.SetIterationTime(run.seconds);
        peak = std::max(peak, run.peakKilobytes);
    }
    state.counters["peak_RSS_kB"] = static_cast<double>(peak);
    state.counters["lines_per_s"] = benchmark::Counter(
        static_cast<double>(lines), benchmark::Counter::kIsIterationInvariantRate);
}

void batchCsv(benchmark::State& state) {
    batch(state, Input::fillings, "--csv");
}
void batchJson(benchmark::State& state) {
    batch(state, Input::fillings, "--json");
}
void batchReadingOnly(benchmark::State& state) {
    batch(state, Input::comments, "--csv");
}

BENCHMARK(batchReadingOnly)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(batchCsv)->Arg(10000)->Arg(100000)->Arg(1000000)->UseManualTime()->Unit(
    benchmark::kMillisecond);
BENCHMARK(batchJson)->Arg(10000)->Arg(100000)->Arg(1000000)->UseManualTime()->Unit(
    benchmark::kMillisecond);

}  // namespace
