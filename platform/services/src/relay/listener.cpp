#include "relay/listener.h"

#include <fmt/core.h>

#include <algorithm>
#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/steady_timer.hpp>
#include <mutex>
#include <thread>
#include <utility>

namespace services::relay {
namespace {

using asio::ip::tcp;

constexpr std::size_t kMaxQueuedBytes = 256 * 1024;
constexpr std::chrono::milliseconds kTimerPeriod{250};
// Writing to a socket is the kernel's heaviest work here, and with thousands of matches at once one thread
// cannot keep up with it.
constexpr unsigned kMaxThreads = 4;

std::vector<std::unique_ptr<asio::io_context>> contexts() {
    std::vector<std::unique_ptr<asio::io_context>> made;
    for (unsigned count = std::clamp(std::thread::hardware_concurrency() / 2, 1u, kMaxThreads); count > 0;
         --count)
        made.push_back(std::make_unique<asio::io_context>(1));
    return made;
}

} // namespace

// Asio only says which sockets are ready; reading and writing never block. The zone is one lock. The sockets
// are read and written outside it, so that several threads share the kernel's work: a connection has a lock
// of its own for what it sends, and one for its reading, which keeps its requests in order. A thread that
// holds a connection's reading lock may take the zone's, and one that holds the zone's may take a
// connection's sending lock, never the other way round. settle() does the same work without waiting for the
// threads.
class Listener::Sockets final : public Transport {
public:
    Sockets(const std::string& address, int port, Keys keys, Clock clock)
        : m_zone(std::move(keys), std::move(clock), *this) {
        try {
            m_acceptor = tcp::acceptor(
                *m_io.front(), {asio::ip::make_address_v4(address), static_cast<std::uint16_t>(port)});
            m_acceptor.non_blocking(true);
            m_port = m_acceptor.local_endpoint().port();
        } catch (const std::system_error& error) {
            throw std::runtime_error(
                fmt::format("cannot listen on {}:{}: {}", address, port, error.code().message()));
        }
        awaitConnection();
        awaitTimer();
        for (const auto& io : m_io) {
            // A thread whose connections are all gone waits for the next.
            m_threads.emplace_back([&io] {
                const auto work = asio::make_work_guard(*io);
                io->run();
            });
        }
    }

    ~Sockets() override {
        for (const auto& io : m_io)
            io->stop();
        for (std::thread& thread : m_threads)
            thread.join();
    }

    int port() const { return m_port; }

    void settle() {
        std::vector<std::shared_ptr<Connection>> connections;
        zoneWork([&] {
            acceptAll();
            for (const auto& entry : m_connections)
                connections.push_back(entry.second);
        });
        for (const auto& connection : connections) {
            while (read(*connection)) {
            }
        }
        zoneWork([this] { m_zone.runTimers(); });
    }

    // Called under the zone's lock: the frame is queued, and written once the lock is let go.
    void send(LinkId link, const std::string& frame) override {
        const auto found = m_connections.find(link);
        if (found == m_connections.end())
            return;
        Connection& connection = *found->second;
        const std::lock_guard lock(connection.sending);
        if (connection.queued.size() > kMaxQueuedBytes)
            return;
        const bool idle = connection.queued.empty();
        connection.queued += frame;
        if (connection.queued.size() > kMaxQueuedBytes)
            m_failed.push_back(link);
        else if (idle)
            m_written.push_back(found->second);
    }

    // Called under the zone's lock.
    void close(LinkId link) override {
        const auto found = m_connections.find(link);
        if (found == m_connections.end())
            return;
        Connection& connection = *found->second;
        {
            const std::lock_guard lock(connection.sending);
            connection.open = false;
            // What the zone said last, such as a refusal, goes out before the link ends.
            std::error_code ignored;
            connection.socket.write_some(asio::buffer(connection.queued), ignored);
            connection.queued.clear();
            connection.socket.cancel(ignored);
        }
        // The socket closes with the last hold on it, once no thread is reading or writing it.
        m_connections.erase(found);
    }

private:
    struct Connection {
        explicit Connection(LinkId link, tcp::socket socket) : link(link), socket(std::move(socket)) {}
        LinkId link;
        tcp::socket socket;
        std::mutex reading;
        std::mutex sending; // over queued, open and the waits
        std::string queued;
        bool open = true;
    };

