// The lobby, the toss, team selection and the result screen on the baked pack, headless: against the
// computer from the room's entry to the match scene, and the result of a match. With KOVALTA_SHOTS naming a
// folder, each stage is drawn into it.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/constants/node_tags.h"
#include "core/constants/notifications.h"
#include "core/menu/menu_data_manager.h"
#include "core/profile/economy.h"
#include "core/profile/user_profile.h"
#include "core/session/game_session.h"
#include "core/ui/bg_layer.h"
#include "core/ui/social_restart.h"
#include "engine/clock.h"
#include "engine/diagnostics.h"
#include "engine/director.h"
#include "engine/files.h"
#include "engine/java.h"
#include "engine/label.h"
#include "engine/notifications.h"
#include "engine/runtime.h"
#include "engine/value.h"
#include "hub/room/game_room_layer.h"
#include "launch/application.h"
#include "layout_facts.h"
#include "lobby_fixture.h"
#include "match/lobby/loading_layer.h"
#include "match/rules/game_engine.h"
#include "match/scene/game_play.h"
#include "match/team/player_selection_layer.h"
#include "match/toss/toss_layer.h"
#include "multiplayer/relay_manager.h"
#include "multiplayer/screens/chat_layer.h"
#include "multiplayer/screens/global_layer.h"
#include "platform/engine/headless_runtime.h"

