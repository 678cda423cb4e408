#include "match/layers/control_pins.h"

#include <algorithm>

#include "core/constants/asset_names.h"
#include "core/util/visible_rect.h"
#include "engine/director.h"
#include "engine/widget.h"

#include <string>

namespace {
// The bowler's buttons are drawn at the design's right edge, among the bowling controls that show and hide
// together; they move by as much as that edge does.
constexpr const char* kRightButtons[] = {widget_name::kServeButtonGlow, widget_name::kServeButton,
                                         widget_name::kWait, widget_name::kSwitchButton};
// The power bar, its no-ball zones and their notices stand at the design's left edge, in the same group.
constexpr char kBowlingControls[] = "left_center";
// The balls of the over stand in the bottom middle, this wide and high; the pause button needs this much
// room beside them.
constexpr engine::Size kOverPanel{344, 92};
constexpr float kPauseRoom = 104;
// The top of the highest of the bowler's buttons in the design, and the room kept above it.
constexpr float kButtonsTop = 358;
constexpr float kButtonsGap = 6;
// From the power bar's end to the middle of the no-ball sign beyond it.
constexpr float kSignRoom = 22;

bool narrowPhone() {
    return (VisibleRect::width() - kOverPanel.width) / 2 < kPauseRoom;
}
} // namespace

engine::Vec2 rightCardMiddle(float cardHeight) {
    engine::Vec2 middle = VisibleRect::right();
    const float buttonsTop = VisibleRect::origin().y + (narrowPhone() ? kOverPanel.height : 0) + kButtonsTop;
    middle.y = std::max(middle.y, buttonsTop + kButtonsGap + cardHeight / 2);
    return middle;
}

void pinMatchControls(engine::Node& controls) {
    // On a narrow phone the balls of the over leave no room beside them: the buttons stand above them.
    const bool narrow = narrowPhone();
    const engine::Vec2 corner = VisibleRect::rightBottom() + engine::Vec2{0, narrow ? kOverPanel.height : 0};
    const float designWidth = engine::director::windowSize().width;
    const engine::Vec2 shift = corner - engine::Vec2{designWidth, 0};
    if (const engine::NodePtr bowling = controls.findOrNull(kBowlingControls)) {
        // Everything of the group in the design's left half follows the left edge.
        const engine::Vec2 leftShift{VisibleRect::origin().x, 0};
        for (const engine::NodePtr& part : bowling->children()) {
            if (part->position().x < designWidth / 2) {
                part->setPosition(part->position() + leftShift);
            }
        }
        // Beside the bar, the no-ball sign would lie under the cards that rise there: it shows above the bar
        // for a fast bowler and below it for a spinner.
        const engine::NodePtr frame = bowling->childOrNull(widget_name::kPowerBarBoundary);
        const engine::NodePtr fast = bowling->childOrNull("noBall_panel_fast");
        const engine::NodePtr spin = bowling->childOrNull("noBall_panel_spin");
        if (narrow && frame && fast && spin) {
            const engine::Rect bar = frame->boundingBox();
            fast->setPosition({bar.center().x, bar.maxY() + kSignRoom});
            spin->setPosition({bar.center().x, bar.minY() - kSignRoom});
        }
    }
    for (const char* name : kRightButtons) {
        if (const engine::NodePtr button = controls.findOrNull(name)) {
            button->setPosition(button->position() + shift);
        }
    }
    if (const engine::NodePtr pause = controls.childOrNull("bottom_right")) {
        pause->setPosition(pause->parent() ? pause->parent()->toNodeSpace(corner) : corner);
    }
}

void bindMatchButtons(engine::Node& controls, const std::function<void(int)>& clicked) {
    auto bind = [&controls, &clicked](const std::string& name, int tag) {
        auto widget = std::dynamic_pointer_cast<engine::Widget>(controls.findOrNull(name));
        if (!widget) {
            return;
        }
        widget->setTag(tag);
        widget->onTouch([clicked, tag](engine::Widget&, engine::TouchPhase phase) {
            if (phase == engine::TouchPhase::Ended) {
                clicked(tag);
            }
        });
    };
    bind(widget_name::kServeButton, control_button::kServe);
    bind(widget_name::kSwitchButton, control_button::kSwitch);
    for (int i = 0; i < 4; ++i) {
        bind("pauseBtn_" + std::to_string(i), control_button::kPause);
    }
}
