#include "match/layers/control_pins.h"

#include <algorithm>

#include "core/util/visible_rect.h"
#include "engine/director.h"
#include "engine/widget.h"
#include "match/play/players.h"

#include <string>

namespace {
// The bowler's buttons are drawn at the design's right edge, among the bowling controls that show and hide
// together; they move by as much as that edge does.
constexpr const char* kRightButtons[] = {"serveBtnSfx", "serveBtn", "wait", "switch_btn"};
// The power bar, its no-ball zones and their notices stand at the design's left edge, in the same group.
constexpr char kBowlingControls[] = "left_center";
// The balls of the over stand in the bottom middle, this wide and high; the pause button needs this much
// room beside them.
constexpr engine::Size kOverPanel{344, 92};
constexpr float kPauseRoom = 104;
// The bowler's buttons on a narrow phone: the launch button 96 units, the switch 72, both above a touch's 64;
// they stand from just above the batsman's head, this part of the visible height, at this margin.
constexpr float kNarrowButtonScale = 0.75f;
constexpr float kNarrowButtonsFloor = 0.48f;
constexpr float kNarrowMargin = 8;
constexpr float kNarrowGap = 8;
// Elsewhere the column stands this much nearer the right edge than the design has it.
constexpr float kColumnNudge = 8;
// From the power bar's end to the middle of the no-ball sign beyond it.
constexpr float kSignRoom = 22;
// The score panels at the top.
constexpr float kScorePanelHeight = 112;
constexpr float kCardGap = 4;

bool narrowPhone() {
    return (VisibleRect::width() - kOverPanel.width) / 2 < kPauseRoom;
}
} // namespace

SideCardPlace sideCardPlace(engine::Size card) {
    const float top = VisibleRect::leftTop().y - kScorePanelHeight - kCardGap;
    const float farEndHeads =
        VisibleRect::origin().y + kBowlerStandHeight * VisibleRect::height() + kBowlerHeadRise + kCardGap;
    SideCardPlace place;
    place.scale = card.height > 0 ? std::clamp((top - farEndHeads) / card.height, 0.0f, 1.0f) : 1.0f;
    place.middle = {VisibleRect::right().x, (top + farEndHeads) / 2};
    return place;
}

// A narrow phone leaves no room for the bowler's buttons beside the batsman, on either side, since a
// left-hander's bat reaches as near the right edge as a right-hander's does the left: the buttons, drawn
// smaller, stand one above the other at the right edge above the batsman's head, clear of the marker's area.
void stackButtonsAboveBatsman(engine::Node& controls) {
    const float right = VisibleRect::rightBottom().x - kNarrowMargin;
    float bottom = VisibleRect::origin().y + kNarrowButtonsFloor * VisibleRect::height();
    const auto place = [&](const engine::NodePtr& button, const engine::Size& size) {
        button->setScale(kNarrowButtonScale * button->scale());
        const engine::Vec2 middle{right - kNarrowButtonScale * size.width / 2,
                                  bottom + kNarrowButtonScale * size.height / 2};
        button->setPosition(button->parent() ? button->parent()->toNodeSpace(middle) : middle);
    };
    if (const engine::NodePtr swap = controls.findOrNull("switch_btn")) {
        place(swap, swap->size());
        bottom += kNarrowButtonScale * swap->size().height + kNarrowGap;
    }
    const engine::NodePtr serve = controls.findOrNull("serveBtn");
    if (!serve) {
        return;
    }
    // The launch button's glow and the wait sign stand on it.
    const engine::Size size = serve->size();
    for (const char* name : {"serveBtn", "serveBtnSfx", "wait"}) {
        if (const engine::NodePtr part = controls.findOrNull(name)) {
            place(part, size);
        }
    }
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
        const engine::NodePtr frame = bowling->childOrNull("powerBarBoundry");
        const engine::NodePtr fast = bowling->childOrNull("noBall_panel_fast");
        const engine::NodePtr spin = bowling->childOrNull("noBall_panel_spin");
        if (narrow && frame && fast && spin) {
            const engine::Rect bar = frame->boundingBox();
            fast->setPosition({bar.center().x, bar.maxY() + kSignRoom});
            spin->setPosition({bar.center().x, bar.minY() - kSignRoom});
        }
    }
    if (narrow) {
        stackButtonsAboveBatsman(controls);
    } else {
        // The column keeps a little off the right edge, clear of the bat a left-hander holds towards it.
        for (const char* name : kRightButtons) {
            if (const engine::NodePtr button = controls.findOrNull(name)) {
                button->setPosition(button->position() + shift + engine::Vec2{kColumnNudge, 0});
            }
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
