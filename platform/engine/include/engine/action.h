// Timed changes to a node. An action is a value: keep it, copy it, and run it on any number of nodes.
//   node->runAction(sequence({backOut(moveTo(0.5f, target)), delay(1), call([this] { close(); })}));
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/geometry.h"

namespace engine {

class Node;

class Action {
public:
    // Applies the progress, 0 to 1, of one run on one node. Easing may overshoot that range.
    using Run = std::function<void(float progress)>;
    using Starter = std::function<Run(Node&)>;

    // Does nothing and tests false.
    Action() = default;
    Action(float seconds, Starter starter);

    explicit operator bool() const { return m_starter != nullptr; }
    float duration() const { return m_seconds; }
    bool repeatsForever() const { return m_forever; }
    Run start(Node& node) const;

private:
    friend Action repeatForever(Action action);

    float m_seconds = 0;
    bool m_forever = false;
    std::shared_ptr<const Starter> m_starter;
};

// Moves and jumps add to what other actions do to the position.
Action moveTo(float seconds, Vec2 position);
Action moveBy(float seconds, Vec2 offset);
Action jumpTo(float seconds, Vec2 position, float height, int jumps = 1);
Action jumpBy(float seconds, Vec2 offset, float height, int jumps = 1);
Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, float scaleX, float scaleY);
Action scaleBy(float seconds, float factor);
// Degrees clockwise. rotateTo takes the shorter way round.
Action rotateTo(float seconds, float degrees);
Action rotateBy(float seconds, float degrees);
Action fadeTo(float seconds, int opacity);
// From 0 to 255 and from 255 to 0, whatever the opacity was.
Action fadeIn(float seconds);
Action fadeOut(float seconds);
Action tintTo(float seconds, Color color);
// Leaves the node as visible as it found it.
Action blink(float seconds, int times);
// Hands `apply` the values from `from` to `to`.
Action tween(float seconds, float from, float to, const std::function<void(float)>& apply);

Action delay(float seconds);
Action call(std::function<void()> function);
Action show();
Action hide();
Action place(Vec2 position);
Action removeSelf();

Action sequence(std::vector<Action> actions);
// All together; as long as the longest.
Action spawn(std::vector<Action> actions);
Action repeat(const Action& action, int times);
// Only as the outermost action.
Action repeatForever(Action action);

Action easeIn(Action action, float rate);
Action easeOut(Action action, float rate);
Action easeInOut(Action action, float rate);
Action sineOut(Action action);
Action sineInOut(Action action);
Action backIn(Action action);
Action backOut(Action action);
Action backInOut(Action action);
Action bounceOut(Action action);
Action elasticOut(Action action);

} // namespace engine
