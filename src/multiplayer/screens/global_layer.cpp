/*
 * Turns each result of connecting to the relay into a change of the session, the connection
 * overlay and the recovery timer. init() starts the timers and takes the shared overlays in as
 * children; from then on onConnectionDone() is the way in, and the result code leads to signing
 * in, resuming, trying again or showing that there is no network. The failed recoveries and the
 * bad requests are counted in RelayManager, not here, and a sign-in sets both back to zero.
 * Posting pictures to Facebook is separate from all this and needs an open session with the
 * publish permission where canPublish() is asked.
 */
#include "multiplayer/screens/global_layer.h"

#include "backend/parse_manager.h"
#include "backend/social/facebook.h"
#include "backend/social/file_utils.h"
#include "backend/social/photo_loader.h"
#include "backend/social/session.h"
#include "backend/social_manager.h"
#include "core/bridges/helper_and.h"
#include "core/constants/texts.h"
#include "core/menu/menu_data_manager.h"
#include "core/notification.h"
#include "core/profile/user_profile.h"
#include "core/session/game_session.h"
#include "engine/files.h"
#include "engine/texture.h"
#include "multiplayer/client/records.h"
#include "multiplayer/data_buffer_manager.h"
#include "multiplayer/relay_manager.h"
#include "multiplayer/rules/private_chat.h"
#include "multiplayer/screens/connection.h"
#include "multiplayer/screens/invite_fb_friends_layer.h"
#include "tournament/tournament.h"

namespace {

constexpr char kSharePicture[] = "FBSharePic.jpg";
constexpr char kPublishPermission[] = "publish_actions";
constexpr char kRecoverTimer[] = "recover";
constexpr char kTickTimer[] = "updateCurrencyTime";
constexpr char kReconnectTimer[] = "reconnect";
constexpr float kRecoverSeconds = 10.0f;
constexpr float kTickSeconds = 1.0f;
// A refused log-in is tried again after this pause, not within the same frames.
constexpr float kReconnectDelaySeconds = 3.0f;
// Failed recoveries before a fresh connect.
constexpr int kMostRecoveryAttempts = 6;
// Fresh connects after the client said it was busy.
constexpr int kMostBadRequestRetries = 2;

// False also when there is no active session at all, so callers need no null check of their own.
bool canPublish() {
    const auto* session = social::facebook::Session::getActiveSession();
    return session != nullptr && session->isOpened() && session->hasPermission(kPublishPermission);
}

const User& player() {
    return UserProfile::sharedInstance().user;
}

// The room to check after a connect: the tournament's while one runs.
std::string roomToCheck() {
    return GameSession::sharedInstance().gameMode == GameMode::Tournament
               ? Tournament::sharedInstance().currentRoomId
               : RelayManager::sharedInstance().currentRoomId;
}

} // namespace

bool GlobalLayer::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    // The notification node never enters a scene; without this its timers would not run.
    onEnter();
    Laoding();
    observe(social::facebook::PhotoLoaderLoadedNotification, [](const engine::Value&) {
        const auto* session = social::facebook::Session::getActiveSession();
        if (session == nullptr || !session->isOpened()) {
            return;
        }
        const std::string id = social::facebook::Facebook::getInstance().getUserId();
        const std::string path = social::utils::FileUtils::getDocumentPath("facebookImages/" + id + ".jpg");
        // Without a user id the path would end in "facebookImages/.jpg", so an empty id is ruled
        // out, and the profile only gets a path whose file is there.
        if (!id.empty() && engine::files::exists(path)) {
            UserProfile::sharedInstance().user.saveUserPhotoPath(path);
        }
    });
    observe(social::facebook::FacebookPhotoPostedRetryNotification, [](const engine::Value&) {
        // A retry is posted only if an earlier post is still pending; the notification alone is
        // not enough.
        if (canPublish() && social::facebook::Facebook::getInstance().getPostPhotoPending()) {
            social::facebook::Facebook::getInstance().postPhoto();
        }
    });
    return true;
}

