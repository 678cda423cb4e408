/*
 * Drives the bowler's on-screen controls: the marker that is dragged to the pitch point, the power
 * bar, the serve button and two round progress knobs. attach comes first, since it keeps the
 * layout and builds the knobs that the other methods move, show and fill. After that arm, rest and
 * lock switch the whole set between states, while drag and the advance methods work within one.
 * Marker positions pass through world coordinates, and callers get them back as a right-hander's.
 */
#include "match/play/bowling_controls.h"

#include <algorithm>

namespace {

constexpr float kServeBlinkSeconds = 0.5f;
constexpr int kBlinkAction = 103;

// A node's position is relative to its parent, so the world point is converted first; without a
// parent it is used as it is.
void placeAtWorld(engine::Node& node, engine::Vec2 world) {
    const engine::Node* parent = node.parent();
    node.setPosition(parent != nullptr ? parent->toNodeSpace(world) : world);
}

// A round knob: a frame that moves and hides, and a progress sector on it.
std::shared_ptr<engine::Sprite> knob(const char* fill, std::shared_ptr<engine::RadialProgress>& progress) {
    auto frame = std::make_shared<engine::Sprite>("sprites/menu.png");
    progress = std::make_shared<engine::RadialProgress>(fill);
    progress->setPosition(frame->size().center());
    frame->addChild(progress);
    return frame;
}

} // namespace

std::shared_ptr<engine::Widget> BowlingControls::widget(const char* name) const {
    // Before attach each call returns a fresh, detached widget, so the other methods can run
    // without null checks and their changes simply vanish.
    return m_layout ? m_layout->find<engine::Widget>(name) : std::make_shared<engine::Widget>();
}

void BowlingControls::attach(const engine::WidgetPtr& layout) {
    m_layout = layout;
    auto serve = widget("serveBtn");
    auto frame = widget("powerBarBoundry");
    m_timerKnob = knob("sprites/loading.png", m_timerProgress);
    m_timerKnob->setTag(kTimerKnobTag);
    m_timerKnob->setVisible(false);
    // The knob sits at the serve button's position, so it must not take the touches meant for the
    // button.
    m_timerKnob->setTouchable(false);
    if (serve->parent() != nullptr) {
        serve->parent()->addChild(m_timerKnob, frame->zOrder());
        m_timerKnob->setPosition(serve->position());
        m_timerKnob->setScale(serve->scale());
    }
    auto marker = widget("marker");
    m_markerKnob = knob("sprites/marker_higlight.png", m_markerProgress);
    m_markerKnob->setTag(kMarkerKnobTag);
    if (marker->parent() != nullptr) {
        // One step below the marker in z-order, so the marker is drawn over its knob.
        marker->parent()->addChild(m_markerKnob, marker->zOrder() - 1);
        m_markerKnob->setPosition(marker->position());
    }
}

engine::Vec2 BowlingControls::markerWorld() const {
    auto marker = widget("marker");
    return marker->parent() != nullptr ? marker->parent()->toWorldSpace(marker->position())
                                       : marker->position();
}

void BowlingControls::placeMarker(engine::Vec2 world) {
    placeAtWorld(*widget("marker"), world);
    if (m_markerKnob) {
        // The knob is a separate node beside the marker, so it has to be moved along with it.
        placeAtWorld(*m_markerKnob, world);
    }
}

// The marker is placed mirrored for a left-hander, but the return value stays right-handed: on a
// 640 wide screen starting at 0, x is 384 for both.
engine::Vec2 BowlingControls::resetMarker(const engine::Rect& visible, bool leftHanded) {
    const engine::Vec2 pitch{0.6f * visible.size.width + visible.origin.x, 0.3f * visible.size.height};
    placeMarker(leftHanded ? engine::Vec2{mirrorX(pitch.x, visible.size.width, visible.origin.x), pitch.y}
                           : pitch);
    return pitch;
}

