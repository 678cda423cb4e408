/*
 * Feeds connect results, room answers and status messages to the global layer, the relay manager
 * and the connection overlay, then checks what the player sees and what the game's shared state
 * becomes. Time moves only through advance(), so slides, pauses and countdowns finish when a test
 * lets them. The overlay is a shared instance: a test that shows several messages in a loop has to
 * close it between cases or count on the open one being updated. One fixture builds the overlay at
 * once, one later, and one also records the notifications posted on closing.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/constants/notifications.h"
#include "core/menu/menu_data_manager.h"
#include "core/profile/user_profile.h"
#include "core/session/game_session.h"
#include "engine/director.h"
#include "engine/notifications.h"
#include "multiplayer/relay_manager.h"
#include "multiplayer/screens/connection.h"
#include "multiplayer/screens/global_layer.h"
#include "relay_fixture.h"
#include "tournament/tournament.h"

namespace {

using relay_test::client;

class Overlays : public relay_test::MultiplayerTest {
protected:
    Overlays() {
        m_layer = GlobalLayer::create();
        engine::director::setNotificationNode(m_layer);
    }
    // Looks below each child of the overlay for the last part of the path. Without a slash rfind
    // gives npos, and npos + 1 wraps to 0, so the whole text is the name; "a/b" would look for
    // "b". A node of that name that is not a widget makes the cast throw.
    static engine::Widget& popupWidget(const std::string& path) {
        const auto& overlay = Connection::sharedInstance();
        for (const auto& child : overlay.children()) {
            if (const auto found = child->findOrNull(path.substr(path.rfind('/') + 1))) {
                return dynamic_cast<engine::Widget&>(*found);
            }
        }
        ADD_FAILURE() << "no " << path;
        // The failure is recorded but does not stop the test, so a reference must still be
        // returned; a static widget outlives the call.
        static engine::Widget missing;
        return missing;
    }

    std::shared_ptr<GlobalLayer> m_layer;
};

TEST_F(Overlays, TheOneSecondTickCountsDownOutsideTheHeldStates) {
    ASSERT_NE(m_layer, nullptr);
    MenuDataManager& menu = MenuDataManager::sharedInstance();
    menu.setCurrentState(MenuState::Hub);
    menu.bonusCountdown = 100;
    // Three whole seconds take the count from 100 to 97; the extra 0.05 keeps the third tick from
    // falling just outside the time.
    advance(3.05f);
    EXPECT_EQ(menu.bonusCountdown, 97);
    menu.setCurrentState(MenuState::TimersHeld);
    // Two more seconds pass with the timers held, and the count must stay at 97.
    advance(2.0f);
    EXPECT_EQ(menu.bonusCountdown, 97);
}

TEST_F(Overlays, ARefusedLogInIsTriedAgainAfterAPause) {
    RelayManager& relay = RelayManager::sharedInstance();
    // A fresh connect clears the attempts; after a long absence the session connects afresh.
    relay.recoveryAttempts = 5;
    MenuDataManager::sharedInstance().setsavedTime(MenuDataManager::getCurrentTimeTicks() - 3600);
    m_layer->onConnectionDone(Relay::Result::kRefused);
    EXPECT_EQ(relay.getCurrentConnectionCode(), Relay::Result::kRefused);
    // The 5 attempts serve as a marker that a fresh connect wipes. Still 5 after half a second
    // means that nothing was tried yet; 0 after 3.5 seconds in all means that the retry has run.
    advance(0.5f);
    EXPECT_EQ(relay.recoveryAttempts, 5);
    advance(3.0f);
    EXPECT_EQ(relay.recoveryAttempts, 0);
}

TEST_F(Overlays, SevenLostLinksInARowGiveUpForAFreshConnect) {
    RelayManager& relay = RelayManager::sharedInstance();
    // Losses one to six are counted and stay recoverable. The seventh, below, reaches the limit,
    // and the fresh connect it leads to sets the count back to 0.
    for (int loss = 1; loss <= 6; ++loss) {
        m_layer->onConnectionDone(Relay::Result::kLostRecoverable);
        EXPECT_EQ(relay.recoveryAttempts, loss);
        EXPECT_EQ(relay.getCurrentConnectionCode(), Relay::Result::kLostRecoverable);
    }
    // A loss without recovery counts as well, and leaves the code as it was.
    relay.setCurrentConnectionCode(Relay::Result::kRecovered);
    m_layer->onConnectionDone(Relay::Result::kNotConnected);
    EXPECT_EQ(relay.recoveryAttempts, 0);
    // The code was set to kRecovered just before, a value that neither the loop nor this loss
    // reports, so an overwrite would show.
    EXPECT_EQ(relay.getCurrentConnectionCode(), Relay::Result::kRecovered);
    EXPECT_EQ(Connection::sharedInstance().message(), "No Network Available");
}

TEST_F(Overlays, ANewSessionTellsTheBuddiesWithoutSeparatorsInTheName) {
    UserProfile::sharedInstance().user.name = "Dev:One;";
    GameSession::sharedInstance().buddies.push_back({"B1", "Bud", 1.0f});
    m_layer->onConnectionDone(Relay::Result::kSuccess);
    // An assertion that ends the test, because front() on an empty list is undefined.
    ASSERT_EQ(client().privateChats.size(), 1u);
    EXPECT_EQ(client().privateChats.front().first, "B1");
    // Both separators in the name become spaces: "Dev:One;" travels as "Dev One " with a space at
    // its end, and the semicolon after it belongs to the message. What follows is left unchecked.
    EXPECT_TRUE(client().privateChats.front().second.starts_with("4;U1;Dev One ;"))
        << client().privateChats.front().second;
    EXPECT_TRUE(RelayManager::sharedInstance().connected);
    EXPECT_EQ(RelayManager::sharedInstance().getCurrentConnectionCode(), Relay::Result::kSuccess);
}

// Name, photo path, flag and shirt number are joined by colons, so a colon inside the name has to
// become a space or the reader would split the fields in the wrong place. The 1500 and 900 letters
// would show up a cut at a fixed length.
TEST_F(Overlays, TheCustomDataKeepsLongFieldsWholeAndItsSeparatorsOwn) {
    User player;
    player.name = "Dev:" + std::string(1500, 'n');
    player.saveUserPhotoPath("/photos/" + std::string(900, 'p') + ".jpg");
    player.setflagPath("IND");
    player.setTShirtID(12);
    const std::string data = GlobalLayer::customUserData(player);
    EXPECT_EQ(data, "Dev " + std::string(1500, 'n') + ":/photos/" + std::string(900, 'p') + ".jpg:IND:12");
}

TEST_F(Overlays, TheExitButtonFollowsTheInterfaceThemeNotTheGround) {
    GameSession& session = GameSession::sharedInstance();
    session.sceneState = SceneState::Match;
    // The ground stays at 17 while the theme runs from 0 to 3, so a button chosen by the ground
    // would not change with the loop.
    session.setcurrentStadium(17);
    Connection& overlay = Connection::sharedInstance();
    for (int theme = 0; theme < 4; ++theme) {
        session.setCurrentUID(theme);
        // From the second pass on the overlay is already open, so adding the same message again
        // must also bring the buttons up to the new theme.
        overlay.addConnectionNode("Waiting for Opponent...", ConnectionType::WaitingForOpponent);
        for (int variant = 0; variant < 4; ++variant) {
            const engine::Widget& exit = popupWidget("exit button_" + std::to_string(variant));
            EXPECT_EQ(exit.isVisible(), variant == theme) << theme << " " << variant;
            // A hidden variant must not take touches either, or it could answer in place of the
            // one on show.
            EXPECT_EQ(exit.isTouchable(), variant == theme) << theme << " " << variant;
            EXPECT_EQ(popupWidget("img_" + std::to_string(variant)).isVisible(), variant == theme);
        }
    }
    EXPECT_TRUE(overlay.isShown());
    EXPECT_EQ(overlay.currentType(), ConnectionType::WaitingForOpponent);
    // In a match the overlay keeps every touch from the screen below.
    advance(0.6f);
    EXPECT_TRUE(overlay.onTouchBegan(engine::Touch{{5, 5}, {5, 5}, {5, 5}}));
    overlay.onTouchCancelled(engine::Touch{});
}

TEST_F(Overlays, ClosingGivesBackTheMenuStateFromBeforeTheOverlayFirstOpened) {
    GameSession& session = GameSession::sharedInstance();
    MenuDataManager& menu = MenuDataManager::sharedInstance();
    Connection& overlay = Connection::sharedInstance();
    for (const SceneState scene : {SceneState::Hub, SceneState::Match}) {
        session.sceneState = scene;
        // Passing through Lobby leaves an older state behind Hub, so giving back the wrong one of
        // the two would show at the end.
        menu.setCurrentState(MenuState::Lobby);
        menu.setCurrentState(MenuState::Hub);
        // On the hub a recovery opens the invisible overlay again with each message; in a match the
        // message changes on the open overlay.
        overlay.addConnectionNode("Reconnecting...", ConnectionType::Reconnecting);
        advance(0.6f);
        overlay.addConnectionNode("No Network Available", ConnectionType::NoNetwork);
        advance(0.6f);
        overlay.addConnectionNode("Reconnecting...", ConnectionType::Reconnecting);
        advance(0.6f);
        // Three messages have been shown by now. If each of them saved the current state, the
        // later ones would save Connection, and closing could not lead back to Hub.
        EXPECT_EQ(menu.getCurrentState(), MenuState::Connection);
        overlay.removeConnectionNode(ConnectionRemoval::Connected);
        advance(0.6f);
        ASSERT_FALSE(overlay.isShown());
        EXPECT_EQ(menu.getCurrentState(), MenuState::Hub) << static_cast<int>(scene);
        // A removal of the closed overlay leaves the state alone.
        overlay.removeConnectionNode(ConnectionRemoval::Connected);
        EXPECT_EQ(menu.getCurrentState(), MenuState::Hub);
    }
}

TEST_F(Overlays, AFinalMessageStaysUntilTheOverlayCloses) {
    GameSession& session = GameSession::sharedInstance();
    session.sceneState = SceneState::Match;
    Connection& overlay = Connection::sharedInstance();
    overlay.addConnectionNode("Opponent Left the Game", ConnectionType::OpponentLeft);
    // The opponent's leaving is an outcome, so a later progress message must not replace it while
    // the overlay is open.
    overlay.addConnectionNode("Reconnecting...", ConnectionType::Reconnecting);
    EXPECT_EQ(overlay.message(), "Opponent Left the Game");
    // A removal during the opening slide waits for its end.
    overlay.removeConnectionNode(ConnectionRemoval::RoomGone);
    EXPECT_TRUE(overlay.isShown());
    advance(1.0f);
    EXPECT_FALSE(overlay.isShown());
    // Closing ends the hold of the final message, and the next one is accepted as usual.
    overlay.addConnectionNode("Reconnecting...", ConnectionType::Reconnecting);
    EXPECT_EQ(overlay.message(), "Reconnecting...");
}

} // namespace

namespace {

// At the game's start the connection's overlay is built after the first frame.
class OverlayBuiltLater : public relay_test::MultiplayerTest {
protected:
    OverlayBuiltLater() {
        // With Later the layer is made without the overlay's contents, which then wait for
        // buildOverlay().
        m_layer = GlobalLayer::create(GlobalLayer::Overlay::Later);
        engine::director::setNotificationNode(m_layer);
    }

    std::shared_ptr<GlobalLayer> m_layer;
};

TEST_F(OverlayBuiltLater, ShowsOnceBuiltWhatItWasToldBefore) {
    GameSession::sharedInstance().sceneState = SceneState::StartUp;
    Connection& overlay = Connection::sharedInstance();
    // The overlay can be told things before it is built: it keeps the type and the text, shows
    // nothing yet, and opens with them when buildOverlay() runs.
    overlay.addConnectionNode("No Network Available", ConnectionType::NoNetwork);
    EXPECT_FALSE(overlay.isBuilt());
    EXPECT_FALSE(overlay.isShown());
    GlobalLayer::buildOverlay();
    ASSERT_TRUE(overlay.isBuilt());
    EXPECT_TRUE(overlay.isShown());
    EXPECT_TRUE(overlay.isVisible());
    EXPECT_EQ(overlay.currentType(), ConnectionType::NoNetwork);
    EXPECT_EQ(overlay.message(), "No Network Available");
}

TEST_F(Overlays, ATournamentOpponentGoneAfterAReconnectionClosesTheOutcome) {
    GameSession& session = GameSession::sharedInstance();
    RelayManager& relay = RelayManager::sharedInstance();
    session.sceneState = SceneState::Match;
    session.gameMode = GameMode::Tournament;
    session.opponentKind = OpponentKind::Live;
    // In a tournament the outcome does not hang on a kept session: with false here, the missing
    // opponent is still reported as having left.
    session.keptSession = false;
    session.liveRoomQuery = RoomQuery::AfterReconnection;
    relay.setIsTournamentGameplayEnable(true);
    MenuDataManager::sharedInstance().setsavedTime(MenuDataManager::getCurrentTimeTicks());
    Tournament::sharedInstance().currentRoomId = "match7";

    Relay::liveroom_struct live;
    live.room.roomId = "match7";
    // The answer names the tournament's own room, but the player is alone in it, which is how the
    // opponent's absence is found.
    live.users = {relay_test::kOwnId};
    relay.onGetLiveRoomInfoDone(live);
    Connection& overlay = Connection::sharedInstance();
    EXPECT_EQ(overlay.message(), "Opponent Left the Game");
    // No delete answer comes in a tournament: the overlay closes by itself once it has opened.
    advance(1.0f);
    EXPECT_FALSE(overlay.isShown());
    EXPECT_EQ(session.liveRoomQuery, RoomQuery::None);
}

TEST_F(Overlays, OnlyARecoveredSessionFindsThatTheOpponentLeftTheMatch) {
    GameSession& session = GameSession::sharedInstance();
    RelayManager& relay = RelayManager::sharedInstance();
    Connection& overlay = Connection::sharedInstance();
    // Both cases end with the same short room; the losses before and the kind of connect decide
    // whose fault it is. With 0 earlier losses this one is the first and is recovered; with 6 it
    // is the seventh.
    const struct {
        int losses;  // earlier losses, each recovered
        int outcome; // the connect result that follows this loss
        const char* message;
        ConnectionType type;
    } cases[] = {
        {0, Relay::Result::kRecovered, "Opponent Left the Game", ConnectionType::OpponentLeft},
        // The seventh loss gives up at once and connects afresh: the service ends the old session, takes
        // the player out of the room and tells the opponent that he left, so the short room is the player's
        // own time-out, never a second win.
        {6, Relay::Result::kSuccess, "Connection TimeOut", ConnectionType::TimedOut},
    };
    for (const auto& c : cases) {
        // The connects and the outcome change this state, so every pass sets all of it again. The
        // kept session starts as true both times, which leaves the two table values to make the
        // difference.
        session.sceneState = SceneState::Match;
        session.gameMode = GameMode::RandomPlayer;
        session.opponentKind = OpponentKind::Live;
        session.opponent.userId = "U2";
        session.keptSession = true;
        relay.currentRoomId = "R1";
        relay.recoveryAttempts = c.losses;
        MenuDataManager::sharedInstance().setsavedTime(MenuDataManager::getCurrentTimeTicks());

        m_layer->onConnectionDone(Relay::Result::kLostRecoverable);
        // With no service here the room check after the connect is answered at once: no room with the
        // player in it.
        m_layer->onConnectionDone(c.outcome);
        EXPECT_EQ(session.liveRoomQuery, RoomQuery::None);
        EXPECT_EQ(overlay.message(), c.message) << c.losses;
        EXPECT_EQ(overlay.currentType(), c.type) << c.losses;
        // An outcome holds its message until the overlay closes, so without this the first case's
        // text would still stand in the second.
        overlay.removeConnectionNode(ConnectionRemoval::Plain);
        advance(1.0f);
        ASSERT_FALSE(overlay.isShown());
    }
}

} // namespace

namespace {

// The screens below learn of the overlay's outcomes by notification.
class OverlayOutcomes : public Overlays {
protected:
    OverlayOutcomes() {
        for (const char* name : {notification::kChangeScene, notification::kRemoveLayer}) {
            // A notification with text is stored as its name, a space and the text, such as
            // "changescene Finding Players..."; one without text is stored as the bare name.
            engine::notifications::observe(this, name, [this, name](const engine::Value& object) {
                posted.push_back(std::string(name) + (object.isText() ? " " + object.asString() : ""));
            });
        }
    }
    // The observers hold a pointer to this fixture, so they must be gone before it is.
    ~OverlayOutcomes() override { engine::notifications::removeAll(this); }

    std::vector<std::string> posted;
};

TEST_F(OverlayOutcomes, EachWayOfClosingTellsTheScreensBelow) {
    GameSession& session = GameSession::sharedInstance();
    Connection& overlay = Connection::sharedInstance();
    // The expected list also fixes the order: leaving a room posts removelayer before changescene.
    // The type counts as well as the removal, since RoomGone posts both after LeavingRoom but just
    // removelayer after OpponentLeft.
    const struct {
        SceneState scene;
        GameMode mode;
        ConnectionType type;
        ConnectionRemoval removal;
        bool visible; // while shown
        std::vector<std::string> posted;
    } cases[] = {
        // Outside a match the overlay keeps to itself, and its removal sends the lobby its status.
        {SceneState::Hub,
         GameMode::RandomPlayer,
         ConnectionType::NoNetwork,
         ConnectionRemoval::Connected,
         false,
         {"changescene Finding Players..."}},
        {SceneState::Hub,
         GameMode::Friend,
         ConnectionType::Reconnecting,
         ConnectionRemoval::Disconnected,
         false,
         {"changescene Disconnecting..."}},
        {SceneState::Match,
         GameMode::RandomPlayer,
         ConnectionType::LeavingRoom,
         ConnectionRemoval::RoomGone,
         true,
         {"removelayer", "changescene"}},
        {SceneState::Match,
         GameMode::RandomPlayer,
         ConnectionType::OpponentLeft,
         ConnectionRemoval::RoomGone,
         true,
         {"removelayer"}},
        {SceneState::Match,
         GameMode::RandomPlayer,
         ConnectionType::Disconnecting,
         ConnectionRemoval::Disconnected,
         true,
         {"removelayer"}},
        {SceneState::Match,
         GameMode::RandomPlayer,
         ConnectionType::Reconnecting,
         ConnectionRemoval::Connected,
         true,
         {}},
    };
    for (const auto& c : cases) {
        session.sceneState = c.scene;
        session.gameMode = c.mode;
        // The list is shared by all the passes, so what the last case posted has to be dropped
        // first.
        posted.clear();
        overlay.addConnectionNode("status", c.type);
        // Lets the opening slide end, because a removal asked for during it would wait and the
        // closing might not fit into the 0.4 seconds below.
        advance(0.6f);
        EXPECT_TRUE(overlay.isShown()) << static_cast<int>(c.type);
        // Shown and visible are different things: on the hub the overlay is open and holds its
        // message, yet is not drawn.
        EXPECT_EQ(overlay.isVisible(), c.visible) << static_cast<int>(c.type);
        overlay.removeConnectionNode(c.removal);
        advance(0.4f);
        EXPECT_FALSE(overlay.isShown());
        EXPECT_FALSE(overlay.isVisible());
        EXPECT_EQ(posted, c.posted) << static_cast<int>(c.type);
    }
}

TEST_F(OverlayOutcomes, ATournamentOpponentWhoDoesNotComeBackInAMinuteHasLeft) {
    GameSession& session = GameSession::sharedInstance();
    session.sceneState = SceneState::Match;
    session.gameMode = GameMode::Tournament;
    Connection& overlay = Connection::sharedInstance();
    overlay.addConnectionNode("Waiting for Opponent...", ConnectionType::WaitingForOpponent);
    advance(30.0f);
    // Shown twice: the text changes, the tournament's one minute runs on.
    overlay.addConnectionNode("Waiting for Opponent...", ConnectionType::WaitingForOpponent);
    // 30 and 29.5 seconds make 59.5, just short of the minute. Had the second message started the
    // count again, the 1.5 seconds that follow would not be enough to end it.
    advance(29.5f);
    EXPECT_EQ(overlay.currentType(), ConnectionType::WaitingForOpponent);
    EXPECT_TRUE(posted.empty());
    advance(1.5f);
    EXPECT_EQ(overlay.message(), "Opponent Left the Game");
    // Nobody asks for a removal here: the overlay closes by itself after the outcome, and the
    // screens below get a single removelayer.
    advance(1.0f);
    EXPECT_FALSE(overlay.isShown());
    EXPECT_EQ(posted, std::vector<std::string>{"removelayer"});
}

} // namespace
