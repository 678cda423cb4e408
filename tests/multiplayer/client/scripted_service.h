// A service on loopback whose every byte a test writes, and the frames it speaks.
#pragma once

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "multiplayer/client/recorder.h"

namespace Relay::testing {

inline const std::string kAppKey(64, 'a');
inline const std::string kSecret = "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef";

inline std::string word(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

inline std::string response(int code, int result, const std::string& payload, int payloadType = 2) {
    return std::string{1, static_cast<char>(code), static_cast<char>(result), 0,
                       static_cast<char>(payloadType)} +
           word(payload.size()) + payload;
}

inline std::string notification(int code, const std::string& payload, int payloadType = 2) {
    return std::string{2, static_cast<char>(code), 0, static_cast<char>(payloadType)} + word(payload.size()) +
           payload;
}

// Binds the socket to loopback at that port (0: one that the system picks) and gives the port it holds, or
// -1 when the socket cannot be bound there.
inline int bindLoopback(int socket, std::uint16_t port = 0) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    socklen_t length = sizeof address;
    if (bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        return -1;
    }
    return ntohs(address.sin_port);
}

struct Request {
    int code = -1;
    std::uint32_t sessionId = 0;
    int payloadType = 0;
    std::string payload;
};

// A service on loopback that accepts links one at a time and is told what to answer.
class ScriptedService {
public:
    explicit ScriptedService(int receiveBuffer = 0) : m_receiveBuffer(receiveBuffer) {
        m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
        if (receiveBuffer > 0)
            setsockopt(m_listener, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        EXPECT_EQ(bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        EXPECT_EQ(listen(m_listener, 4), 0);
        getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length);
        m_port = ntohs(address.sin_port);
    }
    ~ScriptedService() {
        cut();
        ::close(m_listener);
    }
    int port() const { return m_port; }

    // Waits for the next link while the client's frames run.
    bool accept(Client& client) {
        cut();
        runUntil({&client}, [&] {
            pollfd wanted{m_listener, POLLIN, 0};
            return poll(&wanted, 1, 0) == 1;
        });
        m_link = ::accept(m_listener, nullptr, nullptr);
        if (m_receiveBuffer > 0)
            shrinkClientSendBuffer();
        return m_link >= 0;
    }
    void cut() {
        if (m_link >= 0)
            ::close(m_link);
        m_link = -1;
        m_read.clear();
    }
    void write(const std::string& bytes) {
        ASSERT_EQ(::send(m_link, bytes.data(), bytes.size(), MSG_NOSIGNAL), std::ssize(bytes));
    }

    // The next request, while the client's frames run; code -1 when none came.
    Request next(Client& client) {
        Request request;
        runUntil({&client}, [&] {
            char bytes[65536];
            pollfd wanted{m_link, POLLIN, 0};
            if (poll(&wanted, 1, 0) == 1) {
                const ssize_t count = recv(m_link, bytes, sizeof bytes, 0);
                if (count > 0)
                    m_read.append(bytes, static_cast<std::size_t>(count));
            }
            if (m_read.size() < kRequestHeaderBytes)
                return false;
            const std::size_t length = bytesToInteger(m_read, 12);
            if (m_read.size() < kRequestHeaderBytes + length)
                return false;
            request = {static_cast<unsigned char>(m_read[1]), bytesToInteger(m_read, 2),
                       static_cast<unsigned char>(m_read[11]), m_read.substr(kRequestHeaderBytes, length)};
            EXPECT_EQ(m_read[0], 0);
            EXPECT_EQ(bytesToInteger(m_read, 6), 0u);
            m_read.erase(0, kRequestHeaderBytes + length);
            return true;
        });
        return request;
    }

private:
    // The client's end of the link is in this process: found by its port, so that the kernel takes little.
    void shrinkClientSendBuffer() {
        setsockopt(m_link, SOL_SOCKET, SO_RCVBUF, &m_receiveBuffer, sizeof m_receiveBuffer);
        sockaddr_in peer{};
        socklen_t length = sizeof peer;
        getpeername(m_link, reinterpret_cast<sockaddr*>(&peer), &length);
        for (int fd = 3; fd < 4096; ++fd) {
            sockaddr_in local{};
            length = sizeof local;
            if (fd != m_link && getsockname(fd, reinterpret_cast<sockaddr*>(&local), &length) == 0 &&
                local.sin_family == AF_INET && local.sin_port == peer.sin_port)
                setsockopt(fd, SOL_SOCKET, SO_SNDBUF, &m_receiveBuffer, sizeof m_receiveBuffer);
        }
    }

    int m_receiveBuffer = 0;
    int m_listener = -1;
    int m_link = -1;
    int m_port = 0;
    std::string m_read;
};

} // namespace Relay::testing
