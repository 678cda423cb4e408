/*
 * Rebuilds what the peer sent as a fresh value, so a field reaches play only after it has been
 * checked or clamped here. A stroke is settled in stages: the wide flag and the swipe are kept
 * whatever was played, while stroke, side, score and timing are copied only once id, result and
 * side have passed together.
 */
#include "match/rules/ball_messages.h"

#include "match/rules/delivery.h"
#include "match/rules/shot_flights.h"

#include <algorithm>
#include <cmath>

namespace {

// The finite test comes first because std::clamp hands NaN back unchanged; an infinity also
// becomes low, not high.
float within(float value, float low, float high) {
    return std::isfinite(value) ? std::clamp(value, low, high) : low;
}

float flag(float value) {
    return std::isfinite(value) && value != 0 ? 1.0f : 0.0f;
}

// Only the parity of the judge's value matters, so it is kept.
int judgeValue(int value) {
    // The remainder keeps the sign of a negative value: -7 stays -7, then becomes 93, which is
    // still odd.
    return (value % 100 + 100) % 100;
}

bool isPlayedStroke(int id) {
    // The range is tested before the cast, so hasFlight is asked only about ids from 1 to
    // LoftedDrive.
    return id >= 1 && id <= static_cast<int>(Stroke::LoftedDrive) && hasFlight(static_cast<Stroke>(id));
}

} // namespace

BollingData checkedDelivery(const BollingData& received, const engine::Rect& screen) {
    BollingData delivery;
    delivery.setSide(received.getSide() == static_cast<int>(BowlerSide::Around) ? 1 : 0);
    delivery.setPower(std::clamp(received.getPower(), 0, kMaxPower));
    const auto point = received.getTipPos();
    if (std::isfinite(point.x) && std::isfinite(point.y)) {
        delivery.setTipPos({std::clamp(point.x, screen.minX(), screen.maxX()),
                            std::clamp(point.y, screen.minY(), screen.maxY())});
    } else {
        delivery.setTipPos(screen.center());
    }
    delivery.setIsNoBall(flag(received.getIsNoBall()));
    return delivery;
}

BattingData checkedStroke(const BattingData& received, float longestSeconds) {
    BattingData stroke;
    stroke.setIsWideBall(flag(received.getIsWideBall()));
    stroke.setSwipeX(
        {within(received.getSwipeX1Recieve(), 0, 1), within(received.getSwipeX2Recieve(), 0, 1)});
    stroke.setSwipeY(
        {within(received.getSwipeY1Recieve(), 0, 1), within(received.getSwipeY2Recieve(), 0, 1)});
    // Set before the checks so that each early return below carries no side.
    stroke.setShotSide(static_cast<int>(ShotSide::None));

    const int id = received.getAnimeID();
    const int score = received.getScore();
    if (id == static_cast<int>(Stroke::None)) {
        // A ball left alone scores nothing, unless it hit the stumps.
        stroke.setScore(score == kBowled ? kBowled : 0);
        return stroke;
    }
    const int side = received.getShotSide();
    if (!isPlayedStroke(id) || !isBallResult(score) ||
        (side != static_cast<int>(ShotSide::Leg) && side != static_cast<int>(ShotSide::Off))) {
        return stroke;
    }
    stroke.setAnimeID(id);
    stroke.setShotSide(side);
    stroke.setScore(score);
    stroke.setShotRandVal(judgeValue(received.getShotRandVal()));
    // The inner max keeps the upper bound from dropping below 0, as std::clamp needs its bounds in
    // order.
    stroke.setDiffTime(within(received.getDiffTime(), 0, std::max(longestSeconds, 0.0f)));
    return stroke;
}
