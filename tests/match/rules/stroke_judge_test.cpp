// Judging a stroke by its moment: the timing bands, the runs within them and what skill changes.
#include "match/rules/stroke_judge.h"
#include "match/rules/game_engine.h"

#include "core/tables/records.h"

#include <gtest/gtest.h>

namespace {

// Round bounds, so that the bands' edges can be hit exactly: in time from 2 to 3.
constexpr TimingZones kZones{1, 2, 3, 4};

struct Case {
    float hit;
    float skill;
    int randomValue;
    Timing timing;
    int runs;
};

TEST(StrokeJudge, RunsByTimingBandAndSkill) {
    const Case cases[] = {
        {0.9f, 1, 1, Timing::TooEarly, 0},
        // Early: a third of the way in is a mishit, caught on an even value.
        {1.1f, 1, 1, Timing::Early, 1},
        {1.1f, 1, 2, Timing::Early, kCaught},
        {1.5f, 1, 2, Timing::Early, 2},
        {1.8f, 1, 2, Timing::Early, 3},
        {1.5f, 2, 2, Timing::Early, 3},
        {1.1f, 2, 2, Timing::Early, kCaught},
        {1.1f, 3, 2, Timing::Early, 2},
        {1.8f, 3, 2, Timing::Early, 3},
        {1.1f, 4, 2, Timing::Early, 1},
        {1.5f, 4, 2, Timing::Early, 2},
        // In time: a six in the middle third, wider for better batsmen; the window's edges are fours.
        {2.0f, 1, 1, Timing::InTime, 4},
        {2.3f, 1, 1, Timing::InTime, 4},
        {2.5f, 1, 1, Timing::InTime, 6},
        {2.3f, 2, 1, Timing::InTime, 6},
        {2.15f, 4, 1, Timing::InTime, 6},
        {2.05f, 4, 1, Timing::InTime, 4},
        {2.9f, 3, 1, Timing::InTime, 4},
        {3.0f, 4, 1, Timing::InTime, 4},
        // Late: three, two, then a mishit; the very end of the window still connects.
        {3.1f, 1, 1, Timing::Late, 3},
        {3.5f, 1, 1, Timing::Late, 2},
        {4.0f, 1, 1, Timing::Late, 1},
        {4.0f, 1, 2, Timing::Late, kCaught},
        {4.0f, 3, 2, Timing::Late, 2},
        {3.5f, 4, 2, Timing::Late, 3},
        {4.0f, 4, 2, Timing::Late, 3},
        {4.1f, 4, 2, Timing::TooLate, 0},
    };
    for (const auto& c : cases) {
        const auto judgement = judgeStroke(kZones, c.hit, c.skill, c.randomValue);
        EXPECT_EQ(judgement.timing, c.timing) << "hit " << c.hit << " skill " << c.skill;
        EXPECT_EQ(judgement.runs, c.runs)
            << "hit " << c.hit << " skill " << c.skill << " r " << c.randomValue;
    }
}

TEST(StrokeJudge, TopBatsmenAreNeverCaught) {
    for (float hit = 0.5f; hit < 4.5f; hit += 0.01f) {
        for (int r = 0; r < 2; ++r) {
            EXPECT_NE(judgeStroke(kZones, hit, 4, r).runs, kCaught) << hit;
            EXPECT_NE(judgeStroke(kZones, hit, 3, r).runs, kCaught) << hit;
        }
    }
}

TEST(StrokeJudge, FactorsStretchTheInTimeWindowTowardsEitherEnd) {
    const auto zones = kZones.widened(0.5f, 0.25f);
    EXPECT_FLOAT_EQ(zones.earliest, 1);
    EXPECT_FLOAT_EQ(zones.inTimeFrom, 1.5f);
    EXPECT_FLOAT_EQ(zones.inTimeTo, 3.25f);
    EXPECT_FLOAT_EQ(zones.latest, 4);
    // A silly time is no stroke at all.
    EXPECT_EQ(judgeStroke(kZones, std::nanf(""), 1, 1).runs, 0);
}

TEST(TimingZones, ByLengthAndWhereTheBallPitches) {
    struct ZoneCase {
        LengthBand band;
        float offCentre;
        TimingZones expected;
    };
    const float a = 1;
    const float s = 0.4f;
    const ZoneCase cases[] = {
        {LengthBand::Short, 0.3f, {0.92f, 1.06f, 1.10f, 1.20f}},
        {LengthBand::Good, 0.0f, {0.84f, 1.06f, 1.18f, 1.26f}},
        {LengthBand::Good, -0.01f, {0.68f, 1.06f, 1.12f, 1.26f}},
        {LengthBand::Full, 0.08f, {0.40f, 0.60f, 1.04f, 1.24f}},
        // Straight at the stumps the late band is empty; the early edge, negative, counts as its size.
        {LengthBand::Full, 0.0f, {0.40f, 0.60f, 1.24f, 1.24f}},
        {LengthBand::Full, -0.08f, {0.20f, 0.60f, 1.04f, 1.24f}},
    };
    for (const auto& c : cases) {
        const auto zones = timingZones(c.band, c.offCentre, a, s);
        EXPECT_NEAR(zones.earliest, c.expected.earliest, 1e-5)
            << static_cast<int>(c.band) << " " << c.offCentre;
        EXPECT_NEAR(zones.inTimeFrom, c.expected.inTimeFrom, 1e-5);
        EXPECT_NEAR(zones.inTimeTo, c.expected.inTimeTo, 1e-5);
        EXPECT_NEAR(zones.latest, c.expected.latest, 1e-5);
    }
    // With the late band empty, anything after the window is too late.
    const auto straight = timingZones(LengthBand::Full, 0, a, s);
    EXPECT_EQ(judgeStroke(straight, 1.25f, 1, 1).timing, Timing::TooLate);
}

class GameEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameEngine::purgeGameEngine();
        engine().setScreen({{0, 0}, {640, 960}});
        engine().setBigStumpPos({320, 154});
    }
    void TearDown() override { GameEngine::purgeGameEngine(); }
    static GameEngine& engine() { return GameEngine::Instance(); }
};

