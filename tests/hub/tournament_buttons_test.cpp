// The hub's tournament buttons: the window and cool-down rule, and the buttons as the hub shows them.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "backend/parse_manager.h"
#include "hub/room/tournament_rules.h"
#include "screen_fixture.h"
#include "tournament/event_manger.h"
#include "tournament/events/event_list_layer.h"
#include "tournament/events/event_room_layer.h"
#include "tournament/tournament.h"
#include "tournament/tournament_time_data.h"

namespace {

// Hours and minutes are dropped while they lead with zero, and the seconds stay: 3661 is 1 h, 1
// min and 1 s, "01:01:01"; 1200 is "20:00"; 9 is "09"; 0 is "00". Zero minutes after an hour are
// kept, so 3600 gives "01:00:00".
TEST(TournamentCountdown, LeavesOutTheLeadingZeroParts) {
    const std::vector<std::pair<int, std::string>> cases = {
        {3661, "01:01:01"}, {59, "59"},          {0, "00"}, {1200, "20:00"},    {60, "01:00"},
        {3600, "01:00:00"}, {82799, "22:59:59"}, {9, "09"}, {36000, "10:00:00"}};
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(tournamentCountdownText(seconds), text) << seconds;
    }
}

TEST(TournamentButtonRule, TheCoolDownAlone) {
    // In seconds, like the last start, while the cool-down is in minutes: 30 * 60 - 600 leaves
    // 1200 s, "20:00".
    const std::int64_t now = 1'700'000'000;
    // 30 minutes of cool-down, started 10 minutes ago: 20 minutes to go.
    EXPECT_EQ(coolDownState(now, now - 600, 30), (TournamentButtonState{false, "20:00"}));
    // After 1800 s nothing is left to count, but the button opens one second later, at 1801. Both
    // states show "00", so the text alone does not tell open from closed.
    EXPECT_EQ(coolDownState(now, now - 1800, 30), (TournamentButtonState{false, "00"}))
        << "exactly the cool-down is not yet past it";
    EXPECT_EQ(coolDownState(now, now - 1801, 30), (TournamentButtonState{true, "00"}));
    // A now of 0 opens the button although the last start is recent.
    EXPECT_EQ(coolDownState(0, now - 10, 30), (TournamentButtonState{true, "00"})) << "network time unknown";
    // A last start of 0 lies far more than thirty minutes back, so the cool-down is long over.
    EXPECT_TRUE(coolDownState(now, 0, 30).open) << "never started";

    TournamentWindowFacts facts;
    // Type 0 goes by the cool-down alone. starts and ends are not set in this test, so the rule
    // must not follow them for this type.
    facts.type = 0;
    facts.now = now;
    facts.lastStart = now - 600;
    facts.coolDownMinutes = 30;
    facts.today = 5000; // no windows are looked at
    EXPECT_EQ(tournamentButtonState(facts), (TournamentButtonState{false, "20:00"}));
}

TEST(TournamentButtonRule, DailyWindows) {
    // Seconds since midnight. facts holds pointers to both vectors, so they have to live as long
    // as it is used.
    const std::vector<int> starts = {66600}; // 18:30
    const std::vector<int> ends = {70200};   // 19:30
    TournamentWindowFacts facts;
    facts.type = 1;
    facts.starts = &starts;
    facts.ends = &ends;
    facts.now = 1'700'000'000;
    // With a last start of 0 the cool-down is over, so inside the window the button is open.
    facts.lastStart = 0;
    facts.coolDownMinutes = 30;
    struct Case {
        int today;
        // std::nullopt is not a closed button: it means that the button keeps the state it has.
        std::optional<TournamentButtonState> state;
    };
    // Before the window the count runs to its start: 66600 - 64800 = 1800 s, "30:00". After it, to
    // the next day's start: 66600 - 70201 + 86400 = 82799 s, "22:59:59".
    const std::vector<Case> cases = {
        {64800, TournamentButtonState{false, "30:00"}},    // 18:00
        {66600, TournamentButtonState{false, "00"}},       // the start itself is not inside
        {67500, TournamentButtonState{true, "00"}},        // 18:45: the cool-down decides
        {70200, std::nullopt},                             // 19:30:00 keeps the last state
        {70201, TournamentButtonState{false, "22:59:59"}}, // to 18:30 the next day
        {0, TournamentButtonState{true, "00"}},            // midnight counts as inside
    };
    for (const Case& c : cases) {
        facts.today = c.today;
        EXPECT_EQ(tournamentButtonState(facts), c.state) << c.today;
    }
    // Inside the window the cool-down can still keep it closed.
    facts.today = 67500;
    // Started a minute ago, so 30 * 60 - 60 = 1740 s of cool-down are left, "29:00".
    facts.lastStart = facts.now - 60;
    EXPECT_EQ(tournamentButtonState(facts), (TournamentButtonState{false, "29:00"}));
}

