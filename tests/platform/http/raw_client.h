// A client that writes exactly the bytes it is given, as slowly as it likes, for tests of what a server does
// with clients that do not play by the rules.
#pragma once

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace http_test {

class RawClient {
public:
    explicit RawClient(int port) : m_socket(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        m_connected = connect(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    ~RawClient() { close(m_socket); }
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    bool connected() const { return m_connected; }

    // False once the server has closed or refused the bytes.
    bool send(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t sent = ::send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (sent <= 0)
                return false;
            bytes.remove_prefix(static_cast<std::size_t>(sent));
        }
        return true;
    }

    // Sends nothing more; the server reads the end of the stream.
    void finish() { shutdown(m_socket, SHUT_WR); }

    // All that the server sends until it closes, or what came by the time allowed.
    std::string answer(std::chrono::milliseconds allowed) {
        std::string text;
        const auto deadline = std::chrono::steady_clock::now() + allowed;
        for (;;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            pollfd polled{m_socket, POLLIN, 0};
            if (left.count() <= 0 || poll(&polled, 1, static_cast<int>(left.count())) <= 0)
                return text;
            char bytes[4096];
            const ssize_t count = recv(m_socket, bytes, sizeof bytes, 0);
            if (count <= 0) {
                m_closed = true;
                return text;
            }
            text.append(bytes, static_cast<std::size_t>(count));
        }
    }
    // What comes first within the time allowed, or nothing.
    std::string next(std::chrono::milliseconds allowed) {
        pollfd polled{m_socket, POLLIN, 0};
        char bytes[4096];
        if (poll(&polled, 1, static_cast<int>(allowed.count())) <= 0)
            return {};
        const ssize_t count = recv(m_socket, bytes, sizeof bytes, 0);
        m_closed = count <= 0;
        return {bytes, static_cast<std::size_t>(std::max<ssize_t>(count, 0))};
    }
    // Whether the server has been seen to close.
    bool closed() const { return m_closed; }

private:
    int m_socket;
    bool m_connected = false;
    bool m_closed = false;
};

using RawClients = std::vector<std::unique_ptr<RawClient>>;

inline RawClients connectAll(int port, std::size_t count) {
    RawClients clients;
    for (std::size_t index = 0; index < count; ++index)
        clients.push_back(std::make_unique<RawClient>(port));
    return clients;
}

// Deals the bytes out to the clients in turn, a piece to each, and runs `after` after each piece.
inline void deal(const RawClients& clients, std::string_view bytes, std::size_t piece,
                 const std::function<void()>& after = {}) {
    for (std::size_t at = 0; at < bytes.size(); at += piece) {
        clients[(at / piece) % clients.size()]->send(bytes.substr(at, piece));
        if (after)
            after();
    }
}

} // namespace http_test
