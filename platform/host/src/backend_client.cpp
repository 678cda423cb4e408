/*
 * Sends the host's requests to the backend and turns each HTTP answer into a Reply. call, insist
 * and upload end in post, which adds the address, the token headers and the size limit; download
 * goes round it and so carries no tokens. Both ways meet in send, which sets the time-out and
 * drops answers that come after the client is gone. A time request that keeps repeating itself
 * refreshes m_reachable, so isReachable can answer without waiting.
 */
#include "backend_client.h"

#include <fmt/core.h>

#include <random>

#include "engine/files.h"
#include "engine/json.h"
#include "engine/settings.h"
#include "screen.h"
#include "token_file.h"

namespace host {
namespace {

constexpr float kRetrySeconds = 3;
constexpr float kWatchSeconds = 5;
constexpr int kTimeoutSeconds = 5;
// A board of a hundred rows is a few tens of kilobytes.
constexpr std::size_t kLargestReply = 1 << 20;

std::string tokensPath() {
    return engine::files::writablePath() + "tokens.json";
}

std::string newToken() {
    // Eight 32-bit words, each padded to eight hex digits, always give 64 characters.
    std::random_device source("/dev/urandom");
    std::string token;
    for (int word = 0; word < 8; ++word)
        token += fmt::format("{:08x}", source());
    return token;
}

} // namespace

BackendClient::BackendClient(Screen& screen) : m_screen(screen) {
    // A file that neither copy of holds whole is set aside, so a new token does not destroy the old one.
    if (const std::optional<Tokens> tokens = readTokens(tokensPath())) {
        m_installationToken = tokens->installation;
        m_socialToken = tokens->social;
    } else {
        m_installationToken = newToken();
        // Written at once, so that the next start reads this token back instead of making another.
        saveTokens();
    }
    watchServer();
}

void BackendClient::saveTokens() const {
    // Both tokens go out together, so the members must be up to date before this is called.
    writeTokens(tokensPath(), {m_installationToken, m_socialToken});
}

void BackendClient::setSocialToken(std::string token) {
    m_socialToken = std::move(token);
    saveTokens();
}

// The game asks for the network's state and wants the answer at once, so it has to be known beforehand.
void BackendClient::watchServer() {
    // The next wait starts only when the answer or the failure is in, so at most one watch request
    // is under way.
    m_screen.after(kWatchSeconds, [this] { call("time", {}, [this](const Reply&) { watchServer(); }); });
}

void BackendClient::call(const std::string& operation, const engine::ValueMap& fields, Done done) {
    post(operation, "application/json", engine::toJson(fields), std::move(done));
}

void BackendClient::insist(const std::string& operation, const engine::ValueMap& fields, const Done& done,
                           const Done& onRetry) {
    // The captures are copies, because a retry runs long after the caller's references have gone.
    call(operation, fields, [=, this](const Reply& reply) {
        // A 404 ends the loop; 0, 429, 500 and a 200 whose body is not a map all lead to another
        // try.
        if (reply.ok() || reply.refused()) {
            done(reply);
            return;
        }
        if (onRetry)
            onRetry(reply);
        m_screen.after(kRetrySeconds, [=, this] { insist(operation, fields, done, onRetry); });
    });
}

void BackendClient::upload(const std::string& operation, std::string bytes, Done done) {
    post(operation, "application/octet-stream", std::move(bytes), std::move(done));
}

void BackendClient::download(const std::string& address,
                             std::function<void(const engine::http::Response&)> done) {
    engine::http::Request request;
    request.url = address;
    send(std::move(request), std::move(done));
}

void BackendClient::post(const std::string& operation, const char* type, std::string body, Done done) {
    engine::http::Request request;
    request.url = engine::deployment()["backend_url"].asString() + "/api/" + operation;
    request.method = "POST";
    request.body = std::move(body);
    request.maxBytes = kLargestReply;
    request.headers = {fmt::format("Content-Type: {}", type), "X-Installation-Token: " + m_installationToken};
    if (hasSocialToken())
        request.headers.push_back("X-Social-Token: " + m_socialToken);
    send(std::move(request), [this, done = std::move(done)](const engine::http::Response& response) {
        // Even a 500 proves that the server answers. This is set before done runs, so that the
        // callback sees the new state.
        m_reachable = response.status != 0;
        // A body that does not parse becomes a null value, which ok() rejects even with status
        // 200.
        if (done)
            done({response.status, engine::parseJson(response.body).value_or(engine::Value())});
    });
}

void BackendClient::send(engine::http::Request request,
                         std::function<void(const engine::http::Response&)> done) {
    request.timeoutSeconds = kTimeoutSeconds;
    // The handlers use the client through this, and m_alive expires together with the client, so a
    // late answer is dropped before it touches a dead object.
    engine::http::send(std::move(request), [alive = std::weak_ptr(m_alive),
                                            done = std::move(done)](const engine::http::Response& response) {
        if (!alive.expired())
            done(response);
    });
}

} // namespace host
