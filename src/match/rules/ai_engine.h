// The computer's batting plan: how likely each result is, given the runs it aims for in an over.
#pragma once

#include <array>

// Cumulative percentages for a wicket, a six, a four, a three, a two, a single and a dot ball.
using BattingPlan = std::array<int, 7>;

class AIEngine {
public:
    static constexpr int kCasualDifficulty = -3;

    static AIEngine& sharedInstance();
    static void purgeAIEngine();

    int getDifficulty() const { return m_difficulty; }
    void setDifficulty(int difficulty) { m_difficulty = difficulty; }

    static int limitAiScoreVal(int target, int difficulty);
    static BattingPlan aiPerformanceArray(int target, int difficulty);
    // The runs, or kCaught, for a draw from 1 to 100.
    static int resultOf(const BattingPlan& plan, int draw);

private:
    int m_difficulty = kCasualDifficulty;
};

// The runs the computer aims for in an over. Chasing, it takes the rate of the innings it chases; batting
// first, the player's career runs per match.
int computerBattingTarget(bool chasing, int playerInningsRuns, int ballsPerInnings, int careerRuns,
                          int matchesPlayed);
