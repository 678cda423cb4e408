// A seeded monkey: random taps (mostly on what can be touched), swipes, typing, the back key, trips to the
// background and jumps of the clock, against the whole game with no window. It fails on a crash (under the
// sanitizers), a hang, a missing asset and a screen that cannot be left. When the game closes itself (the
// exit prompt), the monkey starts it again from the same folder and goes on, as a player would.
// With --rich it first plays a new player's road to the hub, then makes the profile rich (coins, rooms,
// points) and plays from there. Without --user-dir it uses a folder of its own and removes it at the end.
//   kovalta-monkey [--user-dir DIR] [--rich] [--seed N] [--inputs N] [--time EPOCH]
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/clock.h"
#include "engine/diagnostics.h"
#include "engine/files.h"
#include "engine/json.h"
#include "engine/runtime.h"
#include "launcher.h"
#include "scene_walk.h"

namespace {

constexpr float kFrame = engine::kUpdateSeconds;
constexpr auto kHangLimit = std::chrono::seconds(20);
// Game time on one unchanged screen, outside the clock's jumps, after which it counts as a trap.
constexpr double kTrappedSeconds = 45 * 60;
constexpr int kReportEvery = 50'000;
// How many of the last inputs a finding prints; those since just before the screen last changed go to a file.
constexpr std::size_t kInputsRemembered = 40;

struct Target {
    engine::Vec2 centre;
    std::string name;
};

struct Screen {
    std::vector<Target> targets;
    std::string signature; // the touchable names, which change when the screen does
};

Screen readScreen() {
    Screen screen;
    const engine::Value nodes = drive::describeScreen();
    for (const engine::Value& node : nodes.asList()) {
        const engine::ValueList& box = node["box"].asList();
        if (!node["touchable"].asBool() || box.size() != 4) {
            continue;
        }
        const engine::Vec2 centre{static_cast<float>(box[0].asDouble() + box[2].asDouble() / 2),
                                  static_cast<float>(box[1].asDouble() + box[3].asDouble() / 2)};
        screen.targets.push_back({centre, node["name"].asString()});
        screen.signature += node["name"].asString() + "|";
    }
    return screen;
}

std::string where(engine::Vec2 point) {
    return std::to_string(std::lround(point.x)) + " " + std::to_string(std::lround(point.y));
}

const char* const kTexts[] = {"Asha", "Ravi Kumar Sharma Long Name", "रवि", "a;b,c", "12345", "", "xx"};

class Monkey {
public:
    Monkey(launcher::Game& game, unsigned seed, engine::Size size, std::string findingFolder)
        : m_game(game), m_random(seed), m_size(size), m_findingFolder(std::move(findingFolder)) {}

    // Plays until the inputs run out or the game closes itself; the number of inputs given.
    long play(long inputs) {
        long given = 0;
        while (given < inputs && !m_game.runtime().quitRequested()) {
            step();
            ++given;
            checkProblems();
            checkTrapped();
        }
        return given;
    }

    std::atomic<long> beat{0};

private:
    float uniform(float low, float high) {
        return std::uniform_real_distribution<float>(low, high)(m_random);
    }
    int below(int count) { return std::uniform_int_distribution<int>(0, count - 1)(m_random); }
    engine::Vec2 anywhere() {
        return {uniform(0, static_cast<float>(m_size.width)), uniform(0, static_cast<float>(m_size.height))};
    }

    void run(float seconds) {
        m_game.advance(seconds);
        m_screenTime += seconds;
    }

    void tap(engine::Vec2 point) {
        engine::Runtime& runtime = m_game.runtime();
        runtime.touchBegan(point);
        run(kFrame);
        runtime.touchEnded(point);
        run(kFrame);
    }

    void remember(std::string input) { m_inputs.push_back(std::move(input)); }

