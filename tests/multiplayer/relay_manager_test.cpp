/*
 * Checks which peer messages the relay manager lets through to the session, the match and the
 * player, and what it sends in return. A test picks the opponent, hands raw text to the manager's
 * callbacks as if it had come from the network, then reads the shared session, the match exchange
 * or the client log. In a private chat the first field selects the kind of message, and a peer
 * update names its sender in the last one. The session and the manager are shared, so tests set or
 * clear the state that matters to them.
 */
#include "multiplayer/relay_manager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/notification.h"
#include "core/profile/user_profile.h"
#include "core/session/game_session.h"
#include "engine/director.h"
#include "engine/java.h"
#include "engine/label.h"
#include "multiplayer/data_buffer_manager.h"
#include "multiplayer/data_transfer.h"
#include "relay_fixture.h"
#include "tournament/tournament.h"

namespace {

using relay_test::client;
using relay_test::kOwnId;

class RelayRouting : public relay_test::MultiplayerTest {
protected:
    // Sets the opponent's id, the kind and the game mode together, so that no half of an earlier
    // match remains. The kind defaults to Live even for an empty id; a match in which nobody is
    // known yet has to pass None.
    static void meet(const std::string& opponent, OpponentKind kind = OpponentKind::Live) {
        GameSession& session = GameSession::sharedInstance();
        session.opponent.userId = opponent;
        session.opponentKind = kind;
        session.gameMode = GameMode::RandomPlayer;
    }
    // Whether a peer update from the sender reached the in-match exchange.
    static bool delivered(const std::string& bytes) {
        // Purging first means that a true answer can come only from this update and not from an
        // earlier case.
        DataTransfer::purgeDataTransfer();
        RelayManager::sharedInstance().onUpdatePeersReceived(bytes, false);
        return DataTransfer::Instance().getAcknowledgementRecieved(DataTransfer::kBatsmanReady);
    }
};

// When it is let through, this text sets the kBatsmanReady acknowledgement that delivered looks
// for.
constexpr char kAcknowledgement[] = R"( {"Id":"ack","case": 2})";

TEST_F(RelayRouting, PeerTextsReachTheMatchOnlyFromTheOpponent) {
    struct Case {
        const char* opponent;
        const char* sender;
        OpponentKind kind;
        bool reaches;
    };
    const Case cases[] = {
        {"U2", "U2", OpponentKind::Live, true},      // the opponent
        {"U2", "U3", OpponentKind::Live, false},     // a stranger
        {"", "U3", OpponentKind::None, true},        // nobody is known yet: the first to speak
        {"", kOwnId, OpponentKind::None, false},     // our own echo
        {"U2", "U2", OpponentKind::Computer, false}, // the computer has taken the seat
    };
    for (const Case& c : cases) {
        meet(c.opponent, c.kind);
        // The sender goes behind the last semicolon. In the second case the text ends in ";U3"
        // while the opponent is U2, so the acknowledgement must stay unset.
        EXPECT_EQ(delivered(std::string(kAcknowledgement) + ";" + c.sender), c.reaches)
            << c.opponent << " / " << c.sender;
        if (c.reaches) {
            // For the third case this is a real change: the kind starts as None, and the first
            // peer to speak makes it Live.
            EXPECT_EQ(GameSession::sharedInstance().opponentKind, OpponentKind::Live);
        }
    }
    // An update with no fields names no sender, and one that names only a sender carries nothing.
    meet("");
    EXPECT_FALSE(delivered(""));
    EXPECT_FALSE(delivered(";"));
}

TEST_F(RelayRouting, PeerUpdatesCarryTheSenderAsTheirLastField) {
    // The fixture has set the own id to U1. It is appended behind a semicolon, the same place from
    // which the receiving side reads the sender in the cases above.
    RelayManager::sharedInstance().BroadCastScore("x");
    ASSERT_EQ(client().updates.size(), 1u);
    EXPECT_EQ(client().updates.back(), "x;U1");
}

TEST_F(RelayRouting, OnlyTheOpponentChatsOrAddsTheBuddyAsTheOpponent) {
    GameSession& session = GameSession::sharedInstance();
    RelayManager& relay = RelayManager::sharedInstance();
    meet("U2");
    session.opponent.name = "Opponent";

    // U3 is neither opponent nor buddy, so its chat line and its buddy request leave the session
    // unchanged and get no answer.
    relay.onPrivateChatReceived("U3", "3;hello");
    relay.onPrivateChatReceived("U3", "6;U1;Mallory");
    EXPECT_TRUE(session.chat.received.empty());
    EXPECT_TRUE(session.buddies.empty());
    EXPECT_TRUE(client().privateChats.empty());

    relay.onPrivateChatReceived("U2", "3;hello");
    ASSERT_EQ(session.chat.received.size(), 1u);
    EXPECT_EQ(session.chat.received.back(), "hello");
    // A line without its text is an empty line, not a read past the end.
    relay.onPrivateChatReceived("U2", "3");
    EXPECT_EQ(session.chat.received.back(), "");

    // The text names the receiving player, U1, and the sender's display name. The new buddy's id
    // is U2, taken from the callback's sender, and the answer uses the same form with U2 as the
    // one addressed.
    relay.onPrivateChatReceived("U2", "6;U1;Ravi");
    ASSERT_EQ(session.buddies.size(), 1u);
    EXPECT_EQ(session.buddies.front().userId, "U2");
    ASSERT_EQ(client().privateChats.size(), 1u);
    EXPECT_EQ(client().privateChats.front().first, "U2");
    EXPECT_TRUE(client().privateChats.front().second.starts_with("6;U2;"));
    // Already a buddy: no second answer.
    relay.onPrivateChatReceived("U2", "6;U1;Ravi");
    // If every such request were answered, two clients would go on answering each other without
    // end.
    EXPECT_EQ(client().privateChats.size(), 1u);
}

TEST_F(RelayRouting, ChallengesMustBeWholeNameARoomOfTheTableAndComeFromTheChallenger) {
    GameSession& session = GameSession::sharedInstance();
    RelayManager& relay = RelayManager::sharedInstance();
    // Both ids are buddies, so the last broken text is refused because its challenger U6 differs
    // from its sender U5, and not because a stranger is involved.
    session.buddies = {{"U5", "Asha", 1}, {"U6", "Ravi", 1}};
    // A whole challenge has six fields, and the fourth must be a room of the table. The texts stop
    // after one, three and four fields, name the rooms 999 and -1, and last borrow another buddy's
    // id.
    for (const char* broken :
         {"1", "1;U5;Asha", "1;U5;Asha;0", "1;U5;Asha;999;room7;v3", "1;U5;Asha;-1;room7;v3",
          // in the name of someone else
          "1;U6;Asha;0;room7;v3"}) {
        relay.onPrivateChatReceived("U5", broken);
        EXPECT_TRUE(session.challenges.received.empty()) << broken;
    }
    // Refused texts must not raise the mark for new challenges either.
    EXPECT_FALSE(session.challenges.isNew);
    relay.onPrivateChatReceived("U5", "1;U5;Asha;0;room7;v3");
    ASSERT_EQ(session.challenges.received.size(), 1u);
    EXPECT_TRUE(session.challenges.isNew);
    session.buddies.clear();
}

// The text on the toast, "" while it is hidden.
std::string shownToast() {
    const Notification& toast = Notification::getInstance();
    std::string text;
    for (const engine::NodePtr& child : toast.children()) {
        // Children that are not labels are skipped. A label can keep its old text after the toast
        // is hidden, so the toast's own visibility decides.
        if (const auto* label = dynamic_cast<const engine::Label*>(child.get()); label && toast.isVisible()) {
            text += label->text();
        }
    }
    return text;
}

TEST_F(RelayRouting, OnlyBuddiesAndTheOpponentReachThePlayerAndAFloodAsksTheBackendOnce) {
    GameSession& session = GameSession::sharedInstance();
    RelayManager& relay = RelayManager::sharedInstance();
    int downloads = 0;
    // Replaces the Java method by a stub that counts its calls. The stub holds a reference to the
    // local counter, so it must be replaced again before the test returns.
    engine::java::define("com/brelmomobile/parse/ParseHelper", "downloadUserChallanges",
                         "(Ljava/lang/String;)V", [&](const engine::ValueList&) {
                             ++downloads;
                             return engine::Value();
                         });
    engine::director::setNotificationNode(engine::Node::shared(&Notification::getInstance()));
    advance(engine::kUpdateSeconds);
    session.buddies = {{"U5", "Asha", 1}};
    meet("U2");

    // Anyone online can name the player; a stranger's kinds show nothing and cost nothing.
    for (const char* text : {"1;U9;Your Best Buddy;0;room7;v3", "4;U9;Your Best Buddy;3.0",
                             "7;U9;Your Best Buddy;3.0", "3;hello", "6;U1;Your Best Buddy"}) {
        relay.onPrivateChatReceived("U9", text);
    }
    advance(0.5f);
    EXPECT_EQ(shownToast(), "");
    EXPECT_TRUE(session.challenges.received.empty());
    EXPECT_TRUE(session.chat.received.empty());
    // Still only Asha: the stranger's buddy request added nobody.
    EXPECT_EQ(session.buddies.size(), 1u);
    EXPECT_EQ(downloads, 0);

    // A buddy's challenge, sent 400 times, is one challenge, one toast and one call to the backend.
    for (int again = 0; again < 400; ++again) {
        relay.onPrivateChatReceived("U5", "1;U5;Asha;0;room7;v3");
    }
    advance(0.5f);
    EXPECT_EQ(shownToast(), "Asha Challenged You.");
    EXPECT_EQ(session.challenges.received.size(), 1u);
    EXPECT_EQ(downloads, 1);
    // New challenges soon after are in the same answer; later ones ask again.
    relay.onPrivateChatReceived("U5", "1;U5;Asha;1;room8;v3");
    EXPECT_EQ(downloads, 1);
    // So far only half a second has passed since the first download, and the second challenge
    // caused no call. After these 10.5 seconds the next one does, so the pause ends somewhere
    // between 0.5 and 11 seconds.
    advance(10.5f);
    relay.onPrivateChatReceived("U5", "1;U5;Asha;0;room9;v3");
    EXPECT_EQ(downloads, 2);
    // room7, room8 and room9 are three challenges from one buddy. Only a repeat for the same room
    // counts as a duplicate.
    EXPECT_EQ(session.challenges.received.size(), 3u);

    // The opponent of the match may challenge too.
    relay.onPrivateChatReceived("U2", "1;U2;Rival;0;room10;v3");
    EXPECT_EQ(session.challenges.received.size(), 4u);

    // The counting stub refers to a local that is about to end, so one that captures nothing takes
    // its place.
    engine::java::define("com/brelmomobile/parse/ParseHelper", "downloadUserChallanges",
                         "(Ljava/lang/String;)V", [](const engine::ValueList&) { return engine::Value(); });
    session.buddies.clear();
    session.challenges.received.clear();
}

TEST_F(RelayRouting, ChallengesSentForAFriendMatchKeepTheirFieldsApart) {
    GameSession& session = GameSession::sharedInstance();
    // The name holds the separators ";", "," and ":", which would break the text apart if they
    // were sent as they are.
    UserProfile::sharedInstance().user.name = "A;b,c:d";
    session.gameMode = GameMode::Friend;
    session.addToChallengesToSend("F1");
    session.addToChallengesToSend("F2");
    // A finished room in a friend match sends one challenge to each queued friend and empties the
    // queue.
    RelayManager::sharedInstance().onCreateRoomDone({"room9", kOwnId, 2, kOwnId, 0});
    ASSERT_EQ(client().privateChats.size(), 2u);
    const std::string& text = client().privateChats.front().second;
    // Six fields need five semicolons. The name's own semicolon would make a sixth and push the
    // room out of its place.
    EXPECT_EQ(std::count(text.begin(), text.end(), ';'), 5) << text;
    EXPECT_EQ(text.find_first_of(",:"), std::string::npos) << text;
    EXPECT_TRUE(text.ends_with(";room9;v3")) << text;
    EXPECT_TRUE(session.challenges.toSend.empty());
}

TEST_F(RelayRouting, AWaitedRoomTakesTheOpponentOnceBothAreIn) {
    GameSession& session = GameSession::sharedInstance();
    RelayManager& relay = RelayManager::sharedInstance();
    meet("");
    relay.onSubscribeRoomDone({"room3", kOwnId, 2, kOwnId, 0});
    EXPECT_EQ(relay.currentRoomId, "room3");
    Relay::liveroom_struct live;
    live.room.roomId = "room3";
    live.users = {kOwnId};
    relay.onGetLiveRoomInfoDone(live);
    // With only our own id in the room, it still counts as open for an opponent.
    EXPECT_EQ(session.roomStatus, "Available");
    session.liveRoomQuery = RoomQuery::AwaitOpponent; // the unconnected client's answer to the poll ended it
    live.users = {kOwnId, "U2"};
    // Now the room has a second user. The id that is not ours becomes the live opponent, the room
    // is marked as taken, and the query ends.
    relay.onGetLiveRoomInfoDone(live);
    EXPECT_EQ(session.opponentKind, OpponentKind::Live);
    EXPECT_EQ(session.roomStatus, "NotAvailable");
    EXPECT_EQ(session.liveRoomQuery, RoomQuery::None);
}

} // namespace

