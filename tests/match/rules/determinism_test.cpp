// The same seed and the same input give the same match, ball for ball.
#include "simulated_match.h"

#include <gtest/gtest.h>

namespace {

std::vector<sim::Report> career(std::uint64_t seed, double timingError) {
    sim::Generator random(seed);
    sim::Career career;
    std::vector<sim::Report> reports;
    for (int match = 0; match < 20; ++match) {
        reports.push_back(sim::playMatch(sim::Tables{}, timingError, career, random));
    }
    return reports;
}

bool same(const std::vector<sim::Report>& a, const std::vector<sim::Report>& b) {
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].trace != b[i].trace || a[i].playerRuns != b[i].playerRuns ||
            a[i].computerRuns != b[i].computerRuns || a[i].outcome != b[i].outcome) {
            return false;
        }
    }
    return a.size() == b.size();
}

TEST(Determinism, TheSameSeedPlaysTheSameMatches) {
    const auto first = career(1767000000, 0.1);
    EXPECT_TRUE(same(first, career(1767000000, 0.1)));
    // The trace does tell matches apart.
    EXPECT_FALSE(same(first, career(1767000001, 0.1)));
}

TEST(Determinism, TheGeneratorIsTheCLibrarys) {
    // The first draws of the 48-bit generator seeded with 1, as the C library gives them.
    sim::Generator random(1);
    EXPECT_EQ(random.next(), 89400484);
    EXPECT_EQ(random.next(), 976015093);
}

} // namespace
