// The reusable pieces of a ball: the bowler's area, the computer's choices, the power bar, the swipe and the
// credit of extras.
#include "engine/director.h"
#include "match/play/batting_input.h"
#include "match/play/limit_area.h"
#include "match/play/power_bar.h"
#include "match/play/strokes.h"
#include "match/rules/ai_engine.h"
#include "match/rules/board_manager.h"
#include "match/rules/delivery.h"
#include "platform/engine/headless_runtime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

using engine::Vec2;

LimitArea area(bool leftHanded, BowlerType type = BowlerType::Fast) {
    LimitArea limits;
    limits.boundary = {0.95f * 320, 0.75f * 272}; // as placed below the default pitch
    limits.type = type;
    limits.leftHanded = leftHanded;
    limits.visibleWidth = 640;
    return limits;
}

Draw lrand() {
    return [] { return lrand48(); };
}

TEST(LimitArea, RightHandedAreaIsTheTrapezoidInFrontOfTheBatsman) {
    const LimitArea limits = area(false);
    const Vec2 b = limits.boundary;
    struct Case {
        Vec2 offset;
        bool inside;
    };
    const std::vector<Case> cases = {
        {{0, 0}, true},     {{-30, 120}, true},  {{120, 120}, true},  {{170, -30}, true},
        {{-80, -30}, true}, {{-79, 119}, false}, {{169, 119}, false}, {{0, 121}, false},
        {{0, -31}, false},  {{-55, 40}, true},   {{-55, 100}, false}, {{145, 40}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(limits.contains(b + c.offset), c.inside) << c.offset.x << "," << c.offset.y;
    }
}

TEST(LimitArea, LeftHandersGetTheMirrorImageNotAnEmptyArea) {
    const LimitArea right = area(false);
    for (BowlerType type : {BowlerType::Fast, BowlerType::OffBreak}) {
        const LimitArea left = area(true, type);
        const LimitArea rightOfType = area(false, type);
        int inside = 0;
        for (int x = 0; x <= 640; x += 8) {
            for (int y = 100; y <= 400; y += 8) {
                const Vec2 point{x, y};
                const Vec2 mirrored{640 - x, y};
                EXPECT_EQ(left.contains(mirrored), rightOfType.contains(point));
                inside += left.contains(mirrored) ? 1 : 0;
            }
        }
        EXPECT_GT(inside, 100);
        // Taken literally, the mirrored corners swap left and right and enclose nothing.
        EXPECT_FALSE(insideQuad(left.corners(), left.middle()));
        EXPECT_TRUE(left.contains(left.middle()));
    }
    EXPECT_TRUE(right.contains(right.middle()));
}

TEST(ComputerBowler, TheSameSeedGivesTheSameDeliveries) {
    auto run = [] {
        srand48(1234);
        std::vector<ComputerDelivery> deliveries;
        for (int i = 0; i < 12; ++i) {
            deliveries.push_back(computerDelivery(lrand(), area(i % 2 == 1), {{0, 0}, {640, 960}}));
        }
        return deliveries;
    };
    const auto first = run();
    const auto second = run();
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].pitchPoint, second[i].pitchPoint);
        EXPECT_EQ(first[i].power, second[i].power);
        EXPECT_EQ(first[i].side, second[i].side);
        EXPECT_TRUE(area(i % 2 == 1).contains(first[i].pitchPoint));
        EXPECT_EQ(first[i].side == BowlerSide::Around, first[i].power % 2 == 0);
    }
}

TEST(ComputerBowler, AnAreaOutsideTheDrawnRangeEndsTheDrawsAtItsMiddle) {
    LimitArea faraway = area(false);
    faraway.boundary = {320, 800}; // far above the range the computer draws from
    srand48(7);
    const ComputerDelivery delivery = computerDelivery(lrand(), faraway, {{0, 0}, {640, 960}});
    EXPECT_EQ(delivery.draws, kMaxPitchDraws);
    EXPECT_EQ(delivery.pitchPoint, faraway.middle());
    EXPECT_TRUE(faraway.contains(delivery.pitchPoint));
}

