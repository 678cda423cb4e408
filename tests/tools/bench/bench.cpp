// What the game costs, measured on this machine: a benchmark to read, not a test that passes or fails.
// Each figure comes from one run and is printed beside the figure it should reach.
//   kovalta-bench [--matches N] [--relay-matches N] [--relay-only] [--backend-players N] [--backend-only]
//                 [--growth-only] [--config CLIENT_JSON]
// The program also runs as its own subjects, each in a process of its own: --first-frame (the game up to its
// first frame with content), --memory (the game through its first match and into the hub, drawn at 60
// frames a second), both measured against kovalta-bare, a program that links SDL alone, and --growth (the
// game through many matches, its memory after each).
#include <SDL.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/core.h>
#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "backend_load.h"
#include "engine/clock.h"
#include "engine/runtime.h"
#include "frame_record.h"
#include "launcher.h"
#include "match_frames.h"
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

// The heap in use, in megabytes: what the game holds, whatever the allocator keeps around it.
double heapMegabytes() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / (1024 * 1024);
}

// Paces a loop at 60 frames a second, as the display paces the game's own loop; a loop that falls behind
// starts again from now rather than hurrying to catch up.
class Pacer {
public:
    void wait() {
        m_next += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kFrame));
        const Clock::time_point now = Clock::now();
        if (m_next < now) {
            m_next = now;
            return;
        }
        std::this_thread::sleep_until(m_next);
    }

private:
    Clock::time_point m_next = Clock::now();
};

// Every frame this process presents, the game's and the twin's, so that the bare program presents as many.
long presented = 0;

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
            ++presented;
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
// and with each other frame of the game the latest copy is drawn again by SDL alone, on the same renderer,
// first the one and then the other in turn, so that neither always comes after the other. Game and twin thus
// share the process, the machine and the moment. The copied frames' own times (which hold the copying) are
// left out.
class Drawing {
public:
    explicit Drawing(int sampleEvery) : m_sampleEvery(sampleEvery) {}

    // Draws the game's frame, and the twin's (unless the game's is copied); says what each took.
    using Drawn = bench::FrameFigures;
    Drawn draw(engine::Runtime& runtime) {
        const bool sampled = m_frames % m_sampleEvery == 0;
        const bool twinFirst = m_frames % 2 == 1;
        ++m_frames;
        Drawn drawn;
        if (sampled) {
            bench::startRecording();
            drawGame(runtime, drawn);
            m_sample = bench::stopRecording();
            if (!m_twin && bench::recordedRenderer() != nullptr) {
                m_twin.emplace(bench::recordedRenderer());
            }
            if (m_twin) {
                m_twin->prepare(m_sample);
            }
            return drawn;
        }
        if (twinFirst) {
            drawTwin(drawn);
        }
        drawGame(runtime, drawn);
        m_times.push_back(drawn.draw);
        if (!twinFirst) {
            drawTwin(drawn);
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
    void drawGame(engine::Runtime& runtime, Drawn& drawn) {
        bench::takeSdlSpent();
        const Clock::time_point start = Clock::now();
        const engine::Runtime::DrawCounts counts = runtime.drawFrame();
        drawn.draw = millisecondsSince(start);
        drawn.drawSpent = bench::takeSdlSpent();
        ++presented;
        if (counts.vertices > m_most.vertices) {
            m_most = counts;
        }
    }
    void drawTwin(Drawn& drawn) {
        if (!m_twin) {
            return;
        }
        bench::takeSdlSpent();
        const Clock::time_point start = Clock::now();
        m_twin->draw(m_sample);
        drawn.twin = millisecondsSince(start);
        drawn.twinPresent = bench::takeSdlSpent().presentMilliseconds;
        drawn.twinDrawn = true;
        m_twinTimes.push_back(drawn.twin);
        ++presented;
    }

    int m_sampleEvery;
    int m_frames = 0;
    std::vector<double> m_times;
    std::vector<double> m_twinTimes;
    bench::RecordedFrame m_sample;
    std::optional<bench::Replayer> m_twin;
    engine::Runtime::DrawCounts m_most;
};

// What a subject printed: how long it took to print its first line, and each line's word and figure.
struct Child {
    double milliseconds = 0;
    std::vector<std::pair<std::string, double>> lines;

    double value(const std::string& word) const {
        for (const auto& [said, figure] : lines) {
            if (said == word) {
                return figure;
            }
        }
        throw std::runtime_error("a subject did not say its " + word);
    }
    std::vector<double> values(const std::string& word) const {
        std::vector<double> figures;
        for (const auto& [said, figure] : lines) {
            if (said == word) {
                figures.push_back(figure);
            }
        }
        return figures;
    }
};

std::string besideThisProgram(const char* name) {
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / name).string();
}

// Runs a program and reads its lines to the end; the time is from spawning it to its first line.
Child runSubject(const std::string& program, const std::vector<std::string>& arguments) {
    std::vector<std::string> all{program};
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
        throw std::runtime_error("cannot start " + program);
    }
    ::close(pipe[1]);
    Child result;
    std::string line;
    char c = 0;
    while (::read(pipe[0], &c, 1) == 1) {
        if (c != '\n') {
            line += c;
            continue;
        }
        if (result.lines.empty()) {
            result.milliseconds = millisecondsSince(start);
        }
        const auto blank = line.find(' ');
        result.lines.emplace_back(line.substr(0, blank),
                                  blank == std::string::npos ? 0 : std::stod(line.substr(blank + 1)));
        line.clear();
    }
    ::close(pipe[0]);
    int status = 0;
    waitpid(child, &status, 0);
    posix_spawn_file_actions_destroy(&actions);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error(program + " did not run to its end");
    }
    return result;
}

