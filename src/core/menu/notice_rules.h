// The hub's decisions about its notices and rewards, as plain values: which popups wait, what the daily
// calendar shows, where the active items go and how the hub hands over to the start-up screen.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/tables/records.h"
#include "core/vocabulary/currency.h"

// The popups that the hub queues for itself, in the order they are shown.
enum class HubNotice { BuddiesUnlocked, SocialPlayUnlocked, Squad, DailyReward, TapLessonOffer, Rating };

struct NoticeInputs {
    int matchesPlayed = 0;
    IntList announced; // the features whose notices have been queued
    bool openSquad = false;
    bool dailyDue = false; // a day has passed since the calendar was last shown
    int dayCount = 0;      // the calendar's day, already moved on when dailyDue
    int calendarRows = 0;  // rows of the daily reward table
    bool ratingCheckPending = false;
    bool tapControl = false; // the player bats by tapping
    int tapLessonStatus = 0; // 0 until the tap lesson has been begun or turned down
};

inline constexpr int kBuddiesAfterMatches = 3;
inline constexpr int kSocialPlayAfterMatches = 1;
inline constexpr int kRatingEveryMatches = 10;
inline constexpr int kCalendarDays = 5;

std::vector<HubNotice> planNotices(const NoticeInputs& inputs);

// How a panel of the calendar looks on day d.
enum class CalendarDay { AsLaidOut, Collected, ToCollect };
// Whether the calendar has a row to pay on day d: the table's first five rows, and day 0 is never offered.
bool calendarHasReward(int day, int rows);
std::array<CalendarDay, kCalendarDays> calendarLooks(int day);
// "^ 250" for coins, "} 3" for trophy points.
std::string rewardAmountText(int amount, Currency currency);

// The log-in reward is paid only while it is due: a second press or the back key during the slide pays
// nothing.
bool loginRewardDue(int state);

// Where the first active item of each row stands: the upper row holds the first four items.
inline constexpr int kItemsPerRow = 4;
struct ItemRowStarts {
    float upper = 0;
    float lower = 0;
};
ItemRowStarts activeItemRowStarts(int count, float x, float itemWidth);

// What the hub does on its way back to the start-up screen, given the multiplayer connection code.
enum class StartUpHandOver { Wait, DisconnectFirst, GoAtOnce };
StartUpHandOver startUpHandOver(int connectionCode);

// Whether quitting from the hub may close the game at once, or must first close the live connection.
bool quitClosesAtOnce(int connectionCode);
