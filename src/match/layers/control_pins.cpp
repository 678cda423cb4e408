#include "match/layers/control_pins.h"

#include "core/util/visible_rect.h"
#include "engine/director.h"
#include "engine/widget.h"

#include <string>

namespace {
// The bowler's buttons are drawn at the design's right edge, among the bowling controls that show and hide
// together; they move by as much as that edge does.
constexpr const char* kRightButtons[] = {"serveBtnSfx", "serveBtn", "wait", "switch_btn"};
// The balls of the over stand in the bottom middle, this wide and high; the pause button needs this much
// room beside them.
constexpr engine::Size kOverPanel{344, 92};
constexpr float kPauseRoom = 104;
} // namespace

void pinMatchControls(engine::Node& controls) {
    // On a narrow phone the balls of the over leave no room beside them: the buttons stand above them.
    const bool narrow = (VisibleRect::width() - kOverPanel.width) / 2 < kPauseRoom;
    const engine::Vec2 corner = VisibleRect::rightBottom() + engine::Vec2{0, narrow ? kOverPanel.height : 0};
    const engine::Vec2 shift = corner - engine::Vec2{engine::director::windowSize().width, 0};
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
    bind("serveBtn", control_button::kServe);
    bind("switch_btn", control_button::kSwitch);
    for (int i = 0; i < 4; ++i) {
        bind("pauseBtn_" + std::to_string(i), control_button::kPause);
    }
}
