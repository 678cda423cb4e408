#include "engine/http.h"

#include <fmt/core.h>
#include <openssl/crypto.h>

#include <cctype>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/curl_library.h"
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
        // libcurl is opened and set up on the worker's thread. OpenSSL, which it uses, cleans up at exit; set
        // up here, before this queue's own exit handler is registered, it cleans up after the queue is done.
        OPENSSL_init_crypto(0, nullptr);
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
        if (m_curl != nullptr) {
            m_curl->globalCleanup();
        }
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
        // The library is opened here, beside the main thread, which goes on with the start meanwhile.
        const curl::Functions* library = curl::functions();
        CURL* handle = nullptr;
        if (library != nullptr && library->globalInit(CURL_GLOBAL_DEFAULT) == CURLE_OK) {
            m_curl = library;
            handle = m_curl->easyInit();
        }
        while (std::unique_ptr<Job> job = next()) {
            Response response = perform(handle, job->request);
            if (job->done) {
                post([done = std::move(job->done), answer = std::move(response)] { done(answer); });
            }
        }
        if (handle != nullptr) {
            m_curl->easyCleanup(handle);
        }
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
                m_curl->slistFreeAll(headers);
                return response;
            }
            headers = m_curl->slistAppend(headers, header.c_str());
        }
        m_curl->easyReset(handle);
        m_curl->easySetopt(handle, CURLOPT_URL, request.url.c_str());
        m_curl->easySetopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
        m_curl->easySetopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        m_curl->easySetopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
        m_curl->easySetopt(handle, CURLOPT_MAXREDIRS, kMaxRedirects);
        m_curl->easySetopt(handle, CURLOPT_NOSIGNAL, 1L);
        if (request.timeoutSeconds > 0) {
            m_curl->easySetopt(handle, CURLOPT_TIMEOUT, static_cast<long>(request.timeoutSeconds));
        }
        m_curl->easySetopt(handle, CURLOPT_NOPROGRESS, 0L);
        m_curl->easySetopt(handle, CURLOPT_XFERINFOFUNCTION, &Worker::progress);
        m_curl->easySetopt(handle, CURLOPT_XFERINFODATA, this);
        m_curl->easySetopt(handle, CURLOPT_HTTPHEADER, headers);
        Collected collected{response.body, request.maxBytes};
        m_curl->easySetopt(handle, CURLOPT_WRITEFUNCTION, &collect);
        m_curl->easySetopt(handle, CURLOPT_WRITEDATA, &collected);
        // An answer that says beforehand that it is too large is not begun.
        m_curl->easySetopt(handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBytes));
        if (request.method == "GET") {
            m_curl->easySetopt(handle, CURLOPT_HTTPGET, 1L);
        } else if (request.method == "HEAD") {
            m_curl->easySetopt(handle, CURLOPT_NOBODY, 1L);
        } else {
            m_curl->easySetopt(handle, CURLOPT_POSTFIELDSIZE_LARGE,
                               static_cast<curl_off_t>(request.body.size()));
            m_curl->easySetopt(handle, CURLOPT_POSTFIELDS, request.body.data());
            if (request.method != "POST") {
                m_curl->easySetopt(handle, CURLOPT_CUSTOMREQUEST, request.method.c_str());
            }
        }
        const CURLcode result = m_curl->easyPerform(handle);
        long status = 0;
        if (result == CURLE_OK) {
            m_curl->easyGetinfo(handle, CURLINFO_RESPONSE_CODE, &status);
        }
        m_curl->easySetopt(handle, CURLOPT_HTTPHEADER, nullptr);
        m_curl->slistFreeAll(headers);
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

    // Set by the worker once the library is set up; read by others only once the worker has ended.
    const curl::Functions* m_curl = nullptr;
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
