// What a finished ball changes: the scoreboard, the batsmen's runs and strike, and the bowlers' figures.
#pragma once

#include "match/rules/board_manager.h"
#include "match/rules/line_up.h"

// How the umpire called the ball.
enum class BallCall { Legal, Wide, NoBall };

// Puts the ball on the batting side's board: a wide is one extra, a no-ball one extra with whatever the
// stroke scored (a catch off a no-ball is no wicket), any other ball its result (runs, kCaught or kBowled).
void recordBall(BoardManager& board, Side batting, BallCall call, int result);

// The runs the striker made off the ball just recorded. A wide is nothing of his, whatever came before it.
int strikerRuns(const BoardManager& board, Side batting, BallCall call, int result);

struct CreaseChange {
    bool strikeChanged = false;
    // The striker has just reached his first fifty or hundred of the match.
    bool fifty = false;
    bool hundred = false;
};

// Credits the striker, who stands at the batting order's position `wickets`, with his runs and changes
// strike: a new batsman takes it, a single or a three crosses, and the end of an over crosses again.
// ballsFaced is the batting side's count of legal balls after this one.
CreaseChange afterBallAtCrease(BatsmanList& order, BoardManager& board, Side batting, int ballsFaced,
                               int ballsPerInnings, BallCall call, int runs);

// Which bowler of a side is on, one for each over in bowling order, and the figures of each.
class BowlingSpell {
public:
    struct Change {
        // The bowler whose figures the ball went into.
        BowlerStruct* bowled = nullptr;
        // The bowler who comes on for the next over, when one starts.
        BowlerStruct* comingOn = nullptr;
    };

    // Call once before an innings' first ball and after each of its balls, with the batting side's legal
    // balls, wickets and total. The figures are settled before the next bowler comes on, so that the last
    // ball of an over is his who bowled it.
    Change afterBall(BowlerList& bowlers, int ballsFaced, int ballsPerInnings, BallCall call, int wickets,
                     int total);

    // How many bowlers have come on; the one bowling is the one before that count.
    int bowlersOn() const { return m_bowlersOn; }

private:
    int m_bowlersOn = 0;
};

// Gives the bowler at `index` what the innings holds beyond what the bowlers before him took and gave.
// A peer may send fewer bowlers than overs: the last one then bowls the rest.
BowlerStruct* setBowlerFigures(BowlerList& bowlers, int index, int wickets, int total);
