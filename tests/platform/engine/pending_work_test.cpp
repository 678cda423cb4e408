#include "engine/pending_work.h"

#include <gmock/gmock.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "engine/director.h" // frame.h names Application without declaring it
#include "frame.h"
#include "pending.h"

namespace {

using testing::ElementsAre;

TEST(PostedTasks, RunInOrderAndThoseAddedMeanwhileWaitAFrame) {
    engine::frame::runPostedTasks();
    std::vector<int> ran;
    engine::post([&] {
        ran.push_back(1);
        engine::post([&] { ran.push_back(3); });
    });
    std::thread other([&] { engine::post([&] { ran.push_back(2); }); });
    other.join();
    EXPECT_TRUE(ran.empty());

    engine::frame::runPostedTasks();
    EXPECT_THAT(ran, ElementsAre(1, 2));
    engine::frame::runPostedTasks();
    EXPECT_THAT(ran, ElementsAre(1, 2, 3));
}

TEST(PostedTasks, ManyThreadsLoseNothing) {
    constexpr int kThreads = 4;
    constexpr int kEach = 500;
    std::vector<int> ran;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&ran, t] {
            for (int i = 0; i < kEach; ++i) {
                engine::post([&ran, t, i] { ran.push_back(t * kEach + i); });
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    engine::frame::runPostedTasks();
    ASSERT_EQ(ran.size(), std::size_t{kThreads * kEach});
    // Each thread's tasks keep their own order.
    for (int t = 0; t < kThreads; ++t) {
        int last = -1;
        for (const int value : ran) {
            if (value / kEach == t) {
                EXPECT_GT(value, last);
                last = value;
            }
        }
    }
}

TEST(PendingWork, DrivenClockWaitsUntilWorkEnds) {
    using namespace std::chrono;
    ASSERT_EQ(engine::pending::outstanding(), 0u);
    EXPECT_TRUE(engine::pending::waitForSettled(0));

    auto work = std::make_unique<engine::PendingWork>();
    {
        const engine::PendingWork copy = *work;
        EXPECT_EQ(engine::pending::outstanding(), 2u);
        EXPECT_FALSE(engine::pending::waitForSettled(0.05));
    }
    EXPECT_EQ(engine::pending::outstanding(), 1u);

    const auto start = steady_clock::now();
    std::thread worker([&] {
        std::this_thread::sleep_for(milliseconds(100));
        work.reset();
    });
    EXPECT_TRUE(engine::pending::waitForSettled(5));
    EXPECT_GE(steady_clock::now() - start, milliseconds(90));
    worker.join();
}

TEST(PendingWork, DrivenClockWaitsForExpectedInputOnce) {
    using namespace std::chrono;
    int pair[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);

    engine::expectInput(pair[0]);
    const auto start = steady_clock::now();
    EXPECT_FALSE(engine::pending::waitForSettled(0.1));
    EXPECT_GE(steady_clock::now() - start, milliseconds(90));
    // Forgotten after one wait.
    EXPECT_TRUE(engine::pending::waitForSettled(0.1));

    engine::expectInput(pair[0]);
    std::thread peer([&] {
        std::this_thread::sleep_for(milliseconds(50));
        ASSERT_EQ(::write(pair[1], "x", 1), 1);
    });
    EXPECT_TRUE(engine::pending::waitForSettled(5));
    peer.join();

    // An expectation withdrawn before the wait, as when the answer was read in the same frame, holds
    // nothing back.
    char byte = 0;
    ASSERT_EQ(::read(pair[0], &byte, 1), 1);
    engine::expectInput(pair[0]);
    engine::forgetInput(pair[0]);
    const auto withdrawn = steady_clock::now();
    EXPECT_TRUE(engine::pending::waitForSettled(1));
    EXPECT_LT(steady_clock::now() - withdrawn, milliseconds(500));
    ::close(pair[0]);
    ::close(pair[1]);
}

} // namespace
