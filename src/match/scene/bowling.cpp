// Bowling by the player: the marker and its area, the power bar, the launch clocks and the launch.
#include "match/scene/game_play.h"

#include "core/constants/asset_names.h"
#include "core/media_player.h"
#include "core/session/game_session.h"
#include "engine/director.h"
#include "match/layers/control_pins.h"
#include "match/layers/field_layer.h"
#include "match/play/ball.h"
#include "match/rules/board_manager.h"
#include "match/rules/delivery.h"
#include "match/rules/game_engine.h"
#include "match/scene/timers.h"
#include "multiplayer/data_transfer.h"
#include "multiplayer/screens/connection.h"

namespace {

constexpr engine::Color kAreaFill{128, 128, 128, 150};
constexpr engine::Color kWideFill{204, 0, 0, 128};
constexpr int kBoundaryZ = 8;

} // namespace

// The layout is loaded first because the pins, the buttons and the bowling controls all work on
// it. Button presses come back by tag to onControllClicked.
void GamePlay::CreateControlLayer() {
    m_controlLayer = engine::make<engine::WidgetLayer>();
    m_controls = m_controlLayer->addLayout(layout_file::kControls);
    addChild(m_controlLayer, 10, kControlLayerTag);
    pinMatchControls(*m_controls);
    bindMatchButtons(*m_controls, [this](int tag) { onControllClicked(tag); });

    m_bowlingControls.attach(m_controls);

    m_warnings.attach(*m_controlLayer, m_visible, kTooEarlyTag, kTooLateTag);
}

// Finds the bowler in three steps: a ball in play names its own side and over; otherwise a batting
// player faces the opponent's bowler of the current over; otherwise it is the player's bowler for
// the delivery being aimed.
BowlerStruct& GamePlay::bowlerWhileAiming() const {
    GameEngine& rules = GameEngine::Instance();
    const BoardManager& board = BoardManager::Instance();
    if (ball().inPlay()) {
        return rules.bowler(ball().bowling(), ball().over());
    }
    if (role() == Role::Batting) {
        return rules.bowler(Side::Opponent, board.getCurrentOverRec());
    }
    // The delivery being aimed is not counted yet: it belongs to the over it will open, not to the last.
    const int over = m_schedulersState == SchedulersState::Served ? board.getCurrentOverDel()
                                                                  : board.overOfNextBall(Side::Opponent);
    return rules.bowler(Side::User, over);
}

// The boundary is read from the node that setBowlingBoundry places on the field, so that has to
// run first; without it the boundary keeps its default. The node counts even while hidden.
LimitArea GamePlay::limitArea() const {
    LimitArea area;
    if (m_field) {
        if (auto boundary = m_field->childByTag<engine::Node>(kMarkerBoundaryTag)) {
            area.boundary = boundary->position();
        }
    }
    area.type = role() == Role::None ? BowlerType::Medium : bowlerWhileAiming().type;
    area.designWidth = engine::director::windowSize().width == kDesignWidth;
    area.leftHanded = GameEngine::Instance().getBatsmanHand() == Hand::Left;
    area.visibleWidth = m_visible.size.width;
    area.visibleOriginX = m_visible.origin.x;
    return area;
}

bool GamePlay::checkMarkerInsideLimiter(engine::Vec2 point) const {
    return limitArea().contains(point);
}

// Clears what the last ball left behind: the marker and aim, the air time and the stroke time in
// the rules engine, and the ball itself, hidden until it is bowled.
void GamePlay::resetBallProperties() {
    const bool left = GameEngine::Instance().getBatsmanHand() == Hand::Left;
    m_aimPoint = m_bowlingControls.resetMarker(m_visible, left);
    m_bowlingControls.arm();
    GameEngine& rules = GameEngine::Instance();
    rules.SetBallAirTimeBeforeTip({}, {}, Pace::Slow, 0);
    rules.SetBatsManHitTime(0);
    if (m_ball) {
        m_ball->resetBall();
        m_ball->setVisible(false);
    }
}