TEST(TournamentButtonRule, AWindowOverMidnightIsOpenOnBothSidesOfIt) {
    // An end smaller than its start makes a window that runs over midnight. 84600 is past the
    // start and 600 before the end, so both are inside. At 1800 the next start is 84300 - 1800 =
    // 82500 s away, "22:55:00".
    const std::vector<int> starts = {84300}; // 23:25
    const std::vector<int> ends = {1500};    // 00:25 the next day
    TournamentWindowFacts facts;
    facts.type = 1;
    facts.starts = &starts;
    facts.ends = &ends;
    const std::vector<std::pair<int, TournamentButtonState>> cases = {
        {84000, {false, "05:00"}},   // 23:20
        {84600, {true, "00"}},       // 23:30
        {600, {true, "00"}},         // 00:10
        {1800, {false, "22:55:00"}}, // 00:30: to 23:25
    };
    for (const auto& [today, state] : cases) {
        facts.today = today;
        EXPECT_EQ(tournamentButtonState(facts), std::optional(state)) << "at " << today;
    }
}

TEST(TournamentButtonRule, StartsAndEndsOfDifferentLengthWalkTheShorter) {
    TournamentWindowFacts facts;
    facts.type = 1;
    facts.now = 1'700'000'000;
    facts.coolDownMinutes = 0;
    // Two starts, one end: the second start has no end and is not a window.
    const std::vector<int> starts = {36000, 66600};
    const std::vector<int> oneEnd = {39600};
    facts.starts = &starts;
    facts.ends = &oneEnd;
    // Past the window from 36000 to 39600, so the count goes to 36000 of the next day: 72400 s,
    // "20:06:40". If the start at 66600 counted, it would be 16600 s, "04:36:40".
    facts.today = 50000;
    EXPECT_EQ(tournamentButtonState(facts),
              (TournamentButtonState{false, tournamentCountdownText(36000 - 50000 + 86400)}))
        << "after the only whole window, the next day's first start";
    // One start, two ends.
    const std::vector<int> oneStart = {36000};
    const std::vector<int> ends = {39600, 70200};
    facts.starts = &oneStart;
    facts.ends = &ends;
    // Inside the one pair, 36000 to 39600; the second end has no start and plays no part.
    facts.today = 37000;
    EXPECT_EQ(tournamentButtonState(facts), (TournamentButtonState{true, "00"}));
    // No whole window at all: the button keeps what it has.
    const std::vector<int> none;
    facts.starts = &starts;
    facts.ends = &none;
    EXPECT_EQ(tournamentButtonState(facts), std::nullopt);
    // Later windows are reached past the earlier ones.
    const std::vector<int> twoEnds = {39600, 70200};
    facts.ends = &twoEnds;
    // Past the first pair and before the second: 66600 - 60000 = 6600 s, "01:50:00".
    facts.today = 60000;
    EXPECT_EQ(tournamentButtonState(facts), (TournamentButtonState{false, tournamentCountdownText(6600)}));
}

class TournamentButtonsTest : public MenuScreenTest {
protected:
    // The times and the event lists are singletons that outlive a test, so they are put back here.
    // gtest destroys the fixture after a failed assertion too, and this body runs before the base
    // class's destructor.
    ~TournamentButtonsTest() override {
        TournamentTimeData& times = TournamentTimeData::sharedInstance();
        times.setType(0);
        times.setTimeDiff4P(0);
        times.setTimeDiff8P(0);
        EventManger::sharedInstance().events.clear();
        EventManger::sharedInstance().joined.clear();
    }
};

