// The screen between the toss and the match: the room's extra players for hire during a short countdown,
// the versus panel of both line-ups, the exchange of line-ups with a live opponent, and the match scene
// built one step a frame under a loading bar.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/ui/cricket_layer.h"
#include "core/ui/widgets.h"
#include "match/team/hiring.h"

class GamePlay;

class PlayerSelectionLayer : public CricketLayer {
public:
    static constexpr int kCountdownStart = 5;
    static constexpr float kLineUpWait = 6.0f; // before the opponent's line-up is asked for again
    static constexpr int kAsksBeforeComputer = 3;
    static constexpr int kBarIncrement = 4;

    // A background and the screen above it.
    static engine::ScenePtr scene();
    static std::shared_ptr<PlayerSelectionLayer> create();
    bool init() override;
    ~PlayerSelectionLayer() override;

    // The player's bowlers (0) or batsmen (1) to the opponent.
    static void sendData(int kind);
    static void requestLostData(const std::string& tag);

    // For tests and tools: the loading step about to run, -1 once the match has been handed over.
    int loadingStep() const { return m_step; }
    const hiring::Hire* hire() const { return m_hire ? &*m_hire : nullptr; }

private:
    // player_selection_layer.cpp
    void buildLayout();
    void alignUI();
    void showTeamTip();
    void playerDataRecived(const std::string& kind);

    // hiring_window.cpp
    void openHiringWindow();
    void centreShownPanels(PlayerRole role, int shown);
    void buildPanels();
    void buildPanel(PlayerRole role, int index);
    void choosePanel(PlayerRole role, int index);
    void countdownTick();

    // versus_panel.cpp
    void showVersusPanel();
    void showHiredPlayers(engine::Node& side, const std::vector<int>& batsmen,
                          const std::vector<int>& bowlers, bool& shown);
    void layOutItems(engine::Node& side, const std::vector<ShopStruct>& items, bool own, bool hiredShown);

    // loading_steps.cpp
    void startLoading();
    void updateLoading(float seconds);
    void runStep();
    void completeStep(bool bar, std::optional<int> next = std::nullopt);
    void showOpponentHired();
    void handOver();

    engine::WidgetPtr m_layout;
    std::shared_ptr<engine::WidgetLayer> m_touchGroup;
    engine::WidgetPtr m_rootPanel;
    engine::WidgetPtr m_loadingPanel;
    std::shared_ptr<engine::LoadingBar> m_loadingBar;
    engine::WidgetPtr m_versusPanel;
    engine::WidgetPtr m_bottomCenter;
    engine::WidgetPtr m_topRight;
    std::shared_ptr<engine::Label> m_countdownLabel;
    std::shared_ptr<engine::Label> m_coinLabel;
    std::shared_ptr<engine::RadialProgress> m_ring;
    engine::WidgetPtr m_teamInfo;

    int m_countdown = kCountdownStart;
    std::optional<hiring::Hire> m_hire;
    bool m_firstBuild = false;
    bool m_myHiredShown = false;
    bool m_opponentHiredShown = false;

    std::shared_ptr<GamePlay> m_match;
    bool m_loading = false;
    float m_elapsed = 0;
    int m_step = -1;
    int m_lastStep = -1;
    int m_barIncrement = kBarIncrement;
    bool m_opponentBowlersArrived = false;
    bool m_opponentBatsmenArrived = false;
    int m_asks = 0;
};
