// The client's two sockets to the service: a TCP stream that never blocks once connected, with the bytes
// that the kernel did not take kept for later, and a UDP channel of single datagrams.
#pragma once

#include <netinet/in.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace Relay::Utility {

class Socket {
public:
    enum class Read { Data, Nothing, Lost };

    Socket() = default;
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    ~Socket();

    // Blocks until connected (or failed), then switches to non-blocking mode.
    bool sockConnect(const std::string& host, int port);
    // Writes what it can and keeps the rest in order behind it. False once the link is broken.
    bool send(std::string_view bytes);
    // Moves kept bytes on to the kernel.
    bool flush();
    bool hasQueued() const { return !m_queued.empty(); }
    std::size_t queuedBytes() const { return m_queued.size(); }
    // One read of up to `capacity` bytes.
    Read read(std::string& into, std::size_t capacity);
    // Shuts down both directions and closes. False when there was nothing to close or it failed.
    bool sockDisconnect();
    int descriptor() const { return m_fd; }

private:
    int m_fd = -1;
    sockaddr_in m_address{};
    std::string m_queued;
};

class UdpSocket {
public:
    UdpSocket() = default;
    UdpSocket(const UdpSocket&) = delete;
    UdpSocket& operator=(const UdpSocket&) = delete;
    ~UdpSocket();

    bool open(const std::string& host, int port);
    void send(std::string_view datagram);
    // One datagram, or false when none is waiting.
    bool receive(std::string& into, std::size_t capacity);
    void disconnect();
    int descriptor() const { return m_fd; }

private:
    int m_fd = -1;
    sockaddr_in m_address{};
};

} // namespace Relay::Utility
