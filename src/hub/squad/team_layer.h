// The squad screen: the eleven members, their order and energy, and the ways to recruit, practise and share.
#pragma once

#include "core/ui/cricket_layer.h"

class RecruitPanel;
class SquadList;

class TeamLayer : public CricketLayer {
public:
    static std::shared_ptr<TeamLayer> create() { return engine::make<TeamLayer>(); }
    bool init() override;
    void update(float seconds) override;
    void onBackKey() override;

    // For the one-second tick.
    void updateEnergyFillers();
    void scheduleNormalPlayerSearch();
    void scheduleStarPlayerSearch();

    void teamGraphBackCallback();
    void moveButtonsInSide();
    void moveButtonOutSide();

private:
    void Loading();
    void placeEdgePanels();
    void moveEdgePanels(float offset);
    void bindButtons();
    void showInfoHint(bool shown);
    void showRating();
    void showNextTip();
    void setCovered(bool covered);
    void openTeamInfo();
    void openGraph();
    void removePlayerBtnCallback(int position);
    void practise();
    void share();
    void close();

    engine::WidgetPtr m_layout;
    engine::WidgetPtr m_rootPanel;
    std::shared_ptr<SquadList> m_list;
    std::weak_ptr<engine::Node> m_practicePopup;
    int m_tipIndex = 0;
    bool m_practising = false;
};