namespace {

// The default window equals the 640 by 960 design, so positions in the tests can be given in
// design units, such as 320 for the middle of the screen. A derived fixture passes another window
// to run the same screens in a different shape.
class LobbyScreens : public LobbyFixture {
protected:
    explicit LobbyScreens(engine::Size window = {640, 960}) : LobbyFixture("lobby", window) {}
};

TEST_F(LobbyScreens, AgainstTheComputerFromTheLobbyToTheMatch) {
    open(MenuState::Lobby);
    EXPECT_EQ(lobby->statusText(), "Finding Players...");
    advance(1.0f);
    shot("lobby_search");

    // A first match seats the computer after a short wait; the stakes count up and the toss follows.
    const int bet = session.room.entryFees;
    // Together with the second already run, this makes 5.5 seconds of search, by which time the
    // computer must hold the other seat.
    advance(4.5f);
    EXPECT_EQ(session.opponentKind, OpponentKind::Computer);
    advance(1.0f);
    shot("lobby_count_up");
    std::shared_ptr<TossLayer> toss;
    // The toss appears as a child of the lobby at no fixed moment, so the loop steps one update at
    // a time and stops at the first sight of it. The bound of 600 updates turns a toss that never
    // comes into a failed assertion instead of an endless run.
    for (int frame = 0; frame < 600 && !toss; ++frame) {
        advance(engine::kUpdateSeconds);
        toss = lobby->childByTag<TossLayer>(TossLayer::kTag);
    }
    ASSERT_TRUE(toss);
    EXPECT_TRUE(toss->isVisible());
    // The stake has left the balance by the time the toss is there. Nothing else may have been
    // charged or paid, so from 1000 coins an entry fee of 100 would leave exactly 900.
    EXPECT_EQ(coins().getCurrencyValue(), 1000 - bet);
    advance(1.5f);
    EXPECT_TRUE(toss->isVisible());
    shot("toss");

    advance(1.0f);
    std::shared_ptr<PlayerSelectionLayer> selection;
    for (int frame = 0; frame < 120 && !selection; ++frame) {
        advance(engine::kUpdateSeconds);
        // Team selection is looked for on the running scene and not under the lobby, because it
        // replaces the lobby's scene, where the toss was only laid over it.
        selection = onScene<PlayerSelectionLayer>();
    }
    ASSERT_TRUE(selection);
    advance(1.5f);
    // However many cards the room offers, the row of them stands in the middle of the screen.
    for (const auto& [pool, name] : {std::pair{session.roomBatsmanPool.size(), "batsman_0"},
                                     std::pair{session.roomBowlerPool.size(), "Bowler_0"}}) {
        const auto first = selection->find<engine::Widget>(name + std::string("1"));
        // Cards are numbered from 1 and at most five of them are measured. A pool of three gives
        // batsman_03 as the last card, a pool of eight gives batsman_05.
        const auto last =
            selection->find<engine::Widget>(name + std::to_string(std::min<std::size_t>(pool, 5)));
        const float left = first->worldBox().origin.x;
        const float right = last->worldBox().origin.x + last->worldBox().size.width;
        // Half of the 640 design width is 320. A row from 100 to 540 passes, since its ends
        // average 320, and the tolerance of 2 leaves room for rounding.
        EXPECT_NEAR((left + right) / 2, 320, 2) << name << " with " << pool << " offered";
    }
    // A hire by touch: paid at once, refunded when taken back, paid again.
    ASSERT_FALSE(session.roomBatsmanPool.empty());
    // The price is a per-room figure, so it is read at the index of the room being played. It is
    // taken from the first batsman in the pool, whose card is the one tapped below.
    const int price =
        session.roomBatsmanPool.front()->costByRoom[static_cast<std::size_t>(session.room.roomId)];
    const int before = coins().getCurrencyValue();
    const auto card = selection->find<engine::Widget>("batsman_01");
    // The point is half the card's width across and a fixed 40 units up from its origin, so it is
    // worked out once and reused for all three taps.
    const engine::Vec2 middle = card->worldBox().origin + engine::Vec2{card->worldBox().size.width / 2, 40};
    // Press and release fall on the same point, which makes a tap and not a drag. The update
    // afterwards gives the screen a frame to act before the balance is read.
    const auto tap = [&] {
        runtime->touchBegan(middle);
        runtime->touchEnded(middle);
        advance(engine::kUpdateSeconds);
    };
    tap();
    EXPECT_EQ(coins().getCurrencyValue(), before - price);
    tap();
    EXPECT_EQ(coins().getCurrencyValue(), before);
    // The third tap matters beyond the balance: it leaves the first batsman hired, and the check
    // of the batting order at the end of the test relies on that.
    tap();
    EXPECT_EQ(coins().getCurrencyValue(), before - price);
    shot("team_selection");
    // The window closes after its countdown, the versus panel shows, and the match is built step by step.
    for (int frame = 0; frame < 900 && selection->loadingStep() < 0; ++frame) {
        advance(engine::kUpdateSeconds);
    }
    EXPECT_GE(selection->loadingStep(), 0);
    shot("versus");
    expectWidgetsFound();
    advance(3.0f);
    forgetMatchProblems();
    // Here -1 means finished, not waiting: the loop above has already seen a step of zero or more,
    // and the match scene must now be the running one.
    EXPECT_EQ(selection->loadingStep(), -1);
    EXPECT_TRUE(onScene<GamePlay>());
    ASSERT_EQ(session.myLineUp.batsmen.size(), 11u);
    // Hired batsmen go in ahead of the squad, so the one left hired by the third tap must open the
    // batting.
    EXPECT_EQ(session.myLineUp.batsmen.front()->id, session.roomBatsmanPool.front()->id);
    EXPECT_FALSE(session.opponentLineUp.batsmen.empty());
}

TEST_F(LobbyScreens, ALiveOpponentsLineUpThatComesEarlyIsNotWaitedForAgain) {
    session.opponentKind = OpponentKind::Live;
    session.opponent.name = "Juno";
    session.opponent.setTShirtID(99); // outside the recolour table: row 0
    // This test goes straight to team selection without a lobby or a toss, so the opponent and the
    // role that those would have settled are set by hand first.
    GameEngine::Instance().SetCurrentRole(Role::Bowling);
    engine::director::replaceScene(PlayerSelectionLayer::scene());
    advance(engine::kUpdateSeconds);
    const auto selection = onScene<PlayerSelectionLayer>();
    ASSERT_TRUE(selection);
    // Both of the opponent's texts arrive while the hiring window is still open.
    session.generateSelectedPlayerListForAI();
    engine::notifications::post(notification::kPlayerDataReceived, engine::Value("1"));
    engine::notifications::post(notification::kPlayerDataReceived, engine::Value("0"));
    engine::notifications::post(notification::kPlayerDataReceived, engine::Value("7")); // ignored
    // The window must run out by itself even though both texts are already in. Only then does the
    // build start, and it has to remember that they came.
    for (int frame = 0; frame < 900 && selection->loadingStep() < 0; ++frame) {
        advance(engine::kUpdateSeconds);
    }
    ASSERT_GE(selection->loadingStep(), 0);
    expectWidgetsFound();
    // Thirty steps, one a frame: well under the six seconds of a re-request.
    advance(1.0f);
    forgetMatchProblems();
    EXPECT_EQ(selection->loadingStep(), -1);
    EXPECT_TRUE(onScene<GamePlay>());
}

TEST_F(LobbyScreens, TheResultOfAWinPaysAndOffersNoRematchWhenTheComputerDeclines) {
    session.opponentKind = OpponentKind::Computer;
    session.opponent.name = "Mitchell";
    session.result = MatchResult::Won;
    session.bet = session.room.entryFees;
    session.reward = session.room.reward;
    session.rematchState = RematchState::NotPossible;
    session.setplayerScoreString("24/1");
    session.setOPPScoreString("18/2");
    // The points are noted before the screen opens, because opening it is what credits them. The
    // profile is shared, so the check is on the increase and not on a fixed total.
    const int points = UserProfile::sharedInstance().gamePoints;
    open(MenuState::Result);
    // No stake was taken in this test, as it starts at the result. The full reward therefore comes
    // on top of the 1000 coins: a reward of 180 would give 1180.
    EXPECT_EQ(coins().getCurrencyValue(), 1000 + session.room.reward);
    EXPECT_EQ(UserProfile::sharedInstance().gamePoints, points + session.room.gamePoints);
    EXPECT_EQ(lobby->statusText(), "Opponent Left the Game");
    advance(1.5f);
    shot("result_won");
}

TEST_F(LobbyScreens, ARematchWithTheComputerRaisesTheStakeAndGoesBackToTheToss) {
    UserProfile::sharedInstance().matchesPlayed = 8;
    session.opponentKind = OpponentKind::Computer;
    session.opponent.name = "Mitchell";
    session.result = MatchResult::Lost;
    session.startKind = StartKind::Rematch; // as the match scene opens the result
    session.bet = session.room.entryFees;
    session.reward = session.room.reward;
    session.rematchState = RematchState::Possible;
    session.room.aiRematch = 1; // the computer always wants another
    open(MenuState::Result);
    advance(1.0f);
    EXPECT_EQ(lobby->statusText(), "Press         for Rematch");
    shot("result_rematch");

    // The stake must be read after the screen has opened. With an entry fee of 100 the bet goes in
    // as 100 and is 200 by now, and that doubled sum is what the toss must charge.
    const int stake = session.bet; // doubled by the reset after the result opened
    EXPECT_EQ(stake, 2 * session.room.entryFees);
    const auto button = lobby->find<engine::Widget>("rematch_btn");
    // The touch lands 40 units right of and 20 above the button's origin, a point inside the
    // button.
    const engine::Vec2 at = button->worldBox().origin + engine::Vec2{40, 20};
    runtime->touchBegan(at);
    runtime->touchEnded(at);
    advance(engine::kUpdateSeconds);
    // One update after the press the player already has a toss number, so the request for a
    // rematch went through without waiting for the computer's answer.
    EXPECT_NE(session.myToss, kNoToss);

    // The computer answers within 4.2 s; 2.5 s later the lobby look returns and the stake counts up.
    std::shared_ptr<TossLayer> toss;
    // The two waits alone come to 6.7 seconds and the count-up follows them, so this loop is given
    // more updates than the one after a first search.
    for (int frame = 0; frame < 900 && !toss; ++frame) {
        advance(engine::kUpdateSeconds);
        toss = lobby->childByTag<TossLayer>(TossLayer::kTag);
    }
    ASSERT_TRUE(toss);
    // A lost match pays nothing and its own stake was never charged here, so the doubled stake is
    // the only change to the balance.
    EXPECT_EQ(coins().getCurrencyValue(), 1000 - stake);
}

TEST_F(LobbyScreens, ARematchRefusedForCoinsSpendsNoEnergy) {
    UserProfile::sharedInstance().matchesPlayed = 8;
    session.opponentKind = OpponentKind::Live;
    session.result = MatchResult::Won;
    session.startKind = StartKind::Rematch;
    session.bet = 600;
    session.reward = 0;
    session.rematchState = RematchState::Possible;
    open(MenuState::Result);
    advance(1.0f);
    // The balance is set after the screen has opened, so that nothing credited by opening it can
    // lift the player above the price of the rematch.
    coins().setCurrencyValue(10);
    float energy = 0;
    // Energy is added up over the whole squad, so the test does not depend on which members pay or
    // how the cost is shared among them.
    for (const TeamStruct& member : session.squad) {
        energy += member.energy;
    }
    const auto button = lobby->find<engine::Widget>("rematch_btn");
    const engine::Vec2 at = button->worldBox().origin + engine::Vec2{40, 20};
    runtime->touchBegan(at);
    runtime->touchEnded(at);
    advance(engine::kUpdateSeconds);
    float after = 0;
    for (const TeamStruct& member : session.squad) {
        after += member.energy;
    }
    EXPECT_FLOAT_EQ(after, energy);
    // A toss number still unset shows that the press was turned down as a whole. Energy, toss and
    // coins must all be untouched, not just the coins.
    EXPECT_EQ(session.myToss, kNoToss);
    EXPECT_EQ(coins().getCurrencyValue(), 10);

    // The same press with the coins there goes through and spends the room's energy.
    coins().setCurrencyValue(session.bet);
    runtime->touchBegan(at);
    runtime->touchEnded(at);
    advance(engine::kUpdateSeconds);
    EXPECT_NE(session.myToss, kNoToss);
    // The sum starts again from zero, otherwise it would be added to the total from the refused
    // press and could not come out lower.
    after = 0;
    for (const TeamStruct& member : session.squad) {
        after += member.energy;
    }
    EXPECT_LT(after, energy);
}

TEST_F(LobbyScreens, ATiredSquadIsOfferedTheRefill) {
    UserProfile::sharedInstance().matchesPlayed = 8;
    session.opponentKind = OpponentKind::Live;
    session.result = MatchResult::Lost;
    session.startKind = StartKind::Rematch;
    session.rematchState = RematchState::Possible;
    open(MenuState::Result);
    advance(1.0f);
    // The squad is drained only once the result is open, so it is the press on the button that
    // meets players without energy.
    for (TeamStruct& member : session.squad) {
        member.energy = 0;
    }
    // 3725 seconds are 1 hour (3600), 2 minutes (120) and 5 seconds, which is the text expected in
    // the popup. The half second run after the press is too short to take a whole second off it.
    MenuDataManager::sharedInstance().energyCountdown = 3725;
    const auto button = lobby->find<engine::Widget>("rematch_btn");
    const engine::Vec2 at = button->worldBox().origin + engine::Vec2{40, 20};
    runtime->touchBegan(at);
    runtime->touchEnded(at);
    advance(0.5f);
    const auto popup = lobby->childByTag<engine::Node>(node_tag::kEnergyPopup);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->find<engine::Label>("timer")->text(), "1h 2m 5s");
    // The popup comes instead of the rematch, so no toss number may have been drawn behind it.
    EXPECT_EQ(session.myToss, kNoToss);
    shot("energy_popup");
}

