// The overlay of a match: both sides' scores and overs, who bats and bowls, the batsmen and bowlers at the
// crease, the balls of the over and the chat bubbles.
#pragma once

#include "engine/ui.h"
#include "match/rules/line_up.h"

#include <memory>
#include <string>

class GameHUDLayer : public engine::Layer {
public:
    static std::shared_ptr<GameHUDLayer> create();

    void setPlayerScore(int runs, int wickets, int ballRuns, bool noBall, bool wide);
    void setOpponentScore(int runs, int wickets, int ballRuns, bool noBall, bool wide);
    void setPLayerOver(int overs, int balls, bool show);
    void setOpponentOver(int overs, int balls, bool show);
    // 0 batting, 1 bowling.
    void setPlayerRoleImg(int role);
    void setOpponentRoleImg(int role);
    // Side 0 is the player's panel, 1 the opponent's.
    void switchStrikerUI(const BatsmanStruct& striker, const BatsmanStruct& nonStriker, int side);
    void updateBatsmanRecords(const BatsmanStruct& striker, const BatsmanStruct& nonStriker, int side);
    // Side 1 is the player's panel, 0 the opponent's.
    void switchBowlerUI(const BowlerStruct& bowler, const BowlerStruct& next, int side);
    void updateBowlerRecord(const BowlerStruct& bowler, int side);
    void setPlayerProfile(const BowlerStruct& bowler, int kind);
    // Ball 1 to 6 of the over.
    void updateOverPanel(int ball, int runs, bool extra);
    void resetOverPanel();
    // 0 the player's line, 1 the opponent's.
    void addElementToChatList(int who, const std::string& text);
    void resetUI();
};
