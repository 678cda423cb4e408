// The relay and the backend for several players.
#include <sys/resource.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>

#include "services/server.h"

namespace {

// Every player holds a socket, and the usual soft limit is about a thousand.
void allowManySockets() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
}

void serveUntilStopped(const services::Options& options) {
    // Blocked before any thread starts, so that only sigwait sees them.
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGINT);
    sigaddset(&stop, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stop, nullptr);
    allowManySockets();

    const services::Server server(options);
    std::puts("ready");
    std::fflush(stdout);
    int signal = 0;
    sigwait(&stop, &signal);
}

} // namespace

int main(int argc, char** argv) {
    services::Options options;
    CLI::App app("Kovalta's multiplayer relay and backend");
    app.add_option("--data-dir", options.dataDir, "Where the keys, the records and client.json are kept")
        ->required();
    app.add_option("--listen", options.listen, "The IPv4 address to listen on")->capture_default_str();
    app.add_option("--port", options.port, "The relay's port; 0 picks a free one")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();
    app.add_option("--http-port", options.httpPort, "The backend's port; 0 picks a free one")
        ->check(CLI::Range(0, 65535));
    try {
        app.parse(argc, argv);
        serveUntilStopped(options);
    } catch (const CLI::Success& help) {
        return app.exit(help);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "kovalta-server: %s\n", error.what());
        return 1;
    }
}
