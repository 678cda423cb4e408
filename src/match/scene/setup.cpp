// Building the match scene, entering it, the first role, the waiting card and leaving.
#include "match/scene/game_play.h"

#include "core/bridges/helper_and.h"
#include "core/constants/asset_names.h"
#include "core/constants/notifications.h"
#include "core/constants/texts.h"
#include "core/media_player.h"
#include "core/menu/menu_data_manager.h"
#include "core/profile/user_profile.h"
#include "core/save/game_data_util.h"
#include "core/session/game_session.h"
#include "core/util/visible_rect.h"
#include "engine/director.h"
#include "engine/texture.h"
#include "hub/popups/exit_layer.h"
#include "hub/room/game_room_layer.h"
#include "match/layers/field_layer.h"
#include "match/layers/game_hud_layer.h"
#include "match/layers/in_game_popup.h"
#include "match/layers/reaction_layer.h"
#include "match/play/ball.h"
#include "match/rules/board_manager.h"
#include "match/rules/game_engine.h"
#include "match/scene/timers.h"
#include "multiplayer/data_buffer_manager.h"
#include "multiplayer/data_transfer.h"
#include "multiplayer/relay_manager.h"
#include "multiplayer/screens/chat_layer.h"
#include "multiplayer/screens/connection.h"
#include "tournament/tournament.h"

#include <cmath>

namespace {

constexpr float kNetworkCheckSeconds = 30;
constexpr float kConnectionPopupsSeconds = 2;
constexpr float kOpponentLeftShownSeconds = 7;
constexpr float kNextLiveBallSeconds = 1;
constexpr int kLeaveConfirmationZ = 100;

} // namespace

// Searches depth first and returns the first match: a child is tested before its own subtree, and
// that subtree before the next sibling. The root's own tag is not tested, and nullptr means that
// nothing below it carries the tag.
engine::NodePtr findTagged(const engine::Node& root, int tag) {
    for (const engine::NodePtr& child : root.children()) {
        if (child->tag() == tag) {
            return child;
        }
        if (auto found = findTagged(*child, tag)) {
            return found;
        }
    }
    return nullptr;
}

std::shared_ptr<GamePlay> GamePlay::create() {
    return engine::make<GamePlay>();
}

// When create() gives null the caller still receives a scene, only an empty one.
std::shared_ptr<engine::Scene> GamePlay::scene() {
    auto scene = std::make_shared<engine::Scene>();
    if (auto layer = create()) {
        scene->addChild(layer);
    }
    return scene;
}

// Team selection builds the scene before it initialises it, so the geometry is known from the start.
GamePlay::GamePlay() {
    m_visible = {VisibleRect::origin(), VisibleRect::size()};
    // The diagonal of the visible area follows from Pythagoras: an area of 800 by 600 gives 1000.
    m_diagonal = std::hypot(m_visible.size.width, m_visible.size.height);
    m_windowHeight = engine::director::windowSize().height;
}

GamePlay::~GamePlay() = default;

bool GamePlay::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    setBackKeyEnabled(true);
    MediaPlayer::sharedInstance().playMusic(Music::Ambience, true);
    m_inGameState = InGameState::Playing;
    // Whether the check runs is decided by the profile the engine holds at this moment;
    // onEnterTransitionDidFinish may set the profile again later, from the session.
    if (GameEngine::Instance().getPlayProfile() == PlayProfile::Computer) {
        schedule(match_timer::kNetworkCheck, kNetworkCheckSeconds, [this] { checkNetwork(); });
    }
    return true;
}

// Hands out the engine's one current ball for changing, even from a const method; thisBall() is
// the read-only way to the same object.
BallInPlay& GamePlay::ball() const {
    return GameEngine::Instance().thisBall();
}

const BallInPlay& GamePlay::thisBall() const {
    return GameEngine::Instance().thisBall();
}

bool GamePlay::isComputerMatch() const {
    return GameEngine::Instance().getPlayProfile() == PlayProfile::Computer;
}

bool GamePlay::isLiveMatch() const {
    return GameEngine::Instance().getPlayProfile() == PlayProfile::Live;
}

