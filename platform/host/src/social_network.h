// The Java classes of the social network: its session with the log-in dialog, its graph and its posting
// dialogs.
#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "backend_client.h"
#include "java_class.h"

namespace host {

class Dialog;

class SocialNetwork {
public:
    SocialNetwork(Screen& screen, BackendClient& backend);

private:
    enum class State { Created = 1, TokenLoaded = 2, Opened = 4, LoginFailed = 6, Closed = 7 };

    // social_session.cpp
    void defineSession();
    void open(bool mayAsk);
    void showLogin();
    void submitLogin(Dialog& dialog);
    void report(State state);

    // social_network.cpp
    void defineDialogs();
    void request(std::int64_t code, const std::string& path);
    // Asks the player first. The id is empty when nothing was posted.
    void offerPost(const std::string& kind, const engine::Value& params,
                   const std::function<void(const std::string& id)>& done);

    Screen& m_screen;
    BackendClient& m_backend;
    std::set<std::string> m_permissions;
    bool m_opening = false;
};

} // namespace host