void say(const char* word, double figure) {
    std::printf("%s %.3f\n", word, figure);
    std::fflush(stdout);
}

// The game from its start to the first frame that shows something: the logo's first picture.
int firstFrame() {
    Bench bench;
    for (;;) {
        bench.runtime().advance(kFrame);
        if (bench.runtime().drawFrame().batches > 0) {
            say("frame", residentMegabytes());
            return 0;
        }
    }
}

// The game through its first match and into the hub, every update followed by a drawn frame, paced at 60 a
// second as the display paces it: the memory at the first frame with content, at the match's result and in
// the settled hub, each with the number of frames presented by then.
int memoryRoad() {
    Bench bench;
    Pacer pacer;
    auto frame = [&] {
        bench.update();
        bench.runtime().drawFrame();
        ++presented;
        pacer.wait();
    };
    bench.drawEvery(0);
    bench.runtime().advance(kFrame);
    while (bench.runtime().drawFrame().batches == 0) {
        ++presented;
        bench.runtime().advance(kFrame);
    }
    ++presented;
    say("logo", residentMegabytes());
    say("logo-frames", static_cast<double>(presented));
    if (!bench.toFirstMatch() || !bench.waitFor("Hiring closes in", 60)) {
        std::fprintf(stderr, "kovalta-bench: the road to the first match did not play\n");
        return 1;
    }
    for (double seconds = 0; !bench.shows("Points") && seconds < kLongestMatchSeconds; seconds += kFrame) {
        frame();
    }
    say("match", residentMegabytes());
    say("match-frames", static_cast<double>(presented));
    if (!bench.toHub()) {
        std::fprintf(stderr, "kovalta-bench: the result did not lead to the hub\n");
        return 1;
    }
    for (int hubFrame = 0; hubFrame < kHubFrames; ++hubFrame) {
        frame();
    }
    say("hub", residentMegabytes());
    say("hub-frames", static_cast<double>(presented));
    return 0;
}

