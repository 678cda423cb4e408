// The ball on the ground: its sprite, its shadow and what the delivery it is bowling was classified as.
#pragma once

#include "engine/sprite.h"
#include "match/rules/delivery.h"

#include <memory>
#include <string_view>

class Ball : public engine::Sprite {
public:
    // Scenes find the ball on the ground by this tag.
    static constexpr int kTag = 6;

    static std::shared_ptr<Ball> create(std::string_view file);

    explicit Ball(std::string_view file) : engine::Sprite(file) {}

    // Classifies the delivery against the rules engine's screen and tags the sprite as the ball.
    void initBall(int power, engine::Vec2 pitchPoint);
    void resetBall();

    int getBallPower() const { return m_power; }
    void setBallPower(int power) { m_power = power; }
    engine::Vec2 getBallTipPos() const { return m_pitchPoint; }
    void setBallTipPos(engine::Vec2 point) { m_pitchPoint = point; }
    Line getBallSide() const { return m_delivery.line; }
    void setBallSide(Line line) { m_delivery.line = line; }
    LengthBand getBallPitch() const { return m_delivery.band; }
    void setBallPitch(LengthBand band) { m_delivery.band = band; }
    Pace getBallPace() const { return m_delivery.pace; }
    void setBallPace(Pace pace) { m_delivery.pace = pace; }
    const Delivery& delivery() const { return m_delivery; }

    // The ground owns the shadow; the ball only points at it.
    std::shared_ptr<engine::Sprite> getBallShadow() const { return m_shadow.lock(); }
    void setBallShadow(const std::shared_ptr<engine::Sprite>& shadow) { m_shadow = shadow; }

private:
    int m_power = 0;
    engine::Vec2 m_pitchPoint{};
    Delivery m_delivery{Pace::Medium, Line::Off, LengthBand::Full};
    std::weak_ptr<engine::Sprite> m_shadow;
};
