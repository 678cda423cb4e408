// The bowler's controls on the screen: the marker that the player drags to the pitch point, the power bar,
// the launch button with its glow, the two knobs that launch by themselves and the over/around switch.
// It shows what it is told and reports where the marker puts the ball; a screen decides when to launch.
#pragma once

#include "engine/ui.h"
#include "match/play/limit_area.h"
#include "match/play/power_bar.h"

#include <memory>
#include <optional>

class BowlingControls {
public:
    static constexpr int kTimerKnobTag = 25;
    static constexpr int kMarkerKnobTag = 26;

    // Takes the widgets of the control layout and adds the two knobs beside them.
    void attach(const engine::WidgetPtr& layout);
    bool isAttached() const { return m_layout != nullptr; }

    // Puts the marker on its default place, as the player sees it, and gives the pitch point there in the
    // right-handed batsman's frame.
    engine::Vec2 resetMarker(const engine::Rect& visible, bool leftHanded);
    // A finger has come down: the drag starts from here.
    void beginDrag(engine::Vec2 point) { m_previous = point; }
    // The marker follows the finger while it stays inside the area. The new pitch point, in the
    // right-handed frame, when it moved.
    std::optional<engine::Vec2> drag(engine::Vec2 point, const LimitArea& area, const engine::Rect& visible);

    // Ready for the next delivery: marker, knobs and bar shown, the launch button and the switch live.
    void arm();
    // The player bats: the launch button's glow and the wait sign are off, the knobs hidden at 0.
    void rest();
    // The delivery has gone: nothing takes touches, the marker and the knobs hide, the wait sign shows.
    void lock();
    bool isArmed() const { return m_armed; }

    void showPower(int percent);
    void showTimerKnob(float percent);
    void showMarkerKnob(float percent);
    // One update of a launch clock, shown on its knob; true when it has filled and the ball is to go.
    bool advanceTimerKnob(LaunchClock& clock, float seconds);
    bool advanceMarkerKnob(LaunchClock& clock, float seconds);
    void showTimerKnobFrame(bool shown);
    void blinkServe(bool blinking);
    // The switch is lit when the bowler comes from the side of the batsman's bat.
    void lightSwitch(bool lit);

private:
    std::shared_ptr<engine::Widget> widget(const char* name) const;
    engine::Vec2 markerWorld() const;
    void placeMarker(engine::Vec2 world);

    engine::WidgetPtr m_layout;
    std::shared_ptr<engine::Sprite> m_timerKnob;
    std::shared_ptr<engine::RadialProgress> m_timerProgress;
    std::shared_ptr<engine::Sprite> m_markerKnob;
    std::shared_ptr<engine::RadialProgress> m_markerProgress;
    engine::Vec2 m_previous;
    bool m_armed = false;
};