    void step() {
        engine::Runtime& runtime = m_game.runtime();
        const int roll = below(100);
        if (roll < 55) {
            const Screen screen = readScreen();
            if (screen.targets.empty()) {
                remember("tap anywhere");
                tap(anywhere());
            } else {
                const Target& target = screen.targets[below(static_cast<int>(screen.targets.size()))];
                remember("tap " + target.name + " at " + where(target.centre));
                tap(target.centre);
            }
        } else if (roll < 68) {
            const engine::Vec2 point = anywhere();
            remember("tap " + where(point));
            tap(point);
        } else if (roll < 80) {
            remember("swipe");
            const engine::Vec2 from = anywhere();
            const engine::Vec2 to = anywhere();
            runtime.touchBegan(from);
            const int steps = 1 + below(12);
            for (int i = 1; i <= steps; ++i) {
                runtime.touchMoved(from + (to - from) * (static_cast<float>(i) / steps));
                run(kFrame);
            }
            runtime.touchEnded(to);
        } else if (roll < 86) {
            remember("back");
            runtime.backKey();
        } else if (roll < 89) {
            remember("type");
            runtime.typeText(kTexts[below(std::size(kTexts))]);
            if (below(2) == 0) {
                runtime.enterKey();
            }
        } else if (roll < 91) {
            remember("background, clock jump");
            runtime.enterBackground();
            run(kFrame);
            // Away from the game: a minute to two days, the clock moving with no frames.
            engine::clock::advance(uniform(60, 2 * 86'400));
            runtime.enterForeground();
        } else if (roll < 92) {
            remember("background");
            runtime.enterBackground();
            run(uniform(0.1f, 3));
            runtime.enterForeground();
        }
        run(kFrame * static_cast<float>(1 + below(roll < 97 ? 12 : 600)));
        beat.fetch_add(1, std::memory_order_relaxed);
    }

    void checkProblems() {
        for (const std::string& problem : engine::takeProblems()) {
            std::fprintf(stderr, "kovalta-monkey: missing content: %s\n", problem.c_str());
            tellTheWayIn();
            std::exit(3);
        }
    }

    void checkTrapped() {
        const std::string signature = readScreen().signature;
        if (signature != m_signature) {
            m_signature = signature;
            m_screenTime = 0;
            // A few of the inputs before the change stay: they show how this screen was reached.
            m_inputs.erase(m_inputs.begin(), m_inputs.end() - static_cast<std::ptrdiff_t>(std::min(
                                                                  m_inputs.size(), kInputsRemembered)));
        } else if (m_screenTime > kTrappedSeconds) {
            std::fprintf(stderr, "kovalta-monkey: no way out of the screen with [%s]\n", signature.c_str());
            tellTheWayIn();
            std::exit(4);
        }
    }

    // The inputs since just before the screen last changed and what it shows, for a finding's report.
    void tellTheWayIn() const {
        std::string inputs;
        std::string every;
        for (std::size_t i = 0; i < m_inputs.size(); ++i) {
            if (i + kInputsRemembered >= m_inputs.size()) {
                inputs += m_inputs[i] + "; ";
            }
            every += m_inputs[i] + "\n";
        }
        std::string texts;
        const engine::Value nodes = drive::describeScreen();
        for (const engine::Value& node : nodes.asList()) {
            if (!node["text"].asString().empty()) {
                texts += node["text"].asString() + " | ";
            }
        }
        std::fprintf(stderr, "kovalta-monkey: the last inputs: %s\nkovalta-monkey: the screen shows: %s\n",
                     inputs.c_str(), texts.c_str());
        if (engine::files::write(m_findingFolder + "/monkey-screen.json", engine::toJson(nodes)) &&
            engine::files::write(m_findingFolder + "/monkey-inputs.txt", every)) {
            std::fprintf(
                stderr,
                "kovalta-monkey: every node on the screen is in %s/monkey-screen.json, and every input "
                "since just before the screen last changed in monkey-inputs.txt\n",
                m_findingFolder.c_str());
        }
    }

    launcher::Game& m_game;
    std::vector<std::string> m_inputs;
    std::mt19937 m_random;
    engine::Size m_size;
    std::string m_findingFolder;
    std::string m_signature;
    double m_screenTime = 0;
};

bool tapNamed(launcher::Game& game, const char* name) {
    const auto point = drive::findOnScreen(name);
    if (!point) {
        return false;
    }
    game.runtime().touchBegan(*point);
    game.advance(kFrame);
    game.runtime().touchEnded(*point);
    game.advance(kFrame);
    return true;
}

bool waitFor(launcher::Game& game, const char* text, float seconds) {
    for (float waited = 0; waited < seconds; waited += kFrame) {
        if (drive::screenShows(text)) {
            return true;
        }
        game.advance(kFrame);
    }
    return false;
}

// A new player's road: a name, both lessons skipped, the first match left to the computer, its result closed.
bool playTheRoad(launcher::Game& game) {
    game.advance(10);
    bool ok = tapNamed(game, "TextField_addbyid");
    game.runtime().typeText("Monkey Rich");
    game.runtime().enterKey();
    ok = ok && tapNamed(game, "go");
    game.advance(7);
    ok = ok && tapNamed(game, "go");
    game.advance(3);
    ok = ok && tapNamed(game, "sckipBtn");
    game.advance(4);
    ok = ok && tapNamed(game, "go");
    game.advance(4);
    ok = ok && tapNamed(game, "sckipBtn");
    ok = ok && waitFor(game, "Points", 900);
    game.advance(3);
    for (const char* button : {"cancel_btn", "cancal_btn"}) {
        if (tapNamed(game, button)) {
            game.advance(2);
        }
    }
    return ok && waitFor(game, "Quick Match", 60);
}

// Coins, rooms and points that open every purchase and room to the monkey.
bool makeRich(const std::string& gameFolder) {
    bool changed = false;
    for (const char* file : {"Cricket_GameData_new.plist", "Cricket_GameData_new_1.plist"}) {
        const std::string path = gameFolder + "/" + file;
        const auto text = engine::files::read(path);
        auto values = text ? engine::files::parsePropertyList(*text) : std::nullopt;
        if (!values) {
            continue;
        }
        (*values)["###13"] = engine::Value(std::string("9999999"));
        if (values->count("###79")) {
            (*values)["###79"] = engine::Value(std::string("19"));
            (*values)["###60"] = engine::Value(std::string("999999"));
        }
        changed = engine::files::writePropertyList(path, *values) || changed;
    }
    return changed;
}

// Ends the process when one input has taken too long: the game hangs.
void watch(const std::atomic<long>& beat) {
    std::thread([&beat] {
        long last = -1;
        auto since = std::chrono::steady_clock::now();
        for (;;) {
            std::this_thread::sleep_for(std::chrono::seconds(1));
            const long now = beat.load(std::memory_order_relaxed);
            if (now != last) {
                last = now;
                since = std::chrono::steady_clock::now();
            } else if (std::chrono::steady_clock::now() - since > kHangLimit) {
                std::fprintf(stderr, "kovalta-monkey: one input has run for %lld s: a hang\n",
                             static_cast<long long>(kHangLimit.count()));
                std::_Exit(5);
            }
        }
    }).detach();
}

} // namespace

int main(int argc, char** argv) {
    launcher::Options options;
    options.headless = true;
    options.size = {640, 960};
    unsigned seed = 1;
    long inputs = 10'000;
    double time = 1'798'000'000;
    bool rich = false;
    bool richReady = false;
    bool ownFolderGiven = false;
    CLI::App app("A seeded monkey against the whole game");
    app.add_option("--user-dir", options.userDir,
                   "Where the saves are kept; a folder of its own when not given");
    app.add_flag("--rich", rich, "Play the road first, then make the profile rich");
    app.add_flag("--rich-ready", richReady, "The road has been played in this folder")->group("");
    app.add_option("--seed", seed, "The seed of every choice");
    app.add_option("--inputs", inputs, "How many inputs to give");
    app.add_option("--time", time, "The clock's start, in seconds since the epoch");
    app.add_flag("--own-folder", ownFolderGiven, "The folder is the monkey's own, to remove at the end")
        ->group("");
    CLI11_PARSE(app, argc, argv);

    bool ownFolder = ownFolderGiven;
    if (options.userDir.empty()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "kovalta-monkey-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            std::perror("kovalta-monkey: no folder");
            return 6;
        }
        options.userDir = pattern;
        ownFolder = true;
    }
    const auto again = [&](long left, unsigned nextSeed, double nextTime, bool ready) {
        std::vector<std::string> arguments{argv[0],
                                           "--user-dir",
                                           options.userDir,
                                           "--seed",
                                           std::to_string(nextSeed),
                                           "--inputs",
                                           std::to_string(left),
                                           "--time",
                                           std::to_string(static_cast<long long>(nextTime))};
        if (rich) {
            arguments.emplace_back("--rich");
        }
        if (ready) {
            arguments.emplace_back("--rich-ready");
        }
        if (ownFolder) {
            arguments.emplace_back("--own-folder");
        }
        std::vector<char*> pointers;
        for (std::string& argument : arguments) {
            pointers.push_back(argument.data());
        }
        pointers.push_back(nullptr);
        std::fflush(stdout);
        execv("/proc/self/exe", pointers.data());
        std::perror("kovalta-monkey: cannot start again");
        std::exit(6);
    };

