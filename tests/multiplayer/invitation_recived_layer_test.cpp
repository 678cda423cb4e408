// The received-challenges popup on the baked pack: room checks, accepting and dismissing.
#include "multiplayer/screens/invitation_recived_layer.h"

#include <gtest/gtest.h>

#include "../match/layers/layers_fixture.h"
#include "core/constants/node_tags.h"
#include "core/menu/menu_data_manager.h"
#include "core/profile/economy.h"
#include "core/session/game_session.h"
#include "multiplayer/relay_manager.h"
#include "multiplayer/rules/challenge.h"

namespace {

// The session, the coins and the relay manager are shared instances, so the constructor puts back
// the fields that these tests read, or a tap in one test could decide the next.
class InvitationRecivedLayerTest : public layers_test::LayersTest {
protected:
    InvitationRecivedLayerTest() {
        auto& session = GameSession::sharedInstance();
        session.challenges = {};
        session.invitedRoomId.clear();
        session.gameMode = GameMode::None;
        session.startKind = StartKind::None;
        session.squad.assign(3, TeamStruct{});
        for (TeamStruct& member : session.squad) {
            member.ability = 2;
        }
        setEnergy(100);
        GameEconomyInfo::sharedEconomyinfo().coins().setCurrencyValue(100000);
        // An answer left over from an earlier room check would otherwise be taken as the reply to
        // this popup's first question.
        RelayManager::sharedInstance().roomCheck = {};
    }
    // The fill is a percentage of each member's own maximum: 10 leaves a tenth of maxEnergy(). The
    // squad has to be filled first, since the loop changes the members that are there and adds
    // none.
    static void setEnergy(float fill) {
        for (TeamStruct& member : GameSession::sharedInstance().squad) {
            member.energy = member.maxEnergy() * fill / 100;
        }
    }
    // Opens the popup and answers its room questions, which come from the last challenge to the first.
    std::shared_ptr<InvitationRecivedLayer> open(const std::vector<bool>& liveFromLast) {
        auto popup = InvitationRecivedLayer::create();
        scene->addChild(popup);
        popup->Loading({320, 480});
        answerRooms(liveFromLast);
        advance(0.6f);
        return popup;
    }
    // Each answer takes two updates, one in which the popup asks and one in which it reads.
    // ASSERT_TRUE needs a function that returns void, so it could not stand in open(); when it
    // fails it leaves this helper and the test itself runs on.
    void answerRooms(const std::vector<bool>& liveFromLast) {
        auto& check = RelayManager::sharedInstance().roomCheck;
        for (const bool live : liveFromLast) {
            advance(engine::kUpdateSeconds); // asked
            if (check.pending) {
                // Plays the relay's reply: the question is no longer pending, an answer is there,
                // and live is its result.
                check = {false, true, live};
            } else {
                // With no link the client answers at once that the room is not there; the answer is read on
                // the next frame.
                ASSERT_TRUE(check.answered);
                // The check already counts as answered, so replacing the result is enough, but it
                // must happen before the next update reads it.
                check.online = live;
            }
            advance(engine::kUpdateSeconds); // read
        }
        advance(engine::kUpdateSeconds);
    }
    static std::shared_ptr<engine::Widget> row(const InvitationRecivedLayer& popup, std::size_t index) {
        return popup.find<engine::ListView>("invitaionlist")->items().at(index);
    }
    // Built with Challenge's own format, so the popup can parse it back: record("a", 0) gives
    // "1;a;Player a;0;room-a;v3".
    static std::string record(const std::string& id, int room, const std::string& version = "v3") {
        return Challenge{id, "Player " + id, room, "room-" + id, version}.format();
    }
};

TEST_F(InvitationRecivedLayerTest, ChallengeRecordsParseWhatTheGameCanUseAndRefuseTheRest) {
    const auto full = Challenge::parse("1;u7;Asha;2;r-9;v3");
    ASSERT_TRUE(full);
    EXPECT_EQ(full->challengerId, "u7");
    EXPECT_EQ(full->challengerName, "Asha");
    EXPECT_EQ(full->roomNumber, 2);
    EXPECT_EQ(full->roomId, "r-9");
    EXPECT_EQ(full->version, "v3");
    EXPECT_EQ(full->format(), "1;u7;Asha;2;r-9;v3");
    EXPECT_TRUE(Challenge::parse("1;u7;Asha;2;r-9")); // no version: accepted, but no room to join
    // In turn: nothing after the leading number, another leading number, no room id, a room number
    // too high, one below zero, and a full record that differs from an accepted one by its leading
    // 2.
    for (const char* bad : {"1", "3;", "1;u7;Asha;2", "1;u7;Asha;99;r", "1;u7;Asha;-1;r", "2;u7;Asha;2;r"}) {
        EXPECT_FALSE(Challenge::parse(bad)) << bad;
    }
}

TEST_F(InvitationRecivedLayerTest, OnlyLiveRoomsCanBeAcceptedAndGoneOnesDismissed) {
    auto& session = GameSession::sharedInstance();
    session.challenges.received = {record("a", 0), record("../../x", 1), record("c", 0)};
    auto popup = open({true, false, true}); // c, then the middle one, then a
    // The room ids stand in the order of the received records, although the questions went out
    // from the last to the first. An id with path characters is kept as it came.
    EXPECT_EQ(session.challenges.roomInfo, (TextList{"room-a", "room-../../x", "room-c"}));
    // The row and its button take turns: for a live room the button takes the touch and the row
    // does not, for a gone room it is the other way round.
    EXPECT_FALSE(row(*popup, 0)->isTouchable());
    EXPECT_TRUE(row(*popup, 1)->isTouchable());
    EXPECT_TRUE(row(*popup, 0)->find<engine::Widget>("selcet_btn")->isTouchable());
    EXPECT_FALSE(row(*popup, 1)->find<engine::Widget>("selcet_btn")->isTouchable());
    // The picture is not compared with anything; the check is that the frame can be drawn and
    // saved.
    EXPECT_TRUE(runtime->saveFrame(testing::TempDir() + "challenges.png"));

    tapInOneFrame(*row(*popup, 1)->find("usename")); // a gone room: its row removes it
    // The dismissed record moves from received to expired, and the two others keep their order.
    EXPECT_EQ(session.challenges.received, (TextList{record("a", 0), record("c", 0)}));
    EXPECT_EQ(session.challenges.expired, (TextList{record("../../x", 1)}));
    EXPECT_EQ(popup->find<engine::ListView>("invitaionlist")->items().size(), 2u);
    EXPECT_TRUE(takeProblems().empty());
}

TEST_F(InvitationRecivedLayerTest, AcceptingTestsTheChallengesRoomBeforeSpending) {
    auto& session = GameSession::sharedInstance();
    session.room.LoadAllData(0); // a cheap room held from before must not decide
    session.challenges.received = {record("a", 7)};
    GameEconomyInfo::sharedEconomyinfo().coins().setCurrencyValue(100); // room 7 costs more
    auto popup = open({true});
    const float before = session.squad[0].energy;
    tapInOneFrame(*row(*popup, 0)->find("selcet_btn"));
    EXPECT_EQ(session.squad[0].energy, before) << "nothing is spent when the coins fall short";
    EXPECT_EQ(session.challenges.received.size(), 1u);
    EXPECT_NE(session.gameMode, GameMode::Friend);

    // The popup and the row stay the same and the coins alone change, so the coins were what
    // stopped the first tap.
    GameEconomyInfo::sharedEconomyinfo().coins().setCurrencyValue(100000);
    tapInOneFrame(*row(*popup, 0)->find("selcet_btn"));
    // An accepted challenge spends energy, sets the mode and the start kind, hands over the room
    // id and leaves the received list. The constructor cleared these session fields, so the values
    // seen here come from the tap.
    EXPECT_LT(session.squad[0].energy, before);
    EXPECT_EQ(session.gameMode, GameMode::Friend);
    EXPECT_EQ(session.startKind, StartKind::AcceptedChallenge);
    EXPECT_EQ(session.invitedRoomId, "room-a");
    EXPECT_TRUE(session.challenges.received.empty());
}

TEST_F(InvitationRecivedLayerTest, TiredSquadGetsTheEnergyPopupAndAnOldVersionNoRoom) {
    auto& session = GameSession::sharedInstance();
    session.challenges.received = {record("a", 0, "v2")};
    // Replaces the full energy given by the constructor. The coins stay plentiful, so energy is
    // the one thing that can hold the challenge back.
    setEnergy(10);
    auto popup = open({true});
    tapInOneFrame(*row(*popup, 0)->find("selcet_btn"));
    EXPECT_TRUE(popup->childByTag(node_tag::kEnergyPopup));
    EXPECT_EQ(session.challenges.received.size(), 1u);
    // The popup and its dimmer are separate children with tags of their own, so both are taken
    // down before the same row is tapped again.
    popup->removeChildByTag(node_tag::kEnergyPopup);
    popup->removeChildByTag(node_tag::kEnergyDimmer);
    setEnergy(100);
    tapInOneFrame(*row(*popup, 0)->find("selcet_btn"));
    EXPECT_EQ(session.gameMode, GameMode::Friend);
    // The v2 challenge still starts a friend match, but its room id is not passed on, where a v3
    // record would give "room-a".
    EXPECT_EQ(session.invitedRoomId, "");
}

TEST_F(InvitationRecivedLayerTest, ANewChallengeShowsWithinTwoSecondsAndTheLastDismissalCloses) {
    auto& session = GameSession::sharedInstance();
    session.challenges.received = {record("a", 0)};
    auto popup = open({false});
    // The record goes straight into the session and the popup is not told, so it has to find the
    // change by itself.
    session.challenges.received.push_back(record("b", 0));
    advance(2.1f);
    EXPECT_EQ(popup->find<engine::ListView>("invitaionlist")->items().size(), 2u);
    EXPECT_EQ(session.challenges.roomInfo, (TextList{"room-a", "room-b"})) << "the room check starts again";
    // The higher index goes first, so the row that is left still has index 0 for the second tap.
    tapInOneFrame(*row(*popup, 1)->find("cancel_btn"));
    tapInOneFrame(*row(*popup, 0)->find("cancel_btn"));
    EXPECT_TRUE(popup->isClosing());
    EXPECT_EQ(MenuDataManager::sharedInstance().getCurrentState(), MenuState::Hub);
}

} // namespace