TEST_F(LobbyScreens, TheBestScoreAndAbilityPopupsPayOnce) {
    session.opponentKind = OpponentKind::Computer;
    session.result = MatchResult::Draw;
    session.bet = session.room.entryFees;
    TeamStruct best = session.squad.front();
    best.bestScore = 44;
    session.bestList = {best};
    // This is a reference where the best score above is a copy: the new ability has to be in the
    // squad itself, where the id in the list below leads to it.
    TeamStruct& grown = session.squad.back();
    grown.ability = 2.0f;
    session.abilityUpIdsThisMatch = {grown.playerNameId};
    open(MenuState::Result);
    // The draw returns the stake, the ability step pays 2500.
    EXPECT_EQ(coins().getCurrencyValue(), 1000 + session.room.entryFees + 2500);
    // The list of ids is emptied once it has been paid, so opening the result again finds nothing
    // to pay a second time.
    EXPECT_TRUE(session.abilityUpIdsThisMatch.empty());
    EXPECT_TRUE(lobby->childByTag<engine::Node>(LoadingLayer::kBestScoreTag));
    EXPECT_TRUE(lobby->childByTag<engine::Node>(LoadingLayer::kAbilityTag));
    advance(1.0f);
    shot("result_popups");
}

TEST_F(LobbyScreens, TheBestScorePopupNamesEachKindOfBowlerAsTheSquadDoes) {
    session.opponentKind = OpponentKind::Computer;
    session.result = MatchResult::Draw;
    session.bestList.clear();
    // The spacing differs between the kinds, two blanks after the hand for some and one for
    // others, and it is part of what is compared.
    const std::pair<BowlerType, std::string> kinds[] = {{BowlerType::Fast, "R  Fast Bowler"},
                                                        {BowlerType::Medium, "R Medium Bowler"},
                                                        {BowlerType::LegSpin, "R  Spinner Leg Bowler"},
                                                        {BowlerType::OffBreak, "R Spinner Off Bowler"}};
    for (const auto& [type, text] : kinds) {
        TeamStruct bowler;
        bowler.role = PlayerRole::Bowler;
        bowler.hand = "R";
        bowler.type = type;
        // Each bowler is named after the text his kind should show. The name label on a card then
        // tells which kind label to expect, whatever order the cards come in.
        bowler.name = text;
        session.bestList.push_back(bowler);
    }
    open(MenuState::Result);
    const auto popup = lobby->childByTag<engine::Node>(LoadingLayer::kBestScoreTag);
    ASSERT_TRUE(popup);
    std::map<std::string, std::string> kindByName;
    // The walk calls itself, which a lambda held in auto could not do by name, hence the
    // std::function. It visits every depth, so the test does not depend on how rows and cards are
    // nested.
    std::function<void(const engine::Node&)> walk = [&](const engine::Node& node) {
        const auto name = node.childOrNull("name");
        const auto type = node.childOrNull("type");
        // Only a node with both children counts as a card. childOrNull lets the other nodes pass
        // by without the lookup being an error.
        if (name && type) {
            kindByName[std::dynamic_pointer_cast<engine::Label>(name)->text()] =
                std::dynamic_pointer_cast<engine::Label>(type)->text();
        }
        for (const engine::NodePtr& child : node.children()) {
            walk(*child);
        }
    };
    walk(*popup);
    for (const auto& [type, text] : kinds) {
        // The lookup creates an empty text for a name that was never found, so a card missing from
        // the popup fails here as well as a wrong one.
        EXPECT_EQ(kindByName[text], text);
    }
}

