/*
 * Plays one side of a match against the DataTransfer and DataBufferManager singletons, while the
 * fixture's client records every update they send. Texts from the opponent enter through
 * onDataRecieved, which logs them, keeps what they carry and may answer at once. The logs of sent
 * and received messages are the shared state: a handshake compares their counts with the
 * opponent's to find out what got lost. The expected counts are absolute, so a test has to start
 * with empty logs.
 */
#include "multiplayer/data_transfer.h"

#include <gtest/gtest.h>

#include <ctime>

#include "core/save/game_data_util.h"
#include "core/util/visible_rect.h"
#include "engine/clock.h"
#include "match/rules/ball_messages.h"
#include "match/rules/data_listner.h"
#include "multiplayer/data_buffer_manager.h"
#include "relay_fixture.h"

namespace {

using relay_test::client;

class Exchange : public relay_test::MultiplayerTest {
protected:
    static DataTransfer& transfer() { return DataTransfer::Instance(); }
    static DataBufferManager& logs() { return DataBufferManager::Instance(); }
    // The last update without the sender field that the manager appends.
    static std::string lastSent() {
        // At least one update must have been sent, since back() on an empty list is undefined.
        // Cutting at the last semicolon leaves earlier ones in the text alone.
        const std::string& update = client().updates.back();
        return update.substr(0, update.rfind(';'));
    }
};

TEST_F(Exchange, SentMessagesAreLoggedAndTheLastIsResentWhenTheOpponentMissedIt) {
    BollingData delivery;
    delivery.setPower(80);
    delivery.setTipPos({312.9f, -0.5f});
    delivery.setSide(1);
    transfer().bollingDataSend(delivery);
    // Positions lose their fraction towards zero: 312.9 becomes 312 and -0.5 becomes 0, where
    // rounding down would give -1.
    EXPECT_EQ(lastSent(), R"({"Id":"bo", "b":80, "c":312, "d":0, "a":1, "g":0})");
    transfer().sendAcknowledge(DataTransfer::kBowlerReady);
    EXPECT_EQ(lastSent(), R"( {"Id":"ack","case": 1})");
    EXPECT_EQ(logs().getSendCount(), 2);

    // The opponent got one of the two: only the last is sent again, marked.
    transfer().onDataRecieved(R"( {"Id":"hs","rc": 1,"sc": 0})");
    EXPECT_EQ(lastSent(), R"(@ {"Id":"ack","case": 1})");
    // A resent message is not counted again. Otherwise the count would reach 3 and the opponent's
    // next rc of 2 would look like another loss.
    EXPECT_EQ(logs().getSendCount(), 2);
    // In step: a lone marker.
    transfer().onDataRecieved(R"( {"Id":"hs","rc": 2,"sc": 0})");
    EXPECT_EQ(lastSent(), "@");
    // Handshakes stay out of the receive log, so the opponent's sc of 0 still matches.
    EXPECT_EQ(logs().getRecieveCount(), 0);
}

TEST_F(Exchange, AResentMessageIsReadAndLoggedWithoutItsMarker) {
    // The lock is set by hand here; the marked message has to release it.
    logs().setHS_LOCK(true);
    transfer().onDataRecieved(R"(@ {"Id":"ack","case": 2})");
    EXPECT_TRUE(transfer().getAcknowledgementRecieved(DataTransfer::kBatsmanReady));
    ASSERT_EQ(logs().getRecieveCount(), 1);
    // The marker alone is removed. The space after it belongs to the message and stays.
    EXPECT_EQ(logs().getDataBufferRecieve().back(), R"( {"Id":"ack","case": 2})");
    EXPECT_FALSE(logs().getHS_LOCK());
    // A lone marker and texts that are not ours add nothing.
    for (const char* text : {"@", "Z;P;name", R"({"Id":"xx"})", "[1,2]", "7", R"("bo")"}) {
        // Some of these are valid JSON but no objects, and one is an object with an unknown Id, so
        // parsing without an error is not enough to be logged.
        transfer().onDataRecieved(text);
    }
    EXPECT_EQ(logs().getRecieveCount(), 1);
}

TEST_F(Exchange, ThePeersNumbersAreCheckedBeforeTheMatchSeesThem) {
    // Both 1e30 and -7e9 lie outside the range of int, where a plain conversion is undefined, so
    // they must be limited to the screen while still floating point.
    transfer().onDataRecieved(R"({"Id":"bo", "b":"fast", "c":1e30, "d":-7e9, "a":"1", "g":55})");
    const auto delivery = transfer().getBollingDataRecieved();
    ASSERT_NE(delivery, nullptr);
    const engine::Rect screen{VisibleRect::origin(), VisibleRect::size()};
    EXPECT_EQ(delivery->getPower(), 1); // a mistyped member takes its default
    EXPECT_FLOAT_EQ(delivery->getTipPos().x, screen.maxX());
    EXPECT_FLOAT_EQ(delivery->getTipPos().y, screen.minY());
    EXPECT_FLOAT_EQ(delivery->getIsNoBall(), 1);

    transfer().onDataRecieved(
        R"( {"Id":"ba","m": 9999, "n": 1, "o":1e9, "p":6, "q":3, "r":7, "s":0.5, "t":0.1, "u":0.2, "v":0})");
    const auto stroke = transfer().getBattingDataRecieved();
    ASSERT_NE(stroke, nullptr);
    EXPECT_EQ(stroke->getAnimeID(), 0); // no such stroke: a ball left alone
    EXPECT_EQ(stroke->getScore(), 0);
    EXPECT_FLOAT_EQ(stroke->getSwipeX1Recieve(), 1);
    // Messages with bad values are logged too. The sender has counted them as sent, so leaving
    // them out would make the next handshake report a loss.
    EXPECT_EQ(logs().getRecieveCount(), 2);
}

TEST_F(Exchange, LeavingTheMatchSceneErasesTheLogs) {
    transfer().sendAcknowledge(DataTransfer::kBowlerReady);
    transfer().onDataRecieved(R"( {"Id":"ack","case": 2})");
    // One message went each way before this call, so the zeros below show a real erasure. The
    // acknowledgement held by DataTransfer has to go as well, not just the logs.
    DataTransfer::purgeDataTransfer();
    EXPECT_EQ(logs().getSendCount(), 0);
    EXPECT_EQ(logs().getRecieveCount(), 0);
    EXPECT_FALSE(transfer().getAcknowledgementRecieved(DataTransfer::kBatsmanReady));
}

// Two devices take turns with the one set of logs of this process.
TEST_F(Exchange, WhenEachSideLostAMessageBothAreResent) {
    const std::string fromX = R"({"Id":"bo", "b":80, "c":312, "d":405, "a":1, "g":0})";
    const std::string fromY = R"( {"Id":"ack","case": 2})";
    struct Device {
        DataBufferManager logs;
    };
    Device x;
    Device y;
    // Each text is put in its sender's log alone, as if lost on the way: both devices start with
    // one sent and none received.
    x.logs.saveInDataBufferSend(fromX);
    y.logs.saveInDataBufferSend(fromY);

    // Runs a step as the device and returns what it sent.
    const auto as = [](Device& device, const auto& step) {
        // Copies the device's logs into the singleton, runs the step and copies them back, so the
        // next turn continues from there. DataTransfer itself is not swapped; both devices share
        // its state.
        DataBufferManager::Instance() = device.logs;
        // Marks where the recorded updates end, so that the step returns just its own.
        const std::size_t before = client().updates.size();
        step();
        device.logs = DataBufferManager::Instance();
        std::vector<std::string> sent;
        for (std::size_t i = before; i < client().updates.size(); ++i) {
            const std::string& update = client().updates[i];
            sent.push_back(update.substr(0, update.rfind(';')));
        }
        return sent;
    };

    // X's session has come back.
    std::vector<std::pair<Device*, std::string>> queue;
    for (const std::string& text : as(x, [] { DataBufferManager::Instance().sendHandShake(); })) {
        queue.emplace_back(&y, text);
    }
    int steps = 0;
    // Stops after 19 deliveries in case the two sides keep answering each other; the queue is then
    // not empty and the check below fails.
    while (!queue.empty() && ++steps < 20) {
        Device* const to = queue.front().first;
        // The text is copied before the erase, which destroys the queue entry. Taking from the
        // front keeps messages in the order they were sent.
        const std::string text = queue.front().second;
        queue.erase(queue.begin());
        Device* other = to == &x ? &y : &x;
        for (const std::string& reply : as(*to, [&] { DataTransfer::Instance().onDataRecieved(text); })) {
            queue.emplace_back(other, reply);
        }
    }
    EXPECT_TRUE(queue.empty()) << "the exchange does not end";
    // Whole logs are compared, so a message delivered twice fails just like one that is missing.
    EXPECT_EQ(x.logs.getDataBufferRecieve(), std::vector<std::string>{fromY});
    EXPECT_EQ(y.logs.getDataBufferRecieve(), std::vector<std::string>{fromX});
}

TEST_F(Exchange, AMinuteInTheBackgroundEndsTheMatchAcrossTheHourAndMidnight) {
    struct TimedOut : DataListner {
        int calls = 0;
        void onTimeOverCallBack() override { ++calls; }
    };
    struct Case {
        int hour, minute, second; // local time of going to the background
        int away;
        bool timedOut;
    };
    // Sixty seconds is the first value that counts as timed out. From 23:59:40, 70 seconds lead to
    // 00:00:50, where subtracting times of day would give a negative number; 10:59:50 plus 50
    // crosses the hour without reaching the limit.
    const Case cases[] = {
        {14, 5, 9, 59, false},  {14, 5, 9, 60, true},    {10, 59, 50, 50, false},
        {23, 59, 40, 70, true}, {23, 59, 40, 30, false},
    };
    TimedOut listener;
    for (const Case& c : cases) {
        std::tm local{};
        local.tm_year = 127; // a January day, far from any change of summer time
        local.tm_mon = 0;
        local.tm_mday = 10;
        local.tm_hour = c.hour;
        local.tm_min = c.minute;
        local.tm_sec = c.second;
        // Lets mktime work out summer time for the local zone. The 0 left by the braces would
        // claim standard time and could shift the hour.
        local.tm_isdst = -1;
        engine::clock::freezeAt(static_cast<double>(std::mktime(&local)));
        // Has to stand between freezing and advancing the clock, because the time away is measured
        // from this moment.
        GameDataUtil::sharedInstance().setBackgroundEnterTime();
        engine::clock::advance(c.away);

        listener.calls = 0;
        transfer().setDataDelegate(nullptr);
        // Without a listener the call must do nothing, and it must not use up the time-out either:
        // the next call still has to report it.
        transfer().timeCallBack(); // nobody to tell
        transfer().setDataDelegate(&listener);
        transfer().timeCallBack();
        EXPECT_EQ(listener.calls, c.timedOut ? 1 : 0)
            << c.hour << ":" << c.minute << ":" << c.second << " + " << c.away;
    }
    // The listener is a local object and the singleton outlives it, so the pointer must be cleared
    // before the test returns.
    transfer().setDataDelegate(nullptr);
}

} // namespace
