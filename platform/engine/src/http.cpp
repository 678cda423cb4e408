#include "engine/http.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <cctype>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/pending_work.h"

namespace engine::http {
namespace {

// What the queue still holding requests at exit may take to send them.
constexpr std::chrono::seconds kExitAllowance{2};
constexpr long kMaxRedirects = 5;

using Clock = std::chrono::steady_clock;

struct Job {
    Request request;
    std::function<void(const Response&)> done;
    PendingWork pending; // the driven clock waits until the answer is on its way to the main thread
};

bool startsWithIgnoringCase(std::string_view text, std::string_view start) {
    if (text.size() < start.size()) {
        return false;
    }
    for (std::size_t i = 0; i < start.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != start[i]) {
            return false;
        }
    }
    return true;
}

// A method goes into the request line as it stands, so it must be a plain word.
bool isPlainMethod(std::string_view method) {
    if (method.empty()) {
        return false;
    }
    for (const char c : method) {
        if (c < 'A' || c > 'Z') {
            return false;
        }
    }
    return true;
}

bool hasLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

struct Collected {
    std::string& body;
    std::size_t maxBytes;
    bool tooLarge = false;
};

// Fewer bytes than offered make the transfer fail.
std::size_t collect(char* data, std::size_t size, std::size_t count, void* into) {
    auto& collected = *static_cast<Collected*>(into);
    if (collected.body.size() + size * count > collected.maxBytes) {
        collected.tooLarge = true;
        return 0;
    }
    collected.body.append(data, size * count);
    return size * count;
}

// One worker, so requests go out and come back in the order they were sent.
class Worker {
public:
    Worker() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        m_thread = std::thread([this] { run(); });
    }

    ~Worker() {
        {
            const std::lock_guard guard(m_lock);
            m_stopping = true;
            m_deadline = Clock::now() + kExitAllowance;
        }
        m_wake.notify_all();
        m_thread.join();
        curl_global_cleanup();
    }

    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    void add(std::unique_ptr<Job> job) {
        {
            const std::lock_guard guard(m_lock);
            m_jobs.push_back(std::move(job));
        }
        m_wake.notify_one();
    }

private:
    void run() {
        CURL* handle = curl_easy_init();
        while (std::unique_ptr<Job> job = next()) {
            Response response = perform(handle, job->request);
            if (job->done) {
                post([done = std::move(job->done), answer = std::move(response)] { done(answer); });
            }
        }
        curl_easy_cleanup(handle);
    }

    // The next job, or nothing once stopping and the queue is empty or out of time.
    std::unique_ptr<Job> next() {
        std::unique_lock guard(m_lock);
        m_wake.wait(guard, [this] { return m_stopping || !m_jobs.empty(); });
        if (m_jobs.empty() || (m_stopping && Clock::now() >= m_deadline)) {
            return nullptr;
        }
        std::unique_ptr<Job> job = std::move(m_jobs.front());
        m_jobs.pop_front();
        return job;
    }

    bool outOfTime() {
        const std::lock_guard guard(m_lock);
        return m_stopping && Clock::now() >= m_deadline;
    }

    static int progress(void* worker, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
        return static_cast<Worker*>(worker)->outOfTime() ? 1 : 0;
    }

    Response perform(CURL* handle, const Request& request) {
        Response response;
        const bool web =
            startsWithIgnoringCase(request.url, "http://") || startsWithIgnoringCase(request.url, "https://");
        if (!handle || !web || !isPlainMethod(request.method)) {
            return response;
        }
        curl_slist* headers = nullptr;
        for (const std::string& header : request.headers) {
            // A line break would let the text smuggle in headers or a second request.
            if (hasLineBreak(header)) {
                curl_slist_free_all(headers);
                return response;
            }
            headers = curl_slist_append(headers, header.c_str());
        }
        curl_easy_reset(handle);
        curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMaxRedirects);
        curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
        if (request.timeoutSeconds > 0) {
            curl_easy_setopt(handle, CURLOPT_TIMEOUT, static_cast<long>(request.timeoutSeconds));
        }
        curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, &Worker::progress);
        curl_easy_setopt(handle, CURLOPT_XFERINFODATA, this);
        curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers);
        Collected collected{response.body, request.maxBytes};
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &collect);
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, &collected);
        // An answer that says beforehand that it is too large is not begun.
        curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBytes));
        if (request.method == "GET") {
            curl_easy_setopt(handle, CURLOPT_HTTPGET, 1L);
        } else if (request.method == "HEAD") {
            curl_easy_setopt(handle, CURLOPT_NOBODY, 1L);
        } else {
            curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE,
                             static_cast<curl_off_t>(request.body.size()));
            curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request.body.data());
            if (request.method != "POST") {
                curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, request.method.c_str());
            }
        }
        const CURLcode result = curl_easy_perform(handle);
        long status = 0;
        if (result == CURLE_OK) {
            curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
        }
        curl_easy_setopt(handle, CURLOPT_HTTPHEADER, nullptr);
        curl_slist_free_all(headers);
        if (result != CURLE_OK) {
            response.body.clear();
        }
        if (collected.tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
            // Without the query, which may carry what is not for a log.
            fmt::print(stderr, "the answer from {} is over {} bytes, and was dropped\n",
                       request.url.substr(0, request.url.find('?')), request.maxBytes);
        }
        response.status = static_cast<int>(status);
        return response;
    }

    std::mutex m_lock;
    std::condition_variable m_wake;
    std::deque<std::unique_ptr<Job>> m_jobs;
    bool m_stopping = false;
    Clock::time_point m_deadline;
    std::thread m_thread;
};

Worker& worker() {
    static Worker instance;
    return instance;
}

} // namespace

void send(Request request, std::function<void(const Response&)> done) {
    worker().add(std::make_unique<Job>(Job{std::move(request), std::move(done), PendingWork()}));
}

} // namespace engine::http
