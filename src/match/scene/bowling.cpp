// Bowling by the player: the marker and its area, the power bar, the launch clocks and the launch.
#include "match/scene/game_play.h"

#include "core/constants/asset_names.h"
#include "core/media_player.h"
#include "core/session/game_session.h"
#include "engine/director.h"
#include "match/layers/field_layer.h"
#include "match/rules/ball.h"
#include "match/rules/board_manager.h"
#include "match/rules/delivery.h"
#include "match/rules/game_engine.h"
#include "match/scene/timers.h"
#include "multiplayer/connection.h"
#include "multiplayer/data_transfer.h"

namespace {

constexpr engine::Color kAreaFill{128, 128, 128, 150};
constexpr engine::Color kWideFill{204, 0, 0, 128};
constexpr int kBoundaryZ = 8;
constexpr float kServeBlinkSeconds = 0.5f;

// Puts a node at a point of the world, whatever its parent.
void placeAtWorld(engine::Node& node, engine::Vec2 world) {
    const engine::Node* parent = node.parent();
    node.setPosition(parent != nullptr ? parent->toNodeSpace(world) : world);
}

} // namespace

void GamePlay::CreateControlLayer() {
    m_controlLayer = engine::make<engine::WidgetLayer>();
    m_controls = m_controlLayer->addLayout(layout_file::kControls);
    addChild(m_controlLayer, 10, kControlLayerTag);

    auto bind = [this](const std::string& name, int tag) {
        auto widget = std::dynamic_pointer_cast<engine::Widget>(m_controls->findOrNull(name));
        if (!widget) {
            return;
        }
        widget->setTag(tag);
        widget->onTouch([this, tag](engine::Widget&, engine::TouchPhase phase) {
            if (phase == engine::TouchPhase::Ended) {
                onControllClicked(tag);
            }
        });
    };
    bind("serveBtn", kServeTag);
    bind("switch_btn", kSwitchTag);
    for (int i = 0; i < 4; ++i) {
        bind("pauseBtn_" + std::to_string(i), kPauseTag);
    }

    auto frame = m_controls->find("powerBarBoundry");
    auto serve = m_controls->find("serveBtn");
    m_timerKnobView = std::make_shared<engine::RadialProgress>("sprites/loading.png");
    auto timerBack = std::make_shared<engine::Sprite>("sprites/menu.png");
    timerBack->addChild(m_timerKnobView);
    m_timerKnobView->setPosition(timerBack->size().center());
    timerBack->setTag(kTimerKnobTag);
    timerBack->setVisible(false);
    if (serve->parent() != nullptr) {
        serve->parent()->addChild(timerBack, frame->zOrder());
        timerBack->setPosition(serve->position());
    }

    auto marker = m_controls->find("marker");
    m_markerKnobView = std::make_shared<engine::RadialProgress>("sprites/marker_higlight.png");
    auto markerBack = std::make_shared<engine::Sprite>("sprites/menu.png");
    markerBack->addChild(m_markerKnobView);
    m_markerKnobView->setPosition(markerBack->size().center());
    markerBack->setTag(kMarkerKnobTag);
    if (marker->parent() != nullptr) {
        marker->parent()->addChild(markerBack, marker->zOrder() - 1);
        markerBack->setPosition(marker->position());
    }
    // The progress of each knob is shown on the child, the frame is the sprite that moves and hides.
    m_timerKnobView->setVisible(true);
    m_markerKnobView->setVisible(true);

    for (auto [picture, tag] :
         {std::pair{"too_early.png", kTooEarlyTag}, std::pair{"too_late.png", kTooLateTag}}) {
        auto warning = std::make_shared<engine::Sprite>(picture);
        warning->setVisible(false);
        warning->setPosition(m_visible.origin +
                             engine::Vec2{-0.5f * m_visible.size.width, 0.5f * m_visible.size.height});
        m_controlLayer->addChild(warning, 15, tag);
    }
}

void GamePlay::blinkServe(bool blinking) {
    if (!m_controls) {
        return;
    }
    auto glow = m_controls->find("serveBtnSfx");
    glow->stopAction(match_action::kBlink);
    glow->setVisible(blinking);
    if (blinking) {
        glow->runAction(engine::repeatForever(engine::blink(kServeBlinkSeconds, 1)), match_action::kBlink);
    }
}

BowlerStruct& GamePlay::bowlerWhileAiming() {
    GameEngine& rules = GameEngine::Instance();
    const BoardManager& board = BoardManager::Instance();
    if (role() == Role::Batting) {
        return rules.bowler(Side::Opponent, board.getCurrentOverRec());
    }
    // The delivery being aimed is not counted yet: it belongs to the over it will open, not to the last.
    const int over = m_schedulersState == SchedulersState::Served ? board.getCurrentOverDel()
                                                                  : board.overOfNextBall(Side::Opponent);
    return rules.bowler(Side::User, over);
}

