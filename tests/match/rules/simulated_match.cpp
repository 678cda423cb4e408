/*
 * Plays whole matches through the rules with no screen and sums their results over careers or over
 * repeats of one profile. A match clears the shared engine and board, fills the line-ups, then
 * plays two innings; each ball is worked out by the batting side's method and booked by finish,
 * which also moves the bowling spell on. Score and delivery live in those shared singletons, so
 * two matches cannot run at once. All chance comes from one generator passed by reference, so
 * adding, dropping or reordering a draw changes what follows for the same seed.
 */
#include "simulated_match.h"

#include "match/rules/after_ball.h"
#include "match/rules/ai_engine.h"
#include "match/rules/board_manager.h"
#include "match/rules/delivery.h"
#include "match/rules/game_engine.h"

#include <cmath>
#include <memory>

namespace sim {

// The product may overflow 64 bits without harm, as the mask keeps just the low 48. Dropping 17 of
// those leaves the upper 31, so the result is never negative and fits a 32-bit long.
long Generator::next() {
    m_state = (0x5DEECE66DULL * m_state + 0xB) & ((1ULL << 48) - 1);
    return static_cast<long>(m_state >> 17);
}

// Box-Muller transform: two uniform draws give one normal value. Adding 1 and dividing by 2^31 + 1
// keeps u strictly between 0 and 1; a u of 0 would make the logarithm infinite.
double Generator::normal() {
    const double u = (next() + 1.0) / 2147483649.0;
    const double v = (next() + 1.0) / 2147483649.0;
    return std::sqrt(-2 * std::log(u)) * std::cos(2 * 3.14159265358979 * v);
}

namespace {

constexpr float W = 640;
constexpr float H = 960;
constexpr float kBowlerBoxHeight = 140;
constexpr int kSquad = 11;

// Multiplying after the xor makes the digest depend on the order of balls. The 7 is added so that
// a result of 0 still changes a trace of 0, which would otherwise stay 0.
void mix(std::uint64_t& trace, int value) {
    trace = (trace ^ static_cast<std::uint64_t>(value + 7)) * 1099511628211ULL;
}

engine::Vec2 releasePoint(BowlerType type) {
    const float y0 = 0.62f * H;
    return {0.57f * W, y0 + (isSpinner(type) ? 0.1f : 0.5f) * kBowlerBoxHeight};
}

// The computer's pitch point: anywhere in the strip the limit area allows.
engine::Vec2 computerPitchPoint(Generator& random) {
    // The casts cut the strip to whole pixels: x from 236 to 422 and y from 172 to 326, both ends
    // included by the + 1 in the draws.
    const int xLow = static_cast<int>(0.37f * W);
    const int xHigh = static_cast<int>(0.66f * W);
    const int yLow = static_cast<int>(0.18f * H);
    const int yHigh = static_cast<int>(0.34f * H);
    while (true) {
        const int x = random.below(xHigh - xLow + 1) + xLow;
        const int y = random.below(yHigh - yLow + 1) + yLow;
        // Narrower than the draw: y of 172, 173, 325 or 326 is refused, and x is drawn again along
        // with it.
        if (y >= 174 && y <= 324) {
            return {x, y};
        }
    }
}

// The power bar as the player sees it, stopped after a number of frames.
int playerPower(BowlerType type, int accuracy, Generator& random) {
    int power = 0;
    bool rising = true;
    const int frames = 30 + random.below(300);
    for (int frame = 0; frame < frames; ++frame) {
        if (power <= 0) {
            rising = true;
        } else if (power >= 100) {
            rising = false;
        }
        // The bar runs faster near 100 for pace and near 0 for spin, the ends where no balls lie.
        // With an accuracy of 20, a pace bar at 90 moves by 4. Accuracy must not be 0.
        int step = (isPaceBowler(type) ? power : 100 - power) / accuracy;
        // Whole division gives 0 near the slow end, for example 10 / 20, and the bar would stick
        // there without this minimum.
        step = std::max(step, 1);
        power = rising ? std::min(power + step, 100) : std::max(power - step, 0);
    }
    return power;
}

// The simulated player picks a side that fits the line, so his failures come from timing alone.
// Just the straight line uses up a draw.
ShotSide sideFor(Line line, Generator& random) {
    switch (line) {
        case Line::Leg: return ShotSide::Leg;
        case Line::Off: return ShotSide::Off;
        case Line::Straight: return random.below(2) ? ShotSide::Off : ShotSide::Leg;
    }
    return ShotSide::None;
}

struct Match {
    const Tables& tables;
    double timingError;
    Career& career;
    Generator& random;
    Report report;
    BowlingSpell userSpell;
    BowlingSpell opponentSpell;
    // The computer's plan is made on its first ball and kept for the innings; a new Match per game
    // is what clears it.
    bool planMade = false;
    BattingPlan plan{};
    BowlerType computerType = BowlerType::Fast;

