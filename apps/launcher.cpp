/*
 * Builds the running game in a fixed order: the folders are chosen and the pack is checked, the
 * services start on a second thread or a given configuration is read, the runtime opens, and the
 * host follows before the application is launched. Both routes pass a value checked by readConfig
 * to engine::setDeployment, and do so before the launch. What is built lives in one Parts, which
 * advance and settle use afterwards; they settle the services only when this process started them.
 */
#include "launcher.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <future>
#include <optional>
#include <stdexcept>

#include "engine/clock.h"
#include "engine/files.h"
#include "engine/json.h"
#include "engine/settings.h"
#include "host/host.h"
#include "launch/application.h"
#include "services/server.h"

namespace launcher {
namespace {

namespace fs = std::filesystem;

fs::path programFolder() {
    std::error_code error;
    // The kernel's link to the running binary, so the result does not depend on the working
    // directory; that directory stands in only when the link cannot be read.
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::current_path() : self.parent_path();
}

engine::Value readConfig(const std::string& given) {
    // Made absolute, so that the asset search paths play no part in finding it.
    const std::string path = fs::absolute(given).string();
    const auto text = engine::files::read(path);
    if (!text) {
        throw std::runtime_error("cannot read the configuration " + path);
    }
    auto value = engine::parseJson(*text);
    if (!value || !value->isMap()) {
        throw std::runtime_error("the configuration " + path + " is not a JSON object");
    }
    // The first key that is missing or null is named in the error. The kinds of the values are not
    // checked.
    for (const char* key : {"lookup_url", "backend_url", "port", "app_key", "secret_key", "client_version"}) {
        if ((*value)[key].isNull()) {
            throw std::runtime_error("the configuration " + path + " lacks \"" + key + "\"");
        }
    }
    return *value;
}

} // namespace

std::string defaultAssetDir() {
    const fs::path folder = programFolder();
    for (const fs::path& candidate : {folder / ".." / "pack", folder / ".." / "share" / "kovalta" / "pack"}) {
        if (fs::is_directory(candidate / "640_960")) {
            return fs::weakly_canonical(candidate).string();
        }
    }
    // Nothing was found, yet a path is returned: Game's constructor tests it again and can then
    // name it in its error.
    return (folder / ".." / "pack").string();
}

std::string defaultUserDir() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) {
        return (fs::path(data) / "kovalta").string();
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return (fs::path(home) / ".local" / "share" / "kovalta").string();
    }
    return (fs::current_path() / "kovalta-data").string();
}

engine::Size parseSize(const std::string& text) {
    const auto cross = text.find('x');
    return {std::stoi(text.substr(0, cross)), std::stoi(text.substr(cross + 1))};
}

struct Game::Parts {
    std::optional<services::Server> server;
    std::unique_ptr<engine::Runtime> runtime;
    std::unique_ptr<host::Host> host;
    CricketApp application;
    bool headless = false;
};

Game::Game(const Options& options) : m_parts(std::make_unique<Parts>()) {
    m_parts->headless = options.headless;
    const std::string userDir = options.userDir.empty() ? defaultUserDir() : options.userDir;
    const std::string assetDir = options.assetDir.empty() ? defaultAssetDir() : options.assetDir;
    if (!fs::is_directory(fs::path(assetDir) / "640_960")) {
        throw std::runtime_error("no asset pack in " + assetDir);
    }
    engine::files::setAssetRoot(assetDir);
    engine::files::setWritablePath((fs::path(userDir) / "game").string());

    // The services inside the game start (keys, databases, sockets) while the window opens.
    std::future<void> serverStarted;
    if (options.config.empty()) {
        services::Options serverOptions;
        serverOptions.dataDir = fs::path(userDir) / "server";
        // Port 0 picks a free port, so the game has to learn its services' address from the client
        // configuration read below.
        serverOptions.port = 0;
        serverOptions.httpPort = 0;
        serverOptions.clock = [] { return engine::clock::now(); };
        // Until get() returns, only this task touches m_parts->server. Should the runtime's
        // constructor throw, the future's destructor waits for the task before m_parts is
        // destroyed.
        serverStarted =
            std::async(std::launch::async, [this, serverOptions] { m_parts->server.emplace(serverOptions); });
    } else {
        engine::setDeployment(readConfig(options.config));
    }

    // The first frame's picture is read while the window opens, not after it.
    m_parts->application.prepareFirstFrame();

    engine::RuntimeOptions runtimeOptions;
    runtimeOptions.assetRoot = assetDir;
    runtimeOptions.writableFolder = engine::files::writablePath();
    runtimeOptions.windowSize = options.size;
    runtimeOptions.fullscreen = options.fullscreen;
    runtimeOptions.headless = options.headless;
    m_parts->runtime = std::make_unique<engine::Runtime>(runtimeOptions);
    if (serverStarted.valid()) {
        // Waits for the services and rethrows whatever stopped their start. The server can be
        // asked for its configuration only after this.
        serverStarted.get();
        engine::setDeployment(readConfig(m_parts->server->clientConfigPath().string()));
    }
    m_parts->host = std::make_unique<host::Host>();
    if (!m_parts->runtime->launch(m_parts->application)) {
        throw std::runtime_error("the game did not start");
    }
}

Game::~Game() {
    // The game's screens go before the phone that they call, and both before the services.
    if (m_parts) {
        m_parts->runtime.reset();
        m_parts->host.reset();
        m_parts->server.reset();
    }
}

engine::Runtime& Game::runtime() {
    return *m_parts->runtime;
}

void Game::advance(float seconds) {
    // One frame at a time, so that the services see the clock move as the game does.
    constexpr float kFrame = engine::kUpdateSeconds;
    float left = seconds;
    // Rounds to whole frames of 1/60 s: 0.03 s runs two, since the 0.0133 left after the first
    // exceeds half a frame, 0.0083, while 0.02 s runs one. The remainder is dropped, not carried
    // into the next call.
    while (left > kFrame / 2 && !m_parts->runtime->quitRequested()) {
        m_parts->runtime->advance(kFrame);
        if (m_parts->server) {
            m_parts->server->settle();
        }
        left -= kFrame;
    }
}

void Game::settle() {
    if (m_parts->server) {
        m_parts->server->settle();
    }
    m_parts->runtime->settle();
}

} // namespace launcher