TEST_F(GameEngineTest, FlightTimesFollowPaceAndBowlerSpeed) {
    engine().SetBallAirTimeBeforeTip({320, 665}, {300, 300}, Pace::Quick, 1.25f);
    EXPECT_NEAR(engine().GetAirTimeTip(), 365.0f / 480 / 1.25f, 1e-5);
    EXPECT_NEAR(engine().GetAirTimeTipStump(), 146.0f / 480, 1e-5);
    EXPECT_NEAR(engine().GetAirTimeStumpKeeper(), 0.4f * 365 / 480, 1e-5);
    EXPECT_EQ(engine().getTipPos(), engine::Vec2(300, 300));

    engine().SetBallAirTimeBeforeTip({320, 665}, {300, 300}, Pace::Slow, 1);
    EXPECT_NEAR(engine().GetAirTimeTip(), 365.0f / 384, 1e-5);
    // A bowler with no speed would never reach the pitch.
    engine().SetBallAirTimeBeforeTip({320, 665}, {300, 300}, Pace::Slow, 0);
    EXPECT_NEAR(engine().GetAirTimeTip(), 365.0f / 384, 1e-5);
    engine().SetBallAirTimeBeforeTip({}, {}, Pace::Slow, 0);
    EXPECT_EQ(engine().GetAirTimeTip(), 0);
}

TEST_F(GameEngineTest, ScoreHitJudgesTheStoredDeliveryAndRemembersTheTiming) {
    engine().SetBallPitchPos(LengthBand::Good);
    engine().SetBallAirTimeBeforeTip({320, 665}, {320, 280}, Pace::Medium, 1);
    const float a = engine().GetAirTimeTip();
    const float s = engine().GetAirTimeTipStump();
    // Good length, right of the middle: in time from a + 0.15 s to a + 0.45 s; its middle third is a six.
    engine().SetBatsManHitTime(a + 0.3f * s);
    EXPECT_EQ(engine().scoreHit(1, 0, 0, 1), 6);
    EXPECT_EQ(engine().getShotTime(), Timing::InTime);
    engine().SetBatsManHitTime(a + 0.7f * s);
    EXPECT_EQ(engine().scoreHit(1, 0, 0, 1), 0);
    EXPECT_EQ(engine().getReactionType(), Timing::TooLate);
    // The late factor pulls that stroke into a late one.
    EXPECT_EQ(engine().scoreHit(1, 0, 1.5f, 1), 4);
}