LimitArea GamePlay::limitArea() const {
    LimitArea area;
    if (m_field) {
        if (auto boundary = m_field->childByTag<engine::Node>(kMarkerBoundaryTag)) {
            area.boundary = boundary->position();
        }
    }
    area.type =
        role() == Role::None ? BowlerType::Medium : const_cast<GamePlay*>(this)->bowlerWhileAiming().type;
    area.designWidth = engine::director::windowSize().width == kDesignWidth;
    area.leftHanded = GameEngine::Instance().getBatsmanHand() == Hand::Left;
    area.visibleWidth = m_visible.size.width;
    area.visibleOriginX = m_visible.origin.x;
    return area;
}

bool GamePlay::checkMarkerInsideLimiter(engine::Vec2 point) const {
    return limitArea().contains(point);
}

void GamePlay::resetBallProperties() {
    m_ballPower = 0;
    m_pitchPoint = {0.6f * m_visible.size.width + m_visible.origin.x, 0.3f * m_visible.size.height};
    const bool left = GameEngine::Instance().getBatsmanHand() == Hand::Left;
    const engine::Vec2 marker =
        left ? engine::Vec2{mirrorX(m_pitchPoint.x, m_visible.size.width, m_visible.origin.x), m_pitchPoint.y}
             : m_pitchPoint;
    if (m_controls) {
        auto markerWidget = m_controls->find<engine::Widget>("marker");
        placeAtWorld(*markerWidget, marker);
        markerWidget->setVisible(true);
        markerWidget->setTouchable(true);
        if (auto knob = findTagged(*m_controls, kMarkerKnobTag)) {
            placeAtWorld(*knob, marker);
            knob->setVisible(true);
        }
        m_controls->find("wait")->setVisible(false);
        blinkServe(true);
        for (const char* name : {"switch_btn", "serveBtn"}) {
            if (auto widget = std::dynamic_pointer_cast<engine::Widget>(m_controls->findOrNull(name))) {
                widget->setTouchable(true);
            }
        }
    }
    m_markerTakesTouches = true;
    GameEngine& rules = GameEngine::Instance();
    rules.setIsBallServed(false);
    rules.SetBallAirTimeBeforeTip({}, {}, Pace::Slow, 0);
    rules.SetBatsManHitTime(0);
    if (m_ball) {
        m_ball->resetBall();
        m_ball->setVisible(false);
    }
}

void GamePlay::startBollingSession() {
    resetBallProperties();
    m_markerKnob.reset();
    m_timerKnob.reset();
    if (m_markerKnobView) {
        m_markerKnobView->setPercent(0);
        m_timerKnobView->setPercent(0);
        if (auto knob = findTagged(*m_controls, kTimerKnobTag)) {
            knob->setVisible(true);
        }
    }
    m_powerBar.setPercent(0);
    if (m_controls) {
        auto bar = m_controls->find<engine::LoadingBar>("powerBarFiller");
        bar->setPercent(0);
        bar->setVisible(true);
    }
    if (m_inGameState == InGameState::Playing) {
        schedule(match_timer::kTimerBar, 0, [this] { updateTimerBar(engine::kUpdateSeconds); });
        schedule(match_timer::kPowerBar, 0, [this] { updatePowerBar(engine::kUpdateSeconds); });
        m_reloadPowerBar = true;
    }
    m_schedulersState = SchedulersState::Armed;
    BoardManager::Instance().setIsWideBall(false);
    m_isNoBall = false;
}

void GamePlay::updatePowerBar(float /*seconds*/) {
    if (m_reloadPowerBar) {
        const BowlerStruct& bowler = bowlerWhileAiming();
        m_powerBar.load(bowler.type, bowler.accuracy);
        m_reloadPowerBar = false;
    }
    m_powerBar.step();
    if (m_controls) {
        m_controls->find<engine::LoadingBar>("powerBarFiller")->setPercent(m_powerBar.percent());
    }
}

void GamePlay::updateTimerBar(float seconds) {
    const bool full = m_timerKnob.advance(seconds);
    if (m_timerKnobView) {
        m_timerKnobView->setPercent(std::min(m_timerKnob.percent(), 100.0f));
    }
    if (full) {
        servBall();
    }
}

