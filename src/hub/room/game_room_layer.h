// The hub: the choice of play mode, the room pages, the tournament buttons and the ways into every menu.
// Each concern lives in a file of its own in this folder: building and layout (game_room_layer.cpp), the
// panel transitions (panels.cpp), the per-frame update and the back key (hub_update.cpp), the room pages
// and room entry (room_pages.cpp), and the squad's energy (energy.cpp). The side buttons, the tournament
// buttons and the notices are added by their own files.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/cricket_layer.h"
#include "core/vocabulary/session_codes.h"
#include "engine/ui.h"

class GameRoomLayer : public CricketLayer {
public:
    static constexpr float kSwitchSeconds = 0.5f;
    static constexpr float kPanelSeconds = 0.5f;
    // How far the hub's bars reach into the design from the top and from the bottom edge.
    static constexpr float kTopBarsHeight = 80;
    static constexpr float kBottomBarsHeight = 200;

    static std::shared_ptr<engine::Scene> scene();
    static std::shared_ptr<GameRoomLayer> create();
    ~GameRoomLayer() override;

    bool init() override;
    void update(float seconds) override;
    void onExit() override;
    void onBackKey() override;

    // The squad's energy: the bar, its countdown and the refill popup.
    void updateEnergyFiller();
    void addEnergyPopUp();

    // Room pages.
    void refreshPageView();
    void onRoomUnLockResponse(bool done, int index);
    std::shared_ptr<engine::PageView> roomPages() const { return m_pages; }

    void switchLayerFromSelsectionToRoom(float seconds);
    void switchLayerFromRoomToSelection();
    void switchBtWExitandBackBTn();
    void moveButtonsInSide();
    void moveButtonOutSide();
    void enableButtonTouch(bool enabled);
    void onTransitionDone();
    void backKeyEvent();
    engine::WidgetPtr layout() const { return m_layout; }
    engine::WidgetPtr panel(std::string_view name) const;

    // Side buttons (their own file).
    void bindSideButtons();
    void displayShopItems();
    // Tournament buttons and the event button (their own file).
    void initTournamentButtons();
    void updateTournamentUnlockTimer();
    static std::string getRemainingTime(int seconds);
    void _playerTBtnCallBack(int tag);
    bool isTournamentOpen(int tag) const { return m_tournamentOpen.at(static_cast<std::size_t>(tag)); }
    void eventBtnCallBack();
    // Notices, hints and rewards (their own file).
    void showFBReward();
    void viewTutorail();
    void manageHandnAim();
    void showRatingScreen();
    void addForceLoadingScreen(bool shown);
    void scheduleVedioAddCheck();
    void DisplayUnlockedFeatureIDs();
    void onSessionStateChanged();
    void fbLogin();
    void onAddResponse(bool watched);

private:
    void Loading();
    void initUILayer();
    void alignUI();
    // Places parts drawn for the design between the bars, once, between the bars of the window.
    void fitBetweenBars(const std::vector<engine::NodePtr>& parts) const;
    void initBtnData();
    void initLabelData();
    void initView();
    void initUserData();
    void finishLoading();

    // A play button pressed with the service out of reach.
    static void showNoNetwork();
    void randomplayerBtn();
    void friendsplayBtn();
    void tournamentBtnTouchEvent();
    void actOnSlideState();
    void slidePanelsAside(bool popupFromRight);
    void bringPanelsBack();
    engine::WidgetPtr modePanel() const;

    void initPageView();
    void applyLockRule(engine::Widget& page, int index);
    void pageBtnTouchEvent(engine::Widget& button);
    void lockPanelTouchEvent(engine::Widget& button);
    void tempScrollManualy();

    enum class FreeCoinLabel { NotDrawn = 0, Collect = 1, Countdown = 2 };

    std::shared_ptr<engine::WidgetLayer> m_ui;
    engine::WidgetPtr m_layout;
    engine::WidgetPtr m_gameSelection;
    engine::WidgetPtr m_roomPanel;
    engine::WidgetPtr m_tournamentPanel;
    std::shared_ptr<engine::PageView> m_pages;
    FreeCoinLabel m_freeCoinLabel = FreeCoinLabel::NotDrawn;
    std::array<bool, 2> m_tournamentOpen{};
    engine::WidgetPtr m_eventButton;
};
