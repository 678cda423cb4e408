// The node's side of timers, actions, its update and its animation; the scheduler runs them.
#include <algorithm>

#include "scheduler.h"

namespace engine {
namespace {

// Made during the pass that runs its kind, a timer or an action waits for the next frame.
std::uint64_t heldFor(Scheduler::Pass pass) {
    // A timer made in the timer pass of frame 120 gets 120; made at another time, it gets 0.
    return Scheduler::pass() == pass ? Scheduler::frame() : 0;
}

} // namespace

// Creates the activity on first use and enlists the node with the scheduler that one time; the
// destructor undoes it. The methods that stop or query test m_activity instead, so that they do
// not enlist an idle node.
Node::Activity& Node::activity() {
    if (!m_activity) {
        m_activity = std::make_unique<Activity>();
        Scheduler::enlist(*this);
    }
    return *m_activity;
}

// Tags need not be unique: an action already running under the same tag goes on beside the new
// one, and stopAction() ends them all.
void Node::runAction(const Action& action, int tag) {
    if (!action) {
        return;
    }
    auto running = std::make_shared<RunningAction>();
    running->action = action;
    running->tag = tag;
    running->heldUntilAfter = heldFor(Scheduler::Pass::Actions);
    // Started now, so that it begins from what the node is now, even while the node waits off the scene.
    running->run = action.start(*this);
    activity().actions.push_back(std::move(running));
}

void Node::stopAction(int tag) {
    if (!m_activity) {
        return;
    }
    std::erase_if(m_activity->actions, [tag](const auto& running) {
        if (running->tag != tag) {
            return false;
        }
        // Erasing only drops this list's pointer. The flag tells any other holder of the entry
        // that it has been stopped.
        running->alive = false;
        return true;
    });
}

void Node::stopAllActions() {
    if (!m_activity) {
        return;
    }
    for (const auto& running : m_activity->actions) {
        running->alive = false;
    }
    m_activity->actions.clear();
}

bool Node::hasAction(int tag) const {
    return m_activity && std::any_of(m_activity->actions.begin(), m_activity->actions.end(),
                                     [tag](const auto& running) { return running->tag == tag; });
}

int Node::runningActionCount() const {
    return m_activity ? static_cast<int>(m_activity->actions.size()) : 0;
}

// A key names one timer per node. For a key already present only the interval changes, and the new
// callback, repeats and delay are dropped; unschedule the key first to replace them.
void Node::schedule(std::string_view key, float interval, std::function<void()> callback, int repeats,
                    float delay) {
    Activity& timers = activity();
    interval = std::max(0.0f, interval);
    for (const auto& timer : timers.timers) {
        if (timer->key == key) {
            // Keeps its phase, its calls and its callback.
            timer->interval = interval;
            return;
        }
    }
    auto timer = std::make_shared<ScheduledTimer>();
    timer->key = key;
    timer->callback = std::move(callback);
    timer->interval = interval;
    timer->delay = std::max(0.0f, delay);
    timer->waitingForDelay = timer->delay > 0;
    // The repeats come after the first call: 0 gives one call, 2 gives three, and a negative
    // number has no end.
    timer->callsLeft = repeats < 0 ? kForever : repeats + 1;
    timer->heldUntilAfter = heldFor(Scheduler::Pass::Timers);
    timers.timers.push_back(std::move(timer));
}

void Node::scheduleOnce(std::string_view key, float delay, std::function<void()> callback) {
    // While the key is still waiting, a second call keeps the first callback and delay.
    schedule(key, 0, std::move(callback), 0, delay);
}

bool Node::isScheduled(std::string_view key) const {
    return m_activity && std::any_of(m_activity->timers.begin(), m_activity->timers.end(),
                                     [key](const auto& timer) { return timer->key == key; });
}

void Node::unschedule(std::string_view key) {
    if (!m_activity) {
        return;
    }
    std::erase_if(m_activity->timers, [key](const auto& timer) {
        if (timer->key != key) {
            return false;
        }
        timer->alive = false;
        return true;
    });
}

void Node::scheduleUpdate() {
    Activity& updates = activity();
    // Asking again while updates are on leaves the first hold as it was.
    if (!updates.updates) {
        updates.updates = true;
        updates.updateHeldUntilAfter = heldFor(Scheduler::Pass::Updates);
    }
}

void Node::unscheduleUpdate() {
    if (m_activity) {
        m_activity->updates = false;
    }
}

// Ends timers and the update but leaves actions and the animates flag alone; cleanUpSubtree()
// stops the actions separately.
void Node::unscheduleAll() {
    if (!m_activity) {
        return;
    }
    for (const auto& timer : m_activity->timers) {
        timer->alive = false;
    }
    m_activity->timers.clear();
    m_activity->updates = false;
}

void Node::startAnimating() {
    activity().animates = true;
}

} // namespace engine
