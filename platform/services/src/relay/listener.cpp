#include "relay/listener.h"

#include <fmt/core.h>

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

} // namespace

// Asio only says which sockets are ready. Reading and writing never block and happen under the lock, so that
// settle() can do the same work without waiting for the thread.
class Listener::Sockets final : public Transport {
public:
    Sockets(const std::string& address, int port, Keys keys, Clock clock)
        : m_zone(std::move(keys), std::move(clock), *this) {
        try {
            m_acceptor =
                tcp::acceptor(m_io, {asio::ip::make_address_v4(address), static_cast<std::uint16_t>(port)});
            m_acceptor.non_blocking(true);
            m_port = m_acceptor.local_endpoint().port();
        } catch (const std::system_error& error) {
            throw std::runtime_error(
                fmt::format("cannot listen on {}:{}: {}", address, port, error.code().message()));
        }
        awaitConnection();
        awaitTimer();
        m_thread = std::thread([this] { m_io.run(); });
    }

    ~Sockets() override {
        m_io.stop();
        m_thread.join();
    }

    int port() const { return m_port; }

    void settle() {
        const std::lock_guard lock(m_mutex);
        acceptAll();
        std::vector<LinkId> links;
        for (const auto& entry : m_connections)
            links.push_back(entry.first);
        for (const LinkId link : links) {
            while (read(link)) {
            }
        }
        m_zone.runTimers();
        dropFailed();
    }

    void send(LinkId link, const std::string& frame) override {
        Connection* connection = find(link);
        if (!connection || connection->queued.size() > kMaxQueuedBytes)
            return;
        const bool idle = connection->queued.empty();
        connection->queued += frame;
        if (connection->queued.size() > kMaxQueuedBytes)
            m_failed.push_back(link);
        else if (idle)
            flush(link);
    }

    void close(LinkId link) override { m_connections.erase(link); }

private:
    struct Connection {
        tcp::socket socket;
        std::string queued;
    };

    template <class Work>
    auto locked(Work work) {
        return [this, work](const std::error_code& error) {
            if (error == asio::error::operation_aborted)
                return;
            const std::lock_guard lock(m_mutex);
            work();
            dropFailed();
        };
    }

    Connection* find(LinkId link) {
        const auto found = m_connections.find(link);
        return found == m_connections.end() ? nullptr : &found->second;
    }

    void awaitTimer() {
        m_timer.expires_after(kTimerPeriod);
        m_timer.async_wait(locked([this] {
            m_zone.runTimers();
            if (std::exchange(m_acceptPaused, false))
                awaitConnection();
            awaitTimer();
        }));
    }

    void awaitConnection() {
        m_acceptor.async_wait(tcp::acceptor::wait_read, locked([this] {
                                  m_acceptPaused = !acceptAll();
                                  if (!m_acceptPaused)
                                      awaitConnection();
                              }));
    }

    // False when accepting fails, as it does while the process is out of descriptors.
    bool acceptAll() {
        for (;;) {
            std::error_code error;
            tcp::socket socket = m_acceptor.accept(error);
            if (error)
                return error == asio::error::would_block;
            socket.non_blocking(true, error);
            socket.set_option(tcp::no_delay(true), error);
            const LinkId link = ++m_lastLink;
            m_connections.emplace(link, Connection{std::move(socket)});
            m_zone.opened(link);
            awaitInput(link);
        }
    }

    void awaitInput(LinkId link) {
        if (Connection* connection = find(link)) {
            connection->socket.async_wait(tcp::socket::wait_read, locked([this, link] {
                                              read(link);
                                              awaitInput(link);
                                          }));
        }
    }

    // Reads once, so that no client can starve the others. True when there may be more.
    bool read(LinkId link) {
        Connection* connection = find(link);
        if (!connection)
            return false;
        char bytes[4096];
        std::error_code error;
        const std::size_t count = connection->socket.read_some(asio::buffer(bytes), error);
        if (!error)
            m_zone.received(link, {bytes, count});
        else if (error != asio::error::would_block)
            m_zone.drop(link);
        return !error;
    }

    void flush(LinkId link) {
        Connection* connection = find(link);
        if (!connection)
            return;
        std::error_code error;
        connection->queued.erase(0, connection->socket.write_some(asio::buffer(connection->queued), error));
        // After a failed write the reading side still gets the client's last requests, and then ends the
        // link.
        if (error && error != asio::error::would_block)
            connection->queued.clear();
        else if (!connection->queued.empty())
            connection->socket.async_wait(tcp::socket::wait_write, locked([this, link] { flush(link); }));
    }

    void dropFailed() {
        while (!m_failed.empty()) {
            for (const LinkId link : std::exchange(m_failed, {}))
                m_zone.drop(link);
        }
    }

    asio::io_context m_io;
    tcp::acceptor m_acceptor{m_io};
    asio::steady_timer m_timer{m_io};
    std::mutex m_mutex;
    Zone m_zone;
    std::unordered_map<LinkId, Connection> m_connections;
    std::vector<LinkId> m_failed; // their clients have stopped reading
    LinkId m_lastLink = 0;
    int m_port = 0;
    bool m_acceptPaused = false;
    std::thread m_thread;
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
