// What the game costs, measured on this machine: a benchmark to read, not a test that passes or fails.
// Each figure comes from one run and is printed beside the figure it should reach.
//   kovalta-bench [--matches N] [--relay-matches N]
// The program also runs as its own subjects: --bare-window (an SDL window that draws one frame),
// --bare-quads BATCHES VERTICES (an SDL loop drawing that many textured triangles) and --first-frame (the
// game up to its first drawn frame).
#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "engine/clock.h"
#include "engine/runtime.h"
#include "launcher.h"
#include "relay_load.h"
#include "scene_walk.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
constexpr float kFrame = engine::kUpdateSeconds;
constexpr double kStartTime = 1'798'000'000;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double percentile(std::vector<double> values, double share) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1))];
}

double mean(const std::vector<double>& values) {
    return values.empty() ? 0 : std::accumulate(values.begin(), values.end(), 0.0) / values.size();
}

// The resident memory of this process, in megabytes.
double residentMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::stod(line.substr(6)) / 1024;
        }
    }
    return 0;
}

std::string folderOfItsOwn() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kovalta-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("no folder for the game");
    }
    return pattern;
}

// ---- The subjects that run as processes of their own.

SDL_Renderer* bareRenderer(SDL_Window*& window) {
    SDL_Init(SDL_INIT_VIDEO);
    window = SDL_CreateWindow("bare", 0, 0, 640, 960, SDL_WINDOW_HIDDEN);
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
}

int bareWindow() {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = bareRenderer(window);
    SDL_SetRenderDrawColor(renderer, 16, 35, 63, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    std::printf("frame %.1f\n", residentMegabytes());
    return 0;
}

// The same load as the game's frame: one textured batch after another, as many triangles as the game sent.
int bareQuads(int batches, int vertices) {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = bareRenderer(window);
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, 256, 256);
    std::vector<std::uint32_t> pixels(256 * 256, 0xff3f2310);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), 256 * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    const int perBatch = std::max(6, vertices / std::max(1, batches) / 6 * 6);
    std::vector<SDL_Vertex> quad;
    for (int i = 0; i < perBatch / 6; ++i) {
        const float x = static_cast<float>(i % 10) * 60;
        const float y = static_cast<float>(i / 10 % 15) * 60;
        const SDL_FPoint corners[4] = {{x, y}, {x + 120, y}, {x + 120, y + 120}, {x, y + 120}};
        for (int corner : {0, 1, 2, 0, 2, 3}) {
            quad.push_back({corners[corner],
                            {255, 255, 255, 200},
                            {corner == 1 || corner == 2 ? 1.f : 0.f, corner >= 2 ? 1.f : 0.f}});
        }
    }
    std::vector<double> times;
    for (int frame = 0; frame < 600; ++frame) {
        const Clock::time_point start = Clock::now();
        SDL_RenderClear(renderer);
        for (int batch = 0; batch < batches; ++batch) {
            SDL_RenderGeometry(renderer, texture, quad.data(), static_cast<int>(quad.size()), nullptr, 0);
        }
        SDL_RenderPresent(renderer);
        times.push_back(millisecondsSince(start));
    }
    std::printf("draw %.4f\n", mean(times));
    return 0;
}

// ---- The game in this process, with no window on screen but a renderer that really draws.

class Bench {
public:
    Bench() : m_folder(folderOfItsOwn()) {
        launcher::Options options;
        // A window as the player has it (off screen), whose frames do not wait for the network as a driven
        // game's do; the clock still moves only when told.
        options.headless = false;
        options.userDir = m_folder;
        options.size = {640, 960};
        engine::clock::freezeAt(kStartTime);
        m_game.emplace(options);
    }
    ~Bench() {
        m_game.reset();
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }

    engine::Runtime& runtime() { return m_game->runtime(); }

    // One update, timed.
    double update() {
        const Clock::time_point start = Clock::now();
        m_game->advance(kFrame);
        return millisecondsSince(start);
    }
    void run(float seconds) { m_game->advance(seconds); }

    bool tap(const char* name) {
        const auto point = drive::findOnScreen(name);
        if (!point) {
            std::fprintf(stderr, "kovalta-bench: nothing on screen is called %s\n", name);
            return false;
        }
        tapAt(*point);
        return true;
    }
    void tapAt(engine::Vec2 point) {
        runtime().touchBegan(point);
        run(kFrame);
        runtime().touchEnded(point);
        run(kFrame);
    }
    bool shows(const char* text) const { return drive::screenShows(text); }
    bool waitFor(const char* text, float seconds) {
        for (float waited = 0; waited < seconds; waited += kFrame) {
            if (shows(text)) {
                return true;
            }
            run(kFrame);
        }
        return false;
    }

