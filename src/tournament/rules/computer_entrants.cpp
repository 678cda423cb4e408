/*
 * Draws what the computer entrants will bat and when they arrive, and plays their matches ball by
 * ball. A plan picks a row and an over of the runs table for each round; computerEntrant also
 * builds the name from the rows, and the toss follows from the names. playComputerBall keeps its
 * progress in the bracket's innings and only reports the winner, so recording the result is up to
 * the caller.
 */
#include "tournament/rules/computer_entrants.h"

#include <numeric>

#include "core/tables/json_reader.h"
#include "core/util/lists.h"
#include "core/util/random.h"

namespace {

constexpr int kFirstWicketCode = 7;
constexpr int kLastWicketCode = 8;

// Of the rolls 0 to 99, the 19 above 80 give the top rows 28 to 32, 6 to 80 give rows 15 to 27,
// and 0 to 5 give rows 5 to 13.
int drawRow(int roll) {
    if (roll > 80) {
        return 28 + rng::below(5);
    }
    return roll > 5 ? 15 + rng::below(13) : 5 + rng::below(9);
}

void faceBall(TGAMEPLAYER& batter, int round, const RunsTable& runs) {
    SeatInnings& innings = batter.innings[round];
    const IntList over = clampedAt(clampedAt(runs, batter.plan.rows[round]), batter.plan.overs[round]);
    // The balls faced so far are the index of the next one, so the count may go up only after this
    // read.
    const int code = clampedAt(over, innings.balls);
    const bool out = code == kFirstWicketCode || code == kLastWicketCode;
    const int scored = out ? 0 : code;
    innings.runs += scored;
    innings.wickets += out ? 1 : 0;
    innings.fours += scored == 4 ? 1 : 0;
    innings.sixes += scored == 6 ? 1 : 0;
    ++innings.balls;
    innings.batting = true;
    // The over panel shows a computer's wicket as a dot ball.
    innings.ballList.push_back({scored, false, false, false});
}

} // namespace

RunsTable loadRunsTable() {
    JsonReader reader;
    reader.read("Cricket_v15a_Runs");
    RunsTable table;
    for (int row = 0; row < reader.getArrayCount(); ++row) {
        table.push_back(extractVectorOfVectors(reader.getStringVal("RUNS", row), kInningsBalls));
    }
    return table;
}

std::vector<ComputerPlan> drawComputerPlans(int players) {
    rng::seedWithTime();
    IntList rolls;
    std::vector<ComputerPlan> plans(players);
    for (auto& plan : plans) {
        for (int round = 0; round < kMaxRounds; ++round) {
            int roll = rng::below(100);
            // Rolls are unique across all entrants and rounds: eight players use 24 of the 100.
            // Above 33 players they would run out and this loop would not end.
            while (contains(rolls, roll)) {
                roll = rng::below(100);
            }
            rolls.push_back(roll);
            plan.rows[round] = drawRow(roll);
            plan.overs[round] = rng::below(kOversPerRow);
        }
    }
    return plans;
}

IntList drawArrivalTimes(int players, int span) {
    rng::seedWithTime();
    IntList times(players);
    std::generate(times.begin(), times.end(), [] { return rng::below(100); });
    const int sum = std::accumulate(times.begin(), times.end(), 0);
    int elapsed = 0;
    for (int& time : times) {
        // Weights 20, 30 and 50 with a span of 10 become steps of 2, 3 and 5, hence times 2, 5 and
        // 10. Division rounds down, which keeps the last time within the span.
        elapsed += sum > 0 ? time * span / sum : 0;
        time = elapsed;
    }
    return times;
}

TGAMEPLAYER computerEntrant(int seat, const ComputerPlan& plan) {
    TGAMEPLAYER entrant;
    entrant.userId = kComputerUserId;
    for (const int row : plan.rows) {
        // Rows 16, 7 and 30 give the name 16730.
        entrant.name += std::to_string(row);
    }
    entrant.seat = seat;
    entrant.computer = true;
    entrant.plan = plan;
    return entrant;
}

int nameChecksum(std::string_view name) {
    // Bytes are added as unsigned, because plain char is signed on some platforms and sums of
    // non-ASCII names would differ.
    return std::accumulate(name.begin(), name.end(), 0,
                           [](int sum, unsigned char byte) { return sum + byte; });
}

SeatPair aiai_Toss(const Bracket& bracket, int a, int b) {
    // On equal sums b bats first, so the order of the arguments matters then.
    return nameChecksum(bracket.seats[a].name) > nameChecksum(bracket.seats[b].name) ? SeatPair{a, b}
                                                                                     : SeatPair{b, a};
}

int playComputerBall(Bracket& bracket, int room, const RunsTable& runs) {
    const int round = bracket.roundOfRoom(room);
    const SeatPair sides = bracket.pair(room);
    const auto [first, second] = aiai_Toss(bracket, sides[0], sides[1]);
    SeatInnings& opening = bracket.seats[first].innings[round];
    SeatInnings& chase = bracket.seats[second].innings[round];
    // The first call only opens the match and bowls nothing. Both sides must be known by then.
    if (!opening.started) {
        opening.started = chase.started = opening.batsFirst = true;
        return kNoSeat;
    }
    if (opening.balls < kInningsBalls) {
        faceBall(bracket.seats[first], round, runs);
        // Overrides the flag that faceBall has just set: after the sixth ball the chasing side is
        // in.
        chase.batting = opening.balls == kInningsBalls;
        opening.batting = !chase.batting;
        return kNoSeat;
    }
    if (chase.balls < kInningsBalls) {
        faceBall(bracket.seats[second], round, runs);
    }
    // The chase ends as soon as it is ahead, and the caller must stop there, as another call would
    // bowl on. Level scores after six balls go to the side that batted first.
    if (chase.runs > opening.runs) {
        return second;
    }
    return chase.balls >= kInningsBalls ? first : kNoSeat;
}