TEST_F(GameEngineTest, SideCheckAndControls) {
    EXPECT_TRUE(GameEngine::IsBallBatSameSide(Line::Leg, ShotSide::Leg));
    EXPECT_FALSE(GameEngine::IsBallBatSameSide(Line::Leg, ShotSide::Off));
    EXPECT_TRUE(GameEngine::IsBallBatSameSide(Line::Off, ShotSide::Off));
    EXPECT_FALSE(GameEngine::IsBallBatSameSide(Line::Off, ShotSide::Leg));
    EXPECT_TRUE(GameEngine::IsBallBatSameSide(Line::Straight, ShotSide::Leg));
    EXPECT_TRUE(GameEngine::IsBallBatSameSide(Line::Straight, ShotSide::Off));
    EXPECT_FALSE(GameEngine::IsBallBatSameSide(Line::Straight, ShotSide::None));

    engine().setPlayerControls(BattingControl::Tap);
    EXPECT_EQ(engine().getPlayerControls(), BattingControl::Tap);
    engine().setPlayerControls(static_cast<BattingControl>(3));
    EXPECT_EQ(engine().getPlayerControls(), BattingControl::Swipe);
}

TEST_F(GameEngineTest, AShortLineUpGivesItsLastPlayerOrASubstituteThatCanBowl) {
    EXPECT_GT(engine().bowler(Side::Opponent, 0).speed, 0);
    EXPECT_GT(engine().batsman(Side::Opponent, 3).earlyFactor, 0);

    auto first = std::make_shared<BowlerStruct>();
    auto second = std::make_shared<BowlerStruct>();
    second->id = 2;
    engine().setOponentBowlers({first, second});
    EXPECT_EQ(&engine().getOponentBowlers(1), second.get());
    EXPECT_EQ(&engine().getOponentBowlers(5), second.get());
    EXPECT_EQ(&engine().getOponentBowlers(-1), first.get());

    auto only = std::make_shared<BatsmanStruct>();
    engine().setUserBatsman({only});
    EXPECT_EQ(&engine().batsman(Side::User, 7), only.get());
}

TEST(Items, BoostsAreWholePercentsOfTheValue) {
    auto bowler = std::make_shared<BowlerStruct>();
    bowler->speed = 1.0f;
    bowler->spin = 0;
    bowler->accuracy = 20;
    ShopStruct pace;
    pace.bowlingSpeedIncrease = 10;
    pace.spinIncrease = 5;
    pace.accuracyBar = 25;
    pace.battingAbilityIncrease = -1;
    ShopStruct none;
    none.bowlingSpeedIncrease = -1;
    none.spinIncrease = -1;
    none.accuracyBar = -1;
    none.battingAbilityIncrease = -1;
    GameEngine::applyItemsOnBowler({bowler}, {pace, none});
    EXPECT_FLOAT_EQ(bowler->speed, 1.1f);
    // A value of nothing still gains a little.
    EXPECT_FLOAT_EQ(bowler->spin, 0.01f);
    EXPECT_EQ(bowler->accuracy, 25);

    auto batsman = std::make_shared<BatsmanStruct>();
    batsman->earlyFactor = 0.2f;
    batsman->lateFactor = 0.3f;
    ShopStruct bat = none;
    bat.battingAbilityIncrease = 50;
    GameEngine::applyItemsOnBatsman({batsman}, {bat, none});
    EXPECT_FLOAT_EQ(batsman->earlyFactor, 0.3f);
    EXPECT_FLOAT_EQ(batsman->lateFactor, 0.4f);
}

} // namespace
