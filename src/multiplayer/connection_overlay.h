// The connection overlay as the shared state reaches it: what to show and when to take it away, and the
// leaderboard fetches that it runs on its clock. The overlay's own file registers where it is, so that the
// state uses it without knowing the screen.
#pragma once

#include <string_view>

#include "multiplayer/rules/connection_type.h"

class ConnectionOverlay {
public:
    virtual void addConnectionNode(std::string_view message, ConnectionType type) = 0;
    virtual void removeConnectionNode(ConnectionRemoval removal) = 0;
    // Fetch the leaderboards once, after the delay.
    virtual void schedule_fetchLBData(float delay) = 0;
    virtual void schedule_fetchLBData_tournamnet(float delay) = 0;

protected:
    ~ConnectionOverlay() = default;
};

namespace connection_overlay {

using Finder = ConnectionOverlay& (*)();

// Called from the initialiser of a namespace-scope constant in the overlay's file.
bool provide(Finder find);
// The overlay; one that does nothing, with a line on standard error, when no screen provided it.
ConnectionOverlay& get();

} // namespace connection_overlay
