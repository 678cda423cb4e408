// The HTTP front against clients that trickle their bytes: the look-up and the backend keep answering, and no
// request outlives its deadline.
#include "http_front.h"

#include <gmock/gmock.h>

#include <atomic>
#include <filesystem>
#include <thread>

#include "raw_client.h"
#include "services/server.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using http_test::RawClient;
using testing::StartsWith;

TEST(HttpService, SlowClientsLeaveTheLookUpAndTheBackendAnswering) {
    // mkdtemp overwrites the six X characters in place, so the pattern has to be a writable
    // string.
    std::string pattern = testing::TempDir() + "front-XXXXXX";
    const std::filesystem::path folder = mkdtemp(pattern.data());
    {
        // The inner scope destroys the server before its data folder is removed. Port 0 lets the
        // system choose a free one, which httpPort() then gives.
        const services::Server server({.dataDir = folder, .port = 0});
        // More than there are workers, however many the machine gives.
        const unsigned slowCount = std::max(8u, std::thread::hardware_concurrency()) + 4;
        const http_test::RawClients slow = http_test::connectAll(server.httpPort(), slowCount);
        // Stops one byte short of the blank line that ends a head, so these requests never become
        // complete.
        const std::string head = "GET /lookup?api=nobody HTTP/1.1\r\nHost: 127.0.0.1\r\n\r";
        std::atomic<bool> done = false;
        // At one byte every 200 ms the head lasts about ten seconds, longer than both fast
        // requests may take with their two-second timeouts.
        std::thread trickle([&] {
            for (std::size_t at = 0; !done && at < head.size(); ++at) {
                for (const auto& client : slow)
                    client->send(head.substr(at, 1));
                std::this_thread::sleep_for(200ms);
            }
        });
        // Gives the slow clients time to occupy the server before the fast one arrives.
        std::this_thread::sleep_for(600ms);

        httplib::Client fast("127.0.0.1", server.httpPort());
        fast.set_connection_timeout(2);
        fast.set_read_timeout(2);
        const auto lookup = fast.Get("/lookup?api=nobody");
        const auto version = fast.Post("/api/version", "{}", "application/json");
        done = true;
        // Joined before the assertions: a failed ASSERT returns at once, and destroying a thread
        // that is still joinable ends the process.
        trickle.join();
        ASSERT_TRUE(lookup);
        EXPECT_EQ(lookup->status, 403);
        ASSERT_TRUE(version);
        EXPECT_EQ(version->status, 200);
    }
    std::filesystem::remove_all(folder);
}

class Front : public testing::Test {
protected:
    Front() {
        server.Get("/hello", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("hi", "text/plain");
        });
        server.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content(request.body, "text/plain");
        });
        // Binding before the thread starts makes the port known here; the wait below then holds
        // the tests back until the server is running.
        port = server.bind_to_any_port("127.0.0.1");
        listener = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running())
            std::this_thread::sleep_for(1ms);
    }
    ~Front() override {
        // The listener stays in listen_after_bind() until the server stops, so joining first would
        // wait for ever.
        server.stop();
        listener.join();
    }

    static constexpr auto kDeadline = 1000ms;
    services::HttpFront server{{.requestTime = kDeadline, .workers = 2, .mostWaiting = 6}};
    int port = 0;
    std::thread listener;
};

TEST_F(Front, EveryRequestEndsByItsDeadlineHoweverSlowItsClient) {
    struct Case {
        const char* what;
        std::string start;
        std::string trickled; // one byte each 50 ms, over and over
        const char* answer;
    };
    const Case cases[] = {
        {"a head", "GET /hello HTTP/1.1\r\nHost: x\r\n", "X", "HTTP/1.1 408"},
        {"a body of a given length", "POST /echo HTTP/1.1\r\nHost: x\r\nContent-Length: 900000\r\n\r\n", "a",
         ""},
        {"a chunked body", "POST /echo HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n",
         "1\r\na\r\n", ""},
    };
    // Two at a time hold both workers, for as long as the deadline lets them.
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        RawClient first(port), second(port);
        ASSERT_TRUE(first.send(test.start) && second.send(test.start));
        const auto began = Clock::now();
        std::string answer;
        // The limit of three deadlines only keeps a failing test from hanging; the requirement
        // itself is the two deadlines checked below.
        for (std::size_t at = 0; !first.closed() && Clock::now() - began < 3 * kDeadline; ++at) {
            // The index wraps round, so the chunked case sends one-byte chunks for ever and never
            // the zero chunk that would end the body.
            const std::string byte = test.trickled.substr(at % test.trickled.size(), 1);
            first.send(byte);
            second.send(byte);
            // Waiting up to 50 ms for an answer also sets the pace of the trickle.
            answer += first.answer(50ms);
        }
        EXPECT_TRUE(first.closed());
        EXPECT_LT(Clock::now() - began, 2 * kDeadline);
        EXPECT_THAT(answer, StartsWith(test.answer));
    }
    // Both workers have to be free again after the three cases for this to be answered.
    httplib::Client fast("127.0.0.1", port);
    const auto hello = fast.Get("/hello");
    ASSERT_TRUE(hello);
    EXPECT_EQ(hello->body, "hi");
}

TEST_F(Front, SilentClientsGiveWayToNewcomers) {
    // Six silent connections are more than the two workers can hold, so a newcomer has to compete
    // with them.
    const http_test::RawClients silent = http_test::connectAll(port, 6);
    std::this_thread::sleep_for(100ms);

    httplib::Client fast("127.0.0.1", port);
    // About 100 ms have passed, so this gives up near 600 ms, before the silent clients reach
    // their one-second deadline. The answer therefore cannot come from waiting for them to expire.
    fast.set_read_timeout(kDeadline / 2);
    const auto hello = fast.Get("/hello");
    ASSERT_TRUE(hello);
    EXPECT_EQ(hello->body, "hi");
    // The first silent client in the list is turned away to make room, while the last is left
    // waiting.
    EXPECT_THAT(silent.front()->answer(100ms), StartsWith("HTTP/1.1 503"));
    EXPECT_EQ(silent.back()->answer(10ms), "");
}

} // namespace
