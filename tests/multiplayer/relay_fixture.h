// What the multiplayer tests share: a headless engine on the baked pack, a clock that moves only when told,
// and a record of the texts that the manager sends.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/runtime.h"

namespace relay_test {

// What the client was asked to do, in order.
struct ClientLog {
    std::vector<std::string> updates;                              // peer updates, as sent
    std::vector<std::pair<std::string, std::string>> privateChats; // (recipient, text)
    std::vector<std::string> requests;                             // the names of the other requests
    int sessionId = 0;

    int count(const std::string& request) const;
    void clear() { *this = ClientLog{}; }
};
ClientLog& client();

inline constexpr char kOwnId[] = "U1";

class MultiplayerTest : public testing::Test {
protected:
    MultiplayerTest();
    ~MultiplayerTest() override;
    void TearDown() override;

    // Frame by frame, as the game runs.
    void advance(float seconds);

    std::string m_folder;
    std::unique_ptr<engine::Runtime> m_runtime;
};

} // namespace relay_test