// Moves the marker by the finger's step since the last call, so m_previous must hold the touch's
// start before the first one. Outside the area the marker stays put and nothing is returned.
std::optional<engine::Vec2> BowlingControls::drag(engine::Vec2 point, const LimitArea& area,
                                                  const engine::Rect& visible) {
    const engine::Vec2 candidate = markerWorld() + (point - m_previous);
    // The finger is followed from where it is now, so the marker does not jump when it comes back.
    m_previous = point;
    if (!area.contains(candidate)) {
        return std::nullopt;
    }
    placeMarker(candidate);
    if (area.leftHanded) {
        return engine::Vec2{mirrorX(candidate.x, visible.size.width, visible.origin.x), candidate.y};
    }
    return candidate;
}

// Opens the controls for a new delivery and sets both knobs and the power bar to 0, so nothing is
// left over from the last one.
void BowlingControls::arm() {
    m_armed = true;
    auto marker = widget("marker");
    marker->setVisible(true);
    marker->setTouchable(true);
    if (m_markerKnob) {
        m_markerKnob->setVisible(true);
    }
    widget("wait")->setVisible(false);
    blinkServe(true);
    widget("switch_btn")->setTouchable(true);
    widget("serveBtn")->setTouchable(true);
    showMarkerKnob(0);
    showTimerKnob(0);
    showTimerKnobFrame(true);
    showPower(0);
    widget("powerBarFiller")->setVisible(true);
}

// Unlike lock, this empties the knobs and leaves the marker widget and the touch settings as they
// were.
void BowlingControls::rest() {
    m_armed = false;
    blinkServe(false);
    widget("wait")->setVisible(false);
    showTimerKnob(0);
    showMarkerKnob(0);
    showTimerKnobFrame(false);
    if (m_markerKnob) {
        m_markerKnob->setVisible(false);
    }
}

// Shows the wait sign and blocks input. The knobs keep their fill, only hidden, until arm or rest
// clears it.
void BowlingControls::lock() {
    m_armed = false;
    for (const char* name : {"switch_btn", "serveBtn", "marker"}) {
        widget(name)->setTouchable(false);
    }
    widget("marker")->setVisible(false);
    widget("wait")->setVisible(true);
    if (m_markerKnob) {
        m_markerKnob->setVisible(false);
    }
    showTimerKnobFrame(false);
    blinkServe(false);
}

void BowlingControls::showPower(int percent) {
    // A widget of another type fails the cast and is passed over.
    if (auto bar = std::dynamic_pointer_cast<engine::LoadingBar>(widget("powerBarFiller"))) {
        bar->setPercent(percent);
    }
}

void BowlingControls::showTimerKnob(float percent) {
    if (m_timerProgress) {
        // Caps the fill at 100, as a clock may report more than a full turn.
        m_timerProgress->setPercent(std::min(percent, 100.0f));
    }
}

void BowlingControls::showMarkerKnob(float percent) {
    if (m_markerProgress) {
        m_markerProgress->setPercent(std::min(percent, 100.0f));
    }
}

// The knob is redrawn even on the step that fills it, and the clock's own answer is passed back.
bool BowlingControls::advanceTimerKnob(LaunchClock& clock, float seconds) {
    const bool full = clock.advance(seconds);
    showTimerKnob(clock.percent());
    return full;
}

bool BowlingControls::advanceMarkerKnob(LaunchClock& clock, float seconds) {
    const bool full = clock.advance(seconds);
    showMarkerKnob(clock.percent());
    return full;
}

void BowlingControls::showTimerKnobFrame(bool shown) {
    if (m_timerKnob) {
        m_timerKnob->setVisible(shown);
    }
}

void BowlingControls::blinkServe(bool blinking) {
    auto glow = widget("serveBtnSfx");
    // Stopping first keeps a second call from stacking another endless blink on the glow.
    glow->stopAction(kBlinkAction);
    glow->setVisible(blinking);
    if (blinking) {
        glow->runAction(engine::repeatForever(engine::blink(kServeBlinkSeconds, 1)), kBlinkAction);
    }
}

void BowlingControls::lightSwitch(bool lit) {
    // The flag is inverted: the lit state is the button's non-bright look.
    widget("switch_btn")->setBright(!lit);
}