// Read from the session and not from the engine's profile, so a tournament match can be a computer
// match or a live match at the same time.
bool GamePlay::isTournament() const {
    return GameSession::sharedInstance().gameMode == GameMode::Tournament;
}

Role GamePlay::role() const {
    return GameEngine::Instance().GetCurrentRole();
}

void GamePlay::onEnter() {
    engine::Layer::onEnter();
    // Ahead of the control widgets, so that the marker drag and the swipe see every touch.
    enableTouch(-1, false);
}

// Order matters here. The profile is settled first because setCurrentRole branches on it, and
// setCurrentRole comes before the acknowledgement test at the end because that test needs
// m_roleSet.
void GamePlay::onEnterTransitionDidFinish() {
    engine::Layer::onEnterTransitionDidFinish();
    GameSession& session = GameSession::sharedInstance();
    // An opponent kind other than these two leaves the engine's profile as it was.
    if (session.opponentKind == OpponentKind::Live) {
        GameEngine::Instance().setPlayProfile(PlayProfile::Live);
    } else if (session.opponentKind == OpponentKind::Computer) {
        GameEngine::Instance().setPlayProfile(PlayProfile::Computer);
    }
    session.sceneState = SceneState::Match;
    Connection::sharedInstance().changeUIColor();
    Connection::sharedInstance().resetTournamentTimers();
    UserProfile::sharedInstance().matchesPlayed += 1;
    scheduleOnce(match_timer::kConnectionPopups, kConnectionPopupsSeconds,
                 [this] { addExternalConnectionPopups(); });
    MenuDataManager::sharedInstance().ratingCheckPending = true;
    // These three observers capture this, so cleanUP stops each of them when the scene is left.
    observe(notification::kChangeScene, [this](const engine::Value&) { removeLayer(); });
    observe(notification::kChatSent, [this](const engine::Value&) { chatSent(); });
    observe(notification::kChatReceived, [this](const engine::Value&) { chatRecived(); });

    setCurrentRole();
    MediaPlayer::sharedInstance().playEffect(Effect::Intro);

    DataTransfer& transfer = DataTransfer::Instance();
    transfer.setDataDelegate(this);
    // A connection state reported before this scene became the delegate would otherwise go
    // unheard, so a stored state other than 0 is handed to the callback now.
    if (transfer.getPrevConnCallbackState() != 0) {
        onConnectionpopupCallback(transfer.getPrevConnCallbackState());
    }
    // The other side may have reported ready before this scene was listening. A batting user looks
    // for the bowler's message and a bowling user for the batsman's, and one already received is
    // processed as if it had just come.
    if (isLiveMatch() && m_roleSet) {
        const int expected =
            role() == Role::Batting ? DataTransfer::kBowlerReady : DataTransfer::kBatsmanReady;
        if (transfer.getAcknowledgementRecieved(expected)) {
            onAcknowledgeRecieved(expected);
        }
    }
}

