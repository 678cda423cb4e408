// The flights of struck balls and the catches that end them.
#include "match/rules/shot_flights.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The stadium's height carries a fraction: the arcs below are expected as parts of 230, so a plan
// has to cut 230.6 down to whole pixels, where rounding would give 231.
FlightGround ground(Line line = Line::Straight) {
    FlightGround g;
    g.width = 640;
    g.height = 960;
    g.stadiumHeight = 230.6f;
    g.stadiumBottomMid = {320, 960};
    g.ball = {330, 200};
    g.ballSize = {20, 20};
    g.rightFielder = {500, 600};
    g.rightFielderSize = {60, 120};
    g.leftFielder = {140, 600};
    g.leftFielderSize = {60, 120};
    g.line = line;
    return g;
}

// Strokes that must have a plan for each result tried below. OnDrive and Block are left out
// because they have no flight, which the ending test checks last.
constexpr Stroke kFlownStrokes[] = {
    Stroke::CoverDrive, Stroke::SquareCut,   Stroke::StraightDrive, Stroke::Pull,  Stroke::Hook,
    Stroke::LegGlance,  Stroke::SquareDrive, Stroke::LateCut,       Stroke::Sweep, Stroke::LoftedDrive};

// Both conditions must hold: a four with the side wrong does not fly, and neither does a bowled
// ball with the side right. A catch flies, since the ball has to travel to be caught.
TEST(ShotFlight, OnlyAScoringStrokeToTheBallsSideFlies) {
    EXPECT_FALSE(startsFlight(0, true));
    EXPECT_FALSE(startsFlight(4, false));
    EXPECT_FALSE(startsFlight(kBowled, true));
    EXPECT_TRUE(startsFlight(kCaught, true));
    EXPECT_TRUE(startsFlight(6, true));
}

// Every flight must end, or the ball never hands over to the next delivery.
TEST(ShotFlight, EveryStrokeAndResultHasAFlightThatEnds) {
    for (const Stroke stroke : kFlownStrokes) {
        for (const int runs : {kCaught, 1, 2, 3, 4, 6}) {
            // One even and one odd random value, because parity picks between variants of a plan,
            // as with the cover drive four further down.
            for (const int r : {0, 1}) {
                const auto flight = planShotFlight(stroke, runs, r, ground());
                ASSERT_TRUE(flight) << static_cast<int>(stroke) << " " << runs;
                EXPECT_FALSE(flight->legs.empty());
                EXPECT_TRUE(std::isfinite(flight->seconds()));
                EXPECT_GT(flight->seconds(), 0);
                EXPECT_LE(flight->seconds(), 2.0f);
                EXPECT_GT(flight->fadeSeconds, 0);
                EXPECT_GT(flight->scaleSeconds, 0);
                // A catch is seen to be taken, by a fielder or by its effects.
                if (runs == kCaught) {
                    EXPECT_TRUE(flight->fielder != FielderMove::None || flight->catchEffectsAfter);
                }
            }
        }
    }
    // An empty plan is the answer for a stroke without a flight, and also for a flying stroke
    // whose result is 0 or 5, so a caller must test the optional before reading it.
    EXPECT_FALSE(planShotFlight(Stroke::OnDrive, 4, 0, ground()));
    EXPECT_FALSE(planShotFlight(Stroke::Block, 1, 0, ground()));
    EXPECT_FALSE(planShotFlight(Stroke::CoverDrive, 5, 0, ground()));
    EXPECT_FALSE(planShotFlight(Stroke::CoverDrive, 0, 0, ground()));
}

TEST(ShotFlight, CatchesEndInTheSameFieldersHandsByJumpOrDive) {
    struct Case {
        Stroke stroke;
        int tag;
    };
    const Case cases[] = {{Stroke::CoverDrive, kRightFielderTag},
                          {Stroke::SquareDrive, kRightFielderTag},
                          {Stroke::StraightDrive, kLeftFielderTag},
                          {Stroke::LoftedDrive, kLeftFielderTag}};
    // The stroke picks the fielder and the parity of the random value picks the move: 4 gives
    // movement 3 and 7 gives movement 2, under the same tag.
    for (const auto& c : cases) {
        const auto even = planShotFlight(c.stroke, kCaught, 4, ground());
        const auto odd = planShotFlight(c.stroke, kCaught, 7, ground());
        ASSERT_TRUE(even && odd);
        EXPECT_EQ(fielderTag(even->fielder), c.tag);
        EXPECT_EQ(fielderTag(odd->fielder), c.tag);
        EXPECT_EQ(fielderMovement(even->fielder), 3);
        EXPECT_EQ(fielderMovement(odd->fielder), 2);
        EXPECT_FALSE(even->catchEffectsAfter);
        EXPECT_FALSE(even->shadow);
    }
    const auto jump = planShotFlight(Stroke::CoverDrive, kCaught, 0, ground());
    // The ball is sent to the fielder's x and to his y plus his full height, 600 + 120 = 720.
    EXPECT_EQ(jump->legs.front().target, engine::Vec2(500, 720));
    EXPECT_FLOAT_EQ(jump->legs.front().arc, 230);
    EXPECT_FLOAT_EQ(jump->fielderAfter, 0.5f);
    EXPECT_FLOAT_EQ(catchEffectsDelay(FielderMove::DiveLeft), 1.0f);
    EXPECT_FLOAT_EQ(catchEffectsDelay(FielderMove::JumpRight), 0.5f);
}

