// The live match's half of the exchange: the readiness acknowledgements, the opponent's deliveries and
// strokes replayed on this device, the pause while the link is down with the resend after it, and the chat
// lines. What the peer sends comes checked from the exchange, which reads it; here a message that does not
// fit the role and the moment of the ball is dropped, so a repeat or a stray message can neither play a ball
// twice nor stall the match.
#include "match/scene/game_play.h"

#include "core/constants/asset_names.h"
#include "core/constants/notifications.h"
#include "core/profile/user_profile.h"
#include "core/session/game_session.h"
#include "core/util/random.h"
#include "hub/popups/exit_layer.h"
#include "match/layers/game_hud_layer.h"
#include "match/play/ball.h"
#include "match/rules/board_manager.h"
#include "match/rules/game_engine.h"
#include "match/scene/timers.h"
#include "multiplayer/data_transfer.h"
#include "multiplayer/rules/connection_type.h"
#include "multiplayer/screens/chat_layer.h"
#include "multiplayer/screens/connection.h"

#include <algorithm>
#include <array>

namespace {

// These two stand in for a delivery that arrives without data, so that the ball is still bowled.
constexpr engine::Vec2 kDefaultPitchPoint{400, 250};
constexpr int kDefaultPower = 80;
constexpr int kBeginnerMatches = 5;
// The opponent's stroke is shown this long after his time difference.
constexpr float kStrokeReplayDelay = 1.6f;
constexpr float kHitTimeMargin = 0.05f;
// No stroke comes later than the ball's whole flight to the keeper; this is the bound when the flight is not
// known.
constexpr float kLongestStrokeSeconds = 3.0f;
constexpr float kSwipeReplaySeconds = 0.5f;
// The innings change after the player has batted first.
constexpr int kToBowlingChange = 4;
constexpr std::array<float, 5> kComputerChatDelays{4.0f, 3.8f, 4.5f, 5.2f, 5.0f};

} // namespace

// Each side waits for the other's readiness: the batsman for the bowler's, the bowler for the
// batsman's. An acknowledgement naming the player's own role is ignored. The store is reset in
// every case, so that a refused one does not linger.
void GamePlay::onAcknowledgeRecieved(int acknowledgement) {
    // The acknowledgements open the first ball only; a repeat, or one that comes later, changes nothing.
    const bool opening = isLiveMatch() && !m_gameOver && !m_peerReady && !m_progress.firstInningsDone() &&
                         m_schedulersState == SchedulersState::Idle;
    if (opening && acknowledgement == kBowlerReady && role() == Role::Batting) {
        m_peerReady = true;
        showPopup(WaitKind::NextDelivery);
    } else if (opening && acknowledgement == kBatsmanReady && role() == Role::Bowling) {
        m_peerReady = true;
        startBollingSession();
        showPopup(WaitKind::OwnFirstDelivery);
    }
    DataTransfer::Instance().resetAcknowledgement();
}

// A ball already in play closes the door, which is how a repeated delivery is dropped.
bool GamePlay::acceptsDelivery() const {
    return isLiveMatch() && !m_gameOver && !m_progress.matchOverPending() && role() == Role::Batting &&
           !ball().inPlay();
}

bool GamePlay::acceptsStroke() const {
    // Whether a ball is in play and still waits for its answer is the ball's own to say (its answer step).
    return isLiveMatch() && !m_gameOver && !m_progress.matchOverPending() && role() == Role::Bowling &&
           m_schedulersState == SchedulersState::Served;
}

// The message is taken out of the store before it is played, while the local pointer keeps it for
// the call. It may be null, which playOpponentDelivery answers with the default ball.
void GamePlay::OnBallingDataRecieved() {
    DataTransfer& transfer = DataTransfer::Instance();
    const auto delivery = transfer.getBollingDataRecieved();
    transfer.resetBollingData();
    playOpponentDelivery(delivery.get());
}

void GamePlay::OnBattingDataRecieved() {
    DataTransfer& transfer = DataTransfer::Instance();
    const auto stroke = transfer.getBattingDataRecieved();
    playOpponentStroke(stroke.get());
}

