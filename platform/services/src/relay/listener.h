// The relay's TCP side: a few threads that move bytes between the sockets and the zone.
#pragma once

#include <memory>

#include "relay/zone.h"

namespace services::relay {

class Listener {
public:
    // Throws std::runtime_error when it cannot listen there.
    Listener(const std::string& address, int port, Keys keys, Clock clock);
    ~Listener();

    int port() const;
    // Handles, on the calling thread, all that has arrived and the timers that are due.
    void settle();

private:
    class Sockets;
    std::unique_ptr<Sockets> m_sockets;
};

} // namespace services::relay