    // The player faces one ball of the computer.
    BallCall playerBats() {
        auto& engine = GameEngine::Instance();
        auto& board = BoardManager::Instance();
        // Counted before it is bowled; finish takes it back for a no ball.
        board.setBallRecvCount(board.getBallRecvCount() + 1);
        const int r = random.below(100);
        const engine::Vec2 pitch = computerPitchPoint(random);
        const int power = r + 1;
        const Delivery delivery = classifyDelivery(power, pitch, engine.screen());
        const bool noBall = isNoBall(computerType, power, false);
        auto& bowler = engine.bowler(Side::Opponent, board.getCurrentOverRec());
        // The pitch band and air times must be stored before the reaction zones are read, since
        // the zones are worked out from the stored delivery.
        engine.SetBallPitchPos(delivery.band);
        engine.SetBallAirTimeBeforeTip(releasePoint(bowler.type), pitch, delivery.pace, bowler.speed);

        auto& batsman = engine.batsman(Side::User, board.getUserTotalOut());
        const auto zones = engine.getReactionTimeZones().widened(batsman.earlyFactor, batsman.lateFactor);
        // Middle of the window after widening by the same factors that scoreHit gets. Rounding to
        // the clock can move the stroke by up to 1/120 s, even with a timing error of 0.
        const double aim = (zones.inTimeFrom + zones.inTimeTo) / 2;
        // The bat-ball clock steps once an update.
        const double pressed = std::round((aim + timingError * random.normal()) * 60) / 60;
        const ShotSide side = sideFor(delivery.line, random);
        engine.SetBatsManHitTime(static_cast<float>(pressed));
        engine.setBALL_PACE(delivery.pace);
        const int judgeValue = random.below(100);
        const int runs = engine.scoreHit(judgeValue, batsman.earlyFactor, batsman.lateFactor, batsman.skill);
        const int result = GameEngine::IsBallBatSameSide(delivery.line, side) ? runs : 0;
        // The digest takes the result but not whether the ball was a no ball.
        mix(report.trace, result);
        return finish(Side::User, noBall, result);
    }

    // The computer faces one ball of the player.
    BallCall computerBats(bool chasing) {
        auto& engine = GameEngine::Instance();
        auto& board = BoardManager::Instance();
        board.setBallDeliCount(board.getBallDeliCount() + 1);
        auto& bowler = engine.bowler(Side::User, board.getCurrentOverDel());
        const int power = playerPower(bowler.type, bowler.accuracy, random);
        const bool noBall = isNoBall(bowler.type, power, false);
        if (!planMade) {
            // When chasing, the player's innings is over and his total is final. The match count
            // already includes this match, while the career runs do not: a new career's first
            // match passes 1 match and 0 runs.
            const int target =
                computerBattingTarget(chasing, board.getUserTotalScore(), tables.ballsPerInnings,
                                      career.careerRuns, career.matchesPlayed);
            plan = AIEngine::aiPerformanceArray(target, AIEngine::sharedInstance().getDifficulty());
            planMade = true;
        }
        const int result = AIEngine::resultOf(plan, random.below(100) + 1);
        mix(report.trace, result);
        return finish(Side::Opponent, noBall, result);
    }

    BallCall finish(Side batting, bool noBall, int result) {
        auto& engine = GameEngine::Instance();
        auto& board = BoardManager::Instance();
        const BallCall call = noBall ? BallCall::NoBall : BallCall::Legal;
        if (noBall) {
            ++report.noBalls;
            // Must come before the calls below, which read the count. One no ball in an innings of
            // 6 means 7 deliveries.
            board.setBallsFaced(batting, board.ballsFaced(batting) - 1);
        }
        recordBall(board, batting, call, result);
        const int runs = strikerRuns(board, batting, call, result);
        afterBallAtCrease(engine.batsmen(batting), board, batting, board.ballsFaced(batting),
                          tables.ballsPerInnings, call, runs);
        // The spell belongs to the side in the field, so it is the opposite of the batting side,
        // as are the bowlers passed to it.
        auto& spell = batting == Side::User ? opponentSpell : userSpell;
        spell.afterBall(engine.bowlers(otherSide(batting)), board.ballsFaced(batting), tables.ballsPerInnings,
                        call, board.wickets(batting), board.total(batting));
        return call;
    }

    bool inningsOver(Side batting) const {
        const auto& board = BoardManager::Instance();
        return board.ballsFaced(batting) >= tables.ballsPerInnings ||
               board.wickets(batting) >= kWicketsPerInnings;
    }

