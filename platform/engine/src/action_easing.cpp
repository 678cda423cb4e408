// The easing curves: each maps the progress of a run, 0 to 1, to the progress the wrapped action sees.
#include <cmath>

#include "engine/action.h"

namespace engine {
namespace {

// The result lasts as long as the wrapped action, and each start of it starts that action anew. An
// empty action is returned as it is.
Action eased(Action action, std::function<float(float)> curve) {
    if (!action) {
        return action;
    }
    // Read first, because the action is moved into the lambda below.
    const float seconds = action.duration();
    return Action(seconds, [action = std::move(action), curve = std::move(curve)](Node& node) -> Action::Run {
        return [run = action.start(node), curve](float progress) { run(curve(progress)); };
    });
}

constexpr float kBackOvershoot = 1.70158f;
constexpr float kPi = 3.14159265358979f;

// Four parabolas that meet at 1, each later one dipping less. At 0.5 the second applies: t becomes
// about -0.045, which gives 0.765625.
float bounceOutCurve(float t) {
    if (t < 1 / 2.75f) {
        return 7.5625f * t * t;
    }
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

} // namespace

// With rate 2, half the time gives 0.25 of the way; easeOut gives about 0.71 there.
Action easeIn(Action action, float rate) {
    return eased(std::move(action), [rate](float t) { return std::pow(t, rate); });
}

Action easeOut(Action action, float rate) {
    return eased(std::move(action), [rate](float t) { return std::pow(t, 1 / rate); });
}

Action easeInOut(Action action, float rate) {
    // Two mirrored halves that meet at 0.5. With rate 2, 0.25 gives 0.125 and 0.75 gives 0.875.
    return eased(std::move(action), [rate](float t) {
        t *= 2;
        return t < 1 ? 0.5f * std::pow(t, rate) : 1 - 0.5f * std::pow(2 - t, rate);
    });
}

Action sineOut(Action action) {
    return eased(std::move(action), [](float t) { return std::sin(t * kPi / 2); });
}

Action sineInOut(Action action) {
    return eased(std::move(action), [](float t) { return -0.5f * (std::cos(kPi * t) - 1); });
}

// Pulls back before it advances: at 0.5 the result is about -0.09.
Action backIn(Action action) {
    return eased(std::move(action),
                 [](float t) { return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot); });
}

// The mirror of backIn: it passes the end, about 1.09 at 0.5, and settles back to 1.
Action backOut(Action action) {
    return eased(std::move(action), [](float t) {
        t -= 1;
        return t * t * ((kBackOvershoot + 1) * t + kBackOvershoot) + 1;
    });
}

Action backInOut(Action action) {
    return eased(std::move(action), [](float t) {
        constexpr float overshoot = kBackOvershoot * 1.525f;
        t *= 2;
        if (t < 1) {
            return t * t * ((overshoot + 1) * t - overshoot) / 2;
        }
        t -= 2;
        return t * t * ((overshoot + 1) * t + overshoot) / 2 + 1;
    });
}

Action bounceOut(Action action) {
    return eased(std::move(action), bounceOutCurve);
}

Action elasticOut(Action action) {
    return eased(std::move(action), [](float t) {
        constexpr float period = 0.3f;
        // The ends are returned as they are, since the formula would finish at about 1.0005
        // instead of 1.
        if (t <= 0 || t >= 1) {
            return t;
        }
        return std::pow(2.0f, -10 * t) * std::sin((t - period / 4) * 2 * kPi / period) + 1;
    });
}

} // namespace engine
