// The host's calls to the backend: it adds the tokens, keeps them on disk, and knows whether the server
// answers.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/http.h"
#include "engine/value.h"

namespace host {

class Screen;

inline constexpr char kNoNetwork[] = "No Network Available";

struct Reply {
    static constexpr int kTooManyRequests = 429;

    int status = 0; // 0 when the server could not be reached
    engine::Value body;

    bool ok() const { return status == 200 && body.isMap(); }
    // The server has understood and said no, so asking again will not help.
    bool refused() const { return status >= 400 && status < 500 && !busy(); }
    // The server has said not yet: asking again later will.
    bool busy() const { return status == kTooManyRequests; }
    std::string text(std::string_view member) const { return body[member].asString(); }
};

class BackendClient {
public:
    // Runs on a later frame, and not at all once the client is gone.
    using Done = std::function<void(const Reply&)>;

    explicit BackendClient(Screen& screen);

    void call(const std::string& operation, const engine::ValueMap& fields, Done done = {});
    // For answers without which the game would wait for ever: asks again until the server accepts or refuses.
    // Before each new try, onRetry hears the answer that was not good enough.
    void insist(const std::string& operation, const engine::ValueMap& fields, const Done& done,
                const Done& onRetry = {});
    void upload(const std::string& operation, std::string bytes, Done done);
    void download(const std::string& address, std::function<void(const engine::http::Response&)> done);

    // True until a call goes unanswered, and again once one is answered.
    bool isReachable() const { return m_reachable; }

    bool hasSocialToken() const { return !m_socialToken.empty(); }
    // The empty text forgets it.
    void setSocialToken(std::string token);

private:
    void post(const std::string& operation, const char* type, std::string body, Done done);
    void send(engine::http::Request request, std::function<void(const engine::http::Response&)> done);
    void watchServer();
    void saveTokens() const;

    Screen& m_screen;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>();
    std::string m_installationToken;
    std::string m_socialToken;
    bool m_reachable = true;
};

} // namespace host