// The even value 2 keeps the four low: a flat first leg, then a hop of 0.05 * 230 = 11.5. The odd
// value 3 lofts it by 0.5 * 230 = 115 and adds the streak.
TEST(ShotFlight, ACoverDriveFourRunsAlongTheGroundOrFliesWithATrail) {
    const auto grounded = planShotFlight(Stroke::CoverDrive, 4, 2, ground());
    ASSERT_TRUE(grounded);
    ASSERT_EQ(grounded->legs.size(), 2u);
    EXPECT_EQ(grounded->legs[0].arc, 0);
    EXPECT_FLOAT_EQ(grounded->legs[1].arc, 0.05f * 230);
    EXPECT_FALSE(grounded->streak);
    EXPECT_EQ(grounded->legs[0].target, engine::Vec2(480, 720));
    EXPECT_FLOAT_EQ(grounded->fadeSeconds, 0.1f);

    const auto lofted = planShotFlight(Stroke::CoverDrive, 4, 3, ground());
    ASSERT_TRUE(lofted);
    EXPECT_FLOAT_EQ(lofted->legs[0].arc, 0.5f * 230);
    EXPECT_TRUE(lofted->streak);
    ASSERT_TRUE(lofted->shadow);
    EXPECT_FLOAT_EQ(lofted->shadow->target.y, 0.8f * 960);
}

TEST(ShotFlight, CutsAndPullsLeaveTheScreen) {
    // Targets are multiples of the screen's width, so the last leg ends at x 3200 or -1280, well
    // outside 0 to 640.
    for (const auto& [stroke, x] :
         {std::pair{Stroke::SquareCut, 5 * 640.0f}, std::pair{Stroke::LateCut, 5 * 640.0f},
          std::pair{Stroke::Pull, -2 * 640.0f}}) {
        for (const int runs : {kCaught, 4, 6}) {
            const auto flight = planShotFlight(stroke, runs, 1, ground());
            ASSERT_TRUE(flight);
            EXPECT_FLOAT_EQ(flight->legs.back().target.x, x);
            EXPECT_GT(flight->fadeSeconds, 0);
        }
    }
}

TEST(ShotFlight, PlacesByLineStartHeightAndShadow) {
    // The straight drive's aim shifts with the line of the ball.
    EXPECT_FLOAT_EQ(planShotFlight(Stroke::StraightDrive, 1, 0, ground(Line::Straight))->legs[0].target.x,
                    330 - 0.07f * 640);
    EXPECT_FLOAT_EQ(planShotFlight(Stroke::StraightDrive, 2, 0, ground(Line::Off))->legs[0].target.x,
                    330 + 0.05f * 640);
    EXPECT_FLOAT_EQ(planShotFlight(Stroke::StraightDrive, 3, 0, ground(Line::Leg))->legs[0].target.x, 330);

    // The sweep always starts low, and its shadow is put beside the ball there.
    for (const int runs : {kCaught, 1, 4, 6}) {
        // The start height of 192 replaces the ball's own 200, and the shadow must be placed from
        // the new height: 192 - 6 = 186, with x at 330 + 4.
        const auto sweep = planShotFlight(Stroke::Sweep, runs, 0, ground());
        ASSERT_TRUE(sweep && sweep->startY && sweep->shadow);
        EXPECT_FLOAT_EQ(*sweep->startY, 0.2f * 960);
        EXPECT_EQ(*sweep->shadow->placedAt, engine::Vec2(334, 0.2f * 960 - 6));
        EXPECT_FALSE(sweep->shadow->scale);
    }

    // Runs along the ground: the shadow follows just below the ball and shrinks with it.
    const auto single = planShotFlight(Stroke::LateCut, 1, 0, ground());
    ASSERT_TRUE(single && single->shadow);
    EXPECT_FLOAT_EQ(*single->startY, 0.3f * 960);
    EXPECT_FLOAT_EQ(single->shadow->target.y, 0.35f * 960 - 4);
    EXPECT_FLOAT_EQ(*single->shadow->scale, 0.6f);
    EXPECT_FLOAT_EQ(single->shadow->scaleSeconds, 0.4f);

    // A six into the crowd and every hook leave the shadow behind.
    EXPECT_FALSE(planShotFlight(Stroke::LoftedDrive, 6, 0, ground())->shadow);
    EXPECT_FALSE(planShotFlight(Stroke::Hook, 2, 0, ground())->shadow);
    // A six does not drop the shadow by itself; the stroke matters too.
    EXPECT_TRUE(planShotFlight(Stroke::LegGlance, 6, 0, ground())->shadow);
}

} // namespace
