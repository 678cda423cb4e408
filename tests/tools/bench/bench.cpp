// What the game costs, measured on this machine: a benchmark to read, not a test that passes or fails.
// Each figure comes from one run and is printed beside the figure it should reach.
//   kovalta-bench [--matches N] [--relay-matches N] [--relay-only] [--backend-players N] [--backend-only]
//                 [--config CLIENT_JSON]
// The program also runs as its own subjects: --bare-window (an SDL window that draws one frame) and
// --first-frame (the game up to its first drawn frame).
#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/core.h>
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

#include "backend_load.h"
#include "engine/clock.h"
#include "engine/runtime.h"
#include "frame_record.h"
#include "launcher.h"
#include "relay_load.h"
#include "scene_walk.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
constexpr float kFrame = engine::kUpdateSeconds;
constexpr double kStartTime = 1'798'000'000;
// Every so many frames one is copied for the bare twin (see Drawing).
constexpr int kMatchSampleEvery = 40;
constexpr int kHubSampleEvery = 10;
constexpr int kHubFrames = 600;
constexpr double kLongestMatchSeconds = 900;
constexpr int kGrowthFrom = 10;
constexpr int kGrowthDrawEvery = 60;
constexpr double kFrameBudgetMilliseconds = 1000.0 / 60;
// Shown for as long as the match scene is.
constexpr char kMatchSceneButton[] = "pauseBtn_0";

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

// ---- The game in this process, with no window on screen but a renderer that really draws.

class Bench {
public:
    // With a server's client.json the services run outside this process, and outside its figures.
    explicit Bench(const std::string& config = {}) : m_folder(folderOfItsOwn()) {
        launcher::Options options;
        // A window as the player has it (off screen), with sound; the clock moves only when told.
        options.headless = false;
        options.userDir = m_folder;
        options.size = {640, 960};
        options.config = config;
        engine::clock::freezeAt(kStartTime);
        m_game.emplace(options);
    }
    ~Bench() {
        m_game.reset();
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }

    engine::Runtime& runtime() { return m_game->runtime(); }

    // One update, timed. What is on its way over the network settles first, untimed, so that the clock does
    // not outrun the sockets (as in the driver) and the figure holds the game's own work alone.
    double update() {
        m_game->settle();
        const Clock::time_point start = Clock::now();
        runtime().advance(kFrame);
        const double updated = millisecondsSince(start);
        if (m_drawEvery > 0 && ++m_updates % m_drawEvery == 0) {
            runtime().drawFrame();
        }
        return updated;
    }
    // From now on every so many updates draw a frame too (0: none), so that what only drawing makes, such as
    // the textures on the graphics card, is made as it would be.
    void drawEvery(int updates) { m_drawEvery = updates; }
    void run(float seconds) {
        for (float left = seconds; left > kFrame / 2; left -= kFrame) {
            update();
        }
    }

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
    // What is on screen, for a road that did not play as expected: each shown node's name and text.
    void describe(const char* where) {
        std::fprintf(stderr, "kovalta-bench: on screen %s:", where);
        const engine::Value nodes = drive::describeScreen();
        for (const engine::Value& node : nodes.asList()) {
            const std::string name = node["name"].asString();
            const std::string text = node["text"].asString();
            if (!text.empty() || node["touchable"].asBool()) {
                std::fprintf(stderr, " [%s%s%s]", name.c_str(), text.empty() ? "" : ": ", text.c_str());
            }
        }
        std::fprintf(stderr, "\n");
        const std::string shot = std::filesystem::temp_directory_path() / "kovalta-bench-stuck.png";
        if (m_game->runtime().saveFrame(shot)) {
            std::fprintf(stderr, "kovalta-bench: the screen is in %s\n", shot.c_str());
        }
    }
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
            if (drive::findOnScreen(button) && tap(button)) {
                run(2);
            }
        }
        if (!waitFor("Quick Match", 60)) {
            return false;
        }
        run(4);
        dismissNotices();
        return true;
    }
    // Closes what the hub shows over itself (an unlock's OK, a request to rate the game's Later), however
    // many come one after another.
    void dismissNotices() {
        constexpr int kMostNotices = 10;
        for (int notice = 0; notice < kMostNotices; ++notice) {
            std::optional<engine::Vec2> point;
            for (const char* button : {"back", "Button_25"}) {
                point = point ? point : drive::findOnScreen(button);
            }
            if (!point) {
                return;
            }
            tapAt(*point);
            run(2);
        }
    }
    // From the hub: the first room, against the computer, to its result; a match that stops going on is left
    // through its pause menu, which counts as lost.
    enum class Outcome { Played, Left, Failed };
    Outcome playFromHub() {
        dismissNotices();
        if (!tap("button")) {
            return Outcome::Failed;
        }
        run(2);
        tapAt({249, 310}); // the first room's Play
        if (!waitFor("Hiring closes in", 120)) {
            return Outcome::Failed;
        }
        if (waitFor("Points", kLongestMatchSeconds)) {
            return Outcome::Played;
        }
        describe("in a match that stopped going on");
        if (!tap("pauseBtn_0")) {
            return Outcome::Failed;
        }
        run(1);
        return tap("yes_button_0") ? Outcome::Left : Outcome::Failed;
    }