TEST(ComputerBowler, PowerAndSideFollowOneDraw) {
    long value = 0;
    Draw fixed = [&value] { return value; };
    value = 0;
    auto low = computerDelivery(fixed, area(false), {{0, 0}, {640, 960}});
    EXPECT_EQ(low.power, 1);
    EXPECT_EQ(low.side, BowlerSide::Over);
    value = 99;
    auto high = computerDelivery(fixed, area(false), {{0, 0}, {640, 960}});
    EXPECT_EQ(high.power, 100);
    EXPECT_EQ(high.side, BowlerSide::Around);
}

TEST(ComputerWaits, StayInTheirRanges) {
    srand48(99);
    for (int i = 0; i < 200; ++i) {
        const int bowler = computerBowlerWait(lrand(), false);
        EXPECT_TRUE(bowler == 5 || bowler == 6);
        EXPECT_EQ(computerBowlerWait(lrand(), true), 5);
        const int batsman = computerBatsmanWait(lrand());
        EXPECT_GE(batsman, 3);
        EXPECT_LE(batsman, 7);
    }
}

TEST(ComputerBatsman, StrokesSuitTheLine) {
    for (LengthBand band : {LengthBand::Short, LengthBand::Good, LengthBand::Full}) {
        for (int draw = 1; draw <= 4; ++draw) {
            EXPECT_EQ(computerStroke(Line::Leg, band, draw).side, ShotSide::Leg);
            EXPECT_EQ(computerStroke(Line::Straight, band, draw).side, ShotSide::Leg);
            EXPECT_EQ(computerStroke(Line::Off, band, draw).side, ShotSide::Off);
            EXPECT_NE(computerStroke(Line::Off, band, draw).stroke, Stroke::None);
        }
    }
    EXPECT_EQ(computerStroke(Line::Leg, LengthBand::Full, 3).stroke, Stroke::Sweep);
    EXPECT_EQ(computerStroke(Line::Off, LengthBand::Good, 2).stroke, Stroke::LateCut);
    EXPECT_EQ(tapStroke(ShotSide::Off, Line::Off, LengthBand::Full, 3), Stroke::CoverDrive);
    EXPECT_EQ(tapStroke(ShotSide::None, Line::Off, LengthBand::Full, 3), Stroke::None);
}

TEST(PowerBar, PaceSpeedsUpAndSpinSlowsTowardsTheTop) {
    PowerBar pace;
    pace.load(BowlerType::Fast, 20);
    pace.step();
    EXPECT_EQ(pace.percent(), 1); // 0 / 20 is raised to the least step
    PowerBar spin;
    spin.load(BowlerType::LegSpin, 20);
    spin.step();
    EXPECT_EQ(spin.percent(), 5); // 100 / 20

    // A whole cycle of the pace bar, and how few of its frames overstep.
    pace.setPercent(0);
    int frames = 0;
    int noBallFrames = 0;
    bool leftZero = false;
    while (frames < 1000) {
        pace.step();
        ++frames;
        noBallFrames += pace.percent() >= 91 ? 1 : 0;
        if (pace.percent() > 0) {
            leftZero = true;
        } else if (leftZero) {
            break;
        }
    }
    EXPECT_LT(frames, 200);
    EXPECT_GE(noBallFrames, 2);
    EXPECT_LE(noBallFrames, 8);
}

TEST(PowerBar, ASteadyBarClimbsAndFallsAStepAFrameWhoeverBowls) {
    for (const BowlerType type : {BowlerType::Fast, BowlerType::OffBreak}) {
        PowerBar bar;
        bar.load(type, 20);
        bar.loadSteady();
        std::vector<int> seen;
        for (int frame = 0; frame < 202; ++frame) {
            bar.step();
            seen.push_back(bar.percent());
        }
        EXPECT_EQ(seen[0], 1);
        EXPECT_EQ(seen[99], 100);
        EXPECT_EQ(seen[100], 99);
        EXPECT_EQ(seen[199], 0);
        EXPECT_EQ(seen[200], 1);
        // A bowler loaded afterwards has his own bar again.
        bar.load(type, 20);
        bar.setPercent(0);
        bar.step();
        EXPECT_EQ(bar.percent(), isSpinner(type) ? 5 : 1);
    }
}