TEST_F(TournamentButtonsTest, ACoolingButtonCountsDownAndOnlyShakes) {
    preparePlayer(1000);
    UserProfile::sharedInstance().matchesPlayed = 1; // before any feature notice
    const std::int64_t now = 1'700'000'000;
    // The network time is set in milliseconds, the start times below in seconds.
    ParseManager::sharedInstance().setNetworkTime(std::to_string(now * 1000));
    TournamentTimeData& times = TournamentTimeData::sharedInstance();
    times.setType(0);
    times.setTimeDiff4P(30);
    times.setTimeDiff8P(30);
    GameSession::sharedInstance().setStrTournamentStartTime_4P(std::to_string(now - 600));
    // A start of "0" leaves the eight-player button open, next to the four-player one, which has
    // used 600 of its 1800 s.
    GameSession::sharedInstance().setStrTournamentStartTime_8P("0");
    auto hub = openHub();
    ASSERT_TRUE(hub);
    tap(*hub->layout()->child("gameselection/tournament_panel/tournament_panel/btn"));
    advance(1.2f);
    ASSERT_EQ(GameSession::sharedInstance().gameMode, GameMode::Tournament);
    shoot("tournament_buttons");

    const auto panel = hub->layout()->child("tournament_panel");
    EXPECT_FALSE(hub->isTournamentOpen(0));
    EXPECT_TRUE(hub->isTournamentOpen(1));
    const auto four = panel->child("4_player_btn");
    const std::string countdown = four->child<engine::Label>("time_bg/time")->text();
    // The count begins at 20:00, and the time spent opening the hub may have taken up to ten
    // seconds off it, hence 19:5x.
    EXPECT_TRUE(countdown == "20:00" || countdown.starts_with("19:5")) << countdown;
    EXPECT_EQ(four->child<engine::Label>("time_bg/BitmapLabel_91")->text(), "Starts In");
    EXPECT_NEAR(panel->child("8_player_btn/time_bg")->scaleY(), 0, 1e-3)
        << "an open button folds its countdown";
    EXPECT_NEAR(four->child("time_bg")->scaleY(), 1, 1e-3);

    // A tap on the closed button leaves the player in the hub.
    tap(*four->child("btn"));
    advance(0.6f);
    EXPECT_EQ(engine::director::runningScene().childByTag<GameRoomLayer>(node_tag::kHub), hub);

    // Once the cool-down is over the button opens, and the event button shows with an event listed.
    EventManger::sharedInstance().events.push_back({.id = "e1", .name = "Weekend Cup"});
    // An hour ago is past the thirty minutes of cool-down. The test calls nothing on the hub: the
    // hub takes up the new start and the listed event by itself in the 1.1 s that follow.
    GameSession::sharedInstance().setStrTournamentStartTime_4P(std::to_string(now - 3600));
    advance(1.1f);
    EXPECT_TRUE(hub->isTournamentOpen(0));
    EXPECT_EQ(four->child<engine::Label>("time_bg/time")->text(), "00");
    EXPECT_TRUE(hub->panel("top_right")->child("event_btn")->isVisible());

    // Without network, an open button does nothing either.
    network = false;
    tap(*four->child("btn"));
    advance(0.6f);
    EXPECT_EQ(engine::director::runningScene().childByTag<GameRoomLayer>(node_tag::kHub), hub);

    // With it, the open eight-player button leads to the tournament screen for eight.
    network = true;
    // Set to true so that the check after the tap can show that the tap clears it.
    Tournament::sharedInstance().setIsTournamentFeePaid(true);
    tap(*panel->child("8_player_btn/btn"));
    EXPECT_EQ(Tournament::sharedInstance().type, TournamentType::EightPlayer);
    EXPECT_FALSE(Tournament::sharedInstance().getIsTournamentFeePaid());
    // The hub is already hidden before the test advances again, but it leaves the scene only in
    // the time after.
    EXPECT_FALSE(hub->isVisible());
    advance(0.8f);
    EXPECT_EQ(engine::director::runningScene().childByTag<GameRoomLayer>(node_tag::kHub), nullptr);
}

TEST_F(TournamentButtonsTest, TheEventButtonLeadsToTheListOrToTheJoinedEvent) {
    preparePlayer(1000);
    UserProfile::sharedInstance().matchesPlayed = 1;
    EventManger& events = EventManger::sharedInstance();
    // Emptied before the hub opens, so the button starts hidden and shows because of the event
    // pushed later.
    events.events.clear();
    events.joined.clear();
    auto hub = openHub();
    ASSERT_TRUE(hub);
    const auto button = hub->panel("top_right")->child<engine::Widget>("event_btn");
    EXPECT_FALSE(button->isVisible()) << "no event listed";

    events.events.push_back({.id = "e1", .name = "Weekend Cup", .roomId = "0"});
    advance(1.1f);
    ASSERT_TRUE(button->isVisible());
    shoot("hub_event_button");
    // The entry is tied to the listed event by the id "e1". With it the tap leads to the room;
    // without one, as in the next test, to the list.
    events.joined.push_back({.eventId = "e1"});
    tap(*button);
    advance(0.6f);
    bool roomShown = false;
    // The room is looked for among the hub's own children, since the hub stays beneath it. The
    // list in the next test is a child of the scene, because it replaces the hub.
    for (const engine::NodePtr& child : hub->children()) {
        roomShown = roomShown || std::dynamic_pointer_cast<EventRoomLayer>(child) != nullptr;
    }
    EXPECT_TRUE(roomShown) << "a joined event opens its room over the hub";
}

TEST_F(TournamentButtonsTest, WithNoEventJoinedTheEventButtonOpensTheList) {
    preparePlayer(1000);
    UserProfile::sharedInstance().matchesPlayed = 1;
    EventManger& events = EventManger::sharedInstance();
    events.joined.clear();
    // Listed before the hub opens, so the tap can follow at once, without the wait that the test
    // before needs.
    events.events = {{.id = "e1", .name = "Weekend Cup", .roomId = "0"}};
    auto hub = openHub();
    ASSERT_TRUE(hub);
    tap(*hub->panel("top_right")->child("event_btn"));
    advance(1);
    bool listShown = false;
    for (const engine::NodePtr& child : engine::director::runningScene().children()) {
        listShown = listShown || std::dynamic_pointer_cast<EventListLayer>(child) != nullptr;
    }
    EXPECT_TRUE(listShown);
    EXPECT_EQ(engine::director::runningScene().childByTag<GameRoomLayer>(node_tag::kHub), nullptr)
        << "the list takes the hub's place";
}

} // namespace
