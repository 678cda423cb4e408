// The timing bar of the early rooms: a bar with the in-time zone marked, and a tick that the match scene
// runs along it while the batsman waits for the ball.
#pragma once

#include "engine/ui.h"

#include <memory>

struct TimingZones;

class ReactionLayer : public engine::Layer {
public:
    static constexpr int kTag = 5;
    static constexpr int kPanelTag = 2;
    // The pieces of the bar's panel, by tag.
    static constexpr int kBackground = 40;
    static constexpr int kEndMark = 41;
    static constexpr int kResultMark = 42;
    static constexpr int kOutline = 43;
    static constexpr int kTick = 44;
    static constexpr int kResultLabel = 45;
    static constexpr int kGlow = 46;
    // The division marks: the two above the bar's centre, then the two below it.
    static constexpr int kInTimeTop = 47;
    static constexpr int kEarlyTop = 48;
    static constexpr int kInTimeBottom = 49;
    static constexpr int kLateBottom = 50;

    static std::shared_ptr<ReactionLayer> create();
    bool init() override;

    const engine::WidgetPtr& layout() const { return m_layout; }
    // The bar's panel, which holds every tagged piece.
    const engine::WidgetPtr& panel() const { return m_panel; }

    // Runs the tick down the bar as the ball comes: it passes the division marks as the batsman's timing
    // zones (seconds from the release) open and close, then drops below the bar. Any earlier run stops.
    void runTick(const TimingZones& zones);
    // Stops the tick where it is.
    void stopTick();
    static constexpr int kTickAction = 441;

    // The result of a stroke: its runs, on a mark in the colour of how good they were; cleared to a white 0.
    void showResult(int runs);
    void clearResult();

private:
    engine::Size m_visibleSize;
    engine::Vec2 m_visibleOrigin;
    engine::WidgetPtr m_layout;
    engine::WidgetPtr m_panel;
};