void GamePlay::playOpponentDelivery(const BollingData* received) {
    if (!acceptsDelivery()) {
        return;
    }
    // A delivery proves that the peer is ready, even if his acknowledgement never came. Setting
    // the flag also keeps a late acknowledgement from opening the first ball again.
    m_peerReady = true;
    openOpponentDelivery();
    BallInPlay::Release figures;
    if (received != nullptr) {
        figures.power = received->getPower();
        figures.side = received->getSide();
        figures.pitchPoint = received->getTipPos();
        figures.noBall = received->getIsNoBall() != 0;
    } else {
        figures.pitchPoint = kDefaultPitchPoint;
        figures.power = kDefaultPower;
    }
    // The last argument holds only in room 0 with fewer than five matches played: at 4 it is true,
    // at 5 no longer.
    bowlOpponentDelivery(figures,
                         m_roomId == 0 && UserProfile::sharedInstance().matchesPlayed < kBeginnerMatches);
}

// Answers the ball this player has bowled. The run-up and the flight are shown only now, once the
// peer's answer is known, so this device shows the ball later than it was sent.
void GamePlay::playOpponentStroke(const BattingData* received) {
    if (!acceptsStroke()) {
        return;
    }
    GameEngine& rules = GameEngine::Instance();
    // The stroke was checked where it arrived; only this ball knows how late it can come.
    const float flight = rules.TotalAirTime();
    const Line line = m_ball ? m_ball->getBallSide() : Line::Straight;
    const bool sameSide = received != nullptr &&
                          GameEngine::IsBallBatSameSide(line, static_cast<ShotSide>(received->getShotSide()));
    BallInPlay& thisOne = ball();
    // The ball takes one answer only. This test has to come before the popup is hidden and the
    // bowler runs in, or a repeated message would start the run-up a second time.
    if (!thisOne.answer(received, sameSide, flight > 0 ? flight : kLongestStrokeSeconds)) {
        return; // a repeat, or an answer to a ball that has ended
    }
    hidePopup();
    bowlerRunsIn();

    rules.SetBatsManHitTime(thisOne.sinceRelease() + kHitTimeMargin);
    startDeliveryPath(false);
    // The replay waits for the batsman's own timing plus the fixed delay: an answer at 0.7 seconds
    // is shown after 2.3.
    scheduleOnce(match_timer::kStrokeReplay, thisOne.answerSeconds() + kStrokeReplayDelay,
                 [this] { battingSimulationOnBollorSide(); });
}

void GamePlay::battingSimulationOnBollorSide() {
    // The match can end while the replay timer runs, so the conditions are tested again here and
    // not only when the stroke arrived.
    if (!isLiveMatch() || m_gameOver) {
        return;
    }
    DataTransfer::Instance().resetBollingData();
    const std::optional<BattingData> replayed = ball().replay();
    if (!replayed) {
        return;
    }
    const BattingData& stroke = *replayed;
    const float w = m_visible.size.width;
    const float h = m_visible.size.height;
    // The swipe travels as fractions of the screen, since the two devices may differ in size: 0.5
    // becomes 640 on a width of 1280.
    drawSwpieAtBowlerSide({stroke.getSwipeX1Recieve() * w, stroke.getSwipeY1Recieve() * h},
                          {stroke.getSwipeX2Recieve() * w, stroke.getSwipeY2Recieve() * h});
    const auto shot = static_cast<Stroke>(stroke.getAnimeID());
    // A stroke of None still has its swipe drawn above, but no shot is played.
    if (shot != Stroke::None) {
        createBating(static_cast<ShotSide>(stroke.getShotSide()), shot, stroke.getScore(),
                     stroke.getShotRandVal());
    }
}

