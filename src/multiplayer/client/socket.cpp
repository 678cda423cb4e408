#include "multiplayer/client/socket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace Relay::Utility {
namespace {

// A queue this long means the service has stopped reading.
constexpr std::size_t kMaxQueuedBytes = 1024 * 1024;

bool address(const std::string& host, int port, sockaddr_in& into) {
    into = {};
    into.sin_family = AF_INET;
    into.sin_port = htons(static_cast<std::uint16_t>(port));
    return port > 0 && port < 65536 && inet_pton(AF_INET, host.c_str(), &into.sin_addr) == 1;
}

bool nonBlocking(int fd) {
    const int flags = fcntl(fd, F_GETFL, 0);
    return flags >= 0 && fcntl(fd, F_SETFL, flags | O_NONBLOCK) == 0;
}

} // namespace

Socket::~Socket() {
    if (m_fd >= 0)
        ::close(m_fd);
}

bool Socket::sockConnect(const std::string& host, int port) {
    if (m_fd >= 0 || !address(host, port, m_address))
        return false;
    m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_fd < 0)
        return false;
    int result = 0;
    do {
        result = ::connect(m_fd, reinterpret_cast<const sockaddr*>(&m_address), sizeof m_address);
    } while (result != 0 && errno == EINTR);
    if (result != 0 || !nonBlocking(m_fd)) {
        ::close(m_fd);
        m_fd = -1;
        return false;
    }
    return true;
}

bool Socket::send(std::string_view bytes) {
    if (m_fd < 0)
        return false;
    m_queued.append(bytes);
    return flush() && m_queued.size() <= kMaxQueuedBytes;
}

bool Socket::flush() {
    while (!m_queued.empty()) {
        // A peer that has gone must not end the game with SIGPIPE.
        const ssize_t written = ::send(m_fd, m_queued.data(), m_queued.size(), MSG_NOSIGNAL);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno == EAGAIN || errno == EWOULDBLOCK;
        }
        m_queued.erase(0, static_cast<std::size_t>(written));
    }
    return true;
}

Socket::Read Socket::read(std::string& into, std::size_t capacity) {
    into.resize(capacity);
    const ssize_t count = ::recv(m_fd, into.data(), capacity, 0);
    if (count > 0) {
        into.resize(static_cast<std::size_t>(count));
        return Read::Data;
    }
    into.clear();
    // A read of nothing is the service closing the link.
    if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
        return Read::Nothing;
    return Read::Lost;
}

bool Socket::sockDisconnect() {
    if (m_fd < 0)
        return false;
    ::shutdown(m_fd, SHUT_RDWR);
    const int result = ::close(m_fd);
    m_fd = -1;
    m_queued.clear();
    return result == 0;
}

UdpSocket::~UdpSocket() {
    disconnect();
}

bool UdpSocket::open(const std::string& host, int port) {
    if (m_fd >= 0 || !address(host, port, m_address))
        return false;
    m_fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    return m_fd >= 0;
}

void UdpSocket::send(std::string_view datagram) {
    if (m_fd >= 0)
        ::sendto(m_fd, datagram.data(), datagram.size(), MSG_NOSIGNAL,
                 reinterpret_cast<const sockaddr*>(&m_address), sizeof m_address);
}

bool UdpSocket::receive(std::string& into, std::size_t capacity) {
    if (m_fd < 0)
        return false;
    into.resize(capacity);
    const ssize_t count = ::recv(m_fd, into.data(), capacity, 0);
    into.resize(count > 0 ? static_cast<std::size_t>(count) : 0);
    return count > 0;
}

void UdpSocket::disconnect() {
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

} // namespace Relay::Utility
