// One screen with two faces: the lobby before a match and the result after it. The lobby shows the player,
// finds an opponent, presents him and the stake and hands over to the toss; the result pays the match out
// and offers the rematch and the way back. Each concern lives in the file of this folder that it names.
#pragma once

#include <memory>
#include <string>

#include "core/menu/menu_state.h"
#include "core/ui/cricket_layer.h"
#include "core/ui/widgets.h"
#include "match/lobby/lobby_rules.h"
#include "match/rules/match_codes.h"

class LoadingLayer : public CricketLayer {
public:
    // The chat popup on this screen.
    static constexpr int kChatTag = 9;
    static constexpr int kBestScoreTag = 945;
    static constexpr int kAbilityTag = 942;
    // A photo, and the search reel in its place, fill this share of the photo holder's side as a circle, just
    // under the inner edge of the ring drawn over them.
    static constexpr float kPhotoRadiusShare = 0.47f;
    // What the rematch transition guard reads before and after the transition has been scheduled.
    static constexpr int kRematchNotStarted = 10;
    static constexpr int kRematchStarted = 11;

    static std::shared_ptr<LoadingLayer> create();
    // The three calls below in one: MenuState::Lobby or MenuState::Result.
    static std::shared_ptr<LoadingLayer> build(MenuState state);
    bool init() override;
    ~LoadingLayer() override;

    void initUILayer(MenuState state);
    void Loading();
    // Takes touches again after a popup that covered it.
    void onTransitionDone();

    void setRematchBtnText(const std::string& text);
    void notifyUpdateMessage(const std::string& text);
    const std::string& statusText() const;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void onBackKey() override;

private:
    // loading_layer.cpp
    void alignUI();
    void fitMiddle();
    void layerTransitionEnded();
    void updateLobby(float seconds);
    void updatacoinBank();
    void updateSlideRequest();
    void updateEnergyPopup();
    void showHandTutorail(bool on);
    void chatBtnCallBack();
    void chatpopupRemoved();
    void observeNotifications();
    void stopObservingNotifications();

    // lobby_look.cpp
    void LoadingScreenUI();
    // The lobby's cards show only the photo, the name and the stake: they are only as tall as these, and the
    // search reel turns in the opponent's photo frame.
    void shortenLobbyCards();
    void enableControlPanel(bool on);
    void enableControl(BattingControl control);
    void initopponentScrollView();
    void addElementsToScrollView(int count);
    void updateScroll();
    void stopSearchAnimation();

    // matchmaking.cpp
    void manageRelayConnection();
    void tournamentWaitEnded();
    void scheduleLeaveRoom();

    // presentation.cpp
    void initPlayerUI();
    void initOpponentUI();
    void loadOppInfo();
    void scheduleFonttest();
    void tempDelayEnded();
    std::string amountText() const;

    // result_screen.cpp
    void ResultScreenUI();
    void DisplayPlayers();
    void schedule_savedata();
    void updateResultpLayerStaus();
    void showBubble(engine::Node& panel, const std::string& text);
    void buddyBtnCallBack();
    void shareFbBtn();
    void initProfilePanel();
    void PlayerPanelToucchEvent();
    void OppPanelToucchEvent();
    void profilePanelTouchEvent();

    // result_popups.cpp
    void enableBestScorePanel(bool on);
    void DisplayRewardItems(engine::Node& panel);
    void showAbilityPOpUp();
    void showAbilityIncreasePopUp(bool on);
    void TeamBtntouchEvent();

    // rematch.cpp
    void checkAIRematchProb();
    void scheduleAIRematch();
    void rematchBtn(engine::Widget& button, engine::TouchPhase phase);
    void updateMatchBtnText();
    void updatetResultOppStatus();
    void tempTransition();
    void addEnergyPopUp();
    void energyYesBtnCallBack();
    void energyNoBtnCallBack();
    void removeEnergyPopUp();

    // leaving.cpp
    void backBtnCallBack();
    void backKeyEvent();
    void removeLayer();
    void session_removeLayer();
    void returnToHub();
    void raiseTopPanels();

    // tournament_result.cpp
    void tournamentResult();
    void tournamentLeaving();
    bool checkIsMatchDraw() const;
    void startTournamentCountdown();
    void scheduleAutoRemoveTournament();
    void showDrawLayer();
    void loadDrawLayer();
    void animateDrawCase();

    bool inTournament() const;
    bool computerWillRematch() const;

    engine::WidgetPtr m_layout;
    std::shared_ptr<engine::WidgetLayer> m_touchGroup;
    std::shared_ptr<engine::ScrollView> m_opponentsList;
    engine::WidgetPtr m_myPhoto;
    engine::WidgetPtr m_opponentPhoto;
    bool m_matchmakingPending = false;
    engine::WidgetPtr m_topLeft;
    engine::WidgetPtr m_topRight;
    engine::WidgetPtr m_bottomLeft;
    engine::WidgetPtr m_bottomCenter;
    engine::WidgetPtr m_shareButton;
    engine::WidgetPtr m_swipeButton;
    engine::WidgetPtr m_tapButton;
    engine::WidgetPtr m_swipeSelected;
    engine::WidgetPtr m_tapSelected;
    engine::WidgetPtr m_controlCaption;
    engine::WidgetPtr m_chatButton;
    engine::WidgetPtr m_opponentTouchImage;
    std::shared_ptr<engine::Label> m_countdownLabel;
    engine::WidgetPtr m_energyPanel;
    int m_rematchGuard = kRematchNotStarted;
    engine::WidgetPtr m_playerPanel;
    engine::WidgetPtr m_opponentPanel;
    engine::WidgetPtr m_rematchButton;
    std::shared_ptr<engine::Label> m_statusLine;
    lobby_rules::StakeCountUp m_countUp;
    bool m_leaving = false;
    bool m_resultEntered = false;
    bool m_lobbyActive = false;
    bool m_playerProfileClosed = true;
    bool m_opponentProfileClosed = true;
    bool m_removing = false;
    bool m_drawResult = false;
    int m_tournamentCountdown = 0;
    engine::WidgetPtr m_drawCard;
    MenuState m_state = MenuState::Lobby;
};