// Sets the guide's ends and its clock before the timer starts, as each update reads all three.
// Without a trail no timer is started.
void GamePlay::drawSwpieAtBowlerSide(engine::Vec2 start, engine::Vec2 end) {
    if (!m_replayTrail) {
        return;
    }
    m_replayTrail->reset();
    m_replayTrail->setPosition(start);
    m_swipeGuideFrom = start;
    m_swipeGuideTo = end;
    m_swipeGuideSeconds = 0;
    swipeShowBoller(true);
}

void GamePlay::swipeShowBoller(bool shown) {
    if (shown) {
        // Each call advances by the fixed step kUpdateSeconds, not by measured time.
        schedule(match_timer::kSwipeReplay, 0, [this] { updateSwipeShowBoller(engine::kUpdateSeconds); });
        return;
    }
    unschedule(match_timer::kSwipeReplay);
    m_swipeX = {};
    m_swipeY = {};
}

void GamePlay::updateSwipeShowBoller(float seconds) {
    // The clamp lets the fraction reach exactly 1, so the trail stops on the swipe's end point and
    // the timer is always ended.
    m_swipeGuideSeconds = std::min(m_swipeGuideSeconds + seconds, kSwipeReplaySeconds);
    const float done = m_swipeGuideSeconds / kSwipeReplaySeconds;
    if (m_replayTrail) {
        m_replayTrail->setPosition(m_swipeGuideFrom + (m_swipeGuideTo - m_swipeGuideFrom) * done);
    }
    if (done >= 1.0f) {
        swipeShowBoller(false);
    }
}

// Freezes the match while the connection overlay is open and picks it up when it closes. Any other
// code is ignored. What was due meanwhile is kept in m_dataSendState and the two pending flags,
// and the closing half works through them.
void GamePlay::onConnectionpopupCallback(int code) {
    if (code == kOverlayOpened) {
        setBackKeyEnabled(false);
        if (auto confirmation =
                std::dynamic_pointer_cast<ExitLayer>(findTagged(*this, kLeaveConfirmationTag))) {
            confirmation->removeIngameLayer();
        }
        if (auto chat = std::dynamic_pointer_cast<ChatLayer>(findTagged(*this, kChatPopupTag))) {
            chat->removeLayer();
        }
        if (m_inGameState == InGameState::Playing) {
            m_inGameState = InGameState::ConnectionLost;
        }
        setPauseTouchable(false);
        // A delivery being aimed is put back to its start: the serve button is blocked, the clocks
        // stop and the marker is released. The state stays Armed, which is how the closing half
        // knows that it must start the bars again.
        if (role() == Role::Bowling && m_schedulersState == SchedulersState::Armed) {
            if (m_controls) {
                if (auto serve = m_controls->find<engine::Widget>(widget_name::kServeButton)) {
                    serve->setTouchable(false);
                }
            }
            stopLaunchTimers();
            m_markerKnob.reset();
            m_bowlingControls.showMarkerKnob(0);
        }
        return;
    }
    if (code != kOverlayClosed) {
        return;
    }
    unschedule(match_timer::kRemoveConnectionPopup);
    setBackKeyEnabled(true);
    // The state has to return to Playing before the pending changes at the end are run. Both
    // innings changes test for ConnectionLost and would otherwise only set their flags again.
    if (m_inGameState == InGameState::ConnectionLost) {
        m_inGameState = InGameState::Playing;
    }
    if (!m_gameOver) {
        setPauseTouchable(true);
    }
    if (role() == Role::Batting) {
        if (m_dataSendState == DataSendState::Acknowledgement) {
            m_dataSendState = DataSendState::Nothing;
            sendAcknowledgement(kBatsmanReady);
        }
    } else if (role() == Role::Bowling) {
        if (m_schedulersState == SchedulersState::Armed && !m_gameOver) {
            if (m_controls) {
                if (auto serve = m_controls->find<engine::Widget>(widget_name::kServeButton)) {
                    serve->setTouchable(true);
                }
            }
            schedule(match_timer::kTimerBar, 0, [this] { updateTimerBar(engine::kUpdateSeconds); });
            schedule(match_timer::kPowerBar, 0, [this] { updatePowerBar(engine::kUpdateSeconds); });
            m_reloadPowerBar = true;
        }
        if (m_dataSendState == DataSendState::Acknowledgement) {
            m_dataSendState = DataSendState::Nothing;
            sendAcknowledgement(kBowlerReady);
        } else if (m_dataSendState == DataSendState::Delivery) {
            m_dataSendState = DataSendState::Nothing;
            sendBollingData(m_lastBolling);
            showPopup(WaitKind::OpponentStroke);
        }
    }
    // The stroke is tested outside the role branches. endFirstInnings may already have changed the
    // role after the last ball, and a stroke still waiting has to reach the peer all the same.
    if (m_dataSendState == DataSendState::Stroke) {
        m_dataSendState = DataSendState::Nothing;
        sendBattingData(m_lastBatting);
    }
    // The change to batting resumes at its exit slide, the change to bowling starts over. Each
    // flag is cleared before the call, because the call may set it again.
    if (m_pendingToBatting) {
        m_pendingToBatting = false;
        inningChange_bowlingToBatting();
    }
    if (m_pendingToBowling) {
        m_pendingToBowling = false;
        switchRole(kToBowlingChange);
    }
}

