// The panel at the foot of the tournament screen: the countdown to the player's match, the live score of
// another, or the share button.
#pragma once

#include "engine/node.h"

class Bracket;
class Tournament;

class BottomBar {
public:
    explicit BottomBar(engine::NodePtr panel);

    void update(const Tournament& cup);
    // False when the match has not started.
    bool showLiveScore(const Bracket& bracket, int room);

private:
    void bringUp(std::string_view part);
    void putAway();
    void showHeadline(const std::string& headline, const std::string& detail, const std::string& name,
                      const std::string& photo);

    engine::NodePtr m_panel;
    engine::NodePtr m_score;
    engine::Vec2 m_home;
    engine::Vec2 m_hidden;
};