TEST(LaunchClocks, TheKnobsFillInTenAndThreeAndAThirdSeconds) {
    LaunchClock timer(kTimerKnobRate);
    LaunchClock marker(kMarkerKnobRate);
    int timerFrames = 0;
    while (!timer.advance(1.0f / 60)) {
        ++timerFrames;
    }
    int markerFrames = 0;
    while (!marker.advance(1.0f / 60)) {
        ++markerFrames;
    }
    EXPECT_NEAR(timerFrames, 600, 2);
    EXPECT_NEAR(markerFrames, 200, 2);
}

TEST(SwipeInput, OnlySwipesBegunAfterTheReleaseAndOfFairLengthCount) {
    SwipeInput input;
    input.setScreen({{0, 0}, {640, 960}}, false);
    EXPECT_FALSE(input.began({100, 100}));
    input.open();
    EXPECT_FALSE(input.moved({300, 300})); // the finger came down before the release
    ASSERT_TRUE(input.began({100, 100}));
    EXPECT_FALSE(input.moved({105, 102})); // shorter than 2 % of the diagonal
    EXPECT_FALSE(input.moved({100, 900})); // longer than 60 %
    EXPECT_FALSE(input.moved({700, 100})); // off the screen
    const auto swipe = input.moved({200, 150});
    ASSERT_TRUE(swipe);
    EXPECT_EQ(swipe->start, (Vec2{100, 100}));

    SwipeInput left;
    left.setScreen({{0, 0}, {640, 960}}, true);
    left.open();
    ASSERT_TRUE(left.began({100, 100}));
    const auto mirrored = left.moved({200, 150});
    ASSERT_TRUE(mirrored);
    EXPECT_EQ(mirrored->start, (Vec2{540, 100}));
    EXPECT_EQ(mirrored->end, (Vec2{440, 150}));

    EXPECT_EQ(tapSide(Vec2{400, 250}, 640, 0), ShotSide::Off);
    EXPECT_EQ(tapSide(Vec2{100, 250}, 640, 0), ShotSide::Leg);
    EXPECT_EQ(tapSide(std::nullopt, 640, 0), ShotSide::None);
}

// The visible rectangle that a window of this shape shows of the design, as the game sees it.
engine::Rect visibleOn(engine::Size window) {
    engine::RuntimeOptions options;
    options.assetRoot = test_runtime::packFolder();
    options.headless = true;
    options.windowSize = window;
    engine::Runtime runtime(options);
    engine::director::setDesignResolution({640, 960});
    return engine::director::visibleRect();
}

// A tall phone shows the middle of the design, so its visible rectangle starts near x 98; a tablet shows its
// whole width and starts above y 0. Swipes that end anywhere the player can see count, for a left-hander as
// for a right-hander, and his are read mirrored about the middle of what he sees.
TEST(SwipeInput, SwipesEndingAnywhereOnTheVisibleScreenCountOnEveryShape) {
    for (const engine::Size window : {engine::Size{540, 1170}, engine::Size{768, 1024}}) {
        const engine::Rect visible = visibleOn(window);
        ASSERT_TRUE(visible.origin.x > 90 || visible.origin.y > 50) << window.width;
        const float diagonal = std::hypot(visible.size.width, visible.size.height);
        for (const bool leftHanded : {false, true}) {
            const auto mirrored = [&](Vec2 point) {
                return leftHanded ? Vec2{2 * visible.center().x - point.x, point.y} : point;
            };
            constexpr int kCells = 8;
            for (int i = 0; i < kCells; ++i) {
                for (int j = 0; j < kCells; ++j) {
                    // The ends lie at the middles of the cells and in the edge cells at a hair from the edge.
                    const auto along = [](int k, float from, float length) {
                        const float f = k == 0 ? 0.001f : k == kCells - 1 ? 0.999f : (k + 0.5f) / kCells;
                        return from + f * length;
                    };
                    const Vec2 end{along(i, visible.minX(), visible.size.width),
                                   along(j, visible.minY(), visible.size.height)};
                    const Vec2 toMiddle = visible.center() - end;
                    const Vec2 start = end + toMiddle * (0.1f * diagonal / toMiddle.length());
                    SwipeInput input;
                    input.setScreen(visible, leftHanded);
                    input.open();
                    ASSERT_TRUE(input.began(start));
                    const auto swipe = input.moved(end);
                    ASSERT_TRUE(swipe) << window.width << "x" << window.height << (leftHanded ? " left" : "")
                                       << " ending at " << end.x << "," << end.y;
                    EXPECT_NEAR(swipe->start.x, mirrored(start).x, 0.01f);
                    EXPECT_NEAR(swipe->end.x, mirrored(end).x, 0.01f);
                    EXPECT_NEAR(swipe->end.y, end.y, 0.01f);
                }
            }
            // Just past each edge of what the player sees, nothing counts.
            const Vec2 middle = visible.center();
            for (const Vec2 outside :
                 {Vec2{visible.minX() - 1, middle.y}, Vec2{visible.maxX() + 1, middle.y},
                  Vec2{middle.x, visible.minY() - 1}, Vec2{middle.x, visible.maxY() + 1}}) {
                SwipeInput input;
                input.setScreen(visible, leftHanded);
                input.open();
                const Vec2 toMiddle = middle - outside;
                ASSERT_TRUE(input.began(outside + toMiddle * (0.1f * diagonal / toMiddle.length())));
                EXPECT_FALSE(input.moved(outside))
                    << window.width << (leftHanded ? " left " : " ") << outside.x << "," << outside.y;
            }
        }
    }
}

} // namespace