// Opens the aiming of one delivery. From here the power bar swings and the timer knob runs until
// servBall ends both, by the player's choice or when the time is up.
void GamePlay::startBollingSession() {
    resetBallProperties();
    m_markerKnob.reset();
    m_timerKnob.reset();
    m_powerBar.setPercent(0);
    if (m_inGameState == InGameState::Playing) {
        schedule(match_timer::kTimerBar, 0, [this] { updateTimerBar(engine::kUpdateSeconds); });
        schedule(match_timer::kPowerBar, 0, [this] { updatePowerBar(engine::kUpdateSeconds); });
        // The bar is loaded on its first update and not here, because the state becomes Armed only
        // below; until then bowlerWhileAiming could still answer for the over of the last ball.
        m_reloadPowerBar = true;
    }
    m_schedulersState = SchedulersState::Armed;
}

void GamePlay::updatePowerBar(float /*seconds*/) {
    if (m_reloadPowerBar) {
        const BowlerStruct& bowler = bowlerWhileAiming();
        m_powerBar.load(bowler.type, bowler.accuracy);
        m_reloadPowerBar = false;
    }
    m_powerBar.step();
    m_bowlingControls.showPower(m_powerBar.percent());
}

// Running out of time bowls the ball with the power and aim of that moment.
void GamePlay::updateTimerBar(float seconds) {
    if (m_bowlingControls.advanceTimerKnob(m_timerKnob, seconds)) {
        servBall();
    }
}

void GamePlay::updateMarkerTimer(float seconds) {
    if (m_bowlingControls.advanceMarkerKnob(m_markerKnob, seconds)) {
        servBall();
    }
}

void GamePlay::stopMarkerTimer() {
    unschedule(match_timer::kMarkerTimer);
}

void GamePlay::stopLaunchTimers() {
    unschedule(match_timer::kTimerBar);
    unschedule(match_timer::kPowerBar);
    stopMarkerTimer();
}

// The count is taken and cleared before it is judged, so the next taps start from zero. Exactly
// two taps launch; one or three do nothing.
void GamePlay::tapHandler() {
    unschedule(match_timer::kTapHandler);
    const int taps = m_tapCount;
    m_tapCount = 0;
    if (taps == 2) {
        xtDoubleTapGesture(m_lastTouch);
    }
}

void GamePlay::xtDoubleTapGesture(engine::Vec2 /*point*/) {
    if (role() == Role::Bowling && m_bowlingControls.isArmed()) {
        stopMarkerTimer();
        servBall();
    }
}

// The serve button, the double tap and both knobs end here. The first to arrive moves the state
// from Armed to Served, so later calls for the same delivery return at once.
void GamePlay::servBall() {
    if (m_schedulersState != SchedulersState::Armed) {
        return;
    }
    m_bowlingControls.lock();
    stopLaunchTimers();

    BallInPlay& thisOne = ball();
    // The side named is the one batting, though the bowler is the player's. The ball is opened
    // before release() gives it its figures.
    thisOne.bowl(Side::Opponent, BoardManager::Instance());
    const int power = m_powerBar.percent();
    // Power, aim, side and run-up are copied into the ball, and the no-ball is decided here once,
    // from the bowler's type and the power.
    thisOne.release({power, m_aimPoint, m_bowlerSide, m_runUp.release, m_runUp.releaseSeconds,
                     isNoBall(m_powerBar.bowlerType(), power, isTournament())});
    m_schedulersState = SchedulersState::Served;
    GameEngine& rules = GameEngine::Instance();

    const BallInPlay::Release& released = thisOne.delivery();
    const BowlerStruct& bowler = bowlerWhileAiming();
    if (m_ball) {
        // The length and pace read below come from this call, so it must come before they are
        // handed to the rules engine.
        m_ball->initBall(released.power, released.pitchPoint);
        m_ball->setVisible(false);
        rules.SetBallPitchPos(m_ball->getBallPitch());
        rules.SetBallAirTimeBeforeTip(released.from, released.pitchPoint, m_ball->getBallPace(),
                                      bowler.speed);
    }
    setBowlingBoundry();

    if (isLiveMatch()) {
        BollingData delivery;
        delivery.setPower(released.power);
        delivery.setTipPos(released.pitchPoint);
        delivery.setSide(released.side);
        delivery.setIsNoBall(released.noBall ? 1.0f : 0.0f);
        m_lastBolling = delivery;
        // With the connection lost, the delivery stays in m_lastBolling, marked as owed, and the
        // waiting card is not shown, as the opponent has nothing to answer yet.
        if (m_inGameState == InGameState::Playing) {
            sendBollingData(delivery);
            showPopup(WaitKind::OpponentStroke);
        } else {
            m_dataSendState = DataSendState::Delivery;
        }
    } else if (isComputerMatch()) {
        showPopup(WaitKind::OpponentStroke);
        // The computer lets some time pass before the bowler runs in, as a live opponent would.
        scheduleOnce(match_timer::kComputerBatsmanWait, static_cast<float>(getAiBatsmanWaitTime()),
                     [this] { addRandomWaitBatsmanAI(); });
    }
}