void GamePlay::setGameEngineProperty() {
    GameSession& session = GameSession::sharedInstance();
    GameEngine& rules = GameEngine::Instance();
    GameDataUtil::sharedInstance().setState(PlayState::MatchRunning);
    // The size taken in the constructor is used when it has a width; otherwise the visible area is
    // asked for again.
    rules.setScreen(m_visible.size.width > 0 ? m_visible
                                             : engine::Rect{VisibleRect::origin(), VisibleRect::size()});
    m_roomId = session.room.roomId;

    // A tournament sets the length in overs, a room in balls, so the overs are converted before
    // both go the same way.
    int balls = session.room.totalBalls;
    if (isTournament()) {
        balls = session.tournamentData.getOvers() * kBallsPerOver;
    }
    // At least one over is played: a room with 0 balls is raised to kBallsPerOver, and the board
    // then gets 1 over. The division for the board drops a remainder, while m_progress keeps the
    // full ball count.
    balls = std::max(balls, kBallsPerOver);
    m_progress.start(balls);
    BoardManager::Instance().setOverInMatch(balls / kBallsPerOver);

    // The list holds pointers, so the session's own line-ups are reset and not copies. This has to
    // happen before the players go to the engine and before the items are applied to them, or
    // figures from an earlier match would carry over.
    for (LineUp* lineUp : {&session.myLineUp, &session.opponentLineUp}) {
        for (auto& batsman : lineUp->batsmen) {
            batsman->runs = 0;
        }
        for (auto& bowler : lineUp->bowlers) {
            bowler->accuracy = 20;
            bowler->wickets = 0;
            bowler->runs = 0;
        }
    }
    rules.setUserBatsman(session.myLineUp.batsmen);
    rules.setOponentBatsman(session.opponentLineUp.batsmen);
    rules.setUserBowlers(session.myLineUp.bowlers);
    rules.setOponentBowlers(session.opponentLineUp.bowlers);

    // The list is read into a copy before the used-up items are dropped, so an item on its last
    // use still counts in this match. The opponent's items come ready from the session and do not
    // touch this inventory.
    const std::vector<ShopStruct> items = session.updateGamePlayInventoryData(ItemUse::Read);
    session.updateGamePlayInventoryData(ItemUse::DropUsedUp);
    GameEngine::applyItemsOnBatsman(rules.getUserBatsman(), items);
    GameEngine::applyItemsOnBowler(rules.getUserBowlers(), items);
    GameEngine::applyItemsOnBatsman(rules.getOponentBatsman(), session.opponentItems);
    GameEngine::applyItemsOnBowler(rules.getOponentBowlers(), session.opponentItems);

    AIEngine& computer = AIEngine::sharedInstance();
    if (!isTournament()) {
        computer.setDifficulty(AIEngine::kCasualDifficulty);
    } else {
        const Tournament& tournament = Tournament::sharedInstance();
        const int round = tournament.ownRound;
        // The round serves directly as the difficulty while it lies in the range for the
        // tournament's size: 0 to 1 for four players, 0 to 2 for eight. Round 2 therefore gives 2
        // among eight players but the casual level among four. A tournament of another type leaves
        // the difficulty unchanged.
        if (tournament.type == TournamentType::FourPlayer) {
            computer.setDifficulty(round == 0 || round == 1 ? round : AIEngine::kCasualDifficulty);
        } else if (tournament.type == TournamentType::EightPlayer) {
            computer.setDifficulty(round >= 0 && round <= 2 ? round : AIEngine::kCasualDifficulty);
        }
    }

    const int shirt = UserProfile::sharedInstance().user.getTShirtID();
    MenuDataManager::sharedInstance().setpreviousColorChanged(shirt);
    rules.setUserCountry(shirt);
    rules.setOponCountry(session.opponent.getTShirtID());
    rules.setStadium(session.getcurrentStadium());
}

// Opens the first ball for either role. Against the computer the method returns early, with a
// delivery timer running or the user's bowling session open; in other matches the two devices must
// first tell each other they are ready, and only that path sets m_roleSet.
void GamePlay::setCurrentRole() {
    const Role current = role();
    if (isComputerMatch()) {
        if (current == Role::Batting) {
            changePlayMode(Role::Batting);
            showPopup(WaitKind::FirstBall);
            scheduleComputerDelivery();
        } else {
            changePlayMode(Role::Bowling);
            startBollingSession();
            showPopup(WaitKind::OwnFirstDelivery);
        }
        return;
    }
    changePlayMode(current);
    showPopup(WaitKind::FirstBall);
    // While the match is not in the playing state nothing is sent; the acknowledgement is noted in
    // m_dataSendState instead.
    if (m_inGameState == InGameState::Playing) {
        sendAcknowledgement(current == Role::Batting ? DataTransfer::kBatsmanReady
                                                     : DataTransfer::kBowlerReady);
    } else {
        m_dataSendState = DataSendState::Acknowledgement;
    }
    m_roleSet = true;
}

// Arms a single delivery. setCurrentRole calls it for the first ball and startNextBall for each
// later one, so the computer's bowling goes on only as long as balls keep ending with another to
// follow.
void GamePlay::scheduleComputerDelivery() {
    scheduleOnce(match_timer::kComputerBowler, static_cast<float>(getAiBowlerWaitTime()),
                 [this] { playBowllerAI(); });
}

