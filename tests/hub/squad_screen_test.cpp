// The squad screen as built from the default pack, opened from the hub by touch in a runtime with no window:
// hiring, a refused hire, the graph and the way back to the hub.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/constants/node_tags.h"
#include "core/constants/texts.h"
#include "core/menu/menu_data_manager.h"
#include "core/profile/economy.h"
#include "core/profile/user_profile.h"
#include "core/save/game_data_util.h"
#include "core/session/game_session.h"
#include "engine/clock.h"
#include "engine/diagnostics.h"
#include "engine/files.h"
#include "engine/java.h"
#include "engine/runtime.h"
#include "engine/ui.h"
#include "hub/hub_fixture.h"
#include "hub/room/game_room_layer.h"
#include "hub/room/room_rules.h"
#include "hub/squad/squad_texts.h"
#include "hub/squad/team_graph_layer.h"
#include "hub/squad/team_layer.h"

namespace {

// Drives the squad screen by touch and checks the session, the coins, the saves and the widgets
// against each other. The constructor puts the shared singletons into a known state; a test then
// changes what it needs, opens the hub, and reaches the screen through openSquad and the hire
// panel through openRecruits. That order matters, because the screen takes its first contents from
// the session. The last test calls only the text helpers and opens nothing.
class SquadScreenTest : public HubFixture {
protected:
    SquadScreenTest() : HubFixture("squad") {
        // The squad's cards play armatures as well.
        engine::files::setSearchPaths(
            {"ToolData", "JsonData", "GameData", "Layers", "animation", "sprites", ""});
        GameSession& session = GameSession::sharedInstance();
        // The team, the candidates and the graph data live in a singleton that outlasts each test,
        // so all of them are emptied here; a candidate left over would be shown in place of a
        // fresh draw.
        session.resetSelectedPlayersList();
        session.resetTeamData();
        session.squadLoaded = true;
        session.batsmanSearchList.clear();
        session.bowlerSearchList.clear();
        session.performanceGraph.clear();
        session.graphPoints.clear();
        session.graphBars.clear();
        MenuDataManager& menu = MenuDataManager::sharedInstance();
        menu.setIsFirstLauch(1);
        menu.announcedNotices = {1, 2};
        menu.setDailysavedTime(MenuDataManager::getCurrentTimeTicks());
        // Both search countdowns start at zero, so a test that later finds zero knows that no
        // search was started.
        menu.normalSearchCountdown = 0;
        menu.starSearchCountdown = 0;
        menu.setIsteamInfoAccesed(1);
        UserProfile::sharedInstance().matchesPlayed = 3;
        GameEconomyInfo::sharedEconomyinfo().coins().setCurrencyValue(1000);
        // Lets saves through, which the hire test relies on when it reads the squad back.
        GameDataUtil::sharedInstance().saveGateOpen = true;
        // Throws away what the set-up itself reported, so that squadProblems covers only what the
        // test does.
        engine::takeProblems();
    }
    // The gate belongs to a singleton, so it is shut again or the tests that run afterwards would
    // save as well.
    ~SquadScreenTest() override { GameDataUtil::sharedInstance().saveGateOpen = false; }
    // What went missing of the squad's own content; sounds and the other screens' art come elsewhere.
    static std::vector<std::string> squadProblems() {
        return problemsBesides({"Missing music", "Missing sound", "bg.ExportJson", "TournamentAnim/"});
    }
    // Hides the base method in order to keep the hub in the member that openSquad uses. The base
    // call must be qualified, or this would call itself without end.
    std::shared_ptr<GameRoomLayer> openHub() {
        hub = HubFixture::openHub();
        return hub;
    }
    // By the hub's own button.
    std::shared_ptr<TeamLayer> openSquad() {
        tap(*hub->panel("bottom_center")->child("event_tutorial"));
        advance(1.2f);
        auto squad = hub->childByTag<TeamLayer>(node_tag::kSquad);
        EXPECT_NE(squad, nullptr);
        return squad;
    }
    // Finds a member's card by list index, which equals the squad position only while no row is
    // open above it. The open row is itself a list item just below its owner, so with the row of
    // member 1 open, index 2 is that row and not member 2.
    engine::WidgetPtr card(const TeamLayer& squad, int position) const {
        return squad.layout()
            ->child("rootpanel")
            ->child<engine::ListView>("ListView_31")
            ->items()[position]
            ->child("my_players")
            ->child<engine::Widget>("player_1");
    }
    // Taps the member's card and then the row's hire button.
    engine::WidgetPtr openRecruits(TeamLayer& squad, int position) {
        // The row sits one below its owner: for position 1 it is item 2. If it is already open the
        // tap is skipped, because a second tap on the owner would close it. That matters when a
        // test opens the panel twice for the same member.
        if (squad.openRowPosition() != position + 1) {
            tap(*card(squad, position));
            advance(0.3f);
        }
        EXPECT_EQ(squad.openRowPosition(), position + 1);
        auto list = squad.layout()->child("rootpanel")->child<engine::ListView>("ListView_31");
        tap(*list->items()[position + 1]->child("player_info")->child("remove_player"));
        advance(1);
        auto panel = squad.childByTag<engine::Node>(TeamLayer::kRecruitPanelTag);
        EXPECT_NE(panel, nullptr);
        // Null when the panel did not open, so that callers can stop instead of reaching into a
        // missing panel.
        return panel ? panel->children().front()->child<engine::Widget>("remove_player") : nullptr;
    }

