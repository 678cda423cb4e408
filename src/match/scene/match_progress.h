// The course of a match from ball to ball: when the first innings ends, when the match is decided, and its
// result. Plain values, kept by the match scene and read after every ball.
#pragma once

#include "core/constants/match_codes.h"

#include <optional>

// What the scoreboard says after a ball has been recorded.
struct BallCounts {
    Role role = Role::Batting; // the player's, in the innings that has just had the ball
    int delivered = 0;         // legal balls bowled by the player
    int received = 0;          // legal balls faced by the player
    int userTotal = 0;
    int userWickets = 0;
    int opponentTotal = 0;
    int opponentWickets = 0;

    int total() const { return delivered + received; }
};

enum class AfterBall { ChangeInnings, EndMatch, NextBall, Idle };

// Forced by the connection: the opponent left (win) or the player's link timed out (lose).
enum class ForcedResult { None = -1, Lose = 1, Win = 2 };

// The result layer's codes.
enum class Decision { Win = 6, Lose = 7, Draw = 8 };

class MatchProgress {
public:
    // b balls an innings; the match has at most 2 b.
    void start(int inningsBalls);
    int inningsBalls() const { return m_inningsBalls; }
    int matchLimit() const { return m_matchLimit; }
    bool firstInningsDone() const { return m_firstInningsDone; }
    bool justSwitched() const { return m_justSwitched; }
    bool matchOverPending() const { return m_matchOverPending; }

    // The end of a ball, in the order that keeps a decided match from going on: the innings change
    // first, then the test whether the match is over, and only then the next ball.
    AfterBall afterBall(const BallCounts& counts);

private:
    bool inningsEnds(const BallCounts& counts) const;
    bool decided(const BallCounts& counts) const;

    int m_inningsBalls = kBallsPerOver;
    int m_matchLimit = 2 * kBallsPerOver;
    bool m_firstInningsDone = false;
    bool m_justSwitched = false;
    bool m_matchOverPending = false;
};

struct MatchOutcome {
    Decision decision = Decision::Draw;
    bool counted = false; // by the totals, not forced
};

MatchOutcome decideOutcome(ForcedResult forced, int userTotal, int opponentTotal);

// Lets the result be decided once, whichever of the normal end, a forced result or a forced exit comes
// first; the others find it taken.
class ResultGate {
public:
    bool isTaken() const { return m_taken; }
    std::optional<MatchOutcome> take(ForcedResult forced, int userTotal, int opponentTotal);

private:
    bool m_taken = false;
};
