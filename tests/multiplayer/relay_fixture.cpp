/*
 * Starts a headless engine for each multiplayer test and records the texts that the relay manager
 * sends. The constructor freezes the clock before it creates the runtime, gives the runtime a new
 * temporary folder, and resets the state that outlives a test. From then on advance moves the
 * clock and the runtime by the same steps, and TearDown fails a test whose engine reported
 * problems.
 */
#include "relay_fixture.h"

#include "multiplayer/data_transfer.h"

#include <stdlib.h>

#include <algorithm>
#include <filesystem>

#include "core/profile/user_profile.h"
#include "engine/clock.h"
#include "engine/diagnostics.h"
#include "engine/files.h"
#include "hub/popups/exit_layer.h"
#include "hub/squad/team_layer.h"
#include "launch/application.h"
#include "multiplayer/relay_manager.h"
#include "multiplayer/screens/invite_fb_friends_layer.h"

namespace relay_test {

ClientLog& client() {
    static ClientLog log;
    return log;
}

MultiplayerTest::MultiplayerTest() {
    engine::clock::freezeAt(1'774'872'000);
    // mkdtemp writes the folder's real name over the X characters, so the pattern must be a string
    // that can be changed.
    std::string pattern = testing::TempDir() + "relay-XXXXXX";
    m_folder = mkdtemp(pattern.data());
    engine::RuntimeOptions options;
    options.writableFolder = m_folder;
    options.headless = true;
    m_runtime = std::make_unique<engine::Runtime>(options);
    engine::files::setAssetRoot(
        (std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "pack").string());
    installSearchPaths();
    UserProfile::sharedInstance().user.userId = kOwnId;
    client().clear();
    // The message exchange and its logs outlive a test; each test starts from an empty match.
    DataTransfer::purgeDataTransfer();
    // The hook captures nothing from the fixture and writes to a static log, so it stays valid
    // after the fixture is gone.
    RelayManager::sharedInstance().onTextSent = [](const std::string& recipient, const std::string& text) {
        if (recipient.empty()) {
            client().updates.push_back(text);
        } else {
            client().privateChats.emplace_back(recipient, text);
        }
    };
}

MultiplayerTest::~MultiplayerTest() {
    // The runtime ends before the folder it may write to is deleted.
    m_runtime.reset();
    std::filesystem::remove_all(m_folder);
}

void MultiplayerTest::TearDown() {
    const std::vector<std::string> problems = engine::takeProblems();
    // The message is evaluated only on failure, so front() is not called on an empty list.
    EXPECT_TRUE(problems.empty()) << problems.front();
}

void MultiplayerTest::advance(float seconds) {
    // Time is rounded up to whole steps: with a step of 0.1, 0.25 seconds would take three. The
    // small threshold keeps a rounding remainder from adding one more.
    for (; seconds > 1e-4f; seconds -= engine::kUpdateSeconds) {
        engine::clock::advance(engine::kUpdateSeconds);
        m_runtime->advance(engine::kUpdateSeconds);
    }
}

} // namespace relay_test
