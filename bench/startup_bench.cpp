// Speed of start-up: the whole program, from its start until it ends by itself once its message
// loop can only wait (headless display, CORVANTA_HEADLESS_STOP_WHEN_IDLE), against a trivial SDL2 +
// Cairo program that opens a window of the same size on SDL's in-memory display, paints it and
// ends; reported as a ratio. Both run in a shared data folder after one start that made it.
// Figures only; nothing here passes or fails.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

// The programs' environment: ours with the given settings in front.
class Environment {
public:
    explicit Environment(const std::vector<std::string>& settings) : texts(settings) {
        for (char** e = environ; *e != nullptr; ++e) {
            const std::string entry(*e);
            bool replaced = false;
            for (const std::string& setting : settings) {
                const std::string name = setting.substr(0, setting.find('=') + 1);
                replaced = replaced || entry.rfind(name, 0) == 0;
            }
            if (!replaced) texts.push_back(entry);
        }
        for (std::string& text : texts)
            pointers.push_back(text.data());
        pointers.push_back(nullptr);
    }
    char** get() { return pointers.data(); }

private:
    std::vector<std::string> texts;
    std::vector<char*> pointers;
};

// Seconds from the spawn to the end of the program; negative when it did not end well.
double runSeconds(const char* program, const std::vector<std::string>& arguments, Environment& environment) {
    std::vector<std::string> texts{program};
    texts.insert(texts.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& text : texts)
        argv.push_back(text.data());
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    if (posix_spawn(&child, program, nullptr, nullptr, argv.data(), environment.get()) != 0) return -1;
    int status = 0;
    if (waitpid(child, &status, 0) != child) return -1;
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? elapsed.count() : -1;
}

std::string dataFolder() {
    static const std::string folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "corvanta-start-XXXXXX").string();
        return mkdtemp(pattern.data()) != nullptr ? pattern : std::string();
    }();
    return folder;
}

void StartupAgainstSdlCairoWindow(benchmark::State& state) {
    Environment corvanta(
        {"CORVANTA_HOME=" + dataFolder(), "CORVANTA_DISPLAY=headless", "CORVANTA_HEADLESS_STOP_WHEN_IDLE=1"});
    Environment yardstick({"SDL_VIDEODRIVER=dummy"});
    // The headless screen is 1280 x 1024, and the main frame fills it.
    const std::vector<std::string> size{"1280", "1024"};
    if (runSeconds(CORVANTA_PROGRAM, {}, corvanta) < 0 ||
        runSeconds(YARDSTICK_PROGRAM, size, yardstick) < 0) {
        state.SkipWithError("a program did not start and end by itself");
        return;
    }
    double programTotal = 0, yardstickTotal = 0;
    for (auto _ : state) {
        const double program = runSeconds(CORVANTA_PROGRAM, {}, corvanta);
        const double window = runSeconds(YARDSTICK_PROGRAM, size, yardstick);
        if (program < 0 || window < 0) {
            state.SkipWithError("a program did not end well");
            return;
        }
        programTotal += program;
        yardstickTotal += window;
        state.SetIterationTime(program + window);
    }
    const double rounds = static_cast<double>(state.iterations());
    state.counters["program_ms"] = programTotal / rounds * 1000.0;
    state.counters["sdl_cairo_ms"] = yardstickTotal / rounds * 1000.0;
    state.counters["program_per_sdl_cairo"] = yardstickTotal > 0 ? programTotal / yardstickTotal : 0.0;
}
BENCHMARK(StartupAgainstSdlCairoWindow)
    ->UseManualTime()
    ->Iterations(20)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