void GlobalLayer::Laoding() {
    SocialManager::sharedObject().setFacebookDelegate(this);
    // Bonus coins are brought up to date once a second, except in the two states in which they
    // must stand still: at start-up and while the timers are held.
    schedule(kTickTimer, kTickSeconds, [] {
        MenuDataManager& menu = MenuDataManager::sharedInstance();
        const MenuState state = menu.getCurrentState();
        if (state != MenuState::StartUp && state != MenuState::TimersHeld) {
            menu.updateBonusCoinGeneration();
        }
    });
    ParseManager::sharedInstance().startNetworkTimeScheduler(*this);

    Connection& overlay = Connection::sharedInstance();
    if (m_overlay == Overlay::Now) {
        buildOverlay();
    }
    // The overlay becomes a child even when it is not built yet. With Overlay::Later its widgets
    // come from a later buildOverlay(), which tests isBuilt() and so may be called more than once.
    addChild(Node::shared(&overlay));
    addChild(Node::shared(&Notification::getInstance()));
    addChild(Node::shared(&InviteFBFriendsLayer::sharedInstance()));
    addChild(Node::shared(&Tournament::sharedInstance()));
}

void GlobalLayer::buildOverlay() {
    if (Connection& overlay = Connection::sharedInstance(); !overlay.isBuilt()) {
        overlay.Loading();
    }
}

void GlobalLayer::captureScreen() {
    const std::string path = engine::files::writablePath() + kSharePicture;
    // The file is written under the same name each time, so the texture cached for that name goes
    // first, or the previous picture could still be used for it.
    engine::textures::remove(kSharePicture);
    // The post reads the saved file, so there is nothing to post when saving failed.
    if (engine::director::captureScene(path)) {
        social::facebook::Facebook::getInstance().postPhoto();
    }
}

void GlobalLayer::postSavedPicture() {
    if (canPublish()) {
        social::facebook::Facebook::getInstance().postPhoto();
    }
}

void GlobalLayer::onConnectionDone(int result) {
    RelayManager& relay = RelayManager::sharedInstance();
    GameSession& session = GameSession::sharedInstance();
    switch (result) {
        case Relay::Result::kSuccess: onSignedIn(); break;
        case Relay::Result::kRefused:
            relay.setCurrentConnectionCode(result);
            // Tried again after a pause: at once, a refusal would repeat every few frames.
            scheduleOnce(kReconnectTimer, kReconnectDelaySeconds,
                         [] { GameSession::sharedInstance().manangeRelayConnection(); });
            break;
        case Relay::Result::kBadRequest: onBadRequest(); break;
        // Only tries again: unlike kLostRecoverable below, this leaves the session's offline flag
        // and the connection code as they are.
        case Relay::Result::kNotConnected: scheduleRecover(); break;
        case Relay::Result::kUnableToConnect:
            session.setisplayingOffline(true);
            relay.setCurrentConnectionCode(result);
            relay.connected = false;
            Connection::sharedInstance().addConnectionNode("Unable To Connect", ConnectionType::NoNetwork);
            session.rematchState = RematchState::NotPossible;
            break;
        case Relay::Result::kRecovered: onRecovered(); break;
        // The session is marked offline and our own link as lost before
        // checkConnectToAI_OnUserReconnecting() runs, so that it meets the new state. Only then
        // does recovery start.
        case Relay::Result::kLostRecoverable:
            session.setisplayingOffline(true);
            relay.setRelayConnectionCode(RelayConnectionCode::OwnLinkLost);
            relay.setCurrentConnectionCode(result);
            session.checkConnectToAI_OnUserReconnecting();
            scheduleRecover();
            break;
        // A result not listed here ends the recovery timer, so it brings no further tries.
        default: unscheduleRecover(); break;
    }
}

// A player Ann with shirt 7 gives "Ann:photo:flag:7", with her own paths in the middle. The fields
// are told apart by place, so their order must stay. The shirt id is a plain number and needs no
// asField().
std::string GlobalLayer::customUserData(const User& player) {
    return private_chat::asField(player.name) + ":" + private_chat::asField(player.getPhotoPath()) + ":" +
           private_chat::asField(player.getflagPath()) + ":" + std::to_string(player.getTShirtID());
}

