/*
 * Starts and stops the whole service: the relay, the HTTP front with the backend's routes, and the
 * file that tells clients how to reach them. Construction loads or makes the keys, opens the
 * backend and the relay, binds the HTTP port, writes the client settings and only then starts the
 * HTTP thread. A failure on the way is thrown to the caller. Destruction stops that thread before
 * the parts it uses go away.
 */
#include "services/server.h"

#include <fmt/core.h>
#include <httplib.h>
#include <openssl/rand.h>
#include <unistd.h>

#include <fstream>
#include <thread>

#include "backend/backend.h"
#include "http_front.h"
#include "relay/listener.h"

namespace services {
namespace {

namespace fs = std::filesystem;

// Means every interface when listening, but is no address to connect to, so publicHost() replaces
// it.
constexpr char kEveryAddress[] = "0.0.0.0";
// Two hex digits for each of 32 random bytes.
constexpr std::size_t kKeyDigits = 64;
constexpr std::size_t kMaxBodyBytes = 8 * 1024 * 1024;

double systemTime() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// Writes a temporary file beside the target and renames it over the target, so a reader finds
// either the old text or the whole new one. mkstemp creates the file readable and writable by its
// owner alone.
void writeOwnerOnly(const fs::path& path, const std::string& text) {
    std::string temporary = path.string() + ".XXXXXX";
    const int file = mkstemp(temporary.data());
    // A short write counts as a failure. fsync comes before the rename, so the new name does not
    // point at text that has yet to reach the disk.
    const bool written =
        file >= 0 && write(file, text.data(), text.size()) == std::ssize(text) && fsync(file) == 0;
    // The close stands before the test of written, so the descriptor is closed even when writing
    // failed.
    if (file < 0 || close(file) != 0 || !written || rename(temporary.c_str(), path.c_str()) != 0) {
        unlink(temporary.c_str());
        throw std::runtime_error("cannot write " + path.string());
    }
}

std::string newKey() {
    unsigned char bytes[kKeyDigits / 2];
    if (RAND_bytes(bytes, sizeof bytes) != 1)
        throw std::runtime_error("no randomness to make keys from");
    std::string key;
    for (const unsigned char byte : bytes)
        key += fmt::format("{:02x}", byte);
    return key;
}

relay::Keys loadKeys(const fs::path& folder) {
    std::error_code error;
    if (fs::create_directories(folder, error); error)
        throw std::runtime_error(
            fmt::format("cannot use the folder {}: {}", folder.string(), error.message()));
    const fs::path path = folder / "keys.json";
    // Only a missing file is filled with new keys; the later starts reuse them, so clients keep
    // working with the keys they have.
    if (!fs::exists(path, error))
        writeOwnerOnly(path, relay::Object().set("app_key", newKey()).set("secret_key", newKey()).str());
    std::string text;
    std::ifstream file(path);
    // The file holds no zero byte, so this reads all of it. If it cannot be opened the text stays
    // empty, and the size test below throws.
    std::getline(file, text, '\0');
    const relay::Object stored(text);
    relay::Keys keys{stored.text("app_key"), stored.text("secret_key")};
    if (keys.application.size() != kKeyDigits || keys.secret.size() != kKeyDigits)
        throw std::runtime_error(path.string() + " does not hold the two keys");
    return keys;
}

// The name under which the players reach this machine.
std::string publicHost(const std::string& listen) {
    char name[256] = {};
    // The buffer starts zeroed and its last byte is held back, so a truncated name still ends. If
    // the name cannot be had, the listening address is used as it is.
    return listen == kEveryAddress && gethostname(name, sizeof name - 1) == 0 ? name : listen;
}

} // namespace

// Members are built in the order of their declaration: keys must precede relay, which takes them,
// and loadKeys() creates the data folder before the backend gets it.
struct Server::Parts {
    explicit Parts(const Options& options)
        : configPath(options.dataDir / "client.json"),
          keys(loadKeys(options.dataDir)),
          backend(options.dataDir, options.clock),
          relay(options.listen, options.port, keys, options.clock) {}

    void bindHttp(const std::string& address, int port) {
        // The library's default would share the port with a server that is already running.
        http.set_socket_options([](int socket) {
            const int yes = 1;
            // Lets a restarted server bind while old connections are still winding down.
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        });
        http.set_tcp_nodelay(true);
        http.set_payload_max_length(kMaxBodyBytes);
        http.Get("/lookup", [this](const httplib::Request& request, httplib::Response& response) {
            // Answers with the local address this very connection came in on, so a client on any
            // of the machine's networks gets one that it can reach.
            if (request.get_param_value("api") == keys.application)
                response.set_content(relay::Object().set("address", request.local_addr).str(),
                                     "application/json");
            else
                response.status = 403;
        });
        backend.mount(http);
        // Port 0 lets the system choose and stores its choice; a fixed port is stored as given.
        // Either way a failure leaves -1.
        httpPort = port == 0 ? http.bind_to_any_port(address) : http.bind_to_port(address, port) ? port : -1;
        if (httpPort < 0)
            throw std::runtime_error(fmt::format("cannot listen on {}:{}", address, port));
    }

    // Needs httpPort, so bindHttp() has to run first. Rewritten at every start, since host and
    // ports may have changed.
    void writeClientConfig(const std::string& host) const {
        const std::string baseUrl = fmt::format("http://{}:{}", host, httpPort);
        relay::Object config;
        config.set("lookup_url", baseUrl + "/lookup").set("port", relay.port());
        config.set("app_key", keys.application).set("secret_key", keys.secret);
        for (const auto& [key, value] : backend.clientSettings(baseUrl))
            config.set(key.c_str(), value);
        writeOwnerOnly(configPath, config.str() + '\n');
    }

    fs::path configPath;
    relay::Keys keys;
    Backend backend;
    relay::Listener relay;
    // hardware_concurrency() may return 0 when it is unknown; eight workers are the least.
    HttpFront http{{.workers = static_cast<int>(std::max(8u, std::thread::hardware_concurrency()))}};
    int httpPort = 0;
    std::thread httpThread;
};

Server::Server(Options options) {
    if (!options.clock)
        options.clock = systemTime;
    m_parts = std::make_unique<Parts>(options);
    m_parts->bindHttp(options.listen, options.httpPort);
    m_parts->writeClientConfig(publicHost(options.listen));
    // The port is already bound, so the new thread only has to accept connections.
    m_parts->httpThread = std::thread([this] { m_parts->http.listen_after_bind(); });
    // Stopping has no effect until it runs.
    while (!m_parts->http.is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

Server::~Server() {
    // Stopping makes listen_after_bind() return, which lets the join finish. A thread still
    // joinable at its destruction would end the program.
    m_parts->http.stop();
    m_parts->httpThread.join();
}

int Server::port() const {
    return m_parts->relay.port();
}

int Server::httpPort() const {
    // The port really bound, which differs from the option when that was 0.
    return m_parts->httpPort;
}

fs::path Server::clientConfigPath() const {
    return m_parts->configPath;
}

void Server::settle() {
    m_parts->relay.settle();
}

} // namespace services
