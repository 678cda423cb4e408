// The HTTP server of the look-up and the backend, made safe against slow clients: a connection waits for its
// request on one shared thread, and takes a worker only once the request has arrived, so that a few clients
// that trickle bytes hold no worker; and every request has a deadline for its whole time, body and answer
// included.
#pragma once

#include <httplib.h>

#include <chrono>
#include <memory>

namespace services {

struct FrontLimits {
    // From the connection's arrival to the last byte of the answer.
    std::chrono::milliseconds requestTime{15'000};
    int workers = 8;
    // Connections whose request is still arriving. The oldest gives way to a newcomer.
    std::size_t mostWaiting = 512;
};

class HttpFront : public httplib::Server {
public:
    explicit HttpFront(FrontLimits limits = {});
    ~HttpFront() override;

private:
    class Doors;

    bool process_and_close_socket(socket_t socket) override;
    // On a worker: the request, of which the first bytes have been read already.
    void serve(int socket, const std::string& arrived, std::chrono::steady_clock::time_point deadline);

    FrontLimits m_limits;
    Doors* m_doors = nullptr; // while listening
};

} // namespace services
