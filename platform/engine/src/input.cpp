/*
 * Keeps the lists of layers that want touches and the back key, and passes each event to them. A
 * touch is offered in ranked order when it begins; the layers that accept it are remembered as
 * claimers, and the later phases go to them alone until it ends or is cancelled. Handlers may
 * change the lists while they run, so delivery walks copies and checks the live list before each
 * call.
 */
#include "input.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace engine::input {
namespace {

struct Entry {
    Layer* layer;
    std::uint64_t order;
};

struct State {
    std::vector<Entry> touchLayers;
    std::vector<Entry> backKeyLayers;
    // Filled while a touch begins, in the order the layers accepted it, and emptied when the touch
    // is over. The pointers own nothing, so removeTouchLayer() must drop a layer from here too.
    std::vector<Layer*> claimed;
    Touch current;
    bool touching = false;
    // Grows with every joining, so a higher order means a later one.
    std::uint64_t nextOrder = 0;
};

State& state() {
    // Never destroyed: nodes held by the game's own single instances may outlive the exit handlers.
    static State& instance = *new State;
    return instance;
}

void add(std::vector<Entry>& list, Layer& layer) {
    // Adding a layer again moves it to the end with a fresh order instead of listing it twice.
    std::erase_if(list, [&layer](const Entry& entry) { return entry.layer == &layer; });
    list.push_back({&layer, ++state().nextOrder});
}

bool contains(const std::vector<Entry>& list, const Layer* layer) {
    return std::any_of(list.begin(), list.end(),
                       [layer](const Entry& entry) { return entry.layer == layer; });
}

// Climbs to the topmost ancestor and compares that, so only a root without a parent can match. The
// root counts as below itself.
bool isBelow(const Node& node, const Node& root) {
    const Node* top = &node;
    while (top->parent() != nullptr) {
        top = top->parent();
    }
    return top == &root;
}

// Keeps a layer alive while it handles input, in case its handler removes it.
std::shared_ptr<const Node> hold(const Layer* layer) {
    return layer->weak_from_this().lock();
}

// Hands the touch under way to the layers that claimed it and still take touches.
template <class Handler>
void toClaimers(Handler handler) {
    // A copy, since a handler that removes a layer erases it from the claimed list during the
    // loop.
    const std::vector<Layer*> claimed = state().claimed;
    for (Layer* layer : claimed) {
        if (contains(state().touchLayers, layer)) {
            const auto keep = hold(layer);
            handler(*layer, state().current);
        }
    }
}

void begin(Vec2 point, const Node& first) {
    State& s = state();
    // One touch at a time: the claimers of an unfinished touch are told it is cancelled before a
    // new one starts.
    if (s.touching) {
        cancelTouch();
    }
    // All three points start out equal, so the touch shows no movement yet.
    s.current = {point, point, point};
    s.touching = true;
    std::vector<Entry> candidates = s.touchLayers;
    const auto rank = [&first](const Entry& entry) { return isBelow(*entry.layer, first) ? 0 : 1; };
    // Sorts by tree first, then by lower priority, then by later joining. A layer below `first`
    // with priority 5 comes before an outside layer with priority -1; among equals, order 7 comes
    // before order 3.
    std::stable_sort(candidates.begin(), candidates.end(), [&rank](const Entry& left, const Entry& right) {
        const int leftRank = rank(left);
        const int rightRank = rank(right);
        if (leftRank != rightRank) {
            return leftRank < rightRank;
        }
        if (left.layer->touchPriority() != right.layer->touchPriority()) {
            return left.layer->touchPriority() < right.layer->touchPriority();
        }
        return left.order > right.order;
    });
    for (const Entry& candidate : candidates) {
        // A handler may have taken another layer away.
        if (!contains(s.touchLayers, candidate.layer) || !candidate.layer->isRunning()) {
            continue;
        }
        const auto keep = hold(candidate.layer);
        if (candidate.layer->onTouchBegan(s.current)) {
            s.claimed.push_back(candidate.layer);
            // A layer that accepts without swallowing lets the ones ranked after it claim the
            // touch as well. Swallowing counts only for a layer that accepted.
            if (candidate.layer->swallowsTouches()) {
                break;
            }
        }
    }
}

} // namespace

void addTouchLayer(Layer& layer) {
    add(state().touchLayers, layer);
}

void removeTouchLayer(Layer& layer) {
    State& s = state();
    std::erase_if(s.touchLayers, [&layer](const Entry& entry) { return entry.layer == &layer; });
    std::erase(s.claimed, &layer);
}

void addBackKeyLayer(Layer& layer) {
    add(state().backKeyLayers, layer);
}

void removeBackKeyLayer(Layer& layer) {
    std::erase_if(state().backKeyLayers, [&layer](const Entry& entry) { return entry.layer == &layer; });
}

void touch(TouchPhase phase, Vec2 point, const Node& first) {
    State& s = state();
    if (phase == TouchPhase::Began) {
        begin(point, first);
        return;
    }
    // Phases that arrive after a cancel, or without a beginning, are dropped.
    if (!s.touching) {
        return;
    }
    // The old location must be saved before it is overwritten: a move from (5, 5) to (8, 5)
    // reports those two as previous and current.
    s.current.previous = s.current.location;
    s.current.location = point;
    switch (phase) {
        case TouchPhase::Moved:
            toClaimers([](Layer& layer, const Touch& touch) { layer.onTouchMoved(touch); });
            return;
        case TouchPhase::Ended:
            toClaimers([](Layer& layer, const Touch& touch) { layer.onTouchEnded(touch); });
            break;
        case TouchPhase::Cancelled:
            toClaimers([](Layer& layer, const Touch& touch) { layer.onTouchCancelled(touch); });
            break;
        case TouchPhase::Began: break;
    }
    // Reached by the ending phases only; a move returns earlier and keeps its claimers.
    s.claimed.clear();
    s.touching = false;
}

void cancelTouch() {
    State& s = state();
    if (!s.touching) {
        return;
    }
    toClaimers([](Layer& layer, const Touch& touch) { layer.onTouchCancelled(touch); });
    s.claimed.clear();
    s.touching = false;
}

void backKey(const Node& first) {
    State& s = state();
    const std::vector<Entry> layers = s.backKeyLayers;
    std::vector<Layer*> targets;
    for (const Entry& entry : layers) {
        if (entry.layer->isRunning() && isBelow(*entry.layer, first)) {
            targets.push_back(entry.layer);
        }
    }
    // The other layers get the key only when no running layer below `first` wants it. Unlike a
    // touch, the key goes to every target, in joining order, and none can swallow it.
    if (targets.empty()) {
        for (const Entry& entry : layers) {
            if (entry.layer->isRunning()) {
                targets.push_back(entry.layer);
            }
        }
    }
    for (Layer* layer : targets) {
        // One handler may close another layer before its turn.
        if (contains(s.backKeyLayers, layer)) {
            const auto keep = hold(layer);
            layer->onBackKey();
        }
    }
}

// Unlike cancelTouch(), this calls no handler. The order counter runs on.
void reset() {
    State& s = state();
    s.touchLayers.clear();
    s.backKeyLayers.clear();
    s.claimed.clear();
    s.touching = false;
}

} // namespace engine::input