// Waits until the rasteriser has drawn all it was given, so that nothing of a frame is still on its way.
void finishDrawing() {
    using Finish = void (*)();
    static const auto finish = reinterpret_cast<Finish>(SDL_GL_GetProcAddress("glFinish"));
    if (finish != nullptr) {
        finish();
    }
}

// The game through many matches against the computer, mostly updates with a frame drawn now and then, and
// after each match from the tenth on, back in the hub, the memory: the heap in use and the resident memory.
// Each sample is taken at rest, as the player's game is between two frames: a frame drawn and finished, then
// drawn and finished again, so that the rasteriser holds only what the frame on screen needs.
int growthRoad(int matches) {
    Bench bench;
    bench.drawEvery(kGrowthDrawEvery);
    if (!bench.toFirstMatch() || !bench.waitFor("Points", kLongestMatchSeconds) || !bench.toHub()) {
        std::fprintf(stderr, "kovalta-bench: the first match did not play to the hub\n");
        return 1;
    }
    constexpr int kFramesAtRest = 2;
    for (int played = 1; played < matches;) {
        const Bench::Outcome outcome = bench.playFromHub();
        if (outcome == Bench::Outcome::Failed || !bench.toHub()) {
            std::fprintf(stderr, "kovalta-bench: match %d did not play to the hub\n", played + 1);
            bench.describe("then");
            return 1;
        }
        ++played;
        if (outcome == Bench::Outcome::Left) {
            say("left", played);
        }
        if (played >= kGrowthFrom) {
            for (int frame = 0; frame < kFramesAtRest; ++frame) {
                bench.runtime().drawFrame();
                finishDrawing();
            }
            say("match", played);
            say("heap", heapMegabytes());
            say("resident", residentMegabytes());
        }
    }
    return 0;
}

void row(const char* what, const std::string& measured, const char* reach, bool met) {
    std::printf("| %s | %s | %s | %s |\n", what, measured.c_str(), reach, met ? "met" : "not met");
}

std::string format(const char* pattern, double a, double b = 0, double c = 0, double d = 0) {
    char text[256];
    std::snprintf(text, sizeof text, pattern, a, b, c, d);
    return text;
}

// A straight line through (x, y) by least squares: its slope and the slope's standard error.
struct Trend {
    double slope = 0;
    double error = 0;
};
Trend trendOf(const std::vector<double>& xs, const std::vector<double>& ys) {
    const double n = static_cast<double>(xs.size());
    if (xs.size() < 3) {
        return {};
    }
    const double meanX = mean(xs);
    const double meanY = mean(ys);
    double sxx = 0;
    double sxy = 0;
    for (std::size_t i = 0; i < xs.size(); ++i) {
        sxx += (xs[i] - meanX) * (xs[i] - meanX);
        sxy += (xs[i] - meanX) * (ys[i] - meanY);
    }
    const double slope = sxy / sxx;
    double residuals = 0;
    for (std::size_t i = 0; i < xs.size(); ++i) {
        const double off = ys[i] - meanY - slope * (xs[i] - meanX);
        residuals += off * off;
    }
    return {slope, std::sqrt(residuals / (n - 2) / sxx)};
}

// The machine's load averages over 1, 5 and 15 minutes, which the figures are read beside.
std::string machineLoad() {
    std::ifstream load("/proc/loadavg");
    double one = 0;
    double five = 0;
    double fifteen = 0;
    load >> one >> five >> fifteen;
    return format("%.2f, %.2f, %.2f", one, five, fifteen);
}