    // Three stored batsman candidates at a price (the ordinary ones of the default tables cost nothing).
    static TeamList pricedBatsmen(int price) {
        GameSession& session = GameSession::sharedInstance();
        TeamList list;
        // Varies both the third argument (0, 1, 2 in turn) and the last one, so that the draws
        // differ from each other. The limit of 200 keeps the loop finite when too few suitable
        // players turn up, and the count is checked afterwards.
        for (int attempt = 0; attempt < 200 && list.size() < 3; ++attempt) {
            auto candidate = session.generateRandomTeam(1, PlayerRole::Batsman, attempt % 3, false, attempt);
            // One who is not in the team already, or the hire is refused.
            if (candidate && !GameSession::isPresentInTeamVector(session.squad, *candidate)) {
                candidate->cost = price;
                candidate->costCurrency = Currency::Coins;
                list.push_back(*candidate);
            }
        }
        EXPECT_EQ(list.size(), 3u);
        // Stored in the session, so this has to run before the hire panel is opened, which then
        // shows these players instead of drawing new ones.
        session.batsmanSearchList = list;
        return list;
    }

    std::shared_ptr<GameRoomLayer> hub;
};

TEST_F(SquadScreenTest, OpensByTouchAndTheBackKeyLeavesTheHubUsable) {
    GameSession& session = GameSession::sharedInstance();
    // The longest texts and the largest figures that a card and a row must hold.
    session.squad[0].name = "Wolstenholme-Fairbrother";
    session.squad[0].matches = 9999;
    session.squad[0].runs = 99999;
    session.squad[0].bestScore = 999;
    session.squad[10].type = BowlerType::LegSpin;
    // 3725 seconds are 3600 + 2 * 60 + 5, which the timer must show as "1h 2m 5s".
    MenuDataManager::sharedInstance().energyCountdown = 3725;
    session.squad[3].energy = 1;
    // Undoes the fixture's 1, so that this opening counts as the first visit and shows the hint.
    MenuDataManager::sharedInstance().setIsteamInfoAccesed(0);
    openHub();
    auto squad = openSquad();
    ASSERT_NE(squad, nullptr);
    shoot("squad");
    EXPECT_TRUE(squad->layout()->child("top_right")->child("hand")->isVisible()) << "the first visit's hint";
    // The tips are team selection's, from the first.
    const auto tip = squad->layout()->child("center_buttom")->child("my_team_info");
    EXPECT_EQ(tip->child<engine::Label>("player_notification")->text(), texts::kTeamTips[0].firstLine);
    EXPECT_EQ(tip->child<engine::Label>("player_notification_1")->text(), texts::kTeamTips[0].secondLine);
    EXPECT_EQ(card(*squad, 0)->child<engine::Label>("name")->text(), "Wolstenholme-Fairbrother");
    EXPECT_EQ(card(*squad, 10)->child<engine::Label>("player_typ")->text(),
              session.squad[10].hand + " H Leg Spin");
    EXPECT_EQ(squad->layout()->child("center_top")->child<engine::Label>("timer")->text(), "1h 2m 5s");
    tap(*card(*squad, 0));
    advance(0.4f);
    shoot("squad_row");
    // Tapping the owner closes the row again.
    tap(*card(*squad, 0));
    advance(0.4f);
    // -1 means that no row is open.
    EXPECT_EQ(squad->openRowPosition(), -1);
    EXPECT_EQ(squadProblems(), std::vector<std::string>{});

    runtime->backKey();
    advance(1);
    EXPECT_EQ(hub->childByTag<TeamLayer>(node_tag::kSquad), nullptr) << "the squad has gone";
    EXPECT_EQ(MenuDataManager::sharedInstance().hubSlideState, SlideState::Idle) << "the hub took the close";
    // The cast gives null if the parent is not a layer, so it is asserted before the touch state
    // is read.
    auto* ui = dynamic_cast<engine::Layer*>(hub->layout()->parent());
    ASSERT_NE(ui, nullptr);
    EXPECT_TRUE(ui->isVisible());
    EXPECT_TRUE(ui->isTouchEnabled());
    shoot("hub_after_squad");
    // The hub's own back key works again: it asks whether to leave.
    const std::size_t before = hub->children().size();
    // Counts children before and after the key instead of naming the popup: one more child shows
    // that the key reached the hub and not the squad that has gone.
    runtime->backKey();
    advance(0.5f);
    EXPECT_GT(hub->children().size(), before);
}

TEST_F(SquadScreenTest, TheTeamBarShowsTheShareOfFullEnergy) {
    GameSession& session = GameSession::sharedInstance();
    // Half of everyone's full energy, which is a hundred per star of ability.
    for (TeamStruct& member : session.squad) {
        // For an ability of 2 the full energy is 200 and this sets 100, so the bars must read 50.
        // A bar fed with the raw energy would read 100.
        member.energy = member.maxEnergy() / 2;
    }
    openHub();
    auto squad = openSquad();
    ASSERT_NE(squad, nullptr);
    EXPECT_EQ(squad->layout()->child("center_top")->child<engine::LoadingBar>("health_bar_filer")->percent(),
              50);
    EXPECT_EQ(card(*squad, 0)->child<engine::LoadingBar>("health_bar_filer")->percent(), 50);
}

TEST_F(SquadScreenTest, AGuestsShareStartsALogInNotALogOut) {
    MenuDataManager::sharedInstance().setActionFBLogin(false);
    // Together with the line before, this makes the player a guest with no log-in under way, so
    // that the flag found after the tap was set by the tap.
    GameSession::sharedInstance().setFBUser(false);
    openHub();
    auto squad = openSquad();
    ASSERT_NE(squad, nullptr);
    auto share = squad->layout()->child("bottom_left")->child<engine::Widget>("fbshare");
    tap(*share);
    advance(0.1f);
    // What the session reports back must not be taken for a log-out, which clears the guest's saves.
    EXPECT_TRUE(MenuDataManager::sharedInstance().getActionFBLogin());
    EXPECT_TRUE(MenuDataManager::sharedInstance().getpostguestFbImge());
    EXPECT_FALSE(share->isVisible());
    // Hidden and untouchable both, so a second tap cannot start the log-in again.
    EXPECT_FALSE(share->isTouchable());
    EXPECT_TRUE(squad->layout()->child("bottom_center")->isVisible());
}

TEST_F(SquadScreenTest, AHireSpendsItsPriceReplacesOneMemberAndSurvivesARestart) {
    GameSession& session = GameSession::sharedInstance();
    // A copy, not a reference, because the hire changes session.squad and the other members are
    // compared with how they were.
    const TeamList before = session.squad;
    const TeamList stored = pricedBatsmen(250);
    openHub();
    auto squad = openSquad();
    ASSERT_NE(squad, nullptr);
    auto panel = openRecruits(*squad, 1);
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(squad->shownCandidates().size(), 3u);
    EXPECT_EQ(squad->shownCandidates()[0].name, stored[0].name) << "the stored candidates come back";
    EXPECT_EQ(panel->child("purchase0_btn")->child<engine::Label>("amount")->text(), "^250");
    shoot("squad_recruits");
    EXPECT_EQ(squadProblems(), std::vector<std::string>{});
    // Copied before the hire, which closes the panel these candidates belong to.
    const TeamStruct recruit = squad->shownCandidates()[0];
    ASSERT_EQ(recruit.costCurrency, Currency::Coins);
    // Set only now, to 255 for a price of 250, so that the 5 left over proves both that the price
    // was taken and that it was taken once.
    GameEconomyInfo::sharedEconomyinfo().coins().setCurrencyValue(recruit.cost + 5);
    tap(*panel->child("purchase0_btn"));
    advance(0.5f);

    EXPECT_EQ(GameEconomyInfo::sharedEconomyinfo().coins().getCurrencyValue(), 5);
    EXPECT_EQ(squad->childByTag<engine::Node>(TeamLayer::kRecruitPanelTag), nullptr);
    ASSERT_EQ(session.squad.size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        // Only position 1 may differ; everyone else must still be at the same index.
        EXPECT_EQ(session.squad[i].name, i == 1 ? recruit.name : before[i].name) << i;
    }
    // The hired player starts with no matches or runs and with full energy, rather than taking
    // over the figures of the member replaced.
    EXPECT_EQ(session.squad[1].matches, 0);
    EXPECT_EQ(session.squad[1].runs, 0);
    EXPECT_FLOAT_EQ(session.squad[1].energyPercent(), 100);
    EXPECT_EQ(card(*squad, 1)->child<engine::Label>("name")->text(), recruit.name);

    // The next launch reads the hired member back.
    session.resetTeamData();
    // Shows that the reset has really removed the recruit from memory. Without this, the
    // comparison below could pass even if nothing had been saved.
    ASSERT_NE(session.squad[1].name, recruit.name);
    GameDataUtil::sharedInstance().getGuesteUserData();
    // Applying comes after reading, as it puts into the session what the read has fetched.
    GameDataUtil::sharedInstance().applyUserData();
    EXPECT_EQ(session.squad[1].name, recruit.name);
    EXPECT_EQ(session.squad[1].playerNameId, recruit.playerNameId);
}

TEST_F(SquadScreenTest, ARefusedHireOrSearchSpendsNothing) {
    GameSession& session = GameSession::sharedInstance();
    const TeamList before = session.squad;
    pricedBatsmen(250);
    openHub();
    auto squad = openSquad();
    ASSERT_NE(squad, nullptr);
    auto panel = openRecruits(*squad, 3);
    ASSERT_NE(panel, nullptr);
    ASSERT_FALSE(squad->shownCandidates().empty());
    const TeamStruct recruit = squad->shownCandidates()[0];
    // One coin short, 249 for a price of 250, which is the closest case that must still be
    // refused.
    GameEconomyInfo::sharedEconomyinfo().coins().setCurrencyValue(recruit.cost - 1);
    tap(*panel->child("purchase0_btn"));
    advance(0.5f);
    EXPECT_EQ(toasts, std::vector<std::string>{kNotEnoughCurrency});
    EXPECT_EQ(GameEconomyInfo::sharedEconomyinfo().coins().getCurrencyValue(), recruit.cost - 1);
    EXPECT_EQ(session.squad[3].name, before[3].name);
    EXPECT_EQ(squad->childByTag<engine::Node>(TeamLayer::kRecruitPanelTag), nullptr) << "the panel closes";

    // A search that the coins do not cover: the toast, no countdown, no new candidates.
    panel = openRecruits(*squad, 3);
    ASSERT_NE(panel, nullptr);
    // A copy of the name, so that it still holds the old candidate if the search were to replace
    // the list.
    const std::string shown = squad->shownCandidates()[0].name;
    GameEconomyInfo::sharedEconomyinfo().coins().setCurrencyValue(0);
    tap(*panel->child("next_playerbtn"));
    advance(0.5f);
    // The toasts add up over the whole test: one from the hire and one from the search.
    EXPECT_EQ(toasts.size(), 2u);
    EXPECT_EQ(MenuDataManager::sharedInstance().normalSearchCountdown, 0);
    EXPECT_EQ(squad->shownCandidates()[0].name, shown);
}

TEST_F(SquadScreenTest, TheSameNameIsDrawnAgainWithFreshDraws) {
    GameSession& session = GameSession::sharedInstance();
    // Within one second the first draw would come back every time: make it the member's own name.
    const auto first = session.generateRandomTeam(2, PlayerRole::Batsman, 0, false, 0);
    ASSERT_TRUE(first.has_value());
    session.squad[2].name = first->name;
    openHub();
    auto squad = openSquad();
    ASSERT_NE(squad, nullptr);
    openRecruits(*squad, 2);
    // The fixture emptied the stored candidates, so this opening has to draw its own.
    ASSERT_EQ(squad->shownCandidates().size(), 3u) << "a first opening draws three";
    EXPECT_EQ(GameEconomyInfo::sharedEconomyinfo().coins().getCurrencyValue(), 1000) << "at no cost";
    EXPECT_EQ(MenuDataManager::sharedInstance().normalSearchCountdown, 0) << "and no wait";
    for (const TeamStruct& candidate : squad->shownCandidates()) {
        EXPECT_NE(candidate.name, first->name);
    }
}

TEST_F(SquadScreenTest, TheGraphBuiltTwiceHoldsNoStalePoints) {
    GameSession& session = GameSession::sharedInstance();
    // The first figure of each entry is the match's runs: 18, 40 and 9.
    session.performanceGraph = {{18, 40, 1, 0}, {40, 55, 0, 1}, {9, 60, 1, 0}};
    openHub();
    auto squad = openSquad();
    ASSERT_NE(squad, nullptr);
    tap(*squad->layout()->child("top_left")->child("graph_btn"));
    advance(0.6f);
    ASSERT_NE(squad->childByTag<TeamGraphLayer>(TeamLayer::kGraphTag), nullptr);
    EXPECT_EQ(session.graphPoints.size(), 3u);
    ASSERT_EQ(session.graphBars.size(), 3u);
    // The bar is runs * 100 / 36 in whole numbers: 18 gives 50, and 40 gives 111, which is more
    // than full and is stored without being cut to 100.
    EXPECT_EQ(session.graphBars[0][0], 50) << "18 runs fill half the bar";
    EXPECT_EQ(session.graphBars[1][0], 111) << "40 runs fill it";
    // Left by the key with the chart open.
    runtime->backKey();
    advance(1);
    ASSERT_EQ(hub->childByTag<TeamLayer>(node_tag::kSquad), nullptr);

    // Fifteen matches, all of whose bars lie on the screen.
    session.performanceGraph.assign(15, {36, 100, 1, 1});
    squad = openSquad();
    ASSERT_NE(squad, nullptr);
    tap(*squad->layout()->child("top_left")->child("graph_btn"));
    advance(0.6f);
    EXPECT_EQ(session.graphPoints.size(), 15u) << "only this chart's points";
    auto graph = squad->childByTag<TeamGraphLayer>(TeamLayer::kGraphTag);
    ASSERT_NE(graph, nullptr);
    shoot("squad_graph");
    const auto panel = graph->children().front()->children().front()->child("remove_player");
    const engine::Rect screen = panel->parent()->worldBox();
    int bars = 0;
    for (const auto& child : panel->children()) {
        // The panel also holds other widgets, and the cast picks out the loading bars. Hidden ones
        // are left out, so the total counts what the player sees.
        if (auto bar = std::dynamic_pointer_cast<engine::LoadingBar>(child); bar && bar->isVisible()) {
            ++bars;
            const engine::Rect box = bar->worldBox();
            // Only the left and right edges are checked, as the bars stand side by side and
            // fifteen of them could run out of the panel's parent.
            EXPECT_GE(box.origin.x, screen.origin.x);
            EXPECT_LE(box.origin.x + box.size.width, screen.origin.x + screen.size.width);
        }
    }
    EXPECT_EQ(bars, 15);
    EXPECT_EQ(squadProblems(), std::vector<std::string>{});
    tap(*panel->child("back_btn"));
    advance(0.5f);
    EXPECT_EQ(squad->childByTag<TeamGraphLayer>(TeamLayer::kGraphTag), nullptr);
    // The chart's own back button empties the points at once, without waiting for another chart to
    // be built.
    EXPECT_TRUE(session.graphPoints.empty());
    EXPECT_TRUE(squad->layout()->child("rootpanel")->isVisible());
}

TEST_F(SquadScreenTest, AfterThePracticePopupTheSquadShowsAgain) {
    GameSession::sharedInstance().setPlayerControl(BattingControl::Swipe);
    MenuDataManager::sharedInstance().setswipeTutorialStatus(1);
    openHub();
    auto squad = openSquad();
    ASSERT_NE(squad, nullptr);
    // Counted with the squad already open, so that any child above this number belongs to the
    // popup.
    const std::size_t alone = hub->children().size();
    tap(*squad->layout()->child("bottom_center")->child("event_tutorial"));
    advance(0.8f);
    // The squad is only hidden while the popup is up, not removed, so the same pointer is used
    // again further down.
    EXPECT_FALSE(squad->isVisible());
    ASSERT_GT(hub->children().size(), alone) << "the popup is the hub's";
    // Closed by the key, without starting a tutorial.
    runtime->backKey();
    advance(1);
    EXPECT_EQ(hub->children().size(), alone);
    EXPECT_TRUE(squad->isVisible());
    auto* ui = dynamic_cast<engine::Layer*>(hub->layout()->parent());
    ASSERT_NE(ui, nullptr);
    EXPECT_FALSE(ui->isTouchEnabled()) << "the hub stays under the squad";
    // And the squad's back key leads home.
    runtime->backKey();
    advance(1);
    EXPECT_EQ(hub->childByTag<TeamLayer>(node_tag::kSquad), nullptr);
    EXPECT_TRUE(ui->isVisible());
    EXPECT_TRUE(ui->isTouchEnabled());
}

TEST(SquadTexts, LabelsAndCountdowns) {
    TeamStruct bowler;
    bowler.role = PlayerRole::Bowler;
    bowler.hand = "L";
    const std::vector<std::pair<BowlerType, std::string>> kinds = {{BowlerType::Fast, "L H Fast"},
                                                                   {BowlerType::Medium, "L H Medium"},
                                                                   {BowlerType::LegSpin, "L H Leg Spin"},
                                                                   {BowlerType::OffBreak, "L H Off Break"}};
    // Both text helpers must agree on a bowler, so each kind goes through the two of them.
    for (const auto& [type, text] : kinds) {
        bowler.type = type;
        EXPECT_EQ(squadTypeText(bowler), text);
        EXPECT_EQ(recruitTypeText(bowler), text);
    }
    // Once there are hours, the minutes are shown even at zero, as in 3605 = 3600 + 5. Without
    // hours they are the first part, and below a minute only the seconds remain, with a space
    // before the unit.
    EXPECT_EQ(energyCountdownText(3605), "1h 0m 5s");
    EXPECT_EQ(energyCountdownText(65), "1m 5s");
    EXPECT_EQ(energyCountdownText(9), "9 s");
    // This countdown has no hours: 4500 / 60 stays 75 minutes.
    EXPECT_EQ(normalSearchCountdownText(4500), "75m:0s");
    EXPECT_EQ(normalSearchCountdownText(59), "59 s");
    TeamStruct tired;
    // An ability of 2 means a full energy of 200, so 300 would come to 150 percent and is held at
    // 100.
    tired.ability = 2;
    tired.energy = 300;
    EXPECT_EQ(cardEnergyPercent(tired), 100) << "never above full";
    TeamStruct paid;
    paid.cost = 40;
    // The currency picks the sign before the price: "}" for trophy points, where coins have "^".
    paid.costCurrency = Currency::TrophyPoints;
    EXPECT_EQ(recruitPriceText(paid), "}  40");
}

} // namespace
