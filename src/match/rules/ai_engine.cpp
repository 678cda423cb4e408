#include "match/rules/ai_engine.h"

#include "core/constants/match_codes.h"
#include "core/util/single_instance.h"

#include <algorithm>
#include <memory>

namespace {

SingleInstance<AIEngine>& instance() {
    static SingleInstance<AIEngine> engine([] { return std::shared_ptr<AIEngine>(new AIEngine()); },
                                           SingleInstance<AIEngine>::Made::OnFirstUse);
    return engine;
}

constexpr int kHighestTarget = 32;
constexpr int kFirstMatchTarget = 2;

// An over's runs, by the kind of ball that scores them.
struct OverPlan {
    int sixes = 0;
    int fours = 0;
    int threes = 0;
    int twos = 0;
    int ones = 0;
};

int cut(double value) {
    return static_cast<int>(value);
}

// What is left after the boundaries goes in threes, then a two, then a single.
void fillSmallRuns(OverPlan& plan, int rest) {
    plan.threes = rest / 3;
    const int remainder = rest - 3 * plan.threes;
    plan.twos = remainder / 2;
    plan.ones = remainder - 2 * plan.twos;
}

// The boundaries are counted from whole pairs or threes of the target, so each division here is a whole
// one: a quarter of the pairs are fours, a sixth of the threes (or pairs) are sixes.
OverPlan planFor(int target) {
    OverPlan plan;
    if (target >= 1 && target <= 9) {
        plan.fours = (target / 2) / 4;
        fillSmallRuns(plan, target - 4 * plan.fours);
    } else if (target >= 10 && target <= 24) {
        plan.sixes = target <= 19 ? (target / 3) / 6 : (target / 2) / 6;
        const int rest = target - 6 * plan.sixes;
        plan.fours = (rest / 2) / 4;
        fillSmallRuns(plan, rest - 4 * plan.fours);
    } else if (target >= 25 && target <= 29) {
        plan.fours = (target / 3) / 4;
        const int rest = target - 4 * plan.fours;
        plan.sixes = rest / 6;
        fillSmallRuns(plan, rest - 6 * plan.sixes);
    } else if (target >= 30 && target <= kHighestTarget) {
        plan.sixes = 5;
        plan.twos = (target - 30) / 2;
        plan.ones = (target - 30) - 2 * plan.twos;
    }
    return plan;
}

int percentOfOver(int balls) {
    return balls * 100 / kBallsPerOver;
}

} // namespace

AIEngine& AIEngine::sharedInstance() {
    return instance().get();
}

void AIEngine::purgeAIEngine() {
    instance().end();
}

int AIEngine::limitAiScoreVal(int target, int difficulty) {
    const double sum = static_cast<double>(target) + difficulty;
    const int working = sum > 0 ? cut(sum) : target;
    return std::min(working, kHighestTarget);
}

BattingPlan AIEngine::aiPerformanceArray(int target, int difficulty) {
    const OverPlan plan = planFor(limitAiScoreVal(target, difficulty));
    const int dots = kBallsPerOver - (plan.sixes + plan.fours + plan.threes + plan.twos + plan.ones);
    // Half the balls that score nothing take a wicket, most of them when their number is odd.
    int wickets = 0;
    if (dots > 0) {
        wickets = dots % 2 != 0 ? dots - 1 : dots / 2;
    }
    BattingPlan thresholds{};
    int sum = 0;
    const int counts[] = {wickets, plan.sixes, plan.fours, plan.threes, plan.twos, plan.ones};
    for (std::size_t i = 0; i < 6; ++i) {
        sum += percentOfOver(counts[i]);
        thresholds[i] = sum;
    }
    thresholds[6] = 100;
    return thresholds;
}

int AIEngine::resultOf(const BattingPlan& plan, int draw) {
    constexpr int kResults[] = {kCaught, 6, 4, 3, 2, 1};
    for (std::size_t i = 0; i < 6; ++i) {
        if (draw < plan[i]) {
            return kResults[i];
        }
    }
    return 0;
}

int computerBattingTarget(bool chasing, int playerInningsRuns, int ballsPerInnings, int careerRuns,
                          int matchesPlayed) {
    if (chasing) {
        const int overs = ballsPerInnings / kBallsPerOver;
        return overs > 1 ? playerInningsRuns / overs : playerInningsRuns;
    }
    return matchesPlayed <= 0 ? kFirstMatchTarget : careerRuns / matchesPlayed;
}
