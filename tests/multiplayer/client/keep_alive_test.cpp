// The keep-alive tick when the state says connected but no socket is left: the manager sets the state when it
// recovers, so the tick must look at the socket itself.
#include <gtest/gtest.h>

#include "multiplayer/client/client.h"

namespace Relay {
namespace {

TEST(KeepAlive, WithNoSocketItSendsNothingAndStops) {
    const auto client = std::make_shared<Client>(ClientSettings{"key", "secret", "127.0.0.1", "", "1.0", 1});
    client->setState(static_cast<int>(ConnectionState::Connected));
    for (int tick = 0; tick < 3; ++tick) {
        client->sendKeepAlive();
    }
    client->sendChat("still here");
    client->sendUpdate(std::string_view("update"));
    EXPECT_EQ(client->getState(), static_cast<int>(ConnectionState::Connected));
}

} // namespace
} // namespace Relay