void GlobalLayer::onSignedIn() {
    RelayManager& relay = RelayManager::sharedInstance();
    GameSession& session = GameSession::sharedInstance();
    const User& me = player();
    relay.SetCustomUserData(me.userId, customUserData(me));
    if (!session.getFBUser()) {
        relay.announceOnline(me.name);
        relay.getliveUserInfo(me.userId);
    }
    relay.setbadRequestCount(0);
    MenuDataManager::sharedInstance().setaddTryagainstate(0);
    session.setisplayingOffline(false);
    relay.setCurrentConnectionCode(Relay::Result::kSuccess);
    relay.connected = true;
    Connection::sharedInstance().removeConnectionNode(ConnectionRemoval::Connected);
    // The next lost link gets its full number of tries again.
    relay.recoveryAttempts = 0;
    // The reason for the query is set before the request goes out, so it is in place when the
    // answer arrives.
    session.liveRoomQuery = RoomQuery::AfterReconnection;
    relay.GetLiveRoomInfo(roomToCheck());
    ParseManager::sharedInstance().downloadUserChallanges();
    relay.getOnlinUsers();
    // The recovery timer repeats, and left running it would go on trying to recover a link that is
    // already up.
    unscheduleRecover();
}

// Resumes the earlier session where onSignedIn() starts one, so the user data is not set again;
// the player's profile is resent instead. Both query reasons are set before their requests, and
// the handshake comes last, when the session no longer counts as offline or reconnecting.
void GlobalLayer::onRecovered() {
    RelayManager& relay = RelayManager::sharedInstance();
    GameSession& session = GameSession::sharedInstance();
    relay.setbadRequestCount(0);
    session.setisplayingOffline(false);
    relay.setRelayConnectionCode(RelayConnectionCode::OwnLinkRecovered);
    session.resendUserProfileData();
    relay.setCurrentConnectionCode(Relay::Result::kRecovered);
    relay.connected = true;
    Connection::sharedInstance().removeConnectionNode(ConnectionRemoval::Connected);
    session.liveRoomQuery = RoomQuery::AfterReconnection;
    relay.GetLiveRoomInfo(roomToCheck());
    session.liveUserQuery = UserQuery::AfterReconnection;
    relay.getliveUserInfo(player().userId);
    ParseManager::sharedInstance().downloadUserChallanges();
    unscheduleRecover();
    session.setexternalUserReconnectingValue(false);
    DataBufferManager::Instance().sendHandShake();
}

void GlobalLayer::onBadRequest() {
    RelayManager& relay = RelayManager::sharedInstance();
    relay.setCurrentConnectionCode(Relay::Result::kBadRequest);
    // The count rises before each fresh connect: at 0, 1 and 2 another is made, and at 3 no more.
    // onSignedIn() and onRecovered() set it back to zero. With no network nothing is tried and the
    // count stays.
    if (HelperAnd::IsNetworkAvailable() && relay.getbadRequestCount() <= kMostBadRequestRetries) {
        relay.setbadRequestCount(relay.getbadRequestCount() + 1);
        relay.ConnectClient(player().userId);
        MenuDataManager::sharedInstance().setaddTryagainstate(0);
    }
}

// Counts its own calls, not the ticks of the timer. Calls 1 to 6 set the ten-second timer; the
// seventh stops it, shows the no-network overlay and connects afresh. The count is zeroed before
// that connect, so a failure of it starts a new round of six.
void GlobalLayer::scheduleRecover() {
    RelayManager& relay = RelayManager::sharedInstance();
    relay.recoveryAttempts += 1;
    if (relay.recoveryAttempts > kMostRecoveryAttempts) {
        unscheduleRecover();
        Connection::sharedInstance().addConnectionNode(texts::kNoNetwork, ConnectionType::NoNetwork);
        relay.recoveryAttempts = 0;
        relay.ConnectClient(player().userId);
        return;
    }
    schedule(kRecoverTimer, kRecoverSeconds, [] {
        // The session id and the user id are read when the timer fires, not when it is set, so
        // each try uses the current ones.
        RelayManager& manager = RelayManager::sharedInstance();
        manager.RecoverConnection(manager.keptSessionId, player().userId);
    });
}

void GlobalLayer::unscheduleRecover() {
    unschedule(kRecoverTimer);
}
