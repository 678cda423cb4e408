// The window, the loop and the input of a desktop game, or a driven loop with no window for tests and tools.
#pragma once

#include <memory>
#include <string>

#include "engine/director.h"
#include "engine/layer.h"

namespace engine {

struct RuntimeOptions {
    std::string title = "Kovalta";
    std::string assetRoot;      // the folder that holds the baked resolution folders
    std::string writableFolder; // the player's files
    Size windowSize{640, 960};  // the window's first size in points; 0 fits the screen
    bool fullscreen = false;
    // No window and no sound: a frame is drawn only when asked for, and time moves only by advance().
    bool headless = false;
};

class Runtime {
public:
    // Throws std::runtime_error, with one line for the user, when no window or renderer can be had.
    explicit Runtime(RuntimeOptions options);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // Calls applicationDidFinishLaunching. False when the game refused to start.
    bool launch(Application& application);

    // The real loop: until the window closes or the game quits. Returns the exit status.
    int run();

    // Driven use. Each frame is one fixed update; the engine's clock must be frozen by the caller.
    void advance(float seconds);
    // Waits, for at most a second of real time, for the requests and replies on their way, as every frame
    // of a game with no window does before it runs. False when something was still outstanding.
    bool settle();
    bool quitRequested() const;
    void requestQuit();

    // Input as the player gives it, in design units with y upwards.
    void touchBegan(Vec2 point);
    void touchMoved(Vec2 point);
    void touchEnded(Vec2 point);
    void backKey();
    void typeText(const std::string& text);
    void enterKey();
    void deleteKey();
    void enterBackground();
    void enterForeground();

    // Draws the current frame to the window as the real loop does, and says what the renderer was handed.
    struct DrawCounts {
        int batches = 0;
        int vertices = 0;
    };
    DrawCounts drawFrame();

    // Draws what the window shows of the current frame, one pixel a design unit, into a PNG or JPEG (by
    // suffix).
    bool saveFrame(const std::string& path);

private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

} // namespace engine
