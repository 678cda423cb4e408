/*
 * Shapes a progress of 0 to 1 by one of seven curves. easeNamed finds the curve for a name, and
 * eased applies it; neither keeps any state.
 */
#include "armature/easing.h"

#include <algorithm>
#include <array>
#include <utility>

namespace engine {
namespace {

// How far "back" overshoots before it settles.
constexpr float kOvershoot = 1.70158f;

// Four parabolas that touch 1 where they meet. At 0.8 the third applies and gives about 0.94.
float bounceOut(float t) {
    constexpr float kStrength = 7.5625f, kSpan = 2.75f;
    if (t < 1 / kSpan) {
        return kStrength * t * t;
    }
    if (t < 2 / kSpan) {
        t -= 1.5f / kSpan;
        return kStrength * t * t + 0.75f;
    }
    if (t < 2.5f / kSpan) {
        t -= 2.25f / kSpan;
        return kStrength * t * t + 0.9375f;
    }
    t -= 2.625f / kSpan;
    return kStrength * t * t + 0.984375f;
}

} // namespace

float eased(Ease ease, float progress) {
    // Only the input is held to 0 to 1; Back still returns more than 1 on its way.
    const float t = std::clamp(progress, 0.f, 1.f);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::Smooth: return t * t * (3 - 2 * t);
        case Ease::In: return t * t;
        case Ease::Out: return 1 - (1 - t) * (1 - t);
        case Ease::Back: {
            const float u = t - 1;
            // At 0.5, u is -0.5 and the result is about 1.09.
            return 1 + (kOvershoot + 1) * u * u * u + kOvershoot * u * u;
        }
        case Ease::Bounce: return bounceOut(t);
        // Holds the start until the very end, then jumps.
        case Ease::Step: return t < 1 ? 0.f : 1.f;
    }
    return t;
}

// The name must match exactly, case included; for an unknown one the caller gets nothing and
// chooses what to use.
std::optional<Ease> easeNamed(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, Ease>, 7> kNames{{
        {"linear", Ease::Linear},
        {"smooth", Ease::Smooth},
        {"in", Ease::In},
        {"out", Ease::Out},
        {"back", Ease::Back},
        {"bounce", Ease::Bounce},
        {"step", Ease::Step},
    }};
    for (const auto& [key, ease] : kNames) {
        if (key == name) {
            return ease;
        }
    }
    return std::nullopt;
}

} // namespace engine
