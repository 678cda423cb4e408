// The squad screen: the eleven members, their order and energy, and the ways to recruit, practise and share.
#pragma once

#include <memory>
#include <vector>

#include "core/ui/cricket_layer.h"
#include "core/vocabulary/team_struct.h"

class TeamLayer : public CricketLayer {
public:
    static constexpr int kRecruitPanelTag = 941;
    static constexpr int kTeamInfoTag = 946;
    static constexpr int kGraphTag = 947;
    static constexpr int kRowTag = 111;
    static constexpr int kPortraitTag = 10;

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
    void initTeamList();

    // The recruit panel (recruit_panel.cpp).
    void removePlayerBtnCallback(int position);
    void normal_searchBtnCallback();
    void star_searchBtnCallback();
    void yesBtnCallBack(int candidate);
    void new_backBtnCallBack();
    const TeamList& shownCandidates() const { return m_shown; }
    int chosenPosition() const { return m_chosenPosition; }

    // The statistics row under a card, and swapping.
    void onlistViewBtnAdded(int position);
    void onSwapTapped(int position);
    int openRowPosition() const { return m_row ? m_rowAt : -1; }

    engine::WidgetPtr layout() const { return m_layout; }

private:
    void Loading();
    void placeEdgePanels();
    void bindButtons();
    void initTeaminListView();
    void fillCard(const engine::Widget& card, const TeamStruct& member, bool full);
    void showNextTip();
    void openTeamInfo();
    void openGraph();
    void practise();
    void share();
    void close(bool byKey);
    void saveSquadData();
    void showHub();
    // The squad's own widgets take no touches while a panel covers them.
    void setCovered(bool covered);

    void insertRow(int p);
    void growRow();
    void shrinkRow();
    void fillRow(const engine::Widget& row, int member);
    void endSwapMode();
    void swapMembers(int first, int second);

    void new_enableRemovePlayerPanel(bool open);
    void searchPlayerFun();
    void fillCurrentMember();
    void fillCandidates();
    void slideCandidates(bool in);
    // The new candidates slide in, shown, once the old ones have slid out.
    void effectEnded();
    void showBalances();
    void search(bool star);
    void refreshRating();

    std::shared_ptr<engine::WidgetLayer> m_ui;
    engine::WidgetPtr m_layout;
    engine::WidgetPtr m_rootPanel;
    std::shared_ptr<engine::ListView> m_list;
    std::vector<engine::WidgetPtr> m_cards;
    std::weak_ptr<engine::Node> m_practicePopup;
    bool m_practising = false;
    bool m_closed = false;
    int m_tipIndex = 0;

    engine::WidgetPtr m_row;
    int m_rowAt = -1;      // list index of the open row
    int m_rowOwner = -1;   // the card whose row it is
    int m_pendingRow = -1; // to open once the shrinking row is gone
    bool m_growing = false;
    bool m_shrinking = false;
    bool m_swapMode = false;
    bool m_swapping = false;
    int m_swapFirst = -1;

    engine::WidgetPtr m_recruit; // the panel's "remove_player"
    engine::WidgetPtr m_recruitRoot;
    int m_chosenPosition = -1;
    bool m_starSearch = false;
    TeamList m_shown;
};
