/*
 * Holds the ball in play and works out its flight times, the judgement of a stroke and the effect
 * of shop items. SetBallAirTimeBeforeTip fills in the flight, getReactionTimeZones derives the
 * timing zones from it, and scoreHit judges the stored hit time against them, so the flight has to
 * be ready before a stroke is scored. Player lookups fall back on a substitute, while the item
 * methods change the player records in place.
 */
#include "match/rules/game_engine.h"

#include "core/tables/records.h"
#include "core/util/single_instance.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

SingleInstance<GameEngine>& instance() {
    static SingleInstance<GameEngine> engine(&SingleInstance<GameEngine>::makeDefault,
                                             SingleInstance<GameEngine>::Made::OnFirstUse);
    return engine;
}

// Screen heights a delivery covers in a second, by pace class.
float pointsPerSecond(Pace pace, float height) {
    // Speeds are rounded down to whole points, so a height of 725 at medium pace gives 326. A
    // height near 0 gives 0, which the caller must rule out before dividing.
    switch (pace) {
        case Pace::Slow: return std::floor(height * 0.4f);
        case Pace::Medium: return std::floor(height * 0.45f);
        case Pace::Quick: return std::floor(height * 0.5f);
    }
    return 0;
}

// A boost in whole percents of the value; a value of 0 still gains a little.
float boost(float value, float percent) {
    // Ten percent of 0.2 adds 0.02. A percent of 0 also ends up adding 0.01.
    const float increment = value * percent / 100;
    return increment == 0 ? 0.01f : increment;
}

// Marks an attribute the item leaves alone; 0 could not serve, since boost turns it into a small
// gain.
constexpr float kNoBoost = -1;

// The index is clamped, so 11 in a list of three gives the last record and -1 the first. An empty
// list is handled before that, as the upper bound would be -1. A null entry gives the substitute
// too. The result is a reference, so writing through it changes the listed record or the
// substitute itself.
template <class Record>
Record& pick(const std::vector<std::shared_ptr<Record>>& list, int index, Record& substitute) {
    if (list.empty()) {
        return substitute;
    }
    const auto last = static_cast<int>(list.size()) - 1;
    const auto& record = list[static_cast<std::size_t>(std::clamp(index, 0, last))];
    return record ? *record : substitute;
}

} // namespace

GameEngine& GameEngine::Instance() {
    return instance().get();
}

void GameEngine::purgeGameEngine() {
    instance().end();
}

GameEngine::GameEngine() {
    m_ball.m_flight.pitchPoint = m_screen.center();

    // Stands in for a player that a short line-up lacks; an average starter, so that the ball still moves.
    m_substituteBatsman.name = "Player";
    m_substituteBatsman.skill = 1;
    m_substituteBatsman.earlyFactor = 0.2f;
    m_substituteBatsman.lateFactor = 0.2f;
    m_substituteBatsman.hand = "R";
    m_substituteBowler.name = "Player";
    m_substituteBowler.type = BowlerType::Medium;
    m_substituteBowler.skill = 1;
    m_substituteBowler.speed = 1;
    m_substituteBowler.loopHeight = 0.3f;
    m_substituteBowler.accuracy = 20;
    m_substituteBowler.hand = "R";
}

void GameEngine::setScreen(const engine::Rect& visible) {
    // Compared before m_screen is replaced, since the old centre is lost afterwards. A point aimed
    // elsewhere keeps its coordinates.
    const bool tipAtCentre = m_ball.m_flight.pitchPoint == m_screen.center();
    m_screen = visible;
    if (tipAtCentre) {
        m_ball.m_flight.pitchPoint = m_screen.center();
    }
}

void GameEngine::setPlayerControls(BattingControl control) {
    m_control = control == BattingControl::Tap ? BattingControl::Tap : BattingControl::Swipe;
}

BatsmanStruct& GameEngine::batsman(Side side, int position) {
    return pick(batsmen(side), position, m_substituteBatsman);
}

BowlerStruct& GameEngine::bowler(Side side, int over) {
    return pick(bowlers(side), over, m_substituteBowler);
}