namespace {

// The scene asks the scoreboard for the bowler of the ball being aimed: before the first ball of an over is
// bowled, that is the new over's bowler, whose type sets the power bar, the area and the no-ball.
TEST(Overs, TheBallBeingAimedBelongsToTheComingOver) {
    BoardManager::purgeBoardManager();
    BoardManager& board = BoardManager::Instance();
    board.setOverInMatch(2);
    board.setBallDeliCount(5);
    EXPECT_EQ(board.overOfNextBall(Side::Opponent), 0);
    board.setBallDeliCount(6);
    EXPECT_EQ(board.getCurrentOverDel(), 0);
    EXPECT_EQ(board.overOfNextBall(Side::Opponent), 1);
    board.setBallDeliCount(7); // launched: the ball is counted and its over is the current one
    EXPECT_EQ(board.getCurrentOverDel(), 1);
    BoardManager::purgeBoardManager();
}

} // namespace

namespace {

struct ComputerBall {
    Vec2 pitch;
    int power;
    Stroke stroke;
    int runs;
};

// A computer's over as the scene plays it: its delivery from the generator, then its stroke from a draw of
// 1 to 100 read off the batting plan.
std::vector<ComputerBall> computerOvers(long seed, bool leftHanded) {
    srand48(seed);
    const BattingPlan plan = AIEngine::aiPerformanceArray(8, AIEngine::kCasualDifficulty);
    const engine::Rect screen{{0, 0}, {640, 960}};
    std::vector<ComputerBall> balls;
    for (int i = 0; i < 12; ++i) {
        const ComputerDelivery delivery = computerDelivery(lrand(), area(leftHanded), screen);
        const Delivery kind = classifyDelivery(delivery.power, delivery.pitchPoint, screen);
        const int draw = static_cast<int>(lrand48() % 100) + 1;
        const StrokeChoice choice = computerStroke(kind.line, kind.band, draw);
        balls.push_back({delivery.pitchPoint, delivery.power, choice.stroke, AIEngine::resultOf(plan, draw)});
    }
    return balls;
}

TEST(ComputerPlay, TheSameSeedPlaysTheSameOvers) {
    for (bool leftHanded : {false, true}) {
        const auto first = computerOvers(42, leftHanded);
        const auto again = computerOvers(42, leftHanded);
        const auto other = computerOvers(43, leftHanded);
        bool differs = false;
        for (std::size_t i = 0; i < first.size(); ++i) {
            EXPECT_EQ(first[i].pitch, again[i].pitch);
            EXPECT_EQ(first[i].power, again[i].power);
            EXPECT_EQ(first[i].stroke, again[i].stroke);
            EXPECT_EQ(first[i].runs, again[i].runs);
            differs = differs || first[i].pitch != other[i].pitch || first[i].runs != other[i].runs;
        }
        EXPECT_TRUE(differs);
    }
}

} // namespace
