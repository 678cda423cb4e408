#include "multiplayer/connection_overlay.h"

#include "engine/diagnostics.h"

namespace connection_overlay {
namespace {

// Local to the function, so the pointer is ready even when another file's initialiser runs first.
Finder& finder() {
    static Finder find = nullptr;
    return find;
}

class NoOverlay final : public ConnectionOverlay {
public:
    void addConnectionNode(std::string_view, ConnectionType) override {}
    void removeConnectionNode(ConnectionRemoval) override {}
    void schedule_fetchLBData(float) override {}
    void schedule_fetchLBData_tournamnet(float) override {}
};

} // namespace

bool provide(Finder find) {
    finder() = find;
    return true;
}

ConnectionOverlay& get() {
    if (finder() == nullptr) {
        static NoOverlay none;
        engine::reportProblem("No screen shows the connection overlay");
        return none;
    }
    return finder()();
}

} // namespace connection_overlay