// Switches the controls, the field and the HUD to one role. Both branches set the shared nodes
// explicitly, since the innings change can leave them as the other role had them. Without
// m_controls nothing is changed, not even the line-up effects at the end.
void GamePlay::changePlayMode(Role mode) {
    if (!m_controls) {
        return;
    }
    GameSession& session = GameSession::sharedInstance();
    m_controls->find("bottom_right")->setVisible(true);
    // One pause button at most stays visible and touchable, the one whose index equals the user's
    // ID. With ID 2, pauseBtn_2 is shown and 0, 1 and 3 are hidden; an ID outside 0 to 3 hides
    // them all.
    for (int i = 0; i < 4; ++i) {
        auto pause = m_controls->findOrNull("pauseBtn_" + std::to_string(i));
        if (auto button = std::dynamic_pointer_cast<engine::Widget>(pause)) {
            const bool current = i == session.getCurrentUID();
            button->setVisible(current);
            button->setTouchable(current);
        }
    }
    auto powerFrame = m_controls->find<engine::Widget>(widget_name::kPowerBarBoundary);
    auto powerBar = m_controls->find(widget_name::kPowerBarFiller);
    auto serve = m_controls->find<engine::Widget>(widget_name::kServeButton);
    if (mode == Role::Batting) {
        m_controls->find("left_center")->setVisible(false);
        if (m_reaction) {
            // Reactions are offered only to a batting user in rooms 0, 1 and 2.
            m_reaction->setVisible(m_roomId >= 0 && m_roomId <= 2);
        }
        m_bowlingControls.rest();
        if (auto batsman = groundArmature(kBatsmanTag)) {
            batsman->setVisible(true);
            // The batsman is drawn at 155 of 255, about 61 percent, while the user bats, and
            // opaque while the user bowls. endBollingSession puts back the same 155 after a ball,
            // so the two values must be changed together.
            batsman->setOpacity(155);
        }
        if (m_hud) {
            m_hud->setPlayerRoleImg(0);
            m_hud->setOpponentRoleImg(1);
        }
        if (m_noBallSign) {
            m_noBallSign->setVisible(false);
        }
    } else {
        m_controls->find("left_center")->setVisible(true);
        if (m_reaction) {
            m_reaction->setVisible(false);
        }
        m_bowlingControls.arm();
        powerFrame->setVisible(true);
        powerFrame->setTouchable(true);
        powerBar->setVisible(true);
        serve->setVisible(true);
        if (auto batsman = groundArmature(kBatsmanTag)) {
            batsman->setVisible(true);
            batsman->setOpacity(255);
        }
        if (m_pitchMarker) {
            m_pitchMarker->setVisible(false);
        }
        if (m_tapNow) {
            m_tapNow->setVisible(false);
        }
        // The label is reached through the test on m_ripple alone, so the two must be created and
        // released together.
        if (m_ripple) {
            m_ripple->setVisible(false);
            m_rippleLabel->setVisible(false);
        }
        if (m_hud) {
            m_hud->setPlayerRoleImg(1);
            m_hud->setOpponentRoleImg(0);
        }
        if (m_noBallSign) {
            m_noBallSign->setVisible(!isTournament());
        }
    }
    // Same order as in afterBallEnded. With no ball faced yet and a legal call, the batsman step
    // fills the striker rows and sets the batting hand, so this call also prepares the opening of
    // an innings.
    changeBatsmanEffect();
    changeBowlerEffect();
    setSceneForBowler();
}