// The growth over the matches, from the growth subject's samples.
void printGrowth(const Child& growth, double seconds, const std::string& load) {
    const std::vector<double> sampledAt = growth.values("match");
    const std::vector<double> heap = growth.values("heap");
    const std::vector<double> resident = growth.values("resident");
    if (sampledAt.size() < 3) {
        std::printf("(growth: too few matches to show a trend)\n");
        return;
    }
    const double span = sampledAt.back() - sampledAt.front();
    const Trend heapTrend = trendOf(sampledAt, heap);
    const Trend residentTrend = trendOf(sampledAt, resident);
    row(format("growth from match %.0f to match %.0f, trend of the heap in use (%.0f left unfinished)",
               sampledAt.front(), sampledAt.back(), static_cast<double>(growth.values("left").size()))
            .c_str(),
        format("%.2f MB, within %.2f MB (two standard errors)", heapTrend.slope * span,
               2 * heapTrend.error * span),
        "under 1 MB", (heapTrend.slope + 2 * heapTrend.error) * span < 1);
    const auto [lowest, highest] = std::minmax_element(heap.begin(), heap.end());
    std::printf(
        "(the growth's matches in a process of their own, its rasteriser drawing on the game's thread, each "
        "sample after a frame drawn and finished: the heap in use from %.1f to %.1f MB, between %.1f and "
        "%.1f MB; resident memory a trend of %.2f MB within %.2f MB, from %.1f to %.1f MB; %.0f matches in "
        "%.0f s; the machine's load at their start: %s)\n",
        heap.front(), heap.back(), *lowest, *highest, residentTrend.slope * span,
        2 * residentTrend.error * span, resident.front(), resident.back(), sampledAt.back(), seconds,
        load.c_str());
}

int measureGrowth(int matches) {
    const std::string load = machineLoad();
    const Clock::time_point start = Clock::now();
    const Child growth =
        runSubject(besideThisProgram("kovalta-bench"), {"--growth", "--matches", std::to_string(matches)});
    printGrowth(growth, millisecondsSince(start) / 1000, load);
    return 0;
}

int measureRelay(int relayMatches);
int measureBackend(int players);

