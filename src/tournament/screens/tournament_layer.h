// The screen of one tournament: the entry card, the wait for entrants, the bracket and the winner. The
// engine owns every rule; the screen shows its state and takes the player's decisions.
#pragma once

#include <optional>

#include "core/ui/cricket_layer.h"
#include "engine/director.h"
#include "tournament/rules/entrants.h"
#include "tournament/tournament_view.h"

// Declares the tournament screen as one class that is both a layer taking touches and the back
// key, and the TournamentView through which the engine calls back. Its private methods are spread
// over several source files and share the members at the end. For the ending, showWinner starts a
// timed chain through animWinnerAnnouncedEnds and animWinnerRewardEnds, and tapToContinue closes
// it.
class BgLayer;
class BottomBar;
class BracketView;
class ScoreboardPopup;
class Tournament;
class WaitingPanel;

class TournamentLayer : public CricketLayer, public TournamentView {
public:
    static engine::ScenePtr scene();
    static std::shared_ptr<TournamentLayer> create();

    TournamentLayer();
    // Must be defined where WaitingPanel, BracketView, BottomBar and ScoreboardPopup are complete
    // types, because the unique_ptr members delete them and this header only declares their names.
    ~TournamentLayer() override;
    bool init() override;
    void update(float seconds) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onBackKey() override;

    void showLobbyLockingState() override;
    void showAnimOnWaitingForPlayer() override;
    void hideLobbyLockingState() override;
    void showTournamentTable() override;
    void updateOverPanel() override;
    void showChatPopup(int seat, const std::string& text) override;
    void showWinner() override;
    void showMessage(TournamentMessage message) override;
    void proceedToGamePlay() override;

private:
    // tournament_layer.cpp
    void loadUI();
    engine::WidgetPtr addScaledLayout(std::string_view file, int zOrder, int tag);
    void liftBottomPanelClearOfCorners();
    void changeTheme();
    void changeStadium();
    void initDataLayer();
    void payFeeBtnCallBack();
    void unlockBtnCallBack();
    void enterTournament();
    void showTrophyPoints();

    // leaving.cpp
    bool isLeavingBlocked() const;
    void backBtnCallBack();
    void enableChangTeamConfirmation(bool shown);
    void backKeyEvent();
    void fbshare();
    void onSessionStateChanged();
    void disconnectAndMoveToSplash();

    // match_selection.cpp
    void showMatchStatus(int room);
    void updateSB();
    void clearSelection();
    std::optional<engine::Vec2> placeOfSelection() const;

    // winner_sequence.cpp
    void payRewards();
    void animWinnerAnnouncedEnds();
    void animWinnerRewardEnds();
    void tapToContinue();

    // A reference to the engine, not a copy: the outcome and the bottom panel that this screen
    // sets are written straight into the engine's state.
    Tournament& m_cup;
    // Does not keep the background alive, so it has to be locked and tested before use.
    std::weak_ptr<BgLayer> m_backgroundLayer;
    engine::WidgetPtr m_layout;
    engine::NodePtr m_messagePopup;
    std::unique_ptr<WaitingPanel> m_waitingPanel; // until the lobby is locked
    std::unique_ptr<BracketView> m_bracket;
    std::unique_ptr<BottomBar> m_bottomBar;
    std::unique_ptr<ScoreboardPopup> m_scoreboard;
    engine::Vec2 m_leftCardPlace;
    engine::Vec2 m_lastTouch;
    int m_appliedThemeId = -1;
    // Ground numbers run from 0 to 19, so -1 cannot be mistaken for one already applied.
    int m_appliedStadiumId = -1;
    int m_selectedMatch = kNoRoom;
    // Set by showWinner and cleared by tapToContinue, so it spans the whole ceremony, the waits
    // between its timers included.
    bool m_winnerSequenceOn = false;
};