void GamePlay::updateMarkerTimer(float seconds) {
    const bool full = m_markerKnob.advance(seconds);
    if (m_markerKnobView) {
        m_markerKnobView->setPercent(std::min(m_markerKnob.percent(), 100.0f));
    }
    if (full) {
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

void GamePlay::tapHandler() {
    unschedule(match_timer::kTapHandler);
    const int taps = m_tapCount;
    m_tapCount = 0;
    if (taps == 2) {
        xtDoubleTapGesture(m_lastTouch);
    }
}

void GamePlay::xtDoubleTapGesture(engine::Vec2 /*point*/) {
    if (role() == Role::Bowling && m_markerTakesTouches) {
        stopMarkerTimer();
        servBall();
    }
}

void GamePlay::moveMarker(engine::Vec2 point) {
    const engine::Vec2 candidate = [&] {
        auto marker = m_controls->find("marker");
        const engine::Vec2 at = marker->parent() != nullptr
                                    ? marker->parent()->toWorldSpace(marker->position())
                                    : marker->position();
        return at + (point - m_dragPrevious);
    }();
    m_dragPrevious = point;
    if (!checkMarkerInsideLimiter(candidate)) {
        return;
    }
    placeAtWorld(*m_controls->find("marker"), candidate);
    if (auto knob = findTagged(*m_controls, kMarkerKnobTag)) {
        placeAtWorld(*knob, candidate);
    }
    const bool left = GameEngine::Instance().getBatsmanHand() == Hand::Left;
    m_pitchPoint =
        left ? engine::Vec2{mirrorX(candidate.x, m_visible.size.width, m_visible.origin.x), candidate.y}
             : candidate;
}

void GamePlay::servBall() {
    if (m_schedulersState != SchedulersState::Armed) {
        return;
    }
    m_markerTakesTouches = false;
    if (m_controls) {
        for (const char* name : {"switch_btn", "serveBtn", "marker"}) {
            if (auto widget = std::dynamic_pointer_cast<engine::Widget>(m_controls->findOrNull(name))) {
                widget->setTouchable(false);
            }
        }
        m_controls->find("marker")->setVisible(false);
        m_controls->find("wait")->setVisible(true);
        if (auto knob = findTagged(*m_controls, kMarkerKnobTag)) {
            knob->setVisible(false);
        }
        if (auto knob = findTagged(*m_controls, kTimerKnobTag)) {
            knob->setVisible(false);
        }
    }
    blinkServe(false);
    stopLaunchTimers();

    BoardManager& board = BoardManager::Instance();
    m_ballPower = m_powerBar.percent();
    board.setBallDeliCount(board.getBallDeliCount() + 1);
    m_schedulersState = SchedulersState::Served;
    GameEngine& rules = GameEngine::Instance();
    rules.setIsBallServed(true);

    const BowlerStruct& bowler = bowlerWhileAiming();
    if (m_ball) {
        m_ball->initBall(m_ballPower, m_pitchPoint);
        m_ball->setVisible(false);
        rules.SetBallPitchPos(m_ball->getBallPitch());
        rules.SetBallAirTimeBeforeTip(m_ballStart, m_pitchPoint, m_ball->getBallPace(), bowler.speed);
    }
    setBowlingBoundry();
    m_isNoBall = isNoBall(m_powerBar.bowlerType(), m_ballPower, isTournament());

    if (isLiveMatch()) {
        BollingData delivery;
        delivery.setPower(m_ballPower);
        delivery.setTipPos(m_pitchPoint);
        delivery.setSide(m_bowlerSide);
        delivery.setIsNoBall(m_isNoBall ? 1.0f : 0.0f);
        m_lastBolling = delivery;
        if (m_inGameState == InGameState::Playing) {
            DataTransfer::Instance().bollingDataSend(delivery);
            showPopup(WaitKind::OpponentStroke);
        } else {
            m_dataSendState = DataSendState::Delivery;
        }
    } else if (isComputerMatch()) {
        showPopup(WaitKind::OpponentStroke);
        scheduleOnce(match_timer::kComputerBatsmanWait, static_cast<float>(getAiBatsmanWaitTime()),
                     [this] { addRandomWaitBatsmanAI(); });
    }
}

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
    const engine::Vec2 at{0.95f * pitch.x, 0.75f * pitch.y};

    auto area = std::make_shared<engine::Shapes>();
    const Quad outline = outlineOffsets(type, designWidth);
    area->addPolygon({outline.begin(), outline.end()}, kAreaFill);
    area->setPosition(at);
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
            if (!m_markerTakesTouches) {
                break;
            }
            m_bowlerSide = 1 - m_bowlerSide;
            const bool right = GameEngine::Instance().getBatsmanHand() == Hand::Right;
            if (auto button =
                    std::dynamic_pointer_cast<engine::Widget>(m_controls->findOrNull("switch_btn"))) {
                button->setBright(!((m_bowlerSide == 1 && right) || (m_bowlerSide == 0 && !right)));
            }
            changeBowlerPos(m_bowlerSide);
            break;
        }
        default: break;
    }
}