// The result's popups in windows of other shapes than the design's.
class ResultPopupShapes : public LobbyScreens, public testing::WithParamInterface<engine::Size> {
protected:
    // The window comes from the test parameter while the design stays 640 by 960, so the cases
    // differ only in how the design is fitted to the window.
    ResultPopupShapes() : LobbyScreens(GetParam()) {
        // As the game's start does, before anything reads the visible part of the design.
        engine::director::setDesignResolution({640, 960});
    }
};

TEST_P(ResultPopupShapes, ThePersonalBestShowsItsHeadingAndItsRewardsClearOfTheCards) {
    session.opponentKind = OpponentKind::Computer;
    session.result = MatchResult::Draw;
    // Four bests fill two rows of cards, and each is paid with items.
    session.bestList.clear();
    // The first four squad members are copied, so raising their figures leaves the squad
    // unchanged.
    for (std::size_t i = 0; i < 4; ++i) {
        TeamStruct best = session.squad[i];
        best.bestScore = 120;
        best.wickets = 5;
        session.bestList.push_back(best);
    }
    open(MenuState::Result);
    advance(0.4f);
    const auto popup = lobby->childByTag<engine::Node>(LoadingLayer::kBestScoreTag);
    ASSERT_TRUE(popup);
    const auto panel = popup->find("Panel");
    const engine::Rect heading = panel->child("text_header_0")->worldBox();
    const auto list = panel->child<engine::ListView>("ListView_76");
    ASSERT_FALSE(list->items().empty());
    // Heights grow upwards, so the top edge of the list has to be lower than the bottom edge of
    // the heading.
    EXPECT_LT(list->worldBox().maxY(), heading.minY());
    layout_facts::expectTextsOnScreenAndApart(*panel);

    // The rewards shown stand side by side about the row's middle, each on its token, none on another.
    std::vector<engine::Rect> tokens;
    const auto rewards = panel->find("reward_panel");
    for (const engine::NodePtr& item : rewards->children()) {
        // rfind with position 0 can match only at the start, which makes it a prefix test: a child
        // called item_2 counts, one called my_item does not. Hidden tokens are skipped because
        // they take no part in the row shown.
        if (item->isVisible() && item->name().rfind("item", 0) == 0) {
            tokens.push_back(item->worldBox());
        }
    }
    ASSERT_FALSE(tokens.empty());
    for (std::size_t i = 1; i < tokens.size(); ++i) {
        EXPECT_FALSE(layout_facts::overlap(tokens[i - 1], tokens[i]));
    }
    // The row is measured from the left edge of the first token to the right edge of the last,
    // which relies on the children standing in order from left to right. Tokens from 200 to 440
    // would have their middle at 320.
    const float middle = (tokens.front().minX() + tokens.back().maxX()) / 2;
    EXPECT_NEAR(middle, panel->worldBox().center().x, 1.0f);
    // Where the window forces the popup to be drawn smaller, the size of its buttons for a finger
    // is not checked.
    if (layout_facts::popupsAtFullSize()) {
        layout_facts::expectFingerSized(*panel, {"cancel_btn", "my_team_btn"});
    }
    shot(fmt::format("personal_best_{}x{}", GetParam().width, GetParam().height));
}

// The windows are the design's own shape, a wider one (768 to 1024 is 0.75 against 0.67) and a
// much taller one (540 to 1170 is 0.46). The name made from the size, such as 540x1170, must be
// unique for each case.
INSTANTIATE_TEST_SUITE_P(Shapes, ResultPopupShapes,
                         testing::Values(engine::Size{640, 960}, engine::Size{768, 1024},
                                         engine::Size{540, 1170}),
                         [](const testing::TestParamInfo<engine::Size>& shape) {
                             return fmt::format("{}x{}", shape.param.width, shape.param.height);
                         });

} // namespace