void GamePlay::sendAcknowledgement(int acknowledgement) {
    DataTransfer::Instance().sendAcknowledge(acknowledgement);
}

void GamePlay::sendBollingData(const BollingData& delivery) {
    DataTransfer::Instance().bollingDataSend(delivery);
}

void GamePlay::sendBattingData(const BattingData& stroke) {
    DataTransfer::Instance().battingDataSend(stroke);
}

void GamePlay::removeExternalConnectionPopup() {
    Connection::sharedInstance().removeConnectionNode(ConnectionRemoval::Plain);
}

void GamePlay::setPauseTouchable(bool touchable) {
    if (!m_controls) {
        return;
    }
    const int current = GameSession::sharedInstance().getCurrentUID();
    if (auto pause = std::dynamic_pointer_cast<engine::Widget>(
            m_controls->findOrNull("pauseBtn_" + std::to_string(current)))) {
        pause->setTouchable(touchable);
    }
}

// Turns the two overlays that end a match into a forced result: the opponent leaving wins it, a
// timeout loses it. The result is stored first because gameOver reads it when it settles the
// outcome.
void GamePlay::onConnectionState(int overlayType) {
    if (overlayType == static_cast<int>(ConnectionType::OpponentLeft)) {
        m_forced = ForcedResult::Win;
    } else if (overlayType == static_cast<int>(ConnectionType::TimedOut)) {
        m_forced = ForcedResult::Lose;
    } else {
        return;
    }
    if (!m_gameOver) {
        gameOver();
    }
}

// Only the newest line is shown, then the whole queue is emptied. The first argument marks the
// side: 0 for lines sent from here, 1 for those received. A computer opponent replies after one of
// five delays between 3.8 and 5.2 seconds.
void GamePlay::chatSent() {
    GameSession& session = GameSession::sharedInstance();
    if (session.chat.sent.empty()) {
        return;
    }
    if (m_hud) {
        m_hud->addElementToChatList(0, session.chat.sent.back());
    }
    session.chat.sent.clear();
    if (session.opponentKind == OpponentKind::Computer) {
        const float delay = kComputerChatDelays[rng::below(static_cast<int>(kComputerChatDelays.size()))];
        scheduleOnce(match_timer::kComputerChat, delay, [this] { sendAIChatMessage(); });
    }
}

void GamePlay::chatRecived() {
    GameSession& session = GameSession::sharedInstance();
    if (session.chat.received.empty()) {
        return;
    }
    if (m_hud) {
        m_hud->addElementToChatList(1, session.chat.received.back());
    }
    session.chat.received.clear();
}

// The role is tested when the timer fires, not when the player wrote, so a change of innings
// during the delay decides whether the computer replies.
void GamePlay::sendAIChatMessage() {
    if (role() == Role::Bowling) {
        GameSession::sharedInstance().generateRandomAIRandomChatMessage();
    }
}
