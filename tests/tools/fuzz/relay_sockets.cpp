// The relay through its sockets: whatever arrives on a few connections at once, cut anywhere and closed at
// the end, while its clock jumps. After each input a new client must still sign in.
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "engine/files.h"
#include "fuzz_input.h"
#include "multiplayer/client/wire.h"
#include "platform/http/raw_client.h"
#include "relay/wire.h"
#include "services/server.h"

namespace {

using http_test::RawClient;
using namespace std::chrono_literals;

std::atomic<double> now = 1'798'000'000;

services::Server& server() {
    static services::Server running = [] {
        fuzz::useGameFolders();
        return services::Server({.dataDir = std::filesystem::path(engine::files::writablePath()) / "server",
                                 .port = 0,
                                 .clock = [] { return now.load(); }});
    }();
    return running;
}

// The keys are the server's own, from the file that a game would be given.
std::string logInFrame(const std::string& user) {
    static const auto keys = [] {
        std::ifstream file(server().clientConfigPath());
        std::string text;
        std::getline(file, text, '\0');
        const services::relay::Object config(text);
        return std::pair(config.text("app_key"), config.text("secret_key"));
    }();
    Relay::AuthInput auth{user, keys.first, keys.second, "1.0", "2026-12-29T00:00:00.000Z", 60};
    return Relay::buildRequestFrame(1, Relay::buildAuthPayload(auth), 0);
}

bool signsIn(const std::string& user) {
    RawClient client(server().port());
    client.send(logInFrame(user));
    std::string answer;
    for (int wait = 0; wait < 100 && answer.size() < 3 && !client.closed(); ++wait) {
        server().settle();
        answer += client.next(20ms);
    }
    // A response, to the log-in, with success.
    return answer.size() >= 3 && answer[0] == 1 && answer[1] == 1 && answer[2] == 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::Input input = fuzz::split(data, size);
    http_test::RawClients clients = http_test::connectAll(server().port(), 1 + input.selector % 3);
    if (input.selector & 0x40)
        clients[0]->send(logInFrame("asha"));
    http_test::deal(clients, input.text, 1 + (input.selector >> 2) % 8 * 61, [&] {
        if (input.selector & 0x80)
            now = now + 7;
        server().settle();
    });
    if (input.selector & 0x20) {
        for (const auto& client : clients)
            client->answer(0ms);
    }
    clients.clear();
    server().settle();
    if (!signsIn("ravi"))
        abort();
    return 0;
}