    engine::clock::freezeAt(time);
    if (rich && !richReady) {
        {
            launcher::Game game(options);
            if (!playTheRoad(game)) {
                std::fprintf(stderr, "kovalta-monkey: the road to the hub did not play\n");
                return 7;
            }
            game.runtime().requestQuit();
        }
        again(inputs, seed, engine::clock::now() + 60, true);
    }
    if (rich && !makeRich(options.userDir + "/game")) {
        std::fprintf(stderr, "kovalta-monkey: no save to make rich in %s\n", options.userDir.c_str());
        return 7;
    }
    long given = 0;
    {
        launcher::Game game(options);
        Monkey monkey(game, seed, options.size, options.userDir);
        watch(monkey.beat);
        while (given < inputs && !game.runtime().quitRequested()) {
            given += monkey.play(std::min<long>(kReportEvery, inputs - given));
            std::printf("%ld inputs\n", given);
            std::fflush(stdout);
        }
    }
    if (given < inputs) {
        // The game closed itself; start it again where it left off, an hour later.
        std::printf("the game closed itself after %ld inputs; starting it again\n", given);
        again(inputs - given, seed * 7919u + 1, engine::clock::now() + 3600, rich);
    }
    std::printf("the last %ld inputs: no crash, hang, missing content or trap\n", given);
    if (ownFolder) {
        std::error_code ignored;
        std::filesystem::remove_all(options.userDir, ignored);
    }
    return 0;
}
