// The relay: whatever two signed-in clients send, cut into requests and served by the zone.
#include "fuzz_input.h"
#include "multiplayer/client/wire.h"
#include "relay/wire.h"
#include "relay/zone.h"

namespace {

using services::relay::LinkId;

// Frames go nowhere; a closed link stays closed until the next input.
class Sink final : public services::relay::Transport {
public:
    void send(LinkId, const std::string&) override {}
    void close(LinkId) override {}
};

constexpr char kAppKey[] = "fuzz-application";
constexpr char kSecret[] = "fuzz-secret";

std::string logInFrame(const std::string& user) {
    Relay::AuthInput auth{user, kAppKey, kSecret, "1.0", "2026-12-29T00:00:00.000Z", 60};
    return Relay::buildRequestFrame(1, Relay::buildAuthPayload(auth), 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::Input input = fuzz::split(data, size);
    double now = 1'798'000'000;
    Sink sink;
    services::relay::Zone zone(
        {kAppKey, kSecret}, [&now] { return now; }, sink);
    for (LinkId link : {1, 2}) {
        zone.opened(link);
        zone.received(link, logInFrame(link == 1 ? "asha" : "ravi"));
    }
    services::relay::RequestReader reader;
    const std::size_t piece = 1 + input.selector % 32;
    for (std::size_t at = 0; at < input.text.size(); at += piece) {
        const std::string_view chunk = input.text.substr(at, piece);
        // Whole frames as both clients, and the bare stream the reader must survive.
        zone.received((at / piece) % 2 == 0 ? 1 : 2, chunk);
        reader.feed(chunk);
        while (reader.next()) {
        }
        if (input.selector & 0x80) {
            now += 7;
            zone.runTimers();
        }
    }
    zone.drop(1);
    zone.drop(2);
    now += 3600;
    zone.runTimers();
    return 0;
}
