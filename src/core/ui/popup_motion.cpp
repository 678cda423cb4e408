/*
 * Turns touch side, menu state and sizes into x positions, and sorts the close kinds, using
 * nothing but the arguments.
 */
#include "core/ui/popup_motion.h"

namespace popup_motion {

float slideRestX(MenuState state, bool shopOpened, float anchorX, float width, const engine::Rect& visible) {
    if (state == MenuState::Practice || state == MenuState::EventRoom || shopOpened)
        return 0;
    // The anchor is allowed for: with the visible middle at 480 and a width of 400, an anchor of 0
    // rests at 280 and one of 0.5 at 480.
    return visible.center().x - (0.5f - anchorX) * width;
}

float slideInStartX(bool fromRight, float restX, const engine::Rect& visible) {
    // The distance is one visible width: a layout resting at 480 in a width of 960 starts at 1440
    // or -480.
    return fromRight ? restX + visible.size.width : restX - visible.size.width;
}

float slideOutTargetX(bool toRight, float restX, const engine::Rect& visible) {
    return slideInStartX(toRight, restX, visible);
}

float pushStartX(CloseKind kind, float windowWidth) {
    // Half a unit short of a window, as the screens were laid out for.
    const float distance = windowWidth - 0.5f;
    return kind == CloseKind::PushRight ? -distance : distance;
}

CloseEnding closeEnding(CloseKind kind) {
    switch (kind) {
        case CloseKind::Slide:
        case CloseKind::Shrink:
        case CloseKind::PushRight:
        case CloseKind::PushLeft: return CloseEnding::Remove;
        case CloseKind::Lift:
        case CloseKind::AtOnce: return CloseEnding::ReplaceByNext;
    }
    return CloseEnding::Nothing;
}

bool closeNeedsLayout(CloseKind kind) {
    return kind == CloseKind::Slide || kind == CloseKind::Shrink || kind == CloseKind::Lift;
}

} // namespace popup_motion
