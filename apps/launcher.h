// Starts the whole game: the asset pack, the player's folder, the services it talks to, the phone around it
// and the engine's loop. The desktop program and the driver share it.
#pragma once

#include <memory>
#include <string>

#include "engine/runtime.h"

namespace launcher {

struct Options {
    std::string userDir;  // "" for the default under $XDG_DATA_HOME
    std::string assetDir; // "" for the pack beside the program
    std::string config;   // a server's client.json; "" starts the services inside the game
    engine::Size size;    // the window's size in points; 0 fits the screen
    bool fullscreen = false;
    bool headless = false; // no window, no sound, and time moves only when told
};

class Game {
public:
    // Throws std::runtime_error with one line for the user when something cannot be set up.
    explicit Game(const Options& options);
    ~Game();

    engine::Runtime& runtime();
    // Moves a driven game's clock, and the services' with it, and runs the frames that fall in that time.
    void advance(float seconds);
    // Lets what is on its way settle, as each step of a game with no window does: the services handle what
    // reached them, then the game's requests and replies arrive.
    void settle();

private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

// The folder that holds the baked pack, found from the program's own place.
std::string defaultAssetDir();
std::string defaultUserDir();
// "640x960" into a size; the caller has checked the shape. Throws std::invalid_argument or std::out_of_range
// when a side is no number.
engine::Size parseSize(const std::string& text);

} // namespace launcher
