// The touches of a match: the marker drag and the launch by double tap while bowling, the swipe or the tap
// while batting. Nothing is taken while the connection is lost.
#include "match/scene/game_play.h"

#include "match/play/ball.h"
#include "match/rules/game_engine.h"
#include "match/rules/swip_manger.h"
#include "match/scene/timers.h"

bool GamePlay::onTouchBegan(const engine::Touch& touch) {
    if (m_inGameState == InGameState::ConnectionLost || m_gameOver) {
        return false;
    }
    const engine::Vec2 point = touch.location;
    m_lastTouch = point;
    if (role() == Role::Bowling) {
        // Unarmed controls refuse the touch, so the aim cannot be moved outside the bowler's own
        // turn.
        if (!m_bowlingControls.isArmed()) {
            return false;
        }
        m_bowlingControls.beginDrag(point);
        m_markerKnob.reset();
        m_bowlingControls.showMarkerKnob(0);
        // The marker stands still while the finger aims; onTouchEnded starts its timer again.
        stopMarkerTimer();
        return true;
    }
    if (role() != Role::Batting) {
        return false;
    }
    if (GameEngine::Instance().getPlayerControls() == BattingControl::Tap) {
        // Outside the swipe window a tap plays no stroke; it only draws a ripple, and only while
        // the waiting card is up.
        if (!m_swipe.isOpen()) {
            if (m_alertState == AlertState::WaitingCard) {
                showRippleEffect(point);
            }
            return false;
        }
        // Without a ball on the field, tapSide is told that no pitch point exists instead of being
        // given a false one.
        const std::optional<engine::Vec2> pitch =
            m_ball ? std::optional<engine::Vec2>(m_ball->getBallTipPos()) : std::nullopt;
        const ShotSide side = tapSide(pitch, m_visible.size.width, m_visible.origin.x);
        tapRegister(AnimeDecision(side), side);
        showRippleEffect(point);
        return true;
    }
    if (m_swipe.isOpen() && m_lightTrail) {
        m_lightTrail->reset();
        m_lightTrail->setPosition(point);
        // Stored as a share of the visible size, not in pixels: x = 400 in a width of 800 gives
        // 0.5. Index 0 is the start of the swipe and index 1 its end.
        m_swipeX[0] = point.x / m_visible.size.width;
        m_swipeY[0] = point.y / m_visible.size.height;
    }
    if (m_swipe.began(point)) {
        return true;
    }
    if (m_alertState == AlertState::WaitingCard) {
        showRippleEffect(point);
    }
    return false;
}

void GamePlay::onTouchMoved(const engine::Touch& touch) {
    if (m_inGameState == InGameState::ConnectionLost) {
        return;
    }
    const engine::Vec2 point = touch.location;
    m_lastTouch = point;
    if (role() == Role::Bowling) {
        if (m_bowlingControls.isArmed()) {
            // When the drag yields no pitch point, m_aimPoint keeps the last one it was given.
            if (const auto pitch = m_bowlingControls.drag(point, limitArea(), m_visible)) {
                m_aimPoint = *pitch;
            }
        }
        return;
    }
    if (m_lightTrail) {
        m_lightTrail->setPosition(point);
    }
    // The stroke is registered during the movement, as soon as a swipe is recognised, and does not
    // wait for the finger to lift.
    if (const std::optional<Swipe> swipe = m_swipe.moved(point)) {
        const float angle = SwipManger::getAngle(swipe->start, swipe->end);
        swipeRegister(angle, SwipManger::getShotSide(angle));
    }
}

void GamePlay::onTouchEnded(const engine::Touch& touch) {
    const engine::Vec2 point = touch.location;
    m_lastTouch = point;
    if (role() == Role::Bowling && m_bowlingControls.isArmed()) {
        schedule(match_timer::kMarkerTimer, 0, [this] { updateMarkerTimer(engine::kUpdateSeconds); });
    }
    // The first tap starts the double-tap window and later ones only raise the count: 0 to 1 arms
    // the timer, 1 to 2 does not. The count must return to 0 before another window can open.
    if (m_tapCount++ == 0) {
        scheduleOnce(match_timer::kTapHandler, kDoubleTapSeconds, [this] { tapHandler(); });
    }
    // The end point is kept only once the swipe window has closed; a release while it is still
    // open leaves the earlier values in place.
    if (role() == Role::Batting && !m_swipe.isOpen()) {
        m_swipeX[1] = point.x / m_visible.size.width;
        m_swipeY[1] = point.y / m_visible.size.height;
    }
}