void GamePlay::showPopup(WaitKind kind) {
    // The user's own first delivery needs no card, so that call ends here and leaves m_alertState
    // alone.
    if (!m_popup || kind == WaitKind::OwnFirstDelivery) {
        return;
    }
    BoardManager& board = BoardManager::Instance();
    // Until a ball has been counted for the batting user there is no next delivery to announce. A
    // wide as the very first ball leaves the count at 0, so no card follows it.
    if (kind == WaitKind::NextDelivery && board.getBallRecvCount() == 0) {
        return;
    }
    GameEngine& rules = GameEngine::Instance();
    // The card introduces the opponent the user is about to face: the bowler of the over the next
    // ball belongs to, or the batsman whose index equals the wickets fallen. With 2 opponents out,
    // that is index 2.
    if (role() == Role::Batting) {
        const BowlerStruct& bowler = rules.bowler(Side::Opponent, board.overOfNextBall(Side::User));
        m_popup->setPlayerProfile(bowler.skill, 0, static_cast<int>(kind),
                                  image_file::bowlerPortrait(bowler.image),
                                  image_file::opponentShirt(bowler.costume), bowler.name);
    } else {
        const BatsmanStruct& batsman = rules.batsman(Side::Opponent, board.getOponTotalOut());
        m_popup->setPlayerProfile(batsman.skill, 1, static_cast<int>(kind),
                                  image_file::batsmanPortrait(batsman.image),
                                  image_file::opponentShirt(batsman.costume), batsman.name);
    }
    m_popup->showPopup();
    // Only a batting user waits on the card: in this state onTouchBegan answers a touch outside
    // the swipe window with a ripple. A bowler's first-ball card is shown without entering the
    // state.
    if (kind == WaitKind::NextDelivery || (kind == WaitKind::FirstBall && role() == Role::Batting)) {
        m_alertState = AlertState::WaitingCard;
    }
}

// The state is cleared even when there is no popup, so touches stop being treated as waiting.
void GamePlay::hidePopup() {
    m_alertState = AlertState::None;
    if (m_popup) {
        m_popup->hidePopup();
    }
}

// The pause before the card in a live match; startNextBall uses it when the user bats, while a
// computer match shows the card at once.
void GamePlay::scheduleDelay() {
    scheduleOnce(match_timer::kDelayedPopup, kNextLiveBallSeconds,
                 [this] { showPopup(WaitKind::NextDelivery); });
}

void GamePlay::checkNetwork() {
    // Both conditions must hold: no network on the device and no answer yet from the relay. The
    // timer is stopped before the notice goes up, so the notice is not added again at the next
    // interval.
    if (!HelperAnd::IsNetworkAvailable() &&
        RelayManager::sharedInstance().getCurrentConnectionCode() == RelayManager::kNoAnswerYet) {
        unschedule(match_timer::kNetworkCheck);
        Connection::sharedInstance().addConnectionNode(texts::kNoNetwork, ConnectionType::NoNetwork);
    }
}

// Shows what happened to the opponent before this scene could react. At most one of the three live
// notices appears, in the order left, paused, reconnecting, and none if the overlay is already up.
void GamePlay::addExternalConnectionPopups() {
    GameSession& session = GameSession::sharedInstance();
    Connection& overlay = Connection::sharedInstance();
    if (isLiveMatch() && !overlay.isShown()) {
        if (session.getexternalOppLeftValue()) {
            // The room is given up before the notice is shown, and the notice takes itself down
            // after kOpponentLeftShownSeconds.
            RelayManager::sharedInstance().LeaveRoom();
            overlay.addConnectionNode(texts::kOpponentLeft, ConnectionType::OpponentLeft);
            scheduleOnce(match_timer::kRemoveConnectionPopup, kOpponentLeftShownSeconds,
                         [this] { removeExternalConnectionPopup(); });
        } else if (session.getexternalUserPausedValue()) {
            overlay.addConnectionNode(texts::kWaitingForOpponent, ConnectionType::WaitingForOpponent);
        } else if (session.getexternalUserReconnectingValue()) {
            overlay.addConnectionNode(texts::kReconnecting, ConnectionType::Reconnecting);
        }
    }
    if (isTournament() && isComputerMatch() &&
        Tournament::sharedInstance().getIsTimeOutInConnectingScreen()) {
        Tournament::sharedInstance().setIsTimeOutInConnectingScreen(false);
        overlay.addConnectionNode(texts::kConnectionTimeOut, ConnectionType::TimedOut);
        overlay.removeConnectionNode(ConnectionRemoval::RoomGone);
    }
    // Cleared on every path, even when no notice was shown, so that an old flag cannot raise one
    // in a later match.
    session.setexternalOppLeftValue(false);
    session.setexternalUserPausedValue(false);
    session.setexternalUserReconnectingValue(false);
}

