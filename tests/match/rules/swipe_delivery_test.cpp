// Reading a swipe and classifying a delivery.
#include "match/rules/delivery.h"
#include "match/rules/swip_manger.h"

#include <gtest/gtest.h>

namespace {

// Two readings are special: a swipe of no length gives -1, and one straight to the right gives 1
// instead of 0, an angle that has no stroke in the table of the next test.
TEST(Swipe, AngleAndSide) {
    EXPECT_FLOAT_EQ(SwipManger::getAngle({10, 10}, {10, 10}), -1);
    EXPECT_FLOAT_EQ(SwipManger::getAngle({0, 0}, {10, 0}), 1);
    EXPECT_NEAR(SwipManger::getAngle({0, 0}, {0, 10}), 90, 1e-4);
    EXPECT_NEAR(SwipManger::getAngle({0, 0}, {-10, 0}), 180, 1e-4);

    EXPECT_EQ(SwipManger::getShotSide(-1), ShotSide::Off);
    EXPECT_EQ(SwipManger::getShotSide(45), ShotSide::Off);
    // The boundary itself, 90, belongs to the leg side, and downward angles from -90 on are leg as
    // well.
    EXPECT_EQ(SwipManger::getShotSide(90), ShotSide::Leg);
    EXPECT_EQ(SwipManger::getShotSide(-90), ShotSide::Leg);
    EXPECT_EQ(SwipManger::getShotSide(-180), ShotSide::Leg);
    // Straight to the left along the crease is no stroke.
    EXPECT_EQ(SwipManger::getShotSide(SwipManger::getAngle({0, 0}, {-10, 0})), ShotSide::None);
}

TEST(Swipe, StrokeByAngleAndLength) {
    struct Case {
        float angle;
        LengthBand band;
        Stroke stroke;
    };
    // Pairs such as 30 and 31 pin the edges: at full length 30 is still a square drive and 31 a
    // cover drive. An angle of 180 names a sweep here although the side check above gives None for
    // that swipe. A band outside the enum gives no stroke.
    const Case cases[] = {
        {20, LengthBand::Short, Stroke::SquareCut},
        {20, LengthBand::Good, Stroke::LateCut},
        {20, LengthBand::Full, Stroke::SquareDrive},
        {30, LengthBand::Full, Stroke::SquareDrive},
        {31, LengthBand::Full, Stroke::CoverDrive},
        {60, LengthBand::Good, Stroke::SquareDrive},
        {90, LengthBand::Full, Stroke::StraightDrive},
        {90, LengthBand::Good, Stroke::LoftedDrive},
        {120, LengthBand::Short, Stroke::Pull},
        {140, LengthBand::Good, Stroke::Sweep},
        {170, LengthBand::Short, Stroke::Hook},
        {180, LengthBand::Full, Stroke::Sweep},
        // Downward swipes play as the upward stroke on their side; one of no length reads as 15 degrees.
        {-1, LengthBand::Full, Stroke::SquareDrive},
        {-45, LengthBand::Short, Stroke::SquareCut},
        {-90, LengthBand::Short, Stroke::Hook},
        {-135, LengthBand::Good, Stroke::Sweep},
        {0, LengthBand::Full, Stroke::None},
        {-180, LengthBand::Full, Stroke::None},
        {20, static_cast<LengthBand>(3), Stroke::None},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SwipManger::getBatsmanAnimeId(c.angle, c.band), c.stroke)
            << c.angle << " band " << static_cast<int>(c.band);
    }
}

TEST(Delivery, LineLengthAndPace) {
    // The strips are shares of this screen: leg starts at 0.2 * 640 = 128, and short ends at 0.34
    // * 960 = 326.4.
    const engine::Rect screen{{0, 0}, {640, 960}};
    struct Case {
        int power;
        engine::Vec2 point;
        Delivery expected;
    };
    // Leg from 128 to 281.6, off from 396.8 to 512; short above 288 to 326.4, good above 230.4 to 288.
    const Case cases[] = {
        {19, {128, 300}, {Pace::Slow, Line::Leg, LengthBand::Short}},
        {20, {281, 288}, {Pace::Medium, Line::Leg, LengthBand::Good}},
        {59, {300, 231}, {Pace::Medium, Line::Straight, LengthBand::Good}},
        {60, {397, 230}, {Pace::Quick, Line::Off, LengthBand::Full}},
        {100, {512, 326}, {Pace::Quick, Line::Off, LengthBand::Short}},
        {100, {513, 327}, {Pace::Quick, Line::Straight, LengthBand::Full}},
        {0, {0, 0}, {Pace::Slow, Line::Straight, LengthBand::Full}},
    };
    // A point outside the strips is not refused but falls back to straight and full, as x 513 and
    // y 327 do one pixel past the off and short edges.
    for (const auto& c : cases) {
        const auto d = classifyDelivery(c.power, c.point, screen);
        EXPECT_EQ(d.pace, c.expected.pace) << c.power;
        EXPECT_EQ(d.line, c.expected.line) << c.point.x;
        EXPECT_EQ(d.band, c.expected.band) << c.point.y;
    }
}

// Pace bowlers overstep above 90 and spinners below 10, so 95 is legal for an off break.
TEST(Delivery, NoBallsAtTheEndsOfTheBar) {
    EXPECT_FALSE(isNoBall(BowlerType::Fast, 90, false));
    EXPECT_TRUE(isNoBall(BowlerType::Medium, 91, false));
    EXPECT_TRUE(isNoBall(BowlerType::LegSpin, 9, false));
    EXPECT_FALSE(isNoBall(BowlerType::OffBreak, 10, false));
    EXPECT_FALSE(isNoBall(BowlerType::OffBreak, 95, false));
    // With the last argument true neither end counts, not even 100 for pace or 0 for spin.
    EXPECT_FALSE(isNoBall(BowlerType::Fast, 100, true));
    EXPECT_FALSE(isNoBall(BowlerType::LegSpin, 0, true));
}

} // namespace
