// The whole game with no window, on a clock that moves only when told, answering one command a line with one
// line of JSON. Journeys and people use it alike.
#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <thread>

#include "engine/clock.h"
#include "engine/json.h"
#include "engine/label.h"
#include "launcher.h"
#include "scene_walk.h"

namespace {

// A refused command still gets its one line of JSON, and the session goes on to the next command.
engine::Value failure(const std::string& error) {
    return engine::ValueMap{{"ok", false}, {"error", error}};
}

// "ok" is written last, so it is true even if the members passed in carry a key of that name.
engine::Value success(engine::ValueMap members = {}) {
    members["ok"] = true;
    return members;
}

// Holds a driven game to the wall clock, for journeys whose replies come from real sockets in other
// processes: with a speed of S, S simulated seconds take one real second. Each command starts from the moment
// it arrives, so the time a script spends between commands is not made up in a burst.
class Pacer {
public:
    // A speed of 0 means unpaced: afterFrame then returns at once and never sleeps.
    explicit Pacer(double speed) : m_speed(speed) {}

    bool paced() const { return m_speed > 0; }

    void startCommand() {
        m_start = Clock::now();
        m_simulated = 0;
    }

    // Called after each frame of the given length.
    void afterFrame(double seconds) {
        if (!paced()) {
            return;
        }
        // Due times count from the command's start, not from the last frame, so frames after a
        // slow one catch up instead of adding to the delay. At speed 2, 0.5 simulated seconds are
        // due 0.25 real seconds after the start; sleep_until returns at once when that moment has
        // passed.
        m_simulated += seconds;
        const auto due = m_start + std::chrono::duration_cast<Clock::duration>(
                                       std::chrono::duration<double>(m_simulated / m_speed));
        std::this_thread::sleep_until(due);
    }

private:
    using Clock = std::chrono::steady_clock;
    double m_speed;
    Clock::time_point m_start = Clock::now();
    double m_simulated = 0;
};

// Turns one command line into one answer. Touches, keys and typed text are followed by a frame
// before the answer, so the next command finds the game already moved on; tree and shot advance
// nothing. It holds references only, so the game and the pacer must outlive it.
class Driver {
public:
    Driver(launcher::Game& game, Pacer& pacer) : m_game(game), m_pacer(pacer) {}

    // False once the game has been closed.
    bool handle(const std::string& line, engine::Value& answer) {
        std::istringstream in(line);
        std::string command;
        in >> command;
        // Inner and trailing spaces stay in the rest, so names and texts may have several words; a
        // command without arguments leaves it empty.
        std::string rest;
        std::getline(in >> std::ws, rest);
        m_pacer.startCommand();
        if (command == "run") {
            answer = run(rest);
        } else if (command == "wait") {
            answer = wait(rest);
        } else if (command == "tap") {
            answer = tap(rest);
        } else if (command == "drag") {
            answer = drag(rest);
        } else if (command == "type") {
            m_game.runtime().typeText(rest);
            answer = settle();
        } else if (command == "enter") {
            m_game.runtime().enterKey();
            answer = settle();
        } else if (command == "back") {
            m_game.runtime().backKey();
            answer = settle();
        } else if (command == "background") {
            m_game.runtime().enterBackground();
            answer = settle();
        } else if (command == "foreground") {
            m_game.runtime().enterForeground();
            answer = settle();
        } else if (command == "tree") {
            answer = success({{"nodes", drive::describeScreen()}});
        } else if (command == "shot") {
            answer = rest.empty()                       ? failure("shot needs a file")
                     : m_game.runtime().saveFrame(rest) ? success()
                                                        : failure("cannot write " + rest);
        } else if (command == "quit") {
            m_game.runtime().requestQuit();
            answer = success();
            return false;
        } else {
            answer = failure("unknown command \"" + command + "\"");
        }
        // The game may ask to quit during a command's frames. The answer is already filled in by
        // then, and main prints it before it leaves its loop.
        if (m_game.runtime().quitRequested()) {
            return false;
        }
        return true;
    }

private:
    static constexpr float kFrame = engine::kUpdateSeconds;

    // One frame, held to the wall clock when the game is paced.
    void frame() {
        m_game.advance(kFrame);
        m_pacer.afterFrame(kFrame);
    }

    // Unpaced, the game gets the whole span in one call. Paced, the span is cut into frames, so
    // each can be held to the wall clock and a quit ends it early. Stopping at half a frame rounds
    // to the nearest count: 2.4 frames run as 2, 2.6 as 3, and a small float remainder adds no
    // extra frame.
    void advance(float seconds) {
        if (!m_pacer.paced()) {
            m_game.advance(seconds);
            return;
        }
        for (float left = seconds; left > kFrame / 2 && !m_game.runtime().quitRequested(); left -= kFrame) {
            frame();
        }
    }

    engine::Value settle() {
        frame();
        return success();
    }

    engine::Value run(const std::string& arguments) {
        float seconds = 0;
        if (!(std::istringstream(arguments) >> seconds) || seconds < 0) {
            return failure("run needs a number of seconds");
        }
        advance(seconds);
        return success();
    }

