// The card that slides in while the player waits for the other side: the bowler or batsman to come, with a
// timer that fills while the wait lasts.
#pragma once

#include "engine/ui.h"

#include <memory>
#include <string>

class InGamePopup : public engine::Layer {
public:
    static constexpr int kPictureTag = 11;
    // The timer gains this much every update, so that it is full after 1200 of them.
    static constexpr float kTimerStep = 1.0f / 12;

    static std::shared_ptr<InGamePopup> create();
    bool init() override;

    // Role 0 shows a bowler (the player bats), 1 a batsman; any other leaves the marks alone. The kind is not
    // used.
    void setPlayerProfile(float skill, int role, int kind, const std::string& picture,
                          const std::string& shirt, const std::string& name);
    void showPopup();
    void hidePopup();
    void reset();
    // One update of the timer.
    void updateTimer(float seconds);

    const std::shared_ptr<engine::RadialProgress>& timer() const { return m_timer; }
    const engine::WidgetPtr& card() const { return m_card; }

private:
    // How far the card slides: its panel's width as drawn.
    float slideWidth() const;
    void setPicture(engine::Node& holder, const std::string& file);

    engine::WidgetPtr m_layout;
    engine::WidgetPtr m_card;
    engine::WidgetPtr m_panel;
    engine::WidgetPtr m_picture;
    engine::WidgetPtr m_shirt;
    engine::WidgetPtr m_stars;
    std::shared_ptr<engine::Label> m_name;
    engine::WidgetPtr m_batsmanMark;
    engine::WidgetPtr m_bowlerMark;
    std::shared_ptr<engine::RadialProgress> m_timer;
    engine::Vec2 m_hiddenPosition;
};
