// The phone around the game: while it lives it answers the game's static Java calls and calls the game back.
#pragma once

#include <memory>

namespace host {

class Host {
public:
    // Made after the engine's runtime and before the game is launched. Its addresses come from
    // engine::deployment(), and its own files go in the engine's writable folder.
    Host();
    ~Host();

    // Whoever owns the window calls this when it gets the focus back.
    void windowFocused();

private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

} // namespace host