void GamePlay::openLeaveConfirmation(engine::Vec2 point) {
    // The tag keeps the confirmation single: a second request while one is open does nothing.
    if (childByTag<engine::Node>(kLeaveConfirmationTag)) {
        return;
    }
    if (auto confirmation = ExitLayer::create()) {
        confirmation->Loading(point, MenuState::LeaveConfirmation);
        addChild(confirmation, kLeaveConfirmationZ, kLeaveConfirmationTag);
    }
}

// One press closes one thing: an open chat goes first, found at any depth below this layer, and
// only a press without a chat asks about leaving. In an area of 800 by 600 at origin 0 the
// question opens from (800, 300).
void GamePlay::onBackKey() {
    if (GameSession::sharedInstance().sceneState != SceneState::Match) {
        return;
    }
    MediaPlayer::playSFXButton();
    if (auto chat = std::dynamic_pointer_cast<ChatLayer>(findTagged(*this, kChatPopupTag))) {
        chat->removeLayer();
        return;
    }
    openLeaveConfirmation({m_visible.maxX(), m_visible.center().y});
}

// Runs when the change of scene is announced. A forced exit does not go straight to the room: it
// is recorded as a loss and ends through gameOver.
void GamePlay::removeLayer() {
    if (!GameSession::sharedInstance().getisConpopupForceExit()) {
        engine::director::replaceScene(GameRoomLayer::scene(), engine::Transition::SlideInFromLeft, 1.2f);
        return;
    }
    m_forced = ForcedResult::Lose;
    gameOver();
}

void GamePlay::onExit() {
    GameDataUtil::sharedInstance().setState(PlayState::NoMatch);
    cleanUP();
    engine::Layer::onExit();
}

// Undoes what entering and playing set up. Timers, observers and actions hold this layer or its
// nodes, so they are stopped before the shared objects they use are purged.
void GamePlay::cleanUP() {
    unschedule(match_timer::kNetworkCheck);
    if (m_ball) {
        m_ball->stopAllActions();
        m_ball->removeFromParent();
        m_ball.reset();
    }
    if (m_shadow) {
        m_shadow->stopAllActions();
        m_shadow->removeFromParent();
        m_shadow.reset();
    }
    if (m_ripple) {
        m_ripple->stopAllActions();
        m_rippleLabel->stopAllActions();
    }
    GameEngine::Instance().setPlayProfile(PlayProfile::None);
    stopObserving(notification::kChangeScene);
    stopObserving(notification::kChatReceived);
    stopObserving(notification::kChatSent);
    unscheduleAll();
    stopAllActions();
    m_ballTrail.reset();
    m_batsman.reset();
    m_bowler.reset();
    // Cleared only while it still points here, so a delegate that has registered in the meantime
    // keeps its place.
    if (DataTransfer::Instance().getDataDelegate() == this) {
        DataTransfer::Instance().setDataDelegate(nullptr);
    }
    // Purged after the profile and the delegate have been reset, because those steps still reach
    // the engine and the transfer through Instance().
    GameEngine::purgeGameEngine();
    DataTransfer::purgeDataTransfer();
    BoardManager::purgeBoardManager();
    // A match left half way must not leave its message counts to the next one's resynchronisation.
    DataBufferManager::Instance().eraseDataBuffer();
    if (m_field) {
        // The loop relies on the tags from kBatsmanTag to kResultTag being consecutive: a new tag
        // given a value in that range is removed here too.
        for (int tag = kBatsmanTag; tag <= kResultTag; ++tag) {
            m_field->removeChildByTag(tag);
        }
    }
    // The frames are dropped from the texture store after the batsman and the bowler have been
    // released above.
    engine::textures::remove(image_file::kBowlerFrame);
    engine::textures::remove(image_file::kFielderFrame);
    for (const char* frame : image_file::kBatsmanFrames) {
        engine::textures::remove(frame);
    }
}