    // A new player's road to the first match: a name and both lessons skipped.
    bool toFirstMatch() {
        run(10);
        bool ok = tap("TextField_addbyid");
        runtime().typeText("Bench Player");
        runtime().enterKey();
        ok = ok && tap("go");
        run(7);
        ok = ok && tap("go");
        run(3);
        ok = ok && tap("sckipBtn");
        run(4);
        ok = ok && tap("go");
        run(4);
        return ok && tap("sckipBtn");
    }
    // From a shown result to the hub, and the hub settled.
    bool toHub() {
        run(3);
        for (const char* button : {"cancel_btn", "cancal_btn"}) {
            if (tap(button)) {
                run(2);
            }
        }
        if (!waitFor("Quick Match", 60)) {
            return false;
        }
        run(4);
        tap("back"); // a notice on arrival
        run(2);
        return true;
    }
    // From the hub: the first room, against the computer, to its result.
    bool playFromHub() {
        if (!tap("button")) {
            return false;
        }
        run(2);
        tapAt({249, 310}); // the first room's Play
        return waitFor("Hiring closes in", 120) && waitFor("Points", 900);
    }

private:
    std::string m_folder;
    std::optional<launcher::Game> m_game;
};

struct Child {
    double milliseconds = 0;
    std::string line;
};

// Runs this program as a subject and returns how long it took to print its line, and the line.
Child runSubject(const std::vector<std::string>& arguments) {
    std::vector<std::string> all{"/proc/self/exe"};
    all.insert(all.end(), arguments.begin(), arguments.end());
    std::vector<char*> pointers;
    for (std::string& argument : all) {
        pointers.push_back(argument.data());
    }
    pointers.push_back(nullptr);
    int pipe[2];
    if (::pipe(pipe) != 0) {
        throw std::runtime_error("no pipe");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe[0]);
    const Clock::time_point start = Clock::now();
    pid_t child = 0;
    if (posix_spawn(&child, pointers[0], &actions, nullptr, pointers.data(), environ) != 0) {
        throw std::runtime_error("cannot start a subject");
    }
    ::close(pipe[1]);
    Child result;
    char c = 0;
    while (::read(pipe[0], &c, 1) == 1 && c != '\n') {
        result.line += c;
    }
    result.milliseconds = millisecondsSince(start);
    ::close(pipe[0]);
    int status = 0;
    waitpid(child, &status, 0);
    posix_spawn_file_actions_destroy(&actions);
    return result;
}

double subjectValue(const Child& child) {
    const auto blank = child.line.find(' ');
    return blank == std::string::npos ? 0 : std::stod(child.line.substr(blank + 1));
}

int firstFrame() {
    Bench bench;
    bench.runtime().drawFrame();
    std::printf("frame %.1f\n", residentMegabytes());
    std::fflush(stdout);
    return 0;
}

void row(const char* what, const std::string& measured, const char* reach, bool met) {
    std::printf("| %s | %s | %s | %s |\n", what, measured.c_str(), reach, met ? "met" : "not met");
}

std::string format(const char* pattern, double a, double b = 0, double c = 0) {
    char text[256];
    std::snprintf(text, sizeof text, pattern, a, b, c);
    return text;
}

int measureRelay(int relayMatches);

