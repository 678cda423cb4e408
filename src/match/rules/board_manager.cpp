/*
 * Keeps each side's legal balls and extras in two lists and derives totals, wickets and
 * celebrations from them on demand. A negative ball entry is a wicket and adds no runs. Overs come
 * from the ballsFaced counter, which record does not touch, so counter and list must advance
 * together for the detectors to look at the right entries.
 */
#include "match/rules/board_manager.h"

#include <algorithm>
#include <memory>

#include "core/util/single_instance.h"
#include "match/rules/game_engine.h"

namespace {

SingleInstance<BoardManager>& instance() {
    static SingleInstance<BoardManager> board(
        [] { return std::shared_ptr<BoardManager>(new BoardManager()); },
        SingleInstance<BoardManager>::Made::OnFirstUse);
    return board;
}

constexpr int kMilestoneStep = 50;
// A milestone is still celebrated this many runs past it, since a boundary may carry the total beyond.
constexpr int kMilestoneSlack = 5;
constexpr int kStreakLength = 3;

int sumOfRuns(const std::vector<int>& entries) {
    int sum = 0;
    for (const int entry : entries) {
        if (entry >= 0) {
            sum += entry;
        }
    }
    return sum;
}

// With six balls to an over this holds at 1, 7 and 13 but not at 0, so the count must already
// include the ball just bowled.
bool firstBallOfOver(int balls) {
    return balls % kBallsPerOver == 1;
}

} // namespace

BoardManager& BoardManager::Instance() {
    return instance().get();
}

void BoardManager::purgeBoardManager() {
    instance().end();
}

bool BoardManager::getIsWideBall() const {
    return GameEngine::Instance().thisBall().isWide();
}

// Extras of 1 and 1, a legal 4, then another extra of 1 leave balls {4} and extras {2, 0, 1}. The
// 0 pushed with the legal ball closes the run, and extrasOpen tells the next extra to start its
// own entry.
void BoardManager::record(Side side, int runs, bool extra) {
    auto& innings = of(side);
    if (!extra) {
        innings.balls.push_back(runs);
        innings.extras.push_back(0);
        // A later scoring ball does not lower the flag; that is left to setOut.
        if (runs < 0) {
            innings.out = true;
        }
        innings.extrasOpen = false;
        return;
    }
    // Extras bowled one after another before a legal ball make one entry.
    if (!innings.extrasOpen) {
        innings.extras.push_back(runs);
    } else {
        if (innings.extras.empty()) {
            innings.extras.push_back(0);
        }
        innings.extras.back() += runs;
    }
    innings.extrasOpen = true;
}

int BoardManager::lastEntry(Side side, bool extra) const {
    const auto& entries = extra ? of(side).extras : of(side).balls;
    return entries.empty() ? 0 : entries.back();
}

int BoardManager::total(Side side) const {
    return sumOfRuns(of(side).balls) + sumOfRuns(of(side).extras);
}

int BoardManager::wickets(Side side) const {
    const auto& balls = of(side).balls;
    return static_cast<int>(std::count_if(balls.begin(), balls.end(), [](int entry) { return entry < 0; }));
}

// The last ball belongs to the over it completes: with six-ball overs, 6 balls give over 0 and 7
// give over 1. No balls yet, or more than the match holds, gives 0.
int BoardManager::currentOver(Side side) const {
    const int balls = of(side).ballsFaced;
    for (int over = 0; over < m_oversInMatch; ++over) {
        if (balls > over * kBallsPerOver && balls <= (over + 1) * kBallsPerOver) {
            return over;
        }
    }
    return 0;
}

// Plain division moves on as soon as an over is full, so 6 balls give over 1 where currentOver
// still gives 0. The result stops at the last over of the match.
int BoardManager::overOfNextBall(Side side) const {
    const int over = of(side).ballsFaced / kBallsPerOver;
    return std::clamp(over, 0, std::max(m_oversInMatch - 1, 0));
}

