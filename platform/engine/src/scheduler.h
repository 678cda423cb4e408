// The scheduler: what each node has pending (timers, actions, its update and its animation), and the pass
// over every such node, in the order they first asked for time, that runs it once a frame.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/node.h"

namespace engine {

struct ScheduledTimer {
    std::string key;
    std::function<void()> callback;
    float interval = 0;
    float delay = 0;
    int callsLeft = 0; // kForever for no end
    double elapsed = 0;
    bool waitingForDelay = false;
    bool alive = true;
    // Set when it was made during the timer pass of that frame, which then leaves it for the next.
    std::uint64_t heldUntilAfter = 0;
};

struct RunningAction {
    Action action;
    Action::Run run;
    double elapsed = 0;
    int tag = kNoTag;
    bool alive = true;
    std::uint64_t heldUntilAfter = 0;
};

struct Node::Activity {
    std::vector<std::shared_ptr<ScheduledTimer>> timers;
    std::vector<std::shared_ptr<RunningAction>> actions;
    bool updates = false;
    bool animates = false;
    std::uint64_t updateHeldUntilAfter = 0;
    std::size_t slot = 0; // in the scheduler's list
};

class Scheduler {
public:
    enum class Pass { None, Timers, Actions, Updates, Animations };

    // A node asks once, when it first has something to run; it leaves when it is destroyed.
    static void enlist(Node& node);
    static void forget(Node& node);

    // Runs timers, then actions, then updates, then the engine's animations, of every node that may run.
    static void step(float seconds);
    // While the frame runs this pass, what is added during it waits for the next frame.
    static Pass pass();
    static std::uint64_t frame();

    // Keeps a removed node alive until releaseRemoved().
    static void keepToFrameEnd(NodePtr node);
    static void releaseRemoved();

    // Forgets every node and every removed node.
    static void reset();

    static bool mayRun(const Node& node) {
        return (node.m_running || node.m_runsWithoutScene) && !node.m_paused;
    }

private:
    static void runTimers(Node& node, float seconds);
    static void runActions(Node& node, float seconds);
    static void compact();
};

// Whether the action being stepped has been stopped, by its own callback for instance. Composite actions
// stop walking their parts once it has.
bool currentActionStopped();

} // namespace engine