int measure(int matches, int relayMatches, int backendPlayers, const std::string& config) {
    std::printf("(the machine's load at the start: %s, on %u cores)\n", machineLoad().c_str(),
                std::thread::hardware_concurrency());
    const std::string bareProgram = besideThisProgram("kovalta-bare");
    const std::string self = besideThisProgram("kovalta-bench");
    // Start-up, the middle of five pairs, the bare program and the game in turn.
    std::vector<double> bareStart;
    std::vector<double> gameStart;
    Child bareFirst;
    Child gameFirst;
    for (int run = 0; run < 5; ++run) {
        bareFirst = runSubject(bareProgram, {});
        gameFirst = runSubject(self, {"--first-frame"});
        bareStart.push_back(bareFirst.milliseconds);
        gameStart.push_back(gameFirst.milliseconds);
    }
    // Memory: the game's road, then the bare program presenting as many frames at the same pace.
    const Child road = runSubject(self, {"--memory"});
    const Child bareRoad = runSubject(bareProgram, {"--frames", format("%.0f", road.value("hub-frames")),
                                                    "--at", format("%.0f", road.value("match-frames"))});

    Bench bench(config);
    if (!bench.toFirstMatch()) {
        std::fprintf(stderr, "kovalta-bench: the road to the first match did not play\n");
        return 1;
    }
    bench.waitFor("Hiring closes in", 60);
    // The first match, frame by frame at 60 a second, each update followed by a drawn frame. The game says
    // nothing outside of a ball's release and end, so every frame of the match scene counts, from its first
    // to the result; the hiring and the loading before it are drawn as the player sees them, but do not
    // count.
    std::vector<double> sceneUpdates;
    std::vector<double> slowFrameUpdates;
    Drawing matchDrawing(kMatchSampleEvery);
    bench::MatchFrames matchFrames(kFrameBudgetMilliseconds);
    std::vector<double> beforeScene; // update and draw of each frame of the hiring and the loading
    Pacer pacer;
    int slowFrames = 0;
    double matchGameSeconds = 0;
    bool inScene = false;
    while (!bench.shows("Points") && matchGameSeconds < kLongestMatchSeconds) {
        const double updated = bench.update();
        inScene = inScene || drive::findOnScreen(kMatchSceneButton).has_value();
        bench::FrameFigures frame;
        if (inScene) {
            frame = matchDrawing.draw(bench.runtime());
        } else {
            const Clock::time_point start = Clock::now();
            bench.runtime().drawFrame();
            ++presented;
            beforeScene.push_back(updated + millisecondsSince(start));
        }
        frame.update = updated;
        matchGameSeconds += kFrame;
        if (inScene && !bench.shows("Points")) {
            sceneUpdates.push_back(updated);
            if (updated + frame.draw > kFrameBudgetMilliseconds) {
                ++slowFrames;
                slowFrameUpdates.push_back(updated);
            }
            matchFrames.add(frame);
        }
        pacer.wait();
    }
    if (!bench.toHub()) {
        std::fprintf(stderr, "kovalta-bench: the result did not lead to the hub\n");
        return 1;
    }
    std::vector<double> hubUpdates;
    Drawing hubDrawing(kHubSampleEvery);
    for (int frame = 0; frame < kHubFrames; ++frame) {
        hubUpdates.push_back(bench.update());
        hubDrawing.draw(bench.runtime());
        pacer.wait();
    }

    std::printf("| what | measured | reach | |\n|---|---|---|---|\n");
    const double matchP99 = percentile(sceneUpdates, 0.99);
    const double hubP99 = percentile(hubUpdates, 0.99);
    row("game update, 99th percentile, paced: hub / match", format("%.3f ms / %.3f ms", hubP99, matchP99),
        "0.25 ms", matchP99 <= 0.25 && hubP99 <= 0.25);
    const double matchRatio = matchDrawing.mean() / matchDrawing.twinMean();
    const double hubRatio = hubDrawing.mean() / hubDrawing.twinMean();
    row("drawing, mean, paced: match / hub, against a bare SDL twin of the same triangles",
        format("%.2fx / %.2fx", matchRatio, hubRatio), "1.3x", matchRatio <= 1.3 && hubRatio <= 1.3);
    row("frames over 16.7 ms (update and draw), paced, from the match scene's first frame to its result",
        format("%.0f of %.0f (their updates: %.0f of them over 16.7 ms)", slowFrames,
               static_cast<double>(sceneUpdates.size()),
               static_cast<double>(std::count_if(slowFrameUpdates.begin(), slowFrameUpdates.end(),
                                                 [](double u) { return u > kFrameBudgetMilliseconds; }))),
        "none", slowFrames == 0);
    const double gameStartMiddle = percentile(gameStart, 0.5);
    const double bareStartMiddle = percentile(bareStart, 0.5);
    row("process start to the first frame showing the logo, against a bare SDL program's first frame",
        format("%.0f ms / %.0f ms (%.2fx)", gameStartMiddle, bareStartMiddle,
               gameStartMiddle / bareStartMiddle),
        "2x", gameStartMiddle <= 2 * bareStartMiddle);
    const double hubAbove = road.value("hub") - bareRoad.value("frames");
    const double matchAbove = road.value("match") - bareRoad.value("at");
    row("memory above the bare program presenting as many frames: hub / match at 60 a second",
        format("%.1f MB / %.1f MB", hubAbove, matchAbove), "100 MB", hubAbove <= 100 && matchAbove <= 100);
    measureGrowth(matches);
    std::printf("(memory at the first frame with content: %.1f MB, the bare program's first frame %.1f MB)\n",
                road.value("logo"), bareFirst.value("frame"));
    std::printf(
        "(update in the match: mean %.3f ms, slowest %.1f ms; in the hub: mean %.3f ms, slowest %.1f ms)\n",
        mean(sceneUpdates), percentile(sceneUpdates, 1), mean(hubUpdates), percentile(hubUpdates, 1));
    std::printf("(the bare twin's frames over 16.7 ms: match %d of %d, hub %d of %d)\n",
                matchDrawing.twinSlow(), matchDrawing.twinFrames(), hubDrawing.twinSlow(),
                hubDrawing.twinFrames());
    std::printf("(draw batches and triangles' corners: match %d and %d, hub %d and %d)\n",
                matchDrawing.most().batches, matchDrawing.most().vertices, hubDrawing.most().batches,
                hubDrawing.most().vertices);
    matchFrames.print();
    std::printf(
        "(before the match scene, the hiring and the loading: %d frames, %d of them over %.1f ms, the "
        "slowest %.1f ms)\n",
        static_cast<int>(beforeScene.size()),
        static_cast<int>(std::count_if(beforeScene.begin(), beforeScene.end(),
                                       [](double f) { return f > kFrameBudgetMilliseconds; })),
        kFrameBudgetMilliseconds, percentile(beforeScene, 1));
    measureRelay(relayMatches);
    const int measured = measureBackend(backendPlayers);
    std::printf("(the machine's load at the end: %s)\n", machineLoad().c_str());
    return measured;
}