private:
    std::string m_folder;
    int m_drawEvery = 0;
    long m_updates = 0;
    std::optional<launcher::Game> m_game;
};

// The game's drawing, frame by frame, and its bare twin: every so many frames one is copied as SDL gets it,
// and after each other frame of the game the latest copy is drawn again by SDL alone, on the same renderer.
// Game and twin thus share the process, the machine and the moment. The copied frames' own times (which hold
// the copying) are left out.
class Drawing {
public:
    explicit Drawing(int sampleEvery) : m_sampleEvery(sampleEvery) {}

    // Draws the game's frame, and the twin's; returns the game's milliseconds.
    double draw(engine::Runtime& runtime) {
        const bool sampled = m_frames++ % m_sampleEvery == 0;
        if (sampled) {
            bench::startRecording();
        }
        const Clock::time_point start = Clock::now();
        const engine::Runtime::DrawCounts counts = runtime.drawFrame();
        const double drawn = millisecondsSince(start);
        if (counts.vertices > m_most.vertices) {
            m_most = counts;
        }
        if (sampled) {
            m_sample = bench::stopRecording();
            if (!m_twin && bench::recordedRenderer() != nullptr) {
                m_twin.emplace(bench::recordedRenderer());
            }
            if (m_twin) {
                m_twin->prepare(m_sample);
            }
            return drawn;
        }
        m_times.push_back(drawn);
        if (m_twin) {
            const Clock::time_point twinStart = Clock::now();
            m_twin->draw(m_sample);
            m_twinTimes.push_back(millisecondsSince(twinStart));
        }
        return drawn;
    }
    double mean() const { return ::mean(m_times); }
    double twinMean() const { return ::mean(m_twinTimes); }
    int twinSlow() const {
        return static_cast<int>(std::count_if(m_twinTimes.begin(), m_twinTimes.end(),
                                              [](double drawn) { return drawn > kFrameBudgetMilliseconds; }));
    }
    int twinFrames() const { return static_cast<int>(m_twinTimes.size()); }
    const engine::Runtime::DrawCounts& most() const { return m_most; }

private:
    int m_sampleEvery;
    int m_frames = 0;
    std::vector<double> m_times;
    std::vector<double> m_twinTimes;
    bench::RecordedFrame m_sample;
    std::optional<bench::Replayer> m_twin;
    engine::Runtime::DrawCounts m_most;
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
int measureBackend(int players);

int measure(int matches, int relayMatches, int backendPlayers, const std::string& config) {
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

    Bench bench(config);
    if (!bench.toFirstMatch()) {
        std::fprintf(stderr, "kovalta-bench: the road to the first match did not play\n");
        return 1;
    }
    bench.waitFor("Hiring closes in", 60);
    // The first match, frame by frame, each update followed by a drawn frame. The game says nothing outside
    // of a ball's release and end, so every frame of the match scene counts, from its first to the result
    // (the hiring and the loading before it do not); the driving speed counts them all.
    std::vector<double> matchUpdates;
    std::vector<double> sceneUpdates;
    Drawing matchDrawing(kMatchSampleEvery);
    int slowFrames = 0;
    int slowUpdates = 0;
    double matchGameSeconds = 0;
    bool inScene = false;
    while (!bench.shows("Points") && matchGameSeconds < kLongestMatchSeconds) {
        const double updated = bench.update();
        inScene = inScene || drive::findOnScreen(kMatchSceneButton).has_value();
        const double drawn = inScene ? matchDrawing.draw(bench.runtime()) : 0;
        matchUpdates.push_back(updated);
        matchGameSeconds += kFrame;
        if (inScene && !bench.shows("Points")) {
            sceneUpdates.push_back(updated);
            slowFrames += updated + drawn > kFrameBudgetMilliseconds ? 1 : 0;
            slowUpdates += updated > kFrameBudgetMilliseconds ? 1 : 0;
        }
    }
    const double matchUpdateSeconds = std::accumulate(matchUpdates.begin(), matchUpdates.end(), 0.0) / 1000;
    if (!bench.toHub()) {
        std::fprintf(stderr, "kovalta-bench: the result did not lead to the hub\n");
        return 1;
    }
    std::vector<double> hubUpdates;
    Drawing hubDrawing(kHubSampleEvery);
    for (int frame = 0; frame < kHubFrames; ++frame) {
        hubUpdates.push_back(bench.update());
        hubDrawing.draw(bench.runtime());
    }
    const double bareMatchDraw = matchDrawing.twinMean();
    const double bareHubDraw = hubDrawing.twinMean();

    // Memory over many matches, mostly updates, with a frame drawn now and then.
    double memoryAtTen = 0;
    int played = 1;
    int left = 0;
    bench.drawEvery(kGrowthDrawEvery);
    while (played < matches) {
        const Bench::Outcome outcome = bench.playFromHub();
        if (outcome == Bench::Outcome::Failed || !bench.toHub()) {
            std::fprintf(stderr, "kovalta-bench: match %d did not play to the hub\n", played + 1);
            bench.describe("then");
            break;
        }
        left += outcome == Bench::Outcome::Left ? 1 : 0;
        ++played;
        if (played == kGrowthFrom) {
            memoryAtTen = residentMegabytes();
        }
    }
    const double memoryAtEnd = residentMegabytes();

    std::printf("| what | measured | reach | |\n|---|---|---|---|\n");
    row("game update, 99th percentile: match / hub",
        format("%.3f ms / %.3f ms", percentile(sceneUpdates, 0.99), percentile(hubUpdates, 0.99)), "0.25 ms",
        percentile(sceneUpdates, 0.99) <= 0.25 && percentile(hubUpdates, 0.99) <= 0.25);
    row("drawing, mean: match / hub, against a bare SDL loop of the same triangles",
        format("%.2fx / %.2fx", matchDrawing.mean() / bareMatchDraw, hubDrawing.mean() / bareHubDraw), "1.3x",
        matchDrawing.mean() <= 1.3 * bareMatchDraw && hubDrawing.mean() <= 1.3 * bareHubDraw);
    row("frames over 16.7 ms (update and draw) in the whole match scene, each ball's release to end included",
        format("%.0f of %.0f (the update alone: %.0f)", slowFrames, static_cast<double>(sceneUpdates.size()),
               slowUpdates),
        "none", slowFrames == 0);
    row("process start to first frame, against a bare SDL window",
        format("%.0f ms / %.0f ms", percentile(gameStart, 0.5), percentile(bareStart, 0.5)), "2x",
        percentile(gameStart, 0.5) <= 2 * percentile(bareStart, 0.5));
    row("a six-ball match, updates only as in kovalta-drive",
        format("%.0fx real time", matchGameSeconds / matchUpdateSeconds), "100x",
        matchGameSeconds / matchUpdateSeconds >= 100);
    row("memory above a bare SDL window", format("%.1f MB", gameMemory - bareMemory), "100 MB",
        gameMemory - bareMemory <= 100);
    if (played > kGrowthFrom) {
        row(format("growth from match %.0f to match %.0f (%.0f of them left unfinished)", kGrowthFrom, played,
                   left)
                .c_str(),
            format("%.2f MB", memoryAtEnd - memoryAtTen), "under 1 MB", memoryAtEnd - memoryAtTen < 1);
    }
    std::printf(
        "(update in the match: mean %.3f ms, slowest %.1f ms; in the hub: mean %.3f ms, slowest %.1f ms)\n",
        mean(sceneUpdates), percentile(sceneUpdates, 1), mean(hubUpdates), percentile(hubUpdates, 1));
    std::printf("(the bare twin's frames over 16.7 ms: match %d of %d, hub %d of %d)\n",
                matchDrawing.twinSlow(), matchDrawing.twinFrames(), hubDrawing.twinSlow(),
                hubDrawing.twinFrames());
    std::printf("(draw batches and triangles' corners: match %d and %d, hub %d and %d)\n",
                matchDrawing.most().batches, matchDrawing.most().vertices, hubDrawing.most().batches,
                hubDrawing.most().vertices);
    measureRelay(relayMatches);
    return measureBackend(backendPlayers);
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

int measureBackend(int players) {
    const bench::BackendFigures backend = bench::backendLoad(players);
    for (const auto& [board, latencies] : backend.boards) {
        row(fmt::format("board \"{}\" at {} players, median / 99th percentile", board, players).c_str(),
            format("%.2f / %.2f ms", latencies.percentile(0.5), latencies.percentile(0.99)), "10 ms",
            latencies.percentile(0.99) < 10);
    }
    // Nothing but the machine's own load stands between a version check and the boards being read.
    const double alone = backend.versionAlone.percentile(0.5);
    const double beside = backend.versionBesideBoards.percentile(0.5);
    row("version check beside two clients reading boards, median / 99th percentile, against alone (median)",
        format("%.2f / %.2f ms against %.2f ms", beside, backend.versionBesideBoards.percentile(0.99), alone),
        "no wait", beside <= 2 * alone + 1);
    row(fmt::format("write-ahead log at its largest over {} score saves", backend.saves).c_str(),
        format("%.0f kB", backend.largestLogKilobytes), "bounded (1 MB)", backend.largestLogKilobytes < 1100);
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
    int backendPlayers = 10'000;
    bool backendOnly = false;
    CLI::App app("What the game costs on this machine");
    app.add_option("--matches", matches, "Matches to play for the memory figure");
    app.add_option("--relay-matches", relayMatches, "Matches at once through the relay");
    std::string config;
    app.add_option("--config", config, "A server's client.json, for a game whose services run outside it");
    app.add_flag("--relay-only", relayOnly, "Measure the relay alone");
    app.add_option("--backend-players", backendPlayers, "Player records for the backend's figures");
    app.add_flag("--backend-only", backendOnly, "Measure the backend alone");
    app.add_flag("--bare-window", bare)->group("");
    app.add_flag("--first-frame", first)->group("");
    CLI11_PARSE(app, argc, argv);
    try {
        if (bare) {
            return bareWindow();
        }
        if (first) {
            return firstFrame();
        }
        if (relayOnly) {
            return measureRelay(relayMatches);
        }
        if (backendOnly) {
            return measureBackend(backendPlayers);
        }
        return measure(matches, relayMatches, backendPlayers, config);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "kovalta-bench: %s\n", error.what());
        return 1;
    }
}
