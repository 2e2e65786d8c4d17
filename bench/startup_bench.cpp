// gasfill's start against a bare Qt window's (gasfill-bare-window): each is
// started on a private X server without a window manager and killed when its
// window is mapped (or drawn, below), in turn, so that both see the same machine. The
// counters are the medians of the processes' CPU time (user + system) and
// peak resident memory, and gasfill's over the bare window's.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

struct Start {
    double cpuSeconds = 0;
    double peakMebibytes = 0;
};

double seconds(const timeval& time) {
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
}

// Xvfb on a display number it picks itself, which it writes to a pipe.
// -noreset: without it the server resets when its last client leaves, and
// refuses the next program's connection while it does.
class PrivateXServer {
  public:
    PrivateXServer() {
        int pipe[2];
        if (::pipe(pipe) != 0) return;
        const std::string fd = std::to_string(pipe[1]);
        std::vector<std::string> arguments{"Xvfb",        "-displayfd", fd,    "-screen", "0",
                                           "1024x768x24", "-nolisten",  "tcp", "-noreset"};
        std::vector<char*> argv;
        for (std::string& a : arguments) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, pipe[0]);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawnp(&pid_, "Xvfb", &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(pipe[1]);
        char number[16] = {};
        const ssize_t length = ::read(pipe[0], number, sizeof number - 1);
        ::close(pipe[0]);
        if (length > 0) display_ = ":" + std::string(number, static_cast<std::size_t>(length - 1));
    }
    ~PrivateXServer() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    PrivateXServer(const PrivateXServer&) = delete;
    PrivateXServer& operator=(const PrivateXServer&) = delete;

    const std::string& display() const { return display_; }

  private:
    pid_t pid_ = 0;
    std::string display_;
};

// Starts the program on the display and kills it when a top-level window has
// mapped and, after that, `settle` has passed.
Start startToMappedWindow(const char* program, const std::string& display,
                          std::chrono::milliseconds settle) {
    Start start;
    xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
    if (xcb_connection_has_error(connection) != 0) {
        xcb_disconnect(connection);
        return start;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_request_check(connection, xcb_change_window_attributes_checked(connection, root,
                                                                       XCB_CW_EVENT_MASK, &mask));
    ::setenv("DISPLAY", display.c_str(), 1);
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    char* argv[] = {const_cast<char*>(program), nullptr};
    pid_t pid = 0;
    const bool spawned = posix_spawn(&pid, program, &actions, nullptr, argv, environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    if (spawned) {
        xcb_window_t window = XCB_NONE;
        while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY)
                window = reinterpret_cast<xcb_map_notify_event_t*>(event)->window;
            std::free(event);
            if (window != XCB_NONE) break;
        }
        std::this_thread::sleep_for(settle);
        ::kill(pid, SIGKILL);
        int status = 0;
        rusage usage{};
        ::wait4(pid, &status, 0, &usage);
        start.cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
        start.peakMebibytes = static_cast<double>(usage.ru_maxrss) / 1024.0;
        // gasfill's next start would find this one's window still there and
        // bring it forward instead of opening its own.
        while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
            const bool gone =
                (event->response_type & 0x7f) == XCB_DESTROY_NOTIFY &&
                reinterpret_cast<xcb_destroy_notify_event_t*>(event)->window == window;
            std::free(event);
            if (gone) break;
        }
    }
    xcb_disconnect(connection);
    return start;
}

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The starts of one program, and their medians as counters named after it.
struct Series {
    std::string name;
    std::string program;
    std::vector<double> cpu;
    std::vector<double> peak;
};

void startToWindow(benchmark::State& state, std::chrono::milliseconds settle) {
    const PrivateXServer server;
    if (server.display().empty()) {
        state.SkipWithError("Xvfb did not start");
        return;
    }
    // Another build of gasfill, such as the one before a change, started in
    // turn with the two: GASFILL_BASELINE_WINDOW=path/to/gasfill.
    std::vector<Series> series{{"gasfill", GASFILL_WINDOW, {}, {}},
                               {"bare", GASFILL_BARE_WINDOW, {}, {}}};
    if (const char* baseline = std::getenv("GASFILL_BASELINE_WINDOW"))
        series.push_back({"baseline", baseline, {}, {}});
    for (auto _ : state) {
        for (Series& each : series) {
            const Start start = startToMappedWindow(each.program.c_str(), server.display(), settle);
            each.cpu.push_back(start.cpuSeconds);
            each.peak.push_back(start.peakMebibytes);
        }
    }
    const double bareCpu = median(series[1].cpu);
    const double barePeak = median(series[1].peak);
    for (const Series& each : series) {
        state.counters[each.name + "_cpu_ms"] = median(each.cpu) * 1e3;
        state.counters[each.name + "_peak_MiB"] = median(each.peak);
        if (each.name == "bare") continue;
        state.counters[each.name + "_cpu_ratio"] = median(each.cpu) / bareCpu;
        state.counters[each.name + "_peak_ratio"] = median(each.peak) / barePeak;
    }
}

// Up to the map: what a program does before it asks for its window to be
// shown. Qt draws the window, and loads the fonts a label needs, only once
// the server has shown it, so the first frame is in the second figure: the
// program is killed a while after the map, when it has drawn and gone idle.
void toMappedWindow(benchmark::State& state) {
    startToWindow(state, std::chrono::milliseconds(0));
}
void toDrawnWindow(benchmark::State& state) {
    startToWindow(state, std::chrono::milliseconds(300));
}

// 21 starts of each, in turn; the wall time is that of one round.
BENCHMARK(toMappedWindow)->Iterations(21)->Unit(benchmark::kMillisecond);
BENCHMARK(toDrawnWindow)->Iterations(21)->Unit(benchmark::kMillisecond);

}  // namespace