int measureRelay(int relayMatches) {
    constexpr int kLoadThreads = 4;
    const bench::Latencies relay = bench::relayPair(2000);
    const bench::Latencies bare = bench::barePair(2000);
    const bench::CrowdLatencies crowd = bench::relayMatches(relayMatches, 10, kLoadThreads);
    row("relay update peer to peer, median, against a bare TCP forwarder",
        format("%.3f ms / %.3f ms", relay.percentile(0.5), bare.percentile(0.5)), "1.5x",
        relay.percentile(0.5) <= 1.5 * bare.percentile(0.5));
    row(format("relay, %.0f matches at once, 99th percentile from the planned moment", relayMatches).c_str(),
        format("%.2f ms", crowd.delivered.percentile(0.99)), "5 ms",
        crowd.lost == 0 && crowd.delivered.percentile(0.99) < 5);
    std::printf(
        "(the load's senders, %d threads: late by %.2f ms at the median, %.2f ms at the 99th "
        "percentile; %d updates never arrived)\n",
        kLoadThreads, crowd.sentLate.percentile(0.5), crowd.sentLate.percentile(0.99), crowd.lost);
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
    int relayMatches = 3000;
    bool first = false;
    bool memory = false;
    bool relayOnly = false;
    int backendPlayers = 10'000;
    bool backendOnly = false;
    bool growthOnly = false;
    bool growth = false;
    CLI::App app("What the game costs on this machine");
    app.add_option("--matches", matches, "Matches to play for the memory figure");
    app.add_option("--relay-matches", relayMatches, "Matches at once through the relay");
    std::string config;
    app.add_option("--config", config, "A server's client.json, for a game whose services run outside it");
    app.add_flag("--relay-only", relayOnly, "Measure the relay alone");
    app.add_option("--backend-players", backendPlayers, "Player records for the backend's figures");
    app.add_flag("--backend-only", backendOnly, "Measure the backend alone");
    app.add_flag("--growth-only", growthOnly, "Measure the growth over the matches alone");
    app.add_flag("--first-frame", first)->group("");
    app.add_flag("--memory", memory)->group("");
    app.add_flag("--growth", growth)->group("");
    CLI11_PARSE(app, argc, argv);
    if (growth) {
        // The rasteriser draws on the game's thread: with threads of its own it keeps several scenes of
        // frames' commands, tens of megabytes that swing with how far its threads were behind, which would
        // hide the game's own heap.
        setenv("LP_NUM_THREADS", "0", 1);
    }
    try {
        if (first) {
            return firstFrame();
        }
        if (memory) {
            return memoryRoad();
        }
        if (relayOnly) {
            return measureRelay(relayMatches);
        }
        if (backendOnly) {
            return measureBackend(backendPlayers);
        }
        if (growthOnly) {
            return measureGrowth(matches);
        }
        if (growth) {
            return growthRoad(matches);
        }
        return measure(matches, relayMatches, backendPlayers, config);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "kovalta-bench: %s\n", error.what());
        return 1;
    }
}
