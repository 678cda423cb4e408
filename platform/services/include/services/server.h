// The multiplayer relay and the backend, listening on their own threads for as long as the object lives.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace services {

// Seconds since the epoch. Called from the services' threads.
using Clock = std::function<double()>;

struct Options {
    std::filesystem::path dataDir;
    std::string listen = "127.0.0.1";
    int port = 12346; // the relay's; 0 picks a free one
    int httpPort = 0; // 0 picks a free one
    Clock clock;      // the system's when empty
};

class Server {
public:
    // Throws std::runtime_error, with one line for the user, when the folder or a port cannot be used.
    explicit Server(Options options);
    ~Server();

    int port() const;
    int httpPort() const;

    // The file that a game takes as its --config.
    std::filesystem::path clientConfigPath() const;

    // Returns once the relay has handled every byte that has reached it and has run the timers that are due.
    // Whoever owns the clock calls this after moving it.
    void settle();

private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

} // namespace services