// The span looks into the innings' own vector, so it must not be kept across the next record for
// that side.
std::span<const int> BoardManager::restOfOver(Side side, int from) const {
    const auto& balls = of(side).balls;
    const auto size = static_cast<int>(balls.size());
    const int end = std::min((currentOver(side) + 1) * kBallsPerOver, size);
    from = std::max(from, 0);
    if (from >= end) {
        return {};
    }
    return std::span<const int>(balls).subspan(static_cast<std::size_t>(from),
                                               static_cast<std::size_t>(end - from));
}

Milestone BoardManager::isCelebrationScoreMilestones(Side side) {
    const int runs = total(side);
    // A total of 54 leaves 4 and passes, 56 leaves 6 and does not. A total of 3 passes as well,
    // but its quotient of 0 matches no case below.
    if (runs % kMilestoneStep > kMilestoneSlack) {
        return Milestone::None;
    }
    auto& innings = of(side);
    switch (runs / kMilestoneStep) {
        case 1:
            if (innings.fiftyDue) {
                innings.fiftyDue = false;
                return Milestone::Fifty;
            }
            return Milestone::None;
        case 2:
            if (innings.hundredDue) {
                innings.hundredDue = false;
                return Milestone::Hundred;
            }
            return Milestone::None;
        default: return Milestone::None;
    }
}

// The mark is the total at the previous wicket, 0 at the start, so a duck means the side has added
// nothing since. Wickets at 0, 12 and 12 give true, false, true. Extras are part of the total, so
// a single wide in between prevents it. Asking twice about one wicket would answer true the second
// time, because the mark has just been moved.
bool BoardManager::isDuckOut(Side side) {
    auto& innings = of(side);
    if (innings.balls.empty() || innings.balls.back() >= 0) {
        return false;
    }
    const int runs = total(side);
    const bool duck = runs == innings.duckMark;
    innings.duckMark = runs;
    return duck;
}

bool BoardManager::isHatTrickWicket(Side side) {
    // The reset happens only if the detector is asked on the first ball of the over.
    if (firstBallOfOver(ballsFaced(side))) {
        m_hatTricks = 0;
    }
    // Once a hat-trick is found in the over, only a fresh run of three after it counts.
    const int overStart = currentOver(side) * kBallsPerOver;
    const int from = overStart + (m_hatTricks > 0 ? kStreakLength : 0);
    bool found = false;
    int run = 0;
    for (const int entry : restOfOver(side, from)) {
        if (entry >= 0) {
            run = 0;
            continue;
        }
        if (++run % kStreakLength == 0) {
            ++m_hatTricks;
            found = true;
        }
    }
    return found;
}

bool BoardManager::isCelebrationScore(Side side, int kind, bool pair) {
    const int balls = ballsFaced(side);
    if (firstBallOfOver(balls)) {
        m_sixStreakMark = 0;
        m_fourStreakMark = 0;
    }
    // Only fours and sixes have a mark; another kind is searched from the start of the over each
    // time.
    int* mark = kind == 6 ? &m_sixStreakMark : kind == 4 ? &m_fourStreakMark : nullptr;
    const int overStart = currentOver(side) * kBallsPerOver;
    const int from = mark != nullptr && *mark != 0 ? *mark : overStart;
    bool found = false;
    int run = 0;
    for (const int entry : restOfOver(side, from)) {
        if (entry == kind) {
            ++run;
            if (pair) {
                found = found || run % 2 == 0;
            } else if (run % kStreakLength == 0) {
                found = true;
                // The mark is a count of balls used as an index: after a third six on ball 3 it is
                // 3, the entry of ball 4. A found pair leaves it alone, so asking for three first
                // hides those same sixes from a later pair question.
                if (mark != nullptr) {
                    *mark = balls;
                }
            }
            continue;
        }
        run = 0;
        // A wicket breaks the streak for good: the next one starts after it.
        if (entry < 0 && mark != nullptr) {
            *mark = balls;
        }
    }
    return found;
}
