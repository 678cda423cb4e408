/*
 * Slides a warning picture in from the left, holds it in the middle and sends it out to the right.
 * attach has to run first, since it creates both signs and stores the rectangle that show measures
 * its path by; before that, show finds no sign and does nothing.
 */
#include "match/play/timing_warnings.h"

#include "engine/action.h"
#include "engine/sprite.h"

namespace {

constexpr int kWarningDepth = 15;
constexpr float kSlideSeconds = 0.25f;
constexpr float kStaySeconds = 1.0f;

} // namespace

void TimingWarnings::attach(engine::Node& layer, engine::Rect visible, int earlyTag, int lateTag) {
    m_visible = visible;
    const engine::Vec2 waiting =
        visible.origin + engine::Vec2{-0.5f * visible.size.width, 0.5f * visible.size.height};
    auto sign = [&](const char* picture, int tag) {
        auto sprite = std::make_shared<engine::Sprite>(picture);
        sprite->setVisible(false);
        sprite->setPosition(waiting);
        layer.addChild(sprite, kWarningDepth, tag);
        return sprite;
    };
    m_early = sign("too_early.png", earlyTag);
    m_late = sign("too_late.png", lateTag);
}

void TimingWarnings::show(Timing timing) const {
    const std::shared_ptr<engine::Node> sign = timing == Timing::TooEarly  ? m_early
                                               : timing == Timing::TooLate ? m_late
                                                                           : nullptr;
    if (!sign) {
        return;
    }
    const float w = m_visible.size.width;
    const float h = m_visible.size.height;
    const engine::Vec2 origin = m_visible.origin;
    // A sign asked for again while still moving drops its old sequence, or two sets of moves would
    // pull at it together.
    sign->stopAllActions();
    sign->setVisible(true);
    // The run takes 1.5 seconds. The sign is hidden before it is put back on the left, so the jump
    // is not seen and the next slide starts from there.
    sign->runAction(engine::sequence({
        engine::moveTo(kSlideSeconds, m_visible.center()),
        engine::delay(kStaySeconds),
        engine::moveTo(kSlideSeconds, origin + engine::Vec2{1.5f * w, 0.5f * h}),
        engine::hide(),
        engine::place(origin + engine::Vec2{-0.5f * w, 0.5f * h}),
    }));
}
