/*
 * Runs the HTTP client against a small server on the local machine and checks what reaches the
 * callbacks. The server answers on a thread of its own, while a test sends requests, waits until
 * they have settled and then runs the posted tasks. The callbacks run inside that last step, on
 * the test's own thread, so the lists they fill need no lock. Requests that cannot be sent or are
 * refused take the same path and arrive with status 0.
 */
#include "engine/http.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <chrono>
#include <thread>

#include "engine/director.h" // frame.h names Application without declaring it
#include "frame.h"
#include "pending.h"

namespace {

namespace http = engine::http;
using testing::ElementsAre;

class Http : public testing::Test {
protected:
    Http() {
        server.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("hi", "text/plain");
        });
        server.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            res.set_content("slow", "text/plain");
        });
        server.Get("/missing", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
        server.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            // Header and body are joined in the answer, so one string shows that both arrived, as
            // in "Asha:score=42".
            res.set_content(req.get_header_value("X-Player") + ":" + req.body, "text/plain");
        });
        server.Put("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content("put " + req.body, "text/plain");
        });
        server.Get("/large", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(kLarge, 'x'), "text/plain");
        });
        // In chunks, with no length to say beforehand how large it is.
        server.Get("/large-chunked", [](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("text/plain", [](std::size_t, httplib::DataSink& sink) {
                const std::string piece(kLarge / 8, 'x');
                // Eight pieces of 131072 bytes make exactly kLarge, so the same bounds fit this
                // route and /large.
                for (int count = 0; count < 8; ++count)
                    sink.write(piece.data(), piece.size());
                sink.done();
                return true;
            });
        });
        server.Get("/away",
                   [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/hello"); });
        // One request a connection, so that stopping the server need not wait for idle ones.
        server.set_keep_alive_max_count(1);
        // The system picks a free port, and it is bound before the thread starts, so url() has the
        // right number from the beginning.
        port = server.bind_to_any_port("127.0.0.1");
        listener = std::thread([this] { server.listen_after_bind(); });
        // Stopping a server that is not yet running would have no effect, and the join in the
        // destructor would then wait forever. A very short test could otherwise get there first.
        while (!server.is_running()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Runs what earlier tests may have left posted, so that it does not turn up among this
        // test's answers.
        engine::frame::runPostedTasks();
    }
    ~Http() override {
        // Stopping makes listen_after_bind return, which the join waits for. The thread must be
        // joined before its member is destroyed, or the program is terminated.
        server.stop();
        listener.join();
    }

    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port) + path;
    }

    // As the driven clock does: wait for the answers, then run a frame's posted tasks.
    void settleAndRunAFrame() {
        // A failed ASSERT leaves only this helper, so the caller goes on and compares its list as
        // it stands.
        ASSERT_TRUE(engine::pending::waitForSettled(10));
        engine::frame::runPostedTasks();
    }

    static constexpr std::size_t kLarge = 1 << 20;
    httplib::Server server;
    int port = 0;
    std::thread listener;
    std::vector<std::string> answers;
};

TEST_F(Http, CompletesOnlyThroughThePostedTasksInOrder) {
    const auto record = [this](const http::Response& response) {
        answers.push_back(std::to_string(response.status) + " " + response.body);
    };
    http::send({url("/slow")}, record);
    http::send({url("/hello")}, record);
    http::send({url("/missing")}, record);
    http::send({url("/away")}, record);
    EXPECT_GT(engine::pending::outstanding(), 0u);

    // However long the answers take, they arrive only in a frame.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    // /slow sleeps for 200 ms and this thread slept for 400, so answers had time to come in and
    // are still held back.
    EXPECT_TRUE(answers.empty());
    settleAndRunAFrame();
    EXPECT_EQ(engine::pending::outstanding(), 0u);
    // The answers stand in the order of sending, though /hello needs far less time than /slow. The
    // redirect from /away has been followed to /hello, and the 404 is an ordinary answer with an
    // empty body.
    EXPECT_THAT(answers, ElementsAre("200 slow", "200 hi", "404 ", "200 hi"));
}

TEST_F(Http, SendsMethodBodyAndHeaders) {
    http::Request request{url("/echo"), "POST", "score=42", {"X-Player: Asha"}};
    http::send(request, [this](const http::Response& response) { answers.push_back(response.body); });
    // The same object is changed and sent again without waiting. The first request must still go
    // out as the POST it was when send was called.
    request.method = "PUT";
    http::send(request, [this](const http::Response& response) { answers.push_back(response.body); });
    settleAndRunAFrame();
    EXPECT_THAT(answers, ElementsAre("Asha:score=42", "put score=42"));
}

TEST_F(Http, AnAnswerOverItsBoundIsDroppedAndTheRequestFails) {
    const auto record = [this](const http::Response& response) {
        answers.push_back(std::to_string(response.status) + " " + std::to_string(response.body.size()));
    };
    for (const char* path : {"/large", "/large-chunked"}) {
        http::Request request{url(path)};
        // The bound is inclusive: 1048575 bytes refuse the answer of 1048576, and 1048576 let it
        // through.
        request.maxBytes = kLarge - 1;
        http::send(request, record);
        request.maxBytes = kLarge;
        http::send(request, record);
    }
    settleAndRunAFrame();
    const std::string whole = "200 " + std::to_string(kLarge);
    // A dropped answer has status 0 and an empty body, not the part that had already come in.
    EXPECT_THAT(answers, ElementsAre("0 0", whole, "0 0", whole));
}

TEST_F(Http, RefusesWhatIsNotAPlainWebRequest) {
    std::vector<int> statuses;
    const auto record = [&](const http::Response& response) {
        statuses.push_back(response.status);
        EXPECT_EQ(response.body, "");
        EXPECT_FALSE(response.ok());
    };
    http::send({"file:///etc/passwd"}, record);
    http::send({"ftp://127.0.0.1:" + std::to_string(port) + "/"}, record);
    // The line break inside the value would put a second header on the wire, so the whole request
    // is refused.
    http::send({url("/echo"), "POST", "", {"X-Player: a\r\nX-Injected: yes"}}, record);
    // The same trick in the method, which would write a request line of its own.
    http::send({url("/hello"), "GET /secret HTTP/1.1\r\n"}, record);
    http::send({"http://127.0.0.1:1/nobody-listens"}, record);
    // Even a request refused at once is not reported from inside send. All five arrive in the
    // frame, one callback for each.
    EXPECT_TRUE(statuses.empty());
    settleAndRunAFrame();
    EXPECT_THAT(statuses, ElementsAre(0, 0, 0, 0, 0));
}

} // namespace