// Draws the area allowed to the marker and the wide strip for the present bowler's type. It may be
// called again for every delivery, since the old pair is removed first and the tags stay unique on
// the field.
void GamePlay::setBowlingBoundry() {
    if (!m_field) {
        return;
    }
    const BowlerType type = role() == Role::None ? BowlerType::Medium : bowlerWhileAiming().type;
    const bool designWidth = engine::director::windowSize().width == kDesignWidth;
    m_field->removeChildByTag(kMarkerBoundaryTag);
    m_field->removeChildByTag(kWideBoundaryTag);
    engine::Vec2 pitch;
    engine::NodePtr pitchImage = findTagged(*m_field, FieldLayer::kPitchTag);
    if (!pitchImage) {
        pitchImage = m_field->findOrNull(widget_name::kPitch);
    }
    if (pitchImage) {
        pitch = pitchImage->position();
    }
    // Both shapes hang from this one point: a pitch at 400, 320 puts them at 380, 240. limitArea
    // reads it back from the first shape.
    const engine::Vec2 at{0.95f * pitch.x, 0.75f * pitch.y};

    auto area = std::make_shared<engine::Shapes>();
    const Quad outline = outlineOffsets(type, designWidth);
    area->addPolygon({outline.begin(), outline.end()}, kAreaFill);
    area->setPosition(at);
    // Outside room 0 the area is not seen, but its node is still added because the marker's limits
    // depend on it.
    area->setVisible(m_roomId == 0);
    m_field->addChild(area, kBoundaryZ, kMarkerBoundaryTag);

    auto wide = std::make_shared<engine::Shapes>();
    const Quad strip = wideOffsets(type, designWidth);
    wide->addPolygon({strip.begin(), strip.end()}, kWideFill);
    wide->setPosition(at);
    wide->setVisible(false);
    m_field->addChild(wide, kBoundaryZ, kWideBoundaryTag);
}

void GamePlay::onControllClicked(int tag) {
    switch (tag) {
        case kServeTag:
            MediaPlayer::sharedInstance().playEffect(Effect::ButtonPower);
            servBall();
            break;
        case kPauseTag: {
            Connection::sharedInstance().unscheduleTournamentTimers();
            stopMarkerTimer();
            MediaPlayer::playSFXButton();
            engine::Vec2 from{m_visible.maxX(), m_visible.center().y};
            openLeaveConfirmation(from);
            break;
        }
        case kSwitchTag: {
            // After the launch the side belongs to the ball's release, so the switch works only
            // while aiming.
            if (!m_bowlingControls.isArmed()) {
                break;
            }
            // Turns 0 into 1 and 1 into 0.
            m_bowlerSide = 1 - m_bowlerSide;
            const bool right = GameEngine::Instance().getBatsmanHand() == Hand::Right;
            // The light is mirrored with the batsman's hand: side 1 lights it for a right-hander,
            // side 0 for a left-hander.
            m_bowlingControls.lightSwitch((m_bowlerSide == 1 && right) || (m_bowlerSide == 0 && !right));
            changeBowlerPos(m_bowlerSide);
            break;
        }
        default: break;
    }
}
