// The computer's batting plan.
#include "match/rules/ai_engine.h"
#include "core/constants/match_codes.h"

#include <gtest/gtest.h>

namespace {

TEST(BattingPlan, WorkedTargets) {
    struct Case {
        int target;
        BattingPlan plan;
    };
    const Case cases[] = {
        {0, {50, 50, 50, 50, 50, 50, 100}},  {2, {66, 66, 66, 66, 82, 82, 100}},
        {4, {33, 33, 33, 49, 49, 65, 100}},  {8, {33, 33, 49, 65, 65, 81, 100}},
        {11, {16, 16, 32, 65, 65, 81, 100}}, {18, {0, 16, 32, 65, 81, 81, 100}},
        {23, {0, 16, 49, 99, 99, 99, 100}},  {26, {0, 50, 83, 83, 83, 83, 100}},
        {32, {0, 83, 83, 83, 99, 99, 100}},  {-5, {50, 50, 50, 50, 50, 50, 100}},
    };
    for (const auto& c : cases) {
        // Difficulty 0 leaves the target as it is.
        EXPECT_EQ(AIEngine::aiPerformanceArray(c.target, 0), c.plan) << c.target;
    }
}

TEST(BattingPlan, DifficultyAndCap) {
    // The casual difficulty lowers a target only while something is left of it.
    EXPECT_EQ(AIEngine::limitAiScoreVal(2, AIEngine::kCasualDifficulty), 2);
    EXPECT_EQ(AIEngine::limitAiScoreVal(10, AIEngine::kCasualDifficulty), 7);
    EXPECT_EQ(AIEngine::limitAiScoreVal(10, 2), 12);
    EXPECT_EQ(AIEngine::limitAiScoreVal(40, AIEngine::kCasualDifficulty), 32);
    EXPECT_EQ(AIEngine::aiPerformanceArray(2, AIEngine::kCasualDifficulty),
              (BattingPlan{66, 66, 66, 66, 82, 82, 100}));
}

TEST(BattingPlan, ADrawReadsOffTheThresholds) {
    const BattingPlan plan{10, 20, 30, 40, 50, 60, 100};
    struct Case {
        int draw;
        int result;
    };
    const Case cases[] = {{1, kCaught}, {9, kCaught}, {10, 6}, {20, 4}, {30, 3},
                          {40, 2},      {59, 1},      {60, 0}, {100, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(AIEngine::resultOf(plan, c.draw), c.result) << c.draw;
    }
    // No plan ever scores a five.
    for (int target = -2; target <= 40; ++target) {
        const auto thresholds = AIEngine::aiPerformanceArray(target, 0);
        for (int draw = 1; draw <= 100; ++draw) {
            EXPECT_TRUE(isBallResult(AIEngine::resultOf(thresholds, draw)));
        }
    }
}

TEST(BattingPlan, TargetFromThePlayersScoring) {
    // Chasing: the rate of the innings it chases.
    EXPECT_EQ(computerBattingTarget(true, 30, 12, 500, 10), 15);
    EXPECT_EQ(computerBattingTarget(true, 17, 6, 500, 10), 17);
    // Batting first: the player's career runs per match, or a gentle 2 before any.
    EXPECT_EQ(computerBattingTarget(false, 0, 6, 0, 0), 2);
    EXPECT_EQ(computerBattingTarget(false, 0, 6, 125, 10), 12);
}

TEST(BattingPlan, TheDifficultyLastsUntilPurged) {
    AIEngine::sharedInstance().setDifficulty(2);
    EXPECT_EQ(AIEngine::sharedInstance().getDifficulty(), 2);
    AIEngine::purgeAIEngine();
    EXPECT_EQ(AIEngine::sharedInstance().getDifficulty(), AIEngine::kCasualDifficulty);
}

} // namespace