int measure(int matches, int relayMatches) {
    // Start-up and memory, each the middle of five runs.
    std::vector<double> bareStart;
    std::vector<double> gameStart;
    double bareMemory = 0;
    double gameMemory = 0;
    for (int run = 0; run < 5; ++run) {
        const Child bare = runSubject({"--bare-window"});
        const Child game = runSubject({"--first-frame"});
        bareStart.push_back(bare.milliseconds);
        gameStart.push_back(game.milliseconds);
        bareMemory = subjectValue(bare);
        gameMemory = subjectValue(game);
    }

    Bench bench;
    if (!bench.toFirstMatch()) {
        std::fprintf(stderr, "kovalta-bench: the road to the first match did not play\n");
        return 1;
    }
    bench.waitFor("Hiring closes in", 60);
    // The first match, frame by frame: updates alone (as the driver runs them), then update and draw.
    std::vector<double> matchUpdates;
    std::vector<double> matchDraws;
    engine::Runtime::DrawCounts matchCounts;
    int slowFrames = 0;
    double matchGameSeconds = 0;
    while (!bench.shows("Points") && matchGameSeconds < 900) {
        const double updated = bench.update();
        const Clock::time_point start = Clock::now();
        const engine::Runtime::DrawCounts counts = bench.runtime().drawFrame();
        const double drawn = millisecondsSince(start);
        matchUpdates.push_back(updated);
        matchDraws.push_back(drawn);
        if (counts.vertices > matchCounts.vertices) {
            matchCounts = counts;
        }
        slowFrames += updated + drawn > 1000.0 / 60 ? 1 : 0;
        matchGameSeconds += kFrame;
    }
    const double matchUpdateSeconds = std::accumulate(matchUpdates.begin(), matchUpdates.end(), 0.0) / 1000;
    if (!bench.toHub()) {
        std::fprintf(stderr, "kovalta-bench: the result did not lead to the hub\n");
        return 1;
    }
    std::vector<double> hubUpdates;
    std::vector<double> hubDraws;
    engine::Runtime::DrawCounts hubCounts;
    for (int frame = 0; frame < 600; ++frame) {
        hubUpdates.push_back(bench.update());
        const Clock::time_point start = Clock::now();
        hubCounts = bench.runtime().drawFrame();
        hubDraws.push_back(millisecondsSince(start));
    }
    const double bareMatchDraw = subjectValue(runSubject(
        {"--bare-quads", std::to_string(matchCounts.batches), std::to_string(matchCounts.vertices)}));
    const double bareHubDraw = subjectValue(
        runSubject({"--bare-quads", std::to_string(hubCounts.batches), std::to_string(hubCounts.vertices)}));

    // Memory over many matches, updates only.
    double memoryAtTen = 0;
    int played = 1;
    while (played < matches) {
        if (!bench.playFromHub() || !bench.toHub()) {
            std::fprintf(stderr, "kovalta-bench: match %d did not play to the hub\n", played + 1);
            break;
        }
        ++played;
        if (played == 10) {
            memoryAtTen = residentMegabytes();
        }
    }
    const double memoryAtEnd = residentMegabytes();

    std::printf("| what | measured | reach | |\n|---|---|---|---|\n");
    row("game update, 99th percentile: match / hub",
        format("%.3f ms / %.3f ms", percentile(matchUpdates, 0.99), percentile(hubUpdates, 0.99)), "0.25 ms",
        percentile(matchUpdates, 0.99) <= 0.25 && percentile(hubUpdates, 0.99) <= 0.25);
    row("drawing, mean: match / hub, against a bare SDL loop of the same triangles",
        format("%.2fx / %.2fx", mean(matchDraws) / bareMatchDraw, mean(hubDraws) / bareHubDraw), "1.3x",
        mean(matchDraws) <= 1.3 * bareMatchDraw && mean(hubDraws) <= 1.3 * bareHubDraw);
    row("frames over 16.7 ms (update and draw) in a whole match, release to end included",
        format("%.0f of %.0f", slowFrames, static_cast<double>(matchUpdates.size())), "none",
        slowFrames == 0);
    row("process start to first frame, against a bare SDL window",
        format("%.0f ms / %.0f ms", percentile(gameStart, 0.5), percentile(bareStart, 0.5)), "2x",
        percentile(gameStart, 0.5) <= 2 * percentile(bareStart, 0.5));
    row("a six-ball match, updates only as in kovalta-drive",
        format("%.0fx real time", matchGameSeconds / matchUpdateSeconds), "100x",
        matchGameSeconds / matchUpdateSeconds >= 100);
    row("memory above a bare SDL window", format("%.1f MB", gameMemory - bareMemory), "100 MB",
        gameMemory - bareMemory <= 100);
    if (played > 10) {
        row(format("growth from match 10 to match %.0f", played).c_str(),
            format("%.2f MB", memoryAtEnd - memoryAtTen), "under 1 MB", memoryAtEnd - memoryAtTen < 1);
    }
    std::printf(
        "(update in the match: mean %.3f ms, slowest %.1f ms; in the hub: mean %.3f ms, slowest %.1f ms)\n",
        mean(matchUpdates), percentile(matchUpdates, 1), mean(hubUpdates), percentile(hubUpdates, 1));
    std::printf("(draw batches and triangles' corners: match %d and %d, hub %d and %d)\n",
                matchCounts.batches, matchCounts.vertices, hubCounts.batches, hubCounts.vertices);
    return measureRelay(relayMatches);
}

int measureRelay(int relayMatches) {
    const bench::Latencies relay = bench::relayPair(2000);
    const bench::Latencies bare = bench::barePair(2000);
    const bench::Latencies crowd = bench::relayMatches(relayMatches, 10);
    row("relay update peer to peer, median, against a bare TCP forwarder",
        format("%.3f ms / %.3f ms", relay.percentile(0.5), bare.percentile(0.5)), "1.5x",
        relay.percentile(0.5) <= 1.5 * bare.percentile(0.5));
    row(format("%.0f matches at once, 99th percentile", relayMatches).c_str(),
        format("%.2f ms", crowd.percentile(0.99)), "5 ms", crowd.percentile(0.99) < 5);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // No display is needed: SDL draws off screen.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    int matches = 200;
    int relayMatches = 1000;
    bool bare = false;
    bool first = false;
    bool relayOnly = false;
    std::vector<int> quads;
    CLI::App app("What the game costs on this machine");
    app.add_option("--matches", matches, "Matches to play for the memory figure");
    app.add_option("--relay-matches", relayMatches, "Matches at once through the relay");
    app.add_flag("--relay-only", relayOnly, "Measure the relay alone");
    app.add_flag("--bare-window", bare)->group("");
    app.add_flag("--first-frame", first)->group("");
    app.add_option("--bare-quads", quads)->expected(2)->group("");
    CLI11_PARSE(app, argc, argv);
    try {
        if (bare) {
            return bareWindow();
        }
        if (!quads.empty()) {
            return bareQuads(quads[0], quads[1]);
        }
        if (first) {
            return firstFrame();
        }
        if (relayOnly) {
            return measureRelay(relayMatches);
        }
        return measure(matches, relayMatches);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "kovalta-bench: %s\n", error.what());
        return 1;
    }
}
