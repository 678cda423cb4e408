/*
 * Sets power, pitch point and classification together so that they agree; a reset classifies a
 * delivery of zero power at the origin and leaves the tag in place.
 */
#include "match/play/ball.h"

#include "match/rules/game_engine.h"

std::shared_ptr<Ball> Ball::create(std::string_view file) {
    return engine::make<Ball>(file);
}

void Ball::initBall(int power, engine::Vec2 pitchPoint) {
    setBallPower(power);
    setBallTipPos(pitchPoint);
    m_delivery = classifyDelivery(power, pitchPoint, GameEngine::Instance().screen());
    setTag(kTag);
}

void Ball::resetBall() {
    setBallPower(0);
    m_pitchPoint = {};
    m_delivery = classifyDelivery(0, m_pitchPoint, GameEngine::Instance().screen());
}