    // Work under the zone's lock, after which what it sent is written.
    template <class Work>
    void zoneWork(Work work) {
        std::vector<std::shared_ptr<Connection>> written;
        {
            const std::lock_guard lock(m_mutex);
            work();
            dropFailed();
            written = std::exchange(m_written, {});
        }
        for (const auto& connection : written)
            flush(connection);
    }

    template <class Work>
    auto handler(Work work) {
        return [work](const std::error_code& error) {
            if (error != asio::error::operation_aborted)
                work();
        };
    }

    void awaitTimer() {
        m_timer.expires_after(kTimerPeriod);
        m_timer.async_wait(handler([this] {
            zoneWork([this] {
                m_zone.runTimers();
                if (std::exchange(m_acceptPaused, false))
                    awaitConnection();
            });
            awaitTimer();
        }));
    }

    void awaitConnection() {
        m_acceptor.async_wait(tcp::acceptor::wait_read, handler([this] {
                                  zoneWork([this] {
                                      m_acceptPaused = !acceptAll();
                                      if (!m_acceptPaused)
                                          awaitConnection();
                                  });
                              }));
    }

    // Under the zone's lock. False when accepting fails, as it does while the process is out of descriptors.
    bool acceptAll() {
        for (;;) {
            std::error_code error;
            const LinkId link = m_lastLink + 1;
            tcp::socket socket = m_acceptor.accept(*m_io[link % m_io.size()], error);
            if (error)
                return error == asio::error::would_block;
            socket.non_blocking(true, error);
            socket.set_option(tcp::no_delay(true), error);
            m_lastLink = link;
            const auto connection = std::make_shared<Connection>(link, std::move(socket));
            m_connections.emplace(link, connection);
            m_zone.opened(link);
            awaitInput(connection);
        }
    }

    void awaitInput(const std::shared_ptr<Connection>& connection) {
        const std::lock_guard lock(connection->sending);
        if (connection->open) {
            connection->socket.async_wait(tcp::socket::wait_read, handler([this, connection] {
                                              read(*connection);
                                              awaitInput(connection);
                                          }));
        }
    }

    // Reads once, so that no client can starve the others. True when there may be more.
    bool read(Connection& connection) {
        const std::lock_guard lock(connection.reading);
        char bytes[4096];
        std::error_code error;
        const std::size_t count = connection.socket.read_some(asio::buffer(bytes), error);
        if (error == asio::error::would_block)
            return false;
        zoneWork([&] {
            if (!error)
                m_zone.received(connection.link, {bytes, count});
            else
                m_zone.drop(connection.link);
        });
        return !error;
    }

    void flush(const std::shared_ptr<Connection>& connection) {
        const std::lock_guard lock(connection->sending);
        if (!connection->open || connection->queued.empty())
            return;
        std::error_code error;
        connection->queued.erase(0, connection->socket.write_some(asio::buffer(connection->queued), error));
        // After a failed write the reading side still gets the client's last requests, and then ends the
        // link.
        if (error && error != asio::error::would_block)
            connection->queued.clear();
        else if (!connection->queued.empty())
            connection->socket.async_wait(tcp::socket::wait_write,
                                          handler([this, connection] { flush(connection); }));
    }

    // Under the zone's lock.
    void dropFailed() {
        while (!m_failed.empty()) {
            for (const LinkId link : std::exchange(m_failed, {}))
                m_zone.drop(link);
        }
    }

    // A thread each; a connection belongs to one of them, so that its readiness is handled where it is
    // waited for, without handing it from thread to thread.
    std::vector<std::unique_ptr<asio::io_context>> m_io = contexts();
    tcp::acceptor m_acceptor{*m_io.front()};
    asio::steady_timer m_timer{*m_io.front()};
    std::mutex m_mutex; // the zone's, over everything below it
    Zone m_zone;
    std::unordered_map<LinkId, std::shared_ptr<Connection>> m_connections;
    std::vector<LinkId> m_failed;                       // their clients have stopped reading
    std::vector<std::shared_ptr<Connection>> m_written; // frames queued for them wait to be written
    LinkId m_lastLink = 0;
    int m_port = 0;
    bool m_acceptPaused = false;
    std::vector<std::thread> m_threads;
};

Listener::Listener(const std::string& address, int port, Keys keys, Clock clock)
    : m_sockets(std::make_unique<Sockets>(address, port, std::move(keys), std::move(clock))) {}

Listener::~Listener() = default;

int Listener::port() const {
    return m_sockets->port();
}

void Listener::settle() {
    m_sockets->settle();
}

} // namespace services::relay
