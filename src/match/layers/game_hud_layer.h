// The overlay of a match: both sides' names, scores and overs, who bats and bowls, the batsmen and bowlers
// at the crease, the balls of the over, the cards that slide in at a change, the chat bubbles and the
// add-buddy button. It shows what the match scene tells it and decides nothing; in tournaments it also turns
// every score into a live-feed line for the other entrants.
#pragma once

#include "core/ui/cricket_layer.h"
#include "match/rules/line_up.h"

#include <memory>
#include <string>

class GameHUDLayer : public CricketLayer {
public:
    static constexpr int kPictureTag = 11;
    static constexpr int kChatLayerTag = 9;
    static constexpr int kChatLayerDepth = 100;

    // The two ends of the overlay. The player's is the left.
    enum class Panel { Player = 0, Opponent = 1 };

    static std::shared_ptr<GameHUDLayer> create();
    bool init() override;
    void onExit() override;
    void update(float /*seconds*/) override {}

    void setPlayerScore(int runs, int wickets, int ballRuns, bool noBall, bool wide);
    void setOpponentScore(int runs, int wickets, int ballRuns, bool noBall, bool wide);
    void setPLayerOver(int overs, int balls, bool show);
    void setOpponentOver(int overs, int balls, bool show);
    // 0 batting, 1 bowling; anything else changes nothing.
    void setPlayerRoleImg(int role);
    void setOpponentRoleImg(int role);
    // Side 0 is the player's panel, 1 the opponent's.
    void switchStrikerUI(const BatsmanStruct& striker, const BatsmanStruct& nonStriker, int side);
    void updateBatsmanRecords(const BatsmanStruct& striker, const BatsmanStruct& nonStriker, int side);
    // Side 1 is the player's panel, 0 the opponent's.
    void switchBowlerUI(const BowlerStruct& bowler, const BowlerStruct& next, int side);
    void updateBowlerRecord(const BowlerStruct& bowler, int side);
    // Kind 1 slides in the bowler's card; the others show nothing.
    void setPlayerProfile(const BowlerStruct& bowler, int kind);
    void runPlayerChangeAnime(const engine::WidgetPtr& card);
    // Ball 1 to 6 of the over.
    void updateOverPanel(int ball, int runs, bool extra);
    void resetOverPanel();
    // 0 the player's line, 1 the opponent's.
    void addElementToChatList(int who, const std::string& text);
    void hideChatView();
    void invisibleHUdUI();
    void resetUI();

    const engine::WidgetPtr& layout() const { return m_layout; }
    bool isProfileClosed(Panel panel) const { return m_profileClosed[static_cast<int>(panel)]; }

    // The type texts of bowler types 0 to 3, and what stands for any other on the bowler card.
    static std::string bowlerTypeText(BowlerType type);
    static std::string bowlerCardTypeText(BowlerType type);

private:
    struct Row;

    void loadPlayerPanel();
    void loadOpponentPanel();
    void alignPanels();
    void showScore(Panel panel, int runs, int wickets);
    void sendLiveFeed(Panel panel, int runs, int wickets, int ballRuns, bool noBall, bool wide);
    void showOver(Panel panel, int overs, int balls, bool show);
    void showRole(Panel panel, int role);
    engine::WidgetPtr panelOf(Panel panel) const;
    engine::WidgetPtr infoOf(Panel panel) const;
    static void setRowPicture(engine::Node& row, std::string_view holder, const std::string& file);
    // Narrows a side's rows of players to the width given, the shirt and the striker's bat becoming badges on
    // the portrait's corners; `mirrored` rows hang from their right edge.
    static void compactRows(engine::Node& info, float width, bool mirrored);
    void stepBowlerAnimation(const std::weak_ptr<engine::Node>& row);

    void onChatButton();
    void onChatClosed();
    void onBuddyButton();
    void onNamePopup(Panel panel);
    void openProfile(Panel panel);
    void closeProfile(Panel panel);
    void prepareBuddyButton();

    engine::WidgetPtr m_layout;
    std::shared_ptr<engine::WidgetLayer> m_touchGroup;
    engine::WidgetPtr m_playerPanel;
    engine::WidgetPtr m_opponentPanel;
    engine::WidgetPtr m_chatPanel;
    engine::WidgetPtr m_chatButton;
    engine::WidgetPtr m_batsmanCard;
    engine::WidgetPtr m_bowlerCard;
    engine::Vec2 m_bowlerCardRest; // where the bowler's card stands when shown, in world units
    engine::WidgetPtr m_overPanel;
    engine::WidgetPtr m_buddyButton;

    std::string m_bowlerName;
    std::string m_bowlerType;
    int m_bowlerStep = 0;
    bool m_profileClosed[2] = {true, true};
    bool m_strikerInSecondRow = false;
};
