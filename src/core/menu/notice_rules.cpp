/*
 * Answers from its arguments alone and keeps nothing between calls, so no notice is marked as
 * announced or paid here. planNotices asks calendarHasReward before it queues the daily reward.
 * The two functions that take a connection code treat the same pair of codes as a live connection.
 */
#include "core/menu/notice_rules.h"

#include <algorithm>

#include "core/constants/unlocks.h"
#include "core/menu/menu_flags.h"
#include "fmt/format.h"
#include "multiplayer/client/records.h"
#include "multiplayer/relay_manager.h"

namespace {

bool announced(const IntList& list, Unlock feature) {
    return std::find(list.begin(), list.end(), static_cast<int>(feature)) != list.end();
}

} // namespace

std::vector<HubNotice> planNotices(const NoticeInputs& inputs) {
    std::vector<HubNotice> plan;
    // Strictly more than the limit: with a limit of 3 the notice first qualifies at 4 matches.
    if (inputs.matchesPlayed > kBuddiesAfterMatches && !announced(inputs.announced, Unlock::Buddies)) {
        plan.push_back(HubNotice::BuddiesUnlocked);
    }
    if (inputs.matchesPlayed > kSocialPlayAfterMatches && !announced(inputs.announced, Unlock::SocialPlay)) {
        plan.push_back(HubNotice::SocialPlayUnlocked);
    }
    if (inputs.openSquad) {
        plan.push_back(HubNotice::Squad);
    }
    // A calendar with nothing left to pay would offer nothing and close only by the back key.
    if (inputs.dailyDue && calendarHasReward(inputs.dayCount, inputs.calendarRows)) {
        plan.push_back(HubNotice::DailyReward);
    }
    // A player who has switched to tap batting is offered its lesson until he begins it or turns it down.
    if (inputs.tapControl && inputs.tapLessonStatus == 0) {
        plan.push_back(HubNotice::TapLessonOffer);
    }
    // Zero is ruled out first because 0 % 10 is also 0. The pending flag is needed as well, since
    // the count stays at 10 until another match is played.
    if (inputs.matchesPlayed > 0 && inputs.matchesPlayed % kRatingEveryMatches == 0 &&
        inputs.ratingCheckPending) {
        plan.push_back(HubNotice::Rating);
    }
    return plan;
}

bool calendarHasReward(int day, int rows) {
    // A table of 3 rows pays up to day 2; a table of 8 rows still stops at day 4.
    return day >= 0 && day < std::min(kCalendarDays, rows);
}

std::array<CalendarDay, kCalendarDays> calendarLooks(int day) {
    std::array<CalendarDay, kCalendarDays> looks{};
    looks.fill(CalendarDay::AsLaidOut);
    // Without this, day 5 would mark all five panels as collected. Day 2 gives two collected, one
    // to collect and two as laid out.
    if (day < 0 || day >= kCalendarDays) {
        return looks;
    }
    for (int i = 0; i < kCalendarDays; ++i) {
        looks[static_cast<std::size_t>(i)] = i < day    ? CalendarDay::Collected
                                             : i == day ? CalendarDay::ToCollect
                                                        : CalendarDay::AsLaidOut;
    }
    return looks;
}

std::string rewardAmountText(int amount, Currency currency) {
    return fmt::format("{} {}", currency == Currency::TrophyPoints ? "}" : "^", amount);
}

bool loginRewardDue(int state) {
    return state == kSocialRewardDue;
}

ItemRowStarts activeItemRowStarts(int count, float x, float itemWidth) {
    if (count <= kItemsPerRow) {
        return {x - static_cast<float>(count - 1) * itemWidth, 0};
    }
    // With x 500 and width 50, six items start at 350 above and 450 below.
    return {x - static_cast<float>(kItemsPerRow - 1) * itemWidth,
            x - static_cast<float>(count - kItemsPerRow - 1) * itemWidth};
}

StartUpHandOver startUpHandOver(int connectionCode) {
    if (connectionCode == Relay::Result::kSuccess || connectionCode == Relay::Result::kRecovered) {
        return StartUpHandOver::DisconnectFirst;
    }
    // With the service down there is nothing to close, and waiting would keep the hub behind its loading view
    // for ever.
    return connectionCode == RelayManager::kNoAnswerYet ? StartUpHandOver::Wait : StartUpHandOver::GoAtOnce;
}

bool quitClosesAtOnce(int connectionCode) {
    // No answer yet also closes at once here, whereas startUpHandOver waits on it.
    return connectionCode != Relay::Result::kSuccess && connectionCode != Relay::Result::kRecovered;
}
