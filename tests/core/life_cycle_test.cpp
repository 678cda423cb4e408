// Going to the background and coming back: what is saved on the way out, and what is corrected on return.
#include <gtest/gtest.h>

#include "core/menu/menu_data_manager.h"
#include "core/save/game_data_util.h"
#include "engine/clock.h"
#include "engine/files.h"
#include "engine/settings.h"
#include "launch/application.h"
#include "match/rules/data_listner.h"
#include "multiplayer/data_transfer.h"
#include "platform/engine/headless_runtime.h"

namespace {

// The clock starts at this whole number of seconds, so the saved stamp can be compared as plain
// text.
constexpr double kStart = 1'700'000'000;
constexpr char kMainSave[] = "Cricket_GameData_new.plist";

class LifeCycle : public test_runtime::HeadlessRuntime {
protected:
    LifeCycle() : HeadlessRuntime("life-cycle", kStart) {
        GameDataUtil::sharedInstance().saveGateOpen = true;
        MenuDataManager::sharedInstance().timersReady = true;
    }
    // The listener given to DataTransfer is a local of the test's body and is gone by now, so the
    // purge keeps that pointer from reaching the next test.
    ~LifeCycle() override { DataTransfer::purgeDataTransfer(); }

    // Reads the stamp back from the file on disk, not from memory. A save that is missing or
    // cannot be read and a save without the key both give "", which no expected stamp equals.
    static std::string savedTime() {
        const auto values = engine::files::readPropertyList(engine::files::writablePath() + kMainSave);
        if (!values) {
            return "";
        }
        const auto found = values->find("###20");
        return found == values->end() ? "" : found->second.asString();
    }

    CricketApp app;
};

struct TimedOut : DataListner {
    int calls = 0;
    void onTimeOverCallBack() override { ++calls; }
};

TEST_F(LifeCycle, TheWayOutSavesAndStampsAndTheWayBackTakesTheTimeAwayOffTheCountdowns) {
    MenuDataManager& menu = MenuDataManager::sharedInstance();
    // 1200 s with 900 s away leaves 300 s.
    menu.bonusCountdown = 1200;
    app.applicationDidEnterBackground();
    EXPECT_EQ(savedTime(), std::to_string(static_cast<long long>(kStart)));
    // No match runs: no time of entering the background is kept for one.
    EXPECT_TRUE(engine::settings::get("hour").isNull());

    engine::clock::advance(900);
    app.applicationWillEnterForeground();
    EXPECT_EQ(menu.bonusCountdown, 300);
    // Back at once: every correction takes off nothing.
    app.applicationDidEnterBackground();
    app.applicationWillEnterForeground();
    EXPECT_EQ(menu.bonusCountdown, 300);
}

TEST_F(LifeCycle, AMatchHearsOfAMinuteOrMoreAway) {
    GameDataUtil::sharedInstance().setState(PlayState::MatchRunning);
    TimedOut match;
    DataTransfer::Instance().setDataDelegate(&match);
    // The limit itself counts: 59 s away gives no call and 60 s gives one. The counter is cleared
    // in each round so that the rounds do not add up.
    for (const auto& [away, calls] : {std::pair{59, 0}, std::pair{60, 1}}) {
        match.calls = 0;
        app.applicationDidEnterBackground();
        // While a match runs, the way out leaves the "hour" setting that the first test finds
        // missing.
        EXPECT_FALSE(engine::settings::get("hour").isNull());
        engine::clock::advance(away);
        app.applicationWillEnterForeground();
        EXPECT_EQ(match.calls, calls) << away << " s away";
    }
}

} // namespace
