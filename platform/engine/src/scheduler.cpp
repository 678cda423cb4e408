#include "scheduler.h"

#include <algorithm>

namespace engine {
namespace {

// Sixty steps of a sixtieth must reach a second although float sums fall a little short.
constexpr double kTolerance = 1e-4;

struct State {
    std::vector<Node*> nodes; // null where a node has gone
    std::vector<NodePtr> removed;
    std::uint64_t frame = 0;
    Scheduler::Pass pass = Scheduler::Pass::None;
    const bool* currentAlive = nullptr;
    bool hasGaps = false;
};

State& state() {
    // Never destroyed: nodes held by the game's own single instances may outlive the exit handlers.
    static State& instance = *new State;
    return instance;
}

template <class T>
void eraseEntry(std::vector<std::shared_ptr<T>>& list, const T* item) {
    const auto found =
        std::find_if(list.begin(), list.end(), [item](const auto& entry) { return entry.get() == item; });
    if (found != list.end()) {
        list.erase(found);
    }
}

} // namespace

bool currentActionStopped() {
    const bool* alive = state().currentAlive;
    return alive != nullptr && !*alive;
}

void Scheduler::enlist(Node& node) {
    State& s = state();
    node.m_activity->slot = s.nodes.size();
    s.nodes.push_back(&node);
}

void Scheduler::forget(Node& node) {
    State& s = state();
    const std::size_t slot = node.m_activity->slot;
    if (slot < s.nodes.size() && s.nodes[slot] == &node) {
        s.nodes[slot] = nullptr;
        s.hasGaps = true;
    }
}

Scheduler::Pass Scheduler::pass() {
    return state().pass;
}

std::uint64_t Scheduler::frame() {
    return state().frame;
}

void Scheduler::step(float seconds) {
    State& s = state();
    ++s.frame;
    // Nodes that enlist during the frame wait for the next one.
    const std::size_t count = s.nodes.size();
    for (const Pass pass : {Pass::Timers, Pass::Actions, Pass::Updates, Pass::Animations}) {
        s.pass = pass;
        for (std::size_t slot = 0; slot < count; ++slot) {
            Node* node = s.nodes[slot];
            if (node == nullptr) {
                continue;
            }
            const Node::Activity& activity = *node->m_activity;
            bool due = false;
            switch (pass) {
                case Pass::Timers: due = !activity.timers.empty() && mayRun(*node); break;
                case Pass::Actions: due = !activity.actions.empty() && mayRun(*node); break;
                case Pass::Updates:
                    due = activity.updates && activity.updateHeldUntilAfter != s.frame && mayRun(*node);
                    break;
                case Pass::Animations:
                    // The engine's own animation stops only with the node, or while it is off the scene.
                    due = activity.animates && (node->m_running || node->m_runsWithoutScene);
                    break;
                case Pass::None: break;
            }
            if (!due) {
                continue;
            }
            // Whatever the callbacks do to the tree, the node lasts until it is done.
            const NodePtr keep = node->weak_from_this().lock();
            switch (pass) {
                case Pass::Timers: runTimers(*node, seconds); break;
                case Pass::Actions: runActions(*node, seconds); break;
                case Pass::Updates: node->update(seconds); break;
                case Pass::Animations: node->animate(seconds); break;
                case Pass::None: break;
            }
        }
    }
    s.pass = Pass::None;
    compact();
}

void Scheduler::runTimers(Node& node, float seconds) {
    Node::Activity& activity = *node.m_activity;
    if (activity.timers.empty()) {
        return;
    }
    const std::uint64_t frame = state().frame;
    // A copy, so that callbacks may add and remove timers, their own among them.
    const std::vector<std::shared_ptr<ScheduledTimer>> timers = activity.timers;
    for (const auto& timer : timers) {
        if (!mayRun(node)) {
            return;
        }
        if (!timer->alive || timer->heldUntilAfter == frame) {
            continue;
        }
        timer->elapsed += seconds;
        const float target = timer->waitingForDelay ? timer->delay : timer->interval;
        if (timer->elapsed + kTolerance < target) {
            continue;
        }
        // One call a frame at most; a timer that fell behind does not catch up in a burst.
        timer->elapsed -= target;
        if (timer->elapsed < 0 || timer->elapsed >= timer->interval) {
            timer->elapsed = 0;
        }
        timer->waitingForDelay = false;
        if (timer->callsLeft != kForever && --timer->callsLeft <= 0) {
            // Gone before its last call, so that the call may schedule the key anew.
            timer->alive = false;
            eraseEntry(activity.timers, timer.get());
        }
        timer->callback();
    }
}

void Scheduler::runActions(Node& node, float seconds) {
    Node::Activity& activity = *node.m_activity;
    if (activity.actions.empty()) {
        return;
    }
    State& s = state();
    const std::vector<std::shared_ptr<RunningAction>> actions = activity.actions;
    for (const auto& running : actions) {
        if (!mayRun(node)) {
            return;
        }
        if (!running->alive || running->heldUntilAfter == s.frame) {
            continue;
        }
        running->elapsed += seconds;
        const double duration = running->action.duration();
        // An action within the tolerance of its end is handed its end exactly: it is taken off after this
        // step, and a last instant part (a call at the end of a sequence) must still run.
        const bool ending = running->elapsed + kTolerance >= duration;
        const float progress =
            duration > 0 && !ending ? static_cast<float>(std::min(1.0, running->elapsed / duration)) : 1.0f;
        const bool* outer = s.currentAlive;
        s.currentAlive = &running->alive;
        running->run(progress);
        s.currentAlive = outer;
        if (!running->alive || running->elapsed + kTolerance < duration) {
            continue;
        }
        if (running->action.repeatsForever()) {
            running->elapsed = duration > 0 ? std::max(0.0, running->elapsed - duration) : 0;
            running->run = running->action.start(node);
        } else {
            running->alive = false;
            eraseEntry(activity.actions, running.get());
        }
    }
}

void Scheduler::compact() {
    State& s = state();
    if (!s.hasGaps) {
        return;
    }
    std::erase(s.nodes, nullptr);
    for (std::size_t slot = 0; slot < s.nodes.size(); ++slot) {
        s.nodes[slot]->m_activity->slot = slot;
    }
    s.hasGaps = false;
}

void Scheduler::keepToFrameEnd(NodePtr node) {
    state().removed.push_back(std::move(node));
}

void Scheduler::releaseRemoved() {
    State& s = state();
    // Destructors may remove more nodes.
    while (!s.removed.empty()) {
        std::vector<NodePtr> released;
        released.swap(s.removed);
    }
}

void Scheduler::reset() {
    State& s = state();
    releaseRemoved();
    const std::vector<Node*> nodes = s.nodes;
    s.nodes.clear();
    s.hasGaps = false;
    for (Node* node : nodes) {
        if (node != nullptr) {
            node->m_activity.reset();
        }
    }
    s.pass = Pass::None;
}

} // namespace engine