void GameEngine::SetBallAirTimeBeforeTip(engine::Vec2 release, engine::Vec2 pitchPoint, Pace pace,
                                         float bowlerSpeed) {
    // A speed of nothing would hold the ball in the air for ever; such a bowler bowls at the plain speed.
    const float speed = bowlerSpeed > 0 ? bowlerSpeed : 1.0f;
    const float k = pointsPerSecond(pace, m_screen.size.height);
    BallInPlay::Flight& flight = m_ball.m_flight;
    if (k > 0) {
        // At medium pace on a height of 1000, k is 450. A release at 900 pitching at 270 takes 1.4
        // seconds, and a bowler speed of 1.4 cuts that to 1. The other two times leave the
        // bowler's speed out: the keeper's is 0.4 of the 1.4, or 0.56.
        const float toPitch = (release.y - pitchPoint.y) / k;
        flight.toPitch = toPitch / speed;
        flight.pitchToStumps = (pitchPoint.y - m_bigStumpPos.y) / k;
        flight.stumpsToKeeper = 0.4f * toPitch;
    } else {
        // With no usable height there is nothing to divide by, so one second stands in for the
        // time to the pitch.
        flight.toPitch = 1.0f / speed;
        flight.stumpsToKeeper = 0.4f;
    }
    flight.pitchPoint = pitchPoint;
}

TimingZones GameEngine::getReactionTimeZones() const {
    const float width = m_screen.size.width;
    const BallInPlay::Flight& ball = flight();
    // A signed share of the width: x of 600 on 1000 gives 0.1, and points left of the middle are
    // negative.
    const float offCentre = width > 0 ? (ball.pitchPoint.x - 0.5f * width) / width : 0;
    return timingZones(ball.band, offCentre, ball.toPitch, ball.pitchToStumps);
}

// The zones are built anew on each call, so the widening does not add up from stroke to stroke.
// The timing is left in the flight for later readers, and only the runs are returned.
int GameEngine::scoreHit(int randomValue, float earlyFactor, float lateFactor, float skill) {
    const auto zones = getReactionTimeZones().widened(earlyFactor, lateFactor);
    const auto judgement = judgeStroke(zones, flight().hitTime, skill, randomValue);
    m_ball.m_flight.timing = judgement.timing;
    return judgement.runs;
}

bool GameEngine::IsBallBatSameSide(Line line, ShotSide side) {
    switch (line) {
        case Line::Leg: return side == ShotSide::Leg;
        case Line::Off: return side == ShotSide::Off;
        // Either side will do, but ShotSide::None still fails, so a ball left alone never matches.
        case Line::Straight: return side == ShotSide::Leg || side == ShotSide::Off;
    }
    return false;
}

// Items compound in list order: two of 10 percent take an earlyFactor of 0.2 to 0.22 and then
// 0.242. The records are shared and changed for good, so applying the same list again boosts them
// again.
void GameEngine::applyItemsOnBatsman(const BatsmanList& batsmen, const std::vector<ShopStruct>& items) {
    for (const auto& item : items) {
        if (item.battingAbilityIncrease == kNoBoost) {
            continue;
        }
        for (const auto& batsman : batsmen) {
            if (!batsman) {
                continue;
            }
            // One increment, taken from earlyFactor, is added to both factors.
            const float increment = boost(batsman->earlyFactor, item.battingAbilityIncrease);
            batsman->earlyFactor += increment;
            batsman->lateFactor += increment;
        }
    }
}

void GameEngine::applyItemsOnBowler(const BowlerList& bowlers, const std::vector<ShopStruct>& items) {
    for (const auto& item : items) {
        for (const auto& bowler : bowlers) {
            if (!bowler) {
                continue;
            }
            // The three attributes are tested separately, so an item may raise one and leave the
            // others.
            if (item.bowlingSpeedIncrease != kNoBoost) {
                bowler->speed += boost(bowler->speed, item.bowlingSpeedIncrease);
            }
            if (item.spinIncrease != kNoBoost) {
                bowler->spin += boost(bowler->spin, item.spinIncrease);
            }
            if (item.accuracyBar != kNoBoost) {
                const auto accuracy = static_cast<float>(bowler->accuracy);
                // Accuracy is a whole number and the sum is cut down to one: 20 with 10 percent
                // becomes 22, while 4 percent gives 20.8 and stays at 20.
                bowler->accuracy = static_cast<int>(accuracy + boost(accuracy, item.accuracyBar));
            }
        }
    }
}