    void playInnings(Side batting, bool chasing) {
        auto& board = BoardManager::Instance();
        auto& spell = batting == Side::User ? opponentSpell : userSpell;
        spell.afterBall(GameEngine::Instance().bowlers(otherSide(batting)), 0, tables.ballsPerInnings,
                        BallCall::Legal, 0, 0);
        // The chase ends on a strictly higher total: chasing 10, the side bats on at 10 and stops
        // at 11, so level scores can still end in a draw.
        while (!inningsOver(batting)) {
            if (batting == Side::User) {
                playerBats();
            } else {
                computerBats(chasing);
            }
            // A decided chase ends the match on the ball that decides it.
            if (chasing && board.total(batting) > board.total(otherSide(batting))) {
                return;
            }
        }
    }
};

std::shared_ptr<BatsmanStruct> starterBatsman(const Tables& tables, int id) {
    auto batsman = std::make_shared<BatsmanStruct>();
    batsman->id = id;
    batsman->skill = tables.batsmanSkill;
    batsman->earlyFactor = tables.earlyFactor;
    batsman->lateFactor = tables.lateFactor;
    batsman->hand = "R";
    return batsman;
}

std::shared_ptr<BowlerStruct> starterBowler(const Tables& tables, BowlerType type) {
    auto bowler = std::make_shared<BowlerStruct>();
    bowler->type = type;
    bowler->skill = 1;
    bowler->speed = tables.bowlerSpeed;
    bowler->accuracy = 20;
    bowler->hand = "R";
    return bowler;
}

} // namespace

Report playMatch(const Tables& tables, double timingError, Career& career, Generator& random) {
    // Clear both singletons before taking references to them, so that nothing of the last match
    // carries over.
    GameEngine::purgeGameEngine();
    BoardManager::purgeBoardManager();
    auto& engine = GameEngine::Instance();
    auto& board = BoardManager::Instance();
    engine.setScreen({{0, 0}, {W, H}});
    engine.setBigStumpPos({0.5f * W, 0.16f * H});
    engine.setPlayProfile(PlayProfile::Computer);
    board.setOverInMatch(tables.ballsPerInnings / kBallsPerOver);
    AIEngine::sharedInstance().setDifficulty(AIEngine::kCasualDifficulty);

    Match match{tables, timingError, career, random, {}, {}, {}};
    match.computerType = static_cast<BowlerType>(random.below(4));
    BatsmanList users, opponents;
    for (int i = 0; i < kSquad; ++i) {
        users.push_back(starterBatsman(tables, i + 1));
        opponents.push_back(starterBatsman(tables, i + 1));
    }
    const int overs = tables.ballsPerInnings / kBallsPerOver;
    BowlerList userBowlers, opponentBowlers;
    // One bowler for each over. The computer's bowlers share computerType, which playerBats relies
    // on when it tests for a no ball.
    for (int i = 0; i < overs; ++i) {
        userBowlers.push_back(starterBowler(tables, BowlerType::Medium));
        opponentBowlers.push_back(starterBowler(tables, match.computerType));
    }
    engine.setUserBatsman(users);
    engine.setOponentBatsman(opponents);
    engine.setUserBowlers(userBowlers);
    engine.setOponentBowlers(opponentBowlers);

    ++career.matchesPlayed;
    const bool playerBatsFirst = random.below(2) == 0;
    const Side first = playerBatsFirst ? Side::User : Side::Opponent;
    match.playInnings(first, false);
    match.playInnings(otherSide(first), true);

    Report& report = match.report;
    report.playerBattedFirst = playerBatsFirst;
    report.playerRuns = board.getUserTotalScore();
    report.computerRuns = board.getOponTotalScore();
    report.playerWickets = board.getUserTotalOut();
    report.computerWickets = board.getOponTotalOut();
    report.outcome = report.playerRuns > report.computerRuns   ? Outcome::Win
                     : report.playerRuns < report.computerRuns ? Outcome::Loss
                                                               : Outcome::Draw;
    career.careerRuns += report.playerRuns;
    return report;
}

namespace {

void count(Tally& tally, const Report& report) {
    tally.wins += report.outcome == Outcome::Win;
    tally.losses += report.outcome == Outcome::Loss;
    tally.draws += report.outcome == Outcome::Draw;
    // The per-match fields hold plain sums until average divides them, so average must run once,
    // after the last count.
    tally.playerRunsPerMatch += report.playerRuns;
    tally.computerRunsPerMatch += report.computerRuns;
}

void average(Tally& tally) {
    if (tally.matches() > 0) {
        tally.playerRunsPerMatch /= tally.matches();
        tally.computerRunsPerMatch /= tally.matches();
    }
}

} // namespace

Tally playCareers(const Tables& tables, double timingError, int careers, int matchesEach,
                  std::uint64_t seed) {
    Generator random(seed);
    Tally tally;
    for (int c = 0; c < careers; ++c) {
        Career career;
        for (int m = 0; m < matchesEach; ++m) {
            count(tally, playMatch(tables, timingError, career, random));
        }
    }
    average(tally);
    return tally;
}

Tally playFromProfile(const Tables& tables, double timingError, const Career& profile, int matches,
                      std::uint64_t seed) {
    Generator random(seed);
    Tally tally;
    for (int m = 0; m < matches; ++m) {
        // A fresh copy each time, because playMatch adds to the career it is given; the generator
        // carries on, so the matches still differ.
        Career career = profile;
        count(tally, playMatch(tables, timingError, career, random));
    }
    average(tally);
    return tally;
}

} // namespace sim
