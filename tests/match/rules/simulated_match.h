// A match against the computer played by the rules alone: the computer bowls and bats as the match does, and
// a simulated player strokes with a given timing error. Used to measure whether the game is fair.
#pragma once

#include "core/constants/match_codes.h"

#include <cstdint>

namespace sim {

// The C library's 48-bit generator, so that a seed gives the same match here as in the game.
class Generator {
public:
    explicit Generator(std::uint64_t seed) : m_state((seed << 16) | 0x330E) {}
    // 0 to 2^31 - 1.
    long next();
    int below(int bound) { return static_cast<int>(next() % bound); }
    // Normally distributed, mean 0, deviation 1.
    double normal();

private:
    std::uint64_t m_state;
};

// The default squad as the tables give it to a starter.
struct Tables {
    float batsmanSkill = 1;
    float earlyFactor = 0.2f;
    float lateFactor = 0.2f;
    float bowlerSpeed = 0.9f;
    int ballsPerInnings = 6;
};

struct Career {
    int matchesPlayed = 0;
    int careerRuns = 0;
};

enum class Outcome { Win, Loss, Draw };

struct Report {
    Outcome outcome = Outcome::Draw;
    int playerRuns = 0;
    int playerWickets = 0;
    int computerRuns = 0;
    int computerWickets = 0;
    int noBalls = 0;
    bool playerBattedFirst = false;
    // A digest of every ball, to compare two matches.
    std::uint64_t trace = 0;
};

// timingError is the deviation of the player's stroke from the middle of the in-time window, in seconds.
Report playMatch(const Tables& tables, double timingError, Career& career, Generator& random);

struct Tally {
    int wins = 0;
    int losses = 0;
    int draws = 0;
    double playerRunsPerMatch = 0;
    double computerRunsPerMatch = 0;

    int matches() const { return wins + losses + draws; }
    double winShare() const { return matches() ? double(wins) / matches() : 0; }
    double lossShare() const { return matches() ? double(losses) / matches() : 0; }
};

// Careers of the given length, each starting from a new profile.
Tally playCareers(const Tables& tables, double timingError, int careers, int matchesEach, std::uint64_t seed);

// Matches that all start from the same profile, as two players with the same record would meet the computer.
Tally playFromProfile(const Tables& tables, double timingError, const Career& profile, int matches,
                      std::uint64_t seed);

} // namespace sim
