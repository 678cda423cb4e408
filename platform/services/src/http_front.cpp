/*
 * Keeps each accepted connection on one polling thread until its request is in, then has a fixed
 * set of workers answer it, with one deadline throughout. The library's accept loop calls
 * Doors::enqueue, which leads through process_and_close_socket to admit(). From there await()
 * gathers the bytes, handOver() queues the connection, and work() calls serve(), which replays
 * those bytes to the library through a DeadlineStream. New and queued connections, busy sockets
 * and the stop flag are shared under one mutex. shutdown() must run before a Doors is destroyed,
 * since the destructor only closes the eventfd.
 */
#include "http_front.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <vector>

namespace services {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Well above what the game sends; the library's own line limit applies after.
constexpr std::size_t kLargestHead = 16 * 1024;
// A body up to this size, of a length given beforehand, is waited for with its head. A larger one, or one in
// chunks, is read by the worker within the deadline.
constexpr std::size_t kLargestWaitedBody = 64 * 1024;
constexpr std::size_t kReadPiece = 8192;

constexpr char kTooSlow[] = "408 Request Timeout";
constexpr char kHeadTooLarge[] = "431 Request Header Fields Too Large";
constexpr char kCrowded[] = "503 Service Unavailable";

// Only text is folded, so lowerWord must already be in lower case. The cast is needed because
// tolower is undefined for the negative values that bytes above 127 take where char is signed.
bool sameWordIgnoringCase(std::string_view text, std::string_view lowerWord) {
    return text.size() == lowerWord.size() &&
           std::equal(text.begin(), text.end(), lowerWord.begin(),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

// The value of a header in a request's head, when it is there.
std::optional<std::string_view> headerValue(std::string_view head, std::string_view lowerName) {
    // Starting at the first line break skips the request line. When a header is repeated, the
    // first one wins.
    for (std::size_t line = head.find("\r\n"); line != std::string_view::npos;) {
        const std::size_t start = line + 2;
        const std::size_t end = head.find("\r\n", start);
        const std::string_view text = head.substr(start, end - start);
        if (const std::size_t colon = text.find(':');
            colon != std::string_view::npos && sameWordIgnoringCase(text.substr(0, colon), lowerName)) {
            std::string_view value = text.substr(colon + 1);
            // A value of blanks alone gives npos, which min cuts down to the value's size, so the
            // result is empty.
            value.remove_prefix(std::min(value.find_first_not_of(" \t"), value.size()));
            return value;
        }
        line = end;
    }
    return std::nullopt;
}

enum class Arrival { Partial, Whole, HeadTooLarge };

// Whether enough of the request is here for a worker to take it without waiting on the client.
Arrival arrival(const std::string& bytes) {
    const std::size_t headEnd = bytes.find("\r\n\r\n");
    // Stops a client that never ends its head from growing the buffer until the deadline: past
    // 16384 bytes without a blank line it is refused.
    if (headEnd == std::string::npos)
        return bytes.size() > kLargestHead ? Arrival::HeadTooLarge : Arrival::Partial;
    const std::string_view head(bytes.data(), headEnd + 2);
    const auto length = headerValue(head, "content-length");
    // A client that expects to be told to go on sends its body only after the worker's answer.
    if (!length || headerValue(head, "transfer-encoding") || headerValue(head, "expect"))
        return Arrival::Whole;
    std::size_t bodyBytes = 0;
    const auto [end, error] = std::from_chars(length->data(), length->data() + length->size(), bodyBytes);
    // A length that is no number or overflows counts as whole, which leaves the verdict to the
    // library on a worker.
    if (error != std::errc() || bodyBytes > kLargestWaitedBody)
        return Arrival::Whole;
    // The 4 is the line break and blank line that end the head: with headEnd at 200 and a length
    // of 50, the request is whole at 254 bytes. The cap on bodyBytes keeps the sum from
    // overflowing.
    return bytes.size() >= headEnd + 4 + bodyBytes ? Arrival::Whole : Arrival::Partial;
}

// A last answer to a client that gets no other; it is not waited for.
void refuse(int socket, const char* status) {
    const std::string answer =
        std::string("HTTP/1.1 ") + status + "\r\nConnection: close\r\nContent-Length: 0\r\n\r\n";
    // MSG_NOSIGNAL keeps a client that has gone from raising SIGPIPE, which by default ends the
    // process. The socket is closed below, so a caller must not use it again.
    [[maybe_unused]] const auto sent =
        send(socket, answer.data(), answer.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
    close(socket);
}

// Works out the time left again on each turn, so that signals interrupting poll do not stretch the
// deadline. True also covers hang-ups and errors, which poll reports unasked; the read or write
// that follows meets them.
bool waitFor(int socket, short events, Clock::time_point deadline) {
    for (;;) {
        // Rounded up, so that 0.4 ms left polls for 1 ms instead of counting as expired.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (left <= 0ms)
            return false;
        pollfd polled{socket, events, 0};
        const int ready = poll(&polled, 1, static_cast<int>(left.count()));
        if (ready > 0)
            return true;
        if (ready == 0 || errno != EINTR)
            return false;
    }
}

// On failure ip and port keep what the caller put there. An address of any other family empties ip
// and leaves port alone.
void addressOf(int socket, bool local, std::string& ip, int& port) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    auto* any = reinterpret_cast<sockaddr*>(&address);
    if ((local ? getsockname(socket, any, &length) : getpeername(socket, any, &length)) != 0)
        return;
    char text[INET6_ADDRSTRLEN] = {};
    if (address.ss_family == AF_INET) {
        const auto* v4 = reinterpret_cast<const sockaddr_in*>(&address);
        inet_ntop(AF_INET, &v4->sin_addr, text, sizeof text);
        port = ntohs(v4->sin_port);
    } else if (address.ss_family == AF_INET6) {
        const auto* v6 = reinterpret_cast<const sockaddr_in6*>(&address);
        inet_ntop(AF_INET6, &v6->sin6_addr, text, sizeof text);
        port = ntohs(v6->sin6_port);
    }
    ip = text;
}

// A connection whose reads and writes all end at one deadline, and whose first bytes were read before.
class DeadlineStream final : public httplib::Stream {
public:
    DeadlineStream(int socket, std::string arrived, Clock::time_point deadline)
        : m_socket(socket), m_buffer(std::move(arrived)), m_deadline(deadline) {}

    bool is_readable() const override {
        // Buffered bytes count as readable without a poll, because the socket may stay silent once
        // the whole request has been taken from it.
        return m_used < m_buffer.size() || waitFor(m_socket, POLLIN, m_deadline);
    }
    bool is_writable() const override { return waitFor(m_socket, POLLOUT, m_deadline); }

    ssize_t read(char* bytes, std::size_t size) override {
        if (m_used == m_buffer.size()) {
            m_buffer.resize(kReadPiece);
            m_used = 0;
            const ssize_t count = waitFor(m_socket, POLLIN, m_deadline)
                                      ? recv(m_socket, m_buffer.data(), m_buffer.size(), MSG_DONTWAIT)
                                      : -1;
            // After a time-out, an error or the end of the stream the buffer shrinks to nothing,
            // in step with m_used at 0, so the next call tries the socket again and gives out no
            // stale bytes.
            m_buffer.resize(static_cast<std::size_t>(std::max<ssize_t>(count, 0)));
            if (count <= 0)
                return count;
        }
        // Gives what is at hand and does not wait to fill the request: with 300 bytes left and
        // 4096 asked for, it returns 300.
        const std::size_t count = std::min(size, m_buffer.size() - m_used);
        std::memcpy(bytes, m_buffer.data() + m_used, count);
        m_used += count;
        return static_cast<ssize_t>(count);
    }

    using httplib::Stream::write;
    ssize_t write(const char* bytes, std::size_t size) override {
        return is_writable() ? send(m_socket, bytes, size, MSG_DONTWAIT | MSG_NOSIGNAL) : -1;
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        addressOf(m_socket, false, ip, port);
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        addressOf(m_socket, true, ip, port);
    }
    socket_t socket() const override { return m_socket; }

private:
    int m_socket;
    std::string m_buffer;
    // How much of m_buffer has been given out. It never passes the buffer's size, and equals it
    // when the next read must go to the socket.
    std::size_t m_used = 0;
    Clock::time_point m_deadline;
};

} // namespace

// The library's task queue, replaced: it takes each new connection on the accepting thread and keeps it on
// the waiting thread until its request is in, then hands it to a worker.
class HttpFront::Doors final : public httplib::TaskQueue {
public:
    // The threads start in the body, once every member they use has been built.
    explicit Doors(HttpFront& server) : m_server(server), m_wake(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
        m_server.m_doors = this;
        m_waiter = std::thread([this] { await(); });
        for (int count = 0; count < m_server.m_limits.workers; ++count)
            m_workers.emplace_back([this] { work(); });
    }

    ~Doors() override { close(m_wake); }

    // The library gives us the connection through process_and_close_socket.
    void enqueue(std::function<void()> take) override { take(); }

    void admit(int socket) {
        {
            const std::lock_guard lock(m_mutex);
            // The deadline is set once here and travels with the connection, so time spent queued
            // for a free worker counts as well.
            m_arriving.push_back({socket, {}, Clock::now() + m_server.m_limits.requestTime});
        }
        wake();
    }

    void shutdown() override {
        {
            const std::lock_guard lock(m_mutex);
            m_stopping = true;
            // Nobody waits for a request still being answered.
            for (const int socket : m_busy)
                ::shutdown(socket, SHUT_RDWR);
        }
        wake();
        m_ready.notify_all();
        // The waiter is joined first, as it is the one that adds to m_queued. With the workers
        // gone too, the queue can be read below without the lock.
        m_waiter.join();
        for (std::thread& worker : m_workers)
            worker.join();
        for (const Pending& pending : m_queued)
            close(pending.socket);
        m_server.m_doors = nullptr;
    }

private:
    struct Pending {
        int socket;
        std::string bytes;
        Clock::time_point deadline;
    };

    void wake() {
        // An eventfd keeps a count, so a wake written while await() is busy makes its next poll
        // return at once. Several wakes may merge into one, since each pass takes the whole of
        // m_arriving.
        const std::uint64_t one = 1;
        [[maybe_unused]] const auto written = ::write(m_wake, &one, sizeof one);
    }

    // False once the client has closed or failed.
    static bool readInto(Pending& pending) {
        char bytes[kReadPiece];
        // One read of at most 8192 bytes a pass keeps a fast sender from holding up the others;
        // poll reports the rest again next time.
        const ssize_t count = recv(pending.socket, bytes, sizeof bytes, MSG_DONTWAIT);
        if (count > 0)
            pending.bytes.append(bytes, static_cast<std::size_t>(count));
        return count > 0 || (count < 0 && (errno == EAGAIN || errno == EINTR));
    }

    void await() {
        std::vector<Pending> waiting;
        std::vector<pollfd> polled;
        for (;;) {
            {
                const std::lock_guard lock(m_mutex);
                if (m_stopping)
                    break;
                std::move(m_arriving.begin(), m_arriving.end(), std::back_inserter(waiting));
                m_arriving.clear();
            }
            // With 515 waiting and a limit of 512, crowd is 3 and the first three go, the oldest,
            // as the list stays in order of arrival. The min keeps the unsigned subtraction from
            // wrapping below the limit.
            const std::size_t crowd =
                waiting.size() - std::min(waiting.size(), m_server.m_limits.mostWaiting);
            for (std::size_t index = 0; index < crowd; ++index)
                refuse(waiting[index].socket, kCrowded);
            waiting.erase(waiting.begin(), waiting.begin() + static_cast<std::ptrdiff_t>(crowd));

            // Slot 0 is the eventfd, so waiting[index] matches polled[index + 1]. The list must
            // not change between here and the loop that reads revents.
            polled.assign(1, {m_wake, POLLIN, 0});
            // The hour only bounds the sleep while no connection is waiting.
            auto soonest = Clock::now() + 1h;
            for (const Pending& pending : waiting) {
                polled.push_back({pending.socket, POLLIN, 0});
                soonest = std::min(soonest, pending.deadline);
            }
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(soonest - Clock::now());
            poll(polled.data(), polled.size(), static_cast<int>(std::max(left, 0ms).count()));
            if (polled[0].revents) {
                // Reading sets the count back to zero; left unread, it would make every later poll
                // return at once.
                std::uint64_t count = 0;
                [[maybe_unused]] const auto drained = ::read(m_wake, &count, sizeof count);
            }

            const auto now = Clock::now();
            std::vector<Pending> still;
            for (std::size_t index = 0; index < waiting.size(); ++index) {
                Pending& pending = waiting[index];
                const bool open = polled[index + 1].revents == 0 || readInto(pending);
                const Arrival state = arrival(pending.bytes);
                // The order of these tests matters: a whole request goes to a worker even when its
                // deadline has just passed, and work() then closes it without an answer.
                if (!open)
                    close(pending.socket);
                else if (state == Arrival::HeadTooLarge)
                    refuse(pending.socket, kHeadTooLarge);
                else if (state == Arrival::Whole)
                    handOver(std::move(pending));
                else if (now >= pending.deadline)
                    refuse(pending.socket, kTooSlow);
                else
                    still.push_back(std::move(pending));
            }
            waiting = std::move(still);
        }
        for (const Pending& pending : waiting)
            close(pending.socket);
    }

    void handOver(Pending pending) {
        {
            const std::lock_guard lock(m_mutex);
            m_queued.push_back(std::move(pending));
        }
        m_ready.notify_one();
    }

    void work() {
        for (;;) {
            Pending pending;
            {
                std::unique_lock lock(m_mutex);
                m_ready.wait(lock, [this] { return m_stopping || !m_queued.empty(); });
                // Stopping is tested before the queue is touched, so connections still queued are
                // left for shutdown() to close.
                if (m_stopping)
                    return;
                pending = std::move(m_queued.front());
                m_queued.pop_front();
                // Done under the same lock as the removal from the queue, so that shutdown() finds
                // the socket in one place or the other.
                m_busy.insert(pending.socket);
            }
            if (Clock::now() < pending.deadline)
                m_server.serve(pending.socket, pending.bytes, pending.deadline);
            {
                const std::lock_guard lock(m_mutex);
                // Must come before the close: the kernel may give the same number to a new
                // connection at once, and shutdown() would then cut off the wrong one.
                m_busy.erase(pending.socket);
            }
            ::shutdown(pending.socket, SHUT_RDWR);
            close(pending.socket);
        }
    }

    HttpFront& m_server;
    const int m_wake;
    // Guards m_arriving, m_queued, m_busy and m_stopping. The list that await() polls is its own
    // and needs no lock.
    std::mutex m_mutex;
    std::condition_variable m_ready;
    std::vector<Pending> m_arriving;
    std::deque<Pending> m_queued;
    std::set<int> m_busy;
    bool m_stopping = false;
    std::thread m_waiter;
    std::vector<std::thread> m_workers;
};

HttpFront::HttpFront(FrontLimits limits) : m_limits(limits) {
    // The library owns the queue made here and deletes it when listening ends.
    new_task_queue = [this] { return new Doors(*this); };
    // One request a connection: an idle connection holds nothing, and the deadline is the request's.
    set_keep_alive_max_count(1);
}

HttpFront::~HttpFront() = default;

bool HttpFront::process_and_close_socket(socket_t socket) {
    if (m_doors)
        m_doors->admit(socket);
    else
        close(socket);
    // Returned before the request has even been read, so it says nothing of how the request went.
    return true;
}

void HttpFront::serve(int socket, const std::string& arrived, Clock::time_point deadline) {
    // The answer's head and body go out in two writes, which must not wait on each other.
    const int yes = 1;
    setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    DeadlineStream stream(socket, arrived, deadline);
    bool closed = true;
    // The first true has the library end the connection after this answer. What it stores in
    // closed is not used, since work() closes the socket in either case.
    process_request(stream, true, closed, nullptr);
}

} // namespace services