    engine::Value wait(const std::string& arguments) {
        std::istringstream in(arguments);
        float seconds = 0;
        std::string text;
        if (!(in >> seconds) || !std::getline(in >> std::ws, text) || text.empty()) {
            return failure("wait needs seconds and a text");
        }
        // The screen is looked at before each frame, so a text already shown answers with 0 waited
        // and no time passes. The limit counts simulated seconds.
        for (float waited = 0; waited <= seconds; waited += kFrame) {
            if (drive::screenShows(text)) {
                return success({{"waited", waited}});
            }
            if (m_game.runtime().quitRequested()) {
                break;
            }
            frame();
        }
        return failure("no label shows \"" + text + "\"");
    }

    engine::Value tap(const std::string& arguments) {
        engine::Vec2 point;
        std::istringstream in(arguments);
        // Two leading numbers are taken as a point, before any lookup; otherwise the whole
        // argument is a path for findOnScreen.
        if (float x = 0, y = 0; in >> x >> y) {
            point = {x, y};
        } else if (auto found = drive::findOnScreen(arguments)) {
            point = *found;
        } else {
            return failure("nothing on screen is called \"" + arguments + "\"");
        }
        // Press and release each get a frame of their own, so the game runs once with the finger
        // down.
        m_game.runtime().touchBegan(point);
        frame();
        m_game.runtime().touchEnded(point);
        frame();
        return success({{"at", engine::ValueList{point.x, point.y}}});
    }

    engine::Value drag(const std::string& arguments) {
        float x1 = 0, y1 = 0, x2 = 0, y2 = 0, seconds = 0;
        if (!(std::istringstream(arguments) >> x1 >> y1 >> x2 >> y2 >> seconds) || seconds < 0) {
            return failure("drag needs X1 Y1 X2 Y2 SECONDS");
        }
        const engine::Vec2 from{x1, y1};
        const engine::Vec2 to{x2, y2};
        m_game.runtime().touchBegan(from);
        frame();
        // Whole frames, rounded down, but at least one, so the division below never meets a zero
        // and a drag of 0 seconds still moves. With 4 steps from x 0 to x 100 the moves land at
        // 25, 50, 75 and 100.
        const int steps = std::max(1, static_cast<int>(seconds / kFrame));
        for (int step = 1; step <= steps; ++step) {
            const float done = static_cast<float>(step) / steps;
            m_game.runtime().touchMoved(from + (to - from) * done);
            frame();
        }
        m_game.runtime().touchEnded(to);
        frame();
        return success();
    }

    launcher::Game& m_game;
    Pacer& m_pacer;
};

} // namespace

int main(int argc, char** argv) {
    launcher::Options options;
    options.headless = true;
    double time = 0;
    std::string size;
    double speed = 0;
    CLI::App app("The game with no window, driven one command a line");
    app.add_option("--user-dir", options.userDir, "Where the saves are kept")->required();
    app.add_option("--config", options.config, "A server's client.json")->check(CLI::ExistingFile);
    app.add_option("--assets", options.assetDir, "The folder that holds the asset pack");
    app.add_option("--time", time, "The clock's start, in seconds since the epoch");
    app.add_option("--size", size, "The screen's size in points, as WIDTHxHEIGHT");
    bool realTime = false;
    app.add_flag("--real-time", realTime,
                 "Hold the clock to the wall clock, for games that meet over a real server");
    app.add_option("--speed", speed, "With --real-time, simulated seconds per real second (default 1)")
        ->check(CLI::PositiveNumber);
    try {
        app.parse(argc, argv);
        if (!size.empty()) {
            if (size.find('x') == std::string::npos) {
                throw std::runtime_error("--size expects WIDTHxHEIGHT");
            }
            options.size = launcher::parseSize(size);
        } else {
            options.size = {640, 960};
        }
        // This comes before the game is built, so its start-up already runs on the chosen time. A
        // time that is absent, zero or negative falls back to the present one.
        engine::clock::freezeAt(time > 0 ? time : static_cast<double>(engine::clock::seconds()));
        launcher::Game game(options);
        // Without --real-time the speed is ignored. The option's check refuses 0, so a 0 here
        // means --speed was not given, and it becomes 1.
        Pacer pacer(realTime ? (speed > 0 ? speed : 1.0) : 0.0);
        Driver driver(game, pacer);
        std::string line;
        while (std::getline(std::cin, line)) {
            if (line.empty()) {
                continue;
            }
            engine::Value answer;
            const bool goesOn = driver.handle(line, answer);
            // std::endl flushes, so a script at the other end of a pipe can read this answer
            // before it sends its next command.
            std::cout << engine::toJson(answer) << std::endl;
            if (!goesOn) {
                break;
            }
        }
        return 0;
    } catch (const CLI::ParseError& error) {
        // CLI11 reports a request for help through this exception too; exit prints the help or the
        // error and returns the matching code.
        return app.exit(error);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "kovalta-drive: %s\n", error.what());
        return 1;
    }
}
