// The server's HTTP side through its socket: whatever arrives on one or two connections, cut anywhere. After
// each input the backend must still answer a plain request.
#include <httplib.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/files.h"
#include "fuzz_input.h"
#include "platform/http/raw_client.h"
#include "services/server.h"

namespace {

using namespace std::chrono_literals;

services::Server& server() {
    static services::Server running = [] {
        fuzz::useGameFolders();
        return services::Server(
            {.dataDir = std::filesystem::path(engine::files::writablePath()) / "server", .port = 0});
    }();
    return running;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::Input input = fuzz::split(data, size);
    const http_test::RawClients clients = http_test::connectAll(server().httpPort(), 1 + input.selector % 2);
    http_test::deal(clients, input.text, 1 + (input.selector >> 1) % 16 * 97);
    // The end of the stream lets the server end what is cut short at once, rather than at its deadline.
    for (const auto& client : clients) {
        client->finish();
        client->answer(2s);
    }

    httplib::Client plain("127.0.0.1", server().httpPort());
    plain.set_read_timeout(5);
    const auto version = plain.Post("/api/version", "{}", "application/json");
    if (!version || version->status != 200)
        abort();
    return 0;
}
