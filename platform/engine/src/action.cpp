/*
 * Builds actions that change a node over time. An Action holds a duration and a starter; start
 * calls the starter, which reads what it needs from the node at that moment and returns a Run, and
 * the Run is then handed progress from 0 to 1, which an easing curve may push outside that range.
 * Combined actions work the same way: their runs start the runs of their parts and share out the
 * progress. Runs keep a bare pointer to the node, so the node must outlive them. They also hold
 * the state of one playing, so one Action can be started many times.
 */
#include "engine/action.h"

#include <algorithm>
#include <cmath>

#include "engine/node.h"
#include "scheduler.h"

namespace engine {
namespace {

using Run = Action::Run;

// Progress is not clamped, so a curve that overshoots carries the value past its end: mix(0, 10,
// 1.1) gives 11.
float mix(float from, float to, float progress) {
    return from + (to - from) * progress;
}

// Runs once, whatever progress it is handed.
Action instant(std::function<void(Node&)> function) {
    return Action(0, [function = std::move(function)](Node& node) -> Run {
        // The flag lives in the run, not in the action. A spawn hands a finished part its end
        // again at each step, which must not repeat the call, while a new start, as repeat makes
        // for each round, calls again.
        return [function, target = &node, done = false](float) mutable {
            if (!done) {
                done = true;
                function(*target);
            }
        };
    });
}

// Adds to the position what the action moved since its last step, so that moves run together add up.
Run moving(Node& node, std::function<Vec2(float)> offsetAt) {
    const Vec2 start = node.position();
    return [target = &node, offsetAt = std::move(offsetAt), origin = start,
            previous = start](float progress) mutable {
        // Whatever the position gained since the last step came from elsewhere, and it shifts the
        // origin. With origin 10 and an offset of 10 the node is put at 20; if another action then
        // takes it to 23, the origin becomes 13 and the next offset counts from there.
        origin += target->position() - previous;
        const Vec2 next = origin + offsetAt(progress);
        target->setPosition(next);
        previous = next;
    };
}

// Each jump is a parabola laid over a straight move. With 2 jumps and progress 0.25 the phase is
// 0.5, and 4 * 0.5 * 0.5 is 1, the full height; at progress 1 the phase is 0, so the node lands on
// the offset. Fewer than 1 jump counts as 1.
Vec2 jumpOffset(Vec2 offset, float height, int jumps, float progress) {
    const float phase = std::fmod(progress * static_cast<float>(std::max(1, jumps)), 1.0f);
    return {offset.x * progress, offset.y * progress + height * 4 * phase * (1 - phase)};
}

} // namespace

// A negative duration becomes 0. Copies of an action share one starter, so whatever changes during
// a playing belongs in the run.
Action::Action(float seconds, Starter starter)
    : m_seconds(std::max(0.0f, seconds)), m_starter(std::make_shared<const Starter>(std::move(starter))) {}

// The result is never an empty run: an empty action, or a starter that returns none, yields one
// that does nothing. Sequence and repeat rely on this, as they take an empty run to mean that a
// part has not started.
Action::Run Action::start(Node& node) const {
    if (!m_starter) {
        return [](float) {};
    }
    Run run = (*m_starter)(node);
    return run ? run : [](float) {};
}

Action moveBy(float seconds, Vec2 offset) {
    return Action(seconds,
                  [offset](Node& node) { return moving(node, [offset](float p) { return offset * p; }); });
}

Action moveTo(float seconds, Vec2 position) {
    return Action(seconds, [position](Node& node) {
        // Measured at the start, so the move covers the distance left then. If something else
        // shifts the node meanwhile, the end is off the position by that much.
        const Vec2 offset = position - node.position();
        return moving(node, [offset](float p) { return offset * p; });
    });
}

Action jumpBy(float seconds, Vec2 offset, float height, int jumps) {
    return Action(seconds, [=](Node& node) {
        return moving(node, [=](float p) { return jumpOffset(offset, height, jumps, p); });
    });
}

Action jumpTo(float seconds, Vec2 position, float height, int jumps) {
    return Action(seconds, [=](Node& node) {
        const Vec2 offset = position - node.position();
        return moving(node, [=](float p) { return jumpOffset(offset, height, jumps, p); });
    });
}

Action scaleTo(float seconds, float scaleX, float scaleY) {
    return Action(seconds, [=](Node& node) -> Run {
        const float fromX = node.scaleX();
        const float fromY = node.scaleY();
        return
            [=, target = &node](float p) { target->setScale(mix(fromX, scaleX, p), mix(fromY, scaleY, p)); };
    });
}

Action scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Action scaleBy(float seconds, float factor) {
    return Action(seconds, [=](Node& node) -> Run {
        // The factor applies to the scale found at the start, so playing it again compounds: 1.5
        // played twice takes 2 to 3 and then to 4.5.
        const float fromX = node.scaleX();
        const float fromY = node.scaleY();
        return [=, target = &node](float p) {
            target->setScale(mix(fromX, fromX * factor, p), mix(fromY, fromY * factor, p));
        };
    });
}

Action rotateTo(float seconds, float degrees) {
    return Action(seconds, [=](Node& node) -> Run {
        const float from = node.rotation();
        // Takes the shorter way round. From 350 to 10 the difference is -340, which becomes 20, so
        // the node turns on through 360.
        float turn = std::fmod(degrees - from, 360.0f);
        if (turn > 180) {
            turn -= 360;
        } else if (turn < -180) {
            turn += 360;
        }
        // The steps from 350 to 10 run up towards 370; the end sets the asked angle itself, 10.
        return [=, target = &node](float p) { target->setRotation(p == 1 ? degrees : from + turn * p); };
    });
}

Action rotateBy(float seconds, float degrees) {
    return Action(seconds, [=](Node& node) -> Run {
        const float from = node.rotation();
        return [=, target = &node](float p) { target->setRotation(from + degrees * p); };
    });
}

namespace {

// A negative from stands for the node's opacity at the start. Otherwise the fade begins at from,
// whatever the opacity was.
Action fading(float seconds, int from, int to) {
    return Action(seconds, [=](Node& node) -> Run {
        const float start = static_cast<float>(from < 0 ? node.opacity() : from);
        return [=, target = &node](float p) {
            target->setOpacity(static_cast<int>(std::lround(mix(start, static_cast<float>(to), p))));
        };
    });
}

} // namespace

Action fadeTo(float seconds, int opacity) {
    return fading(seconds, -1, std::clamp(opacity, 0, 255));
}

Action fadeIn(float seconds) {
    return fading(seconds, 0, 255);
}

Action fadeOut(float seconds) {
    return fading(seconds, 255, 0);
}

Action tintTo(float seconds, Color color) {
    return Action(seconds, [=](Node& node) -> Run {
        const Color from = node.color();
        return [=, target = &node](float p) {
            const auto channel = [p](std::uint8_t a, std::uint8_t b) {
                // Clamped before narrowing, as an overshooting curve can leave 0 to 255 and the
                // byte would wrap round. The alpha is the one read at the start; that of the asked
                // colour is not used.
                return static_cast<std::uint8_t>(std::clamp(std::lround(mix(a, b, p)), 0L, 255L));
            };
            target->setColor(
                {channel(from.r, color.r), channel(from.g, color.g), channel(from.b, color.b), from.a});
        };
    });
}

Action blink(float seconds, int times) {
    return Action(seconds, [=](Node& node) -> Run {
        const bool wasVisible = node.isVisible();
        return [=, target = &node](float p) {
            // The end restores what the start found, so a hidden node ends hidden. Handling times
            // of 0 here also keeps the division below from dividing by zero.
            if (p >= 1 || times <= 0) {
                target->setVisible(wasVisible);
                return;
            }
            // Each blink hides the node for the first half of its slice and shows it for the
            // second. With 2 times a slice is 0.5: the node shows just after 0.25 and hides again
            // at 0.5.
            const float slice = 1.0f / static_cast<float>(times);
            target->setVisible(std::fmod(p, slice) > slice / 2);
        };
    });
}

Action tween(float seconds, float from, float to, const std::function<void(float)>& apply) {
    return Action(seconds, [=](Node&) -> Run {
        return [=](float p) {
            if (apply) {
                apply(mix(from, to, p));
            }
        };
    });
}

// The run does nothing; the duration is what holds back the later parts of a sequence.
Action delay(float seconds) {
    return Action(seconds, [](Node&) -> Run { return [](float) {}; });
}

Action call(std::function<void()> function) {
    return instant([function = std::move(function)](Node&) {
        if (function) {
            function();
        }
    });
}

Action show() {
    return instant([](Node& node) { node.setVisible(true); });
}

Action hide() {
    return instant([](Node& node) { node.setVisible(false); });
}

Action place(Vec2 position) {
    return instant([position](Node& node) { node.setPosition(position); });
}

Action removeSelf() {
    return instant([](Node& node) { node.removeFromParent(); });
}

// Empty actions are dropped first, and if none are left the result is empty as well.
Action sequence(std::vector<Action> actions) {
    std::erase_if(actions, [](const Action& action) { return !action; });
    if (actions.empty()) {
        return {};
    }
    // Where each part begins, summed in the same order as the whole so that the last part ends exactly at it.
    std::vector<float> begins;
    float total = 0;
    for (const Action& action : actions) {
        begins.push_back(total);
        total += action.duration();
    }
    return Action(total, [actions, begins, total](Node& node) -> Run {
        // Each part starts when it is reached, from what the earlier parts left.
        return [actions, begins, total, target = &node, runs = std::vector<Run>(actions.size()),
                current = std::size_t{0}](float progress) mutable {
            // One step may finish several parts. For a 1-second delay, a call and a 1-second move
            // the total is 2, and progress 0.5 gives 1: the delay ends, the call, which also ends
            // at 1, is made, and the move starts at 0.
            const float at = progress * total;
            while (true) {
                const Action& part = actions[current];
                if (!runs[current]) {
                    runs[current] = part.start(*target);
                }
                const float end = begins[current] + part.duration();
                // The last part is not ended by time, so that it also receives the progress past 1
                // of an overshooting curve.
                const bool last = current + 1 == actions.size();
                if (!last && at >= end) {
                    // A passed part gets exactly 1, however far the step went beyond it, so the
                    // next one starts from its full effect.
                    runs[current](1);
                    // The part may have stopped the action it belongs to, and then no later part
                    // may run.
                    if (currentActionStopped()) {
                        return;
                    }
                    ++current;
                    continue;
                }
                float local = part.duration() > 0 ? (at - begins[current]) / part.duration() : 1;
                if (progress == 1) {
                    // The sums above may fall a rounding short of the end, and a nested part must still end.
                    local = 1;
                }
                runs[current](local);
                return;
            }
        };
    });
}

Action spawn(std::vector<Action> actions) {
    std::erase_if(actions, [](const Action& action) { return !action; });
    if (actions.empty()) {
        return {};
    }
    float longest = 0;
    for (const Action& action : actions) {
        longest = std::max(longest, action.duration());
    }
    return Action(longest, [actions, longest](Node& node) -> Run {
        std::vector<Run> runs;
        // All parts start before any of them steps, so none reads a node that another has already
        // changed.
        for (const Action& action : actions) {
            runs.push_back(action.start(node));
        }
        return [actions, runs = std::move(runs), longest](float progress) {
            const float at = progress * longest;
            for (std::size_t index = 0; index < runs.size(); ++index) {
                const float seconds = actions[index].duration();
                // With parts of 1 and 2 seconds, progress 0.75 is 1.5 seconds: the short part gets
                // 1.5, held to 1 below, and the long one 0.75. A part without duration is at its
                // end from the first step.
                float local = seconds > 0 ? at / seconds : 1;
                if (seconds < longest) {
                    // A shorter part holds its end while the longest goes on, overshooting or not.
                    local = std::min(local, 1.0f);
                }
                runs[index](local);
                if (currentActionStopped()) {
                    return;
                }
            }
        };
    });
}

// Each round starts the action afresh from where the last one left the node: a moveBy goes on by
// its offset each time, while a moveTo has no distance left after the first round.
Action repeat(const Action& action, int times) {
    if (!action || times <= 0) {
        return {};
    }
    const float once = action.duration();
    return Action(once * static_cast<float>(times), [action, once, times](Node& node) -> Run {
        return [action, once, times, target = &node, run = Run{}, round = 0,
                finished = false](float progress) mutable {
            if (finished) {
                return;
            }
            // Rounds that end within this step are played to their end, and the next one starts afresh.
            const int reached =
                once > 0 ? std::clamp(static_cast<int>(std::floor(progress * static_cast<float>(times))), 0,
                                      times - 1)
                         : (progress >= 1 ? times - 1 : 0);
            // With 3 times and progress 0.7 the product is 2.1: rounds 0 and 1 are ended and round
            // 2 runs at 0.1. The last round is not counted as passed, so progress 1 reaches it as
            // 1.
            while (true) {
                if (!run) {
                    run = action.start(*target);
                }
                // Rounds without duration are all played out within the step that reaches progress
                // 1; the finished flag then keeps later steps from playing them again.
                if (round < reached || (once <= 0 && progress >= 1)) {
                    run(1);
                    if (currentActionStopped()) {
                        return;
                    }
                    if (round + 1 >= times) {
                        finished = true;
                        return;
                    }
                    ++round;
                    run = nullptr;
                    continue;
                }
                run(progress * static_cast<float>(times) - static_cast<float>(round));
                return;
            }
        };
    });
}

Action repeatForever(Action action) {
    // Marks only this copy of the action. An empty one stays unmarked, having nothing to repeat.
    action.m_forever = static_cast<bool>(action);
    return action;
}

} // namespace engine
