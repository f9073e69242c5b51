// Speed of start-up: the whole program, from its start until it ends by itself once its message
// loop can only wait (headless display, CORVANTA_HEADLESS_STOP_WHEN_IDLE), against a trivial SDL2 +
// Cairo program that opens a window of the same size on SDL's in-memory display, paints it and
// ends (this source built alone as main_bench_window); reported as the ratio of the medians of the
// rounds of a repetition. The program runs in a data folder that one start made before, so that each
// measured start finds a database of its own version whose upgrade is complete; beside it, the same
// start on a database whose upgrade is marked unfinished before each round, which reads the tables'
// columns and every index as each start of the releases before did. Besides, the syncs (fsync and fdatasync) of a first start
// in an empty data root and of the start after it, counted by strace. Figures only; nothing here
// passes or fails.
#ifdef CORVANTA_SDL_CAIRO_WINDOW
#include <SDL.h>
#include <cairo.h>

#include <cstdlib>

// The yardstick: a window of the given size on SDL's display, painted once with Cairo and shown.
int main(int argc, char** argv) {
    const int width = argc > 2 ? std::atoi(argv[1]) : 1280;
    const int height = argc > 2 ? std::atoi(argv[2]) : 1024;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("Corvanta", 0, 0, width, height, 0);
    SDL_Surface* screen = window != nullptr ? SDL_GetWindowSurface(window) : nullptr;
    if (screen == nullptr) return 1;
    cairo_surface_t* pixels = cairo_image_surface_create_for_data(
        static_cast<unsigned char*>(screen->pixels), CAIRO_FORMAT_RGB24, screen->w, screen->h, screen->pitch);
    cairo_t* cr = cairo_create(pixels);
    cairo_set_source_rgb(cr, 0.94, 0.94, 0.94);
    cairo_paint(cr);
    cairo_rectangle(cr, 20.5, 20.5, width - 41, height - 41);
    cairo_set_source_rgb(cr, 0.5, 0.5, 0.5);
    cairo_stroke(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(pixels);
    SDL_UpdateWindowSurface(window);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

#else
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>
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

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The upgrade of the data folder's database marked unfinished, as a start then finds it; false when it
// cannot be.
bool markUpgradeUnfinished(const std::string& root) {
    sqlite3* db = nullptr;
    const std::string file = root + "/Corvanta/VelJewelry.db";
    bool marked = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
                  sqlite3_exec(db, "UPDATE DatabaseVersion SET UpgradeComplete = NULL", nullptr, nullptr, nullptr) ==
                      SQLITE_OK;
    sqlite3_close(db);
    return marked;
}

void measureStartup(benchmark::State& state, bool unfinishedUpgrade) {
    const std::string root = dataFolder();
    Environment corvanta(
        {"CORVANTA_HOME=" + root, "CORVANTA_DISPLAY=headless", "CORVANTA_HEADLESS_STOP_WHEN_IDLE=1"});
    Environment yardstick({"SDL_VIDEODRIVER=dummy"});
    // The headless screen is 1280 x 1024, and the main frame fills it.
    const std::vector<std::string> window{"1280", "1024"};
    if (runSeconds(CORVANTA_PROGRAM, {}, corvanta) < 0 ||
        runSeconds(SDL_CAIRO_WINDOW, window, yardstick) < 0) {
        state.SkipWithError("a program did not start and end by itself");
        return;
    }
    std::vector<double> programs, sdlCairos;
    for (auto _ : state) {
        if (unfinishedUpgrade && !markUpgradeUnfinished(root)) {
            state.SkipWithError("the database cannot be marked");
            return;
        }
        const double program = runSeconds(CORVANTA_PROGRAM, {}, corvanta);
        const double sdlCairo = runSeconds(SDL_CAIRO_WINDOW, window, yardstick);
        if (program < 0 || sdlCairo < 0) {
            state.SkipWithError("a program did not end well");
            return;
        }
        programs.push_back(program);
        sdlCairos.push_back(sdlCairo);
        state.SetIterationTime(program + sdlCairo);
    }
    // Medians: a start that a busy machine held up now and then does not move them.
    const double program = median(programs), sdlCairo = median(sdlCairos);
    state.counters["program_ms"] = program * 1000.0;
    state.counters["sdl_cairo_ms"] = sdlCairo * 1000.0;
    state.counters["program_per_sdl_cairo"] = sdlCairo > 0 ? program / sdlCairo : 0.0;
}

void StartupAgainstSdlCairoWindow(benchmark::State& state) { measureStartup(state, false); }
void StartupOfAnUnfinishedUpgradeAgainstSdlCairoWindow(benchmark::State& state) { measureStartup(state, true); }
// The syncs of one start of the program in that data root, as strace counts them; -1 when strace is
// missing or cannot follow the program.
double syncsOfAStart(const std::string& root) {
    const std::string trace = root + "/syncs.txt";
    Environment environment({"CORVANTA_HOME=" + root, "CORVANTA_DISPLAY=headless", "CORVANTA_HEADLESS_STOP_WHEN_IDLE=1"});
    const std::vector<std::string> arguments{"-f", "-qq", "-e", "trace=fsync,fdatasync", "-o", trace, CORVANTA_PROGRAM};
    if (runSeconds("/usr/bin/strace", arguments, environment) < 0) return -1;
    std::ifstream in(trace);
    const std::string calls((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::regex sync("(^|\\s)(fsync|fdatasync)\\(");
    return static_cast<double>(std::distance(std::sregex_iterator(calls.begin(), calls.end(), sync), std::sregex_iterator()));
}

void FirstStartSyncs(benchmark::State& state) {
    double first = 0, next = 0;
    for (auto _ : state) {
        std::string pattern = (std::filesystem::temp_directory_path() / "corvanta-syncs-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            state.SkipWithError("no data root");
            return;
        }
        first = syncsOfAStart(pattern);
        next = syncsOfAStart(pattern);
        std::filesystem::remove_all(pattern);
        if (first < 0 || next < 0) {
            state.SkipWithError("strace cannot follow the program here");
            return;
        }
    }
    state.counters["first_start_syncs"] = first;
    state.counters["next_start_syncs"] = next;
}
BENCHMARK(FirstStartSyncs)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK(StartupAgainstSdlCairoWindow)
    ->UseManualTime()
    ->Iterations(20)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(StartupOfAnUnfinishedUpgradeAgainstSdlCairoWindow)
    ->UseManualTime()
    ->Iterations(20)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
#endif
