/*
 * Words the result or the current state of a bracket match from the innings stored in its seats.
 * The verdictOf for a room finds the two innings and hands them to the other verdictOf, which
 * explains why the given winner won; neither picks a winner. liveScoreOf looks for the side that
 * is batting and describes its innings ball by ball. Nothing here changes the bracket.
 */
#include "tournament/rules/match_summary.h"

#include <fmt/core.h>

#include "core/util/text.h"

namespace {

constexpr std::size_t kNameCharacters = 10;

MatchVerdict win(const std::string& name, const std::string& margin) {
    return {fmt::format("{} Wins!", name), margin, margin, TieBreak::None};
}

MatchVerdict walkover(const std::string& name) {
    return {fmt::format("{} Wins!", name), "Opponent left the game", "Opponent Left", TieBreak::None};
}

MatchVerdict draw(const std::string& name, TieBreak tieBreak, const char* promotion) {
    return {"Match Draw!", fmt::format("{} {}", name, promotion), promotion, tieBreak};
}

// A played match opens each side's list with a line of no ball at all; one between computers does not.
std::vector<OverPlace> overPlaces(const SeatInnings& innings, bool hasOpeningLine) {
    // The last place stays open for the next ball until the innings is full. A four, an extra
    // worth 1 and a wicket give "4", then "{" with 1 extra, then an empty place.
    std::vector<OverPlace> places(1);
    for (std::size_t i = hasOpeningLine ? 1 : 0; i < innings.ballList.size(); ++i) {
        const LiveRunsStruct& ball = innings.ballList[i];
        if (ball.isExtra()) {
            places.back().extras += ball.runs;
            continue;
        }
        places.back().mark = ball.wicket ? "{" : std::to_string(ball.runs);
        // Stopping before another place is added keeps the list to kInningsBalls places at most.
        if (places.size() == kInningsBalls) {
            break;
        }
        places.emplace_back();
    }
    return places;
}

std::string chaseText(const SeatInnings& chase, int target, const std::string& name) {
    // The target is the score to pass, not the score to reach. With a target of 20 and 15 on the
    // board, 20 - 15 + 1 = 6 runs are needed. A level score with balls left therefore still asks
    // for 1 run.
    if (chase.runs > target) {
        return fmt::format("{} Wins!!", name);
    }
    if (chase.runs == target && chase.balls >= kInningsBalls) {
        return "Score Level!!";
    }
    return fmt::format("Need {} runs in {} balls.", target - chase.runs + 1,
                       std::max(kInningsBalls - chase.balls, 0));
}

} // namespace

std::string shortName(const std::string& name) {
    return UtilHelper::utf8Prefix(name, kNameCharacters);
}

MatchVerdict verdictOf(const SeatInnings& winner, const SeatInnings& loser, const std::string& winnerName) {
    // Comes before any comparison of scores: a loser that has not faced all its balls is taken to
    // have left, whatever the runs say.
    if (loser.balls < kInningsBalls) {
        return walkover(winnerName);
    }
    // The tie-breaks are tried in a fixed order, and the first one that differs gives the reason.
    // Only the difference is tested, not who has more, because the caller has already named the
    // winner.
    if (winner.runs == loser.runs && winner.balls == kInningsBalls) {
        if (winner.wickets != loser.wickets) {
            return draw(winnerName, TieBreak::Wickets, "Promoted: Most Wickets");
        }
        if (winner.sixes != loser.sixes) {
            return draw(winnerName, TieBreak::Sixes, "Promoted: Most Sixes");
        }
        if (winner.batsFirst != loser.batsFirst) {
            return draw(winnerName, TieBreak::BatFirst, "Promoted: Bat First");
        }
    }
    // A side that left after its own innings can be ahead on runs.
    if (winner.runs <= loser.runs) {
        return walkover(winnerName);
    }
    // A side that batted first with 30 against 24 wins by 6 runs; a side that chased wins by the
    // wickets it had left.
    return win(winnerName, winner.batsFirst
                               ? fmt::format("Win by {} Runs", winner.runs - loser.runs)
                               : fmt::format("Win by {} Wickets", kInningsWickets - winner.wickets));
}

MatchVerdict verdictOf(const Bracket& bracket, int room) {
    const TGAMEROOM& match = bracket.rooms[room];
    const int round = bracket.roundOfRoom(room);
    const std::string name = shortName(match.winnerName);
    const int loser = bracket.opponentOf(match.winnerSeat, round);
    if (loser != kNoSeat) {
        return verdictOf(bracket.seats[match.winnerSeat].innings[round], bracket.seats[loser].innings[round],
                         name);
    }
    // Without an opponent there are no two innings to compare, so playerLeft alone tells a
    // walkover from a room that nobody won by playing.
    return match.playerLeft ? walkover(name)
                            : MatchVerdict{"No Mached Played.", "Both players left the game",
                                           "Both players Left", TieBreak::None};
}

std::optional<LiveScore> liveScoreOf(const Bracket& bracket, int room) {
    auto [first, second] = bracket.pair(room);
    if (first == kNoSeat || second == kNoSeat) {
        return std::nullopt;
    }
    const int round = bracket.roundOfRoom(room);
    // From here on, first is the side that bats first, whichever seat it has in the pair.
    if (!bracket.seats[first].innings[round].batsFirst) {
        std::swap(first, second);
    }
    const SeatInnings& opening = bracket.seats[first].innings[round];
    const SeatInnings& chase = bracket.seats[second].innings[round];
    const bool played = !bracket.isComputerMatch(room);
    // The chase is asked first, since its text needs the finished score of the opening innings.
    if (chase.batting) {
        return LiveScore{second, chaseText(chase, opening.runs, shortName(bracket.seats[second].name)),
                         overPlaces(chase, played)};
    }
    if (opening.batting) {
        return LiveScore{first, fmt::format("Scored {} runs in {} balls.", opening.runs, opening.balls),
                         overPlaces(opening, played)};
    }
    return std::nullopt;
}
