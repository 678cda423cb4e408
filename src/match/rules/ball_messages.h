// One delivery and one stroke as two live players exchange them. What arrives is the peer's until checked
// below.
#pragma once

#include "core/constants/match_codes.h"
#include "engine/geometry.h"

#include <array>

class BollingData {
public:
    // The bowler's side of the wicket: 0 over, 1 around.
    int getSide() const { return m_side; }
    void setSide(int side) { m_side = side; }
    int getPower() const { return m_power; }
    void setPower(int power) { m_power = power; }
    engine::Vec2 getTipPos() const { return m_tipPos; }
    void setTipPos(engine::Vec2 point) { m_tipPos = point; }
    // 1 for a no-ball, else 0.
    float getIsNoBall() const { return m_isNoBall; }
    void setIsNoBall(float noBall) { m_isNoBall = noBall; }

private:
    int m_side = 0;
    int m_power = 0;
    engine::Vec2 m_tipPos{};
    float m_isNoBall = 0;
};

class BattingData {
public:
    // Start and end of a swipe along one axis, as fractions of the visible size.
    using SwipePair = std::array<float, 2>;

    int getAnimeID() const { return m_animeId; }
    void setAnimeID(int id) { m_animeId = id; }
    int getShotSide() const { return m_shotSide; }
    void setShotSide(int side) { m_shotSide = side; }
    // Seconds from the release to the stroke.
    float getDiffTime() const { return m_diffTime; }
    void setDiffTime(float seconds) { m_diffTime = seconds; }
    int getScore() const { return m_score; }
    void setScore(int score) { m_score = score; }
    int getShotRandVal() const { return m_randVal; }
    void setShotRandVal(int value) { m_randVal = value; }
    // 1 for a wide, else 0.
    float getIsWideBall() const { return m_isWideBall; }
    void setIsWideBall(float wide) { m_isWideBall = wide; }

    // The sender handles the swipe by pairs and the receiver by single numbers; both are the same four
    // values.
    const SwipePair& getSwipeX() const { return m_swipeX; }
    void setSwipeX(const SwipePair& x) { m_swipeX = x; }
    const SwipePair& getSwipeY() const { return m_swipeY; }
    void setSwipeY(const SwipePair& y) { m_swipeY = y; }
    float getSwipeX1Recieve() const { return m_swipeX[0]; }
    void setSwipeX1Recieve(float x) { m_swipeX[0] = x; }
    float getSwipeX2Recieve() const { return m_swipeX[1]; }
    void setSwipeX2Recieve(float x) { m_swipeX[1] = x; }
    float getSwipeY1Recieve() const { return m_swipeY[0]; }
    void setSwipeY1Recieve(float y) { m_swipeY[0] = y; }
    float getSwipeY2Recieve() const { return m_swipeY[1]; }
    void setSwipeY2Recieve(float y) { m_swipeY[1] = y; }

private:
    int m_animeId = 0;
    int m_shotSide = 0;
    float m_diffTime = 0;
    int m_score = 0;
    int m_randVal = 0;
    SwipePair m_swipeX{};
    SwipePair m_swipeY{};
    float m_isWideBall = 0;
};

// The peer's delivery made safe to play: power within the bar, the pitch point on the screen, and the two
// flags 0 or 1.
BollingData checkedDelivery(const BollingData& received, const engine::Rect& screen);

// The peer's stroke made safe to play. A stroke we have no flight for, or a result no ball can have, is read
// as a ball left alone; the time is kept between the release and longestSeconds.
BattingData checkedStroke(const BattingData& received, float longestSeconds);