namespace {

TEST_F(RelayRouting, OnlyTheOpponentsPauseCounts) {
    RelayManager& relay = RelayManager::sharedInstance();
    meet("U2");
    GameSession::sharedInstance().sceneState = SceneState::Hub;
    relay.onUserPaused("U3", "room1", false);
    EXPECT_EQ(relay.getRelayConnectionCode(), RelayConnectionCode::None);
    EXPECT_TRUE(DataBufferManager::Instance().getHS_LOCK());
    relay.onUserPaused("U2", "room1", false);
    EXPECT_EQ(relay.getRelayConnectionCode(), RelayConnectionCode::OpponentPaused);
    relay.onUserResumed("U3", "room1", false);
    // The resume of U3 changes nothing, as U2 is still away.
    EXPECT_EQ(relay.getRelayConnectionCode(), RelayConnectionCode::OpponentPaused);
    relay.onUserResumed("U2", "room1", false);
    EXPECT_EQ(relay.getRelayConnectionCode(), RelayConnectionCode::OpponentResumed);
}

TEST_F(RelayRouting, TournamentChatsWaitForTheLinkAndAnEmptyRecipientGetsNothing) {
    RelayManager& relay = RelayManager::sharedInstance();
    GameSession::sharedInstance().gameMode = GameMode::Tournament;
    // With the link down, the chat to U4 is kept in the tournament's pending list. The one with an
    // empty recipient is dropped altogether, so just one waits.
    relay.setCurrentConnectionCode(Relay::Result::kLostRecoverable);
    relay.sendPrivateChat("", "7;U1;me;1.0");
    relay.sendPrivateChat("U4", "TIDlobby^hello");
    EXPECT_TRUE(client().privateChats.empty());
    const auto& pending = Tournament::sharedInstance().pendingPrivateChats;
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending.front().first, "U4");
    relay.setCurrentConnectionCode(Relay::Result::kRecovered);
    relay.sendPrivateChat("U4", "TIDlobby^again");
    // A single text has gone out since the link came back, so setting the connection code does not
    // by itself send the waiting one.
    ASSERT_EQ(client().privateChats.size(), 1u);
}

} // namespace
