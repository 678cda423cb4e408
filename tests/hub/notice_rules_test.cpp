// The hub's rules for its notices and rewards: the order of the queue, the calendar, the item rows and the
// way back to the start-up screen.
#include <gtest/gtest.h>

#include "core/menu/menu_flags.h"
#include "core/menu/notice_rules.h"
#include "hub/popups/unlocked_featured_layer.h"
#include "multiplayer/client/records.h"
#include "multiplayer/relay_manager.h"

namespace {

using Notices = std::vector<HubNotice>;

// Builds the common starting point: fields not set here keep the defaults of NoticeInputs, so a
// test switches on just the condition it is about. Five calendar rows match the five panels
// checked further down.
NoticeInputs inputs(int matches, IntList announced = {}) {
    NoticeInputs made;
    made.matchesPlayed = matches;
    made.announced = std::move(announced);
    made.calendarRows = 5;
    return made;
}

TEST(NoticeQueue, FeaturesAreAnnouncedOnceAndInOrder) {
    // The announced list holds plain integers, so the enum values are cast before they go into it.
    const int buddies = static_cast<int>(Unlock::Buddies);
    const int social = static_cast<int>(Unlock::SocialPlay);
    struct Case {
        int matches;
        IntList announced;
        Notices expected;
    };
    // Social play falls due by the second match and buddies by the fourth, yet buddies comes first
    // when both are waiting: the queue has its own order, not that of unlocking. A feature already
    // in the announced list drops out without holding back the other.
    const Case cases[] = {
        {0, {}, {}},
        {1, {}, {}},
        {2, {}, {HubNotice::SocialPlayUnlocked}},
        {4, {}, {HubNotice::BuddiesUnlocked, HubNotice::SocialPlayUnlocked}},
        {4, {social}, {HubNotice::BuddiesUnlocked}},
        {7, {social, buddies}, {}},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(planNotices(inputs(each.matches, each.announced)), each.expected)
            << each.matches << " matches";
    }
}

TEST(NoticeQueue, EveryKindTakesItsPlace) {
    // Twenty matches with nothing announced make both features due, and as a multiple of ten also
    // allow the rating, so one set of inputs can fill the whole queue.
    NoticeInputs all = inputs(20);
    all.openSquad = true;
    all.dailyDue = true;
    all.dayCount = 2;
    all.ratingCheckPending = true;
    all.tapControl = true;
    EXPECT_EQ(planNotices(all),
              (Notices{HubNotice::BuddiesUnlocked, HubNotice::SocialPlayUnlocked, HubNotice::Squad,
                       HubNotice::DailyReward, HubNotice::TapLessonOffer, HubNotice::Rating}));

    // The tap lesson is offered to tap batsmen only, and only until it was begun or turned down.
    NoticeInputs tap = inputs(1);
    // One match is too few for either feature notice, which leaves the tap lesson alone to decide
    // the result.
    EXPECT_EQ(planNotices(tap), Notices{});
    tap.tapControl = true;
    EXPECT_EQ(planNotices(tap), Notices{HubNotice::TapLessonOffer});
    tap.tapLessonStatus = 1;
    EXPECT_EQ(planNotices(tap), Notices{});

    // The rating waits for a tenth match and for a match started since it was last asked.
    NoticeInputs rating = inputs(20, {1, 2});
    // The announced list passed in keeps both feature notices out, so the rating is the one notice
    // that can appear.
    EXPECT_EQ(planNotices(rating), Notices{});
    rating.ratingCheckPending = true;
    EXPECT_EQ(planNotices(rating), Notices{HubNotice::Rating});
    rating.matchesPlayed = 21;
    EXPECT_EQ(planNotices(rating), Notices{});
    rating.matchesPlayed = 0;
    EXPECT_EQ(planNotices(rating), Notices{});
}

TEST(DailyCalendar, IsNotQueuedOnceNothingIsLeftToPay) {
    // With no matches played, neither a feature nor the rating can join the queue.
    NoticeInputs daily = inputs(0);
    daily.dailyDue = true;
    for (int day = 1; day <= 4; ++day) {
        daily.dayCount = day;
        EXPECT_EQ(planNotices(daily), Notices{HubNotice::DailyReward}) << "day " << day;
    }
    // The day count is a row index from zero: with five rows day 4 is the last to pay, and later
    // days stay silent instead of starting the calendar again.
    for (int day : {5, 6, 40}) {
        daily.dayCount = day;
        EXPECT_EQ(planNotices(daily), Notices{}) << "day " << day;
    }
    daily.dayCount = 3;
    daily.calendarRows = 3;
    EXPECT_EQ(planNotices(daily), Notices{}) << "a short table has no row 3";
    // The rows go back to five so that day 3 has a row again and the empty queue can come from the
    // cleared flag alone.
    daily.dailyDue = false;
    daily.calendarRows = 5;
    EXPECT_EQ(planNotices(daily), Notices{}) << "not before a day has passed";
}

TEST(DailyCalendar, PanelsShowThePastTheDayAndTheRest) {
    using enum CalendarDay;
    // The argument is the index of the panel to collect: 1 marks panel 0 as collected and panel 1
    // as due. An index past the last panel, such as 5, leaves all five as laid out, not collected.
    EXPECT_EQ(calendarLooks(1), (std::array{Collected, ToCollect, AsLaidOut, AsLaidOut, AsLaidOut}));
    EXPECT_EQ(calendarLooks(4), (std::array{Collected, Collected, Collected, Collected, ToCollect}));
    EXPECT_EQ(calendarLooks(5), (std::array{AsLaidOut, AsLaidOut, AsLaidOut, AsLaidOut, AsLaidOut}));
    EXPECT_EQ(rewardAmountText(250, Currency::Coins), "^ 250");
    EXPECT_EQ(rewardAmountText(3, Currency::TrophyPoints), "} 3");
}

TEST(ActiveItems, TheUpperRowHoldsFourAndTheRestGoBelow) {
    // The row ends at 100 and steps back 40 for each further item: three items start at 100 - 2 *
    // 40 = 20.
    const ItemRowStarts three = activeItemRowStarts(3, 100, 40);
    EXPECT_FLOAT_EQ(three.upper, 20);
    // Six items split into four above, starting at 100 - 3 * 40 = -20, and two below, starting at
    // 100 - 40 = 60.
    const ItemRowStarts six = activeItemRowStarts(6, 100, 40);
    EXPECT_FLOAT_EQ(six.upper, -20) << "four items end on the template";
    EXPECT_FLOAT_EQ(six.lower, 60) << "two items below end on it too";
}

TEST(Rewards, TheLogInRewardIsPaidOnlyWhileDue) {
    EXPECT_TRUE(loginRewardDue(kSocialRewardDue));
    EXPECT_FALSE(loginRewardDue(kSocialRewardGiven));
    // A value that is neither due nor given pays nothing.
    EXPECT_FALSE(loginRewardDue(-1));
}

TEST(Connection, TheHubHandsOverWhateverTheServiceDoes) {
    EXPECT_EQ(startUpHandOver(Relay::Result::kSuccess), StartUpHandOver::DisconnectFirst);
    EXPECT_EQ(startUpHandOver(Relay::Result::kRecovered), StartUpHandOver::DisconnectFirst);
    // No answer yet is the one result here that keeps the hub waiting; a recovered connection
    // counts as a live one and is disconnected first.
    EXPECT_EQ(startUpHandOver(RelayManager::kNoAnswerYet), StartUpHandOver::Wait);
    EXPECT_EQ(startUpHandOver(Relay::Result::kUnableToConnect), StartUpHandOver::GoAtOnce)
        << "with the service down the loading view must end";
    EXPECT_FALSE(quitClosesAtOnce(Relay::Result::kSuccess));
    EXPECT_TRUE(quitClosesAtOnce(Relay::Result::kUnableToConnect));
}

} // namespace
