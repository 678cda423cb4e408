// Where popups start, rest and go when they open and close: plain numbers, so that the screens only animate.
#pragma once

#include "core/menu/menu_state.h"
#include "core/ui/cricket_layer.h"
#include "engine/geometry.h"

namespace popup_motion {

inline constexpr float kGrowSeconds = 0.2f;
inline constexpr float kDropSeconds = 0.4f;
inline constexpr float kSlideSeconds = 0.5f;
inline constexpr float kShrinkSeconds = 0.2f;
inline constexpr float kLiftSeconds = 0.3f;
inline constexpr float kPushSeconds = 0.5f;
inline constexpr float kBounceSeconds = 0.35f;
inline constexpr float kStartScale = 0.01f;
inline constexpr engine::Vec2 kDropRest{0, -20};

// A touch right of the middle brings a popup in from the right and sends it out there; the middle itself
// counts as the left.
inline bool isRightOfCentre(engine::Vec2 point, const engine::Rect& visible) {
    return point.x > visible.center().x;
}

// The x at which a sliding layout rests: its middle on the visible middle. The practice screen, the event
// room and the shop rest at 0.
float slideRestX(MenuState state, bool shopOpened, float anchorX, float width, const engine::Rect& visible);

// Just outside the visible area on that side.
float slideInStartX(bool fromRight, float restX, const engine::Rect& visible);
float slideOutTargetX(bool toRight, float restX, const engine::Rect& visible);

// What a closing popup writes into the menu state's slide state; the settings leave it as it is.
inline bool closingSlideIsAnnounced(MenuState state) {
    return state != MenuState::Settings;
}

// The next layer of a push starts this far along and moves back by the same; the closing layer moves with
// it. Pushing right brings it in from the left.
float pushStartX(CloseKind kind, float windowWidth);

enum class CloseEnding {
    Nothing,      // an unknown kind
    Remove,       // the popup goes, and the covered screen shows again
    ReplaceByNext // the same, and the next layer takes the popup's place
};

CloseEnding closeEnding(CloseKind kind);
// Kinds that animate the layout do nothing without one.
bool closeNeedsLayout(CloseKind kind);

} // namespace popup_motion
