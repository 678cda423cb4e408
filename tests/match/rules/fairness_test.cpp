// Whether the computer is a fair opponent, measured over many simulated careers of a starter's squad.
#include "simulated_match.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

constexpr int kCareers = 40;
constexpr int kMatchesEach = 50;

void print(const char* label, const sim::Tally& tally) {
    std::printf("%-18s won %5.1f %%  lost %5.1f %%  drawn %5.1f %%  runs a match %.1f, the computer's %.1f\n",
                label, 100 * tally.winShare(), 100 * tally.lossShare(), 100.0 * tally.draws / tally.matches(),
                tally.playerRunsPerMatch, tally.computerRunsPerMatch);
}

// The computer aims at the player's own scoring, so a wilder player meets a weaker computer: he scores far
// less, and yet neither player wins or loses nearly every match.
TEST(Fairness, NoPlayerAlwaysWinsOrLosesWhateverHisTiming) {
    for (const int balls : {6, 12}) {
        sim::Tables tables;
        tables.ballsPerInnings = balls;
        const auto steady = sim::playCareers(tables, 0.080, kCareers, kMatchesEach, 2026);
        const auto wild = sim::playCareers(tables, 0.200, kCareers, kMatchesEach, 2026);
        std::printf("%d balls an innings\n", balls);
        print("timing off 80 ms", steady);
        print("timing off 200 ms", wild);

        EXPECT_GT(steady.playerRunsPerMatch, 1.5 * wild.playerRunsPerMatch);
        for (const auto* tally : {&steady, &wild}) {
            EXPECT_LT(tally->winShare(), 0.95);
            EXPECT_LT(tally->lossShare(), 0.95);
            EXPECT_GT(tally->winShare(), 0.05);
        }
    }
}

// Two players with the same record meet the same computer when it bats first, and then timing decides: the
// steadier one wins clearly more often, by a margin far beyond what 2000 matches each could give by chance
// (a share's standard error here is about one point).
TEST(Fairness, WithTheSameRecordTheSteadierPlayerWinsClearlyMore) {
    constexpr int kMatches = 2000;
    // Records between the two players' own averages, in the rooms of six balls where a career starts.
    const sim::Tables tables;
    for (const int average : {12, 16}) {
        const sim::Career record{10, 10 * average};
        const auto steady = sim::playFromProfile(tables, 0.080, record, kMatches, 7);
        const auto wild = sim::playFromProfile(tables, 0.200, record, kMatches, 7);
        std::printf("%d balls, a record of %d a match\n", tables.ballsPerInnings, average);
        print("timing off 80 ms", steady);
        print("timing off 200 ms", wild);
        EXPECT_GT(steady.winShare(), wild.winShare() + 0.10);
        for (const auto* tally : {&steady, &wild}) {
            EXPECT_LT(tally->winShare(), 0.95);
            EXPECT_LT(tally->lossShare(), 0.95);
        }
    }
}

} // namespace
