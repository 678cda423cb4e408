/*
 * Carries the game's graph requests and posting dialogs to the backend and returns the results
 * through the Java_com_social_facebook callbacks. The number that comes with a call is held in the
 * lambdas and handed back with its answer, which ties the two together. WebDialog and Dialog both
 * go through offerPost, which asks the player, posts and passes on an id; they differ in how they
 * report that id to the game. The registered handlers capture this, so the object must outlive
 * them.
 */
#include "social_network.h"

#include <fmt/core.h>

#include <sstream>

#include "engine/files.h"
#include "engine/json.h"
#include "host/game_callbacks.h"
#include "screen.h"

namespace host {
namespace {

constexpr int kSucceeded = 0, kFailed = 1;
// Start-up repeats a failed request at once and without limit, so a failure is held back for a while.
constexpr float kFailureSeconds = 2;
constexpr char kSharePicture[] = "FBSharePic.jpg";

// Joins the texts that are not empty, one to a line, in the order of the key list. An empty one
// leaves no blank line: title "Hi", message "" and caption "Run" give "Hi\nRun".
std::string messageOf(const engine::Value& params) {
    std::string message;
    for (const char* key : {"title", "message", "name", "caption", "description"}) {
        if (const std::string line = params[key].asString(); !line.empty())
            message += (message.empty() ? "" : "\n") + line;
    }
    return message;
}

// Without an id the map stays empty, whatever the kind. A feed post with id "7" gives post_id=7;
// another kind with recipients "a,b" gives request=7, to[0]=a and to[1]=b, and an empty recipient
// list adds no to[] entry.
engine::ValueMap dialogOutcome(const std::string& kind, const std::string& id,
                               const std::string& recipients) {
    if (id.empty())
        return {};
    if (kind == "feed")
        return {{"post_id", id}};
    engine::ValueMap outcome{{"request", id}};
    std::istringstream list(recipients);
    int index = 0;
    for (std::string recipient; std::getline(list, recipient, ',');)
        outcome[fmt::format("to[{}]", index++)] = recipient;
    return outcome;
}

} // namespace

SocialNetwork::SocialNetwork(Screen& screen, BackendClient& backend) : m_screen(screen), m_backend(backend) {
    defineSession();
    defineDialogs();
    JavaClass("com/social/facebook/Request").procedure("request", "JSBI", [this](Arguments arguments) {
        request(arguments.at(0).asInt64(), arguments.at(1).asString());
    });
}

void SocialNetwork::request(std::int64_t code, const std::string& path) {
    const auto answer = [this, code](const Reply& reply) {
        if (reply.ok()) {
            Java_com_social_facebook_Request_nativeCallback(code, kSucceeded, "",
                                                            engine::toJson(reply.body).c_str());
            return;
        }
        if (reply.status == 0)
            m_screen.toast(kNoNetwork);
        // The reason is captured by value because the task runs on a later frame, when the reply
        // reference can no longer be relied on.
        m_screen.after(kFailureSeconds, [code, reason = reply.text("error")] {
            Java_com_social_facebook_Request_nativeCallback(code, kFailed, reason.c_str(), "");
        });
    };
    if (path != "me/photos") {
        m_backend.call("social/graph", {{"path", path}}, answer);
        return;
    }
    // The picture goes as the raw body, not as a field. If the file cannot be read, an empty body
    // is sent, so the game still gets its answer by way of the reply.
    m_backend.upload("social/photo",
                     engine::files::read(engine::files::writablePath() + kSharePicture).value_or(""),
                     [this, answer](const Reply& reply) {
                         m_screen.toast(reply.ok() ? "Picture shared" : "The picture could not be shared");
                         answer(reply);
                     });
}

// A refusal by the player calls done at once with "" and sends nothing; otherwise done waits for
// the server's reply. The lambdas copy post and done, since both run after this function has
// returned and its reference parameters are gone.
void SocialNetwork::offerPost(const std::string& kind, const engine::Value& params,
                              const std::function<void(const std::string&)>& done) {
    const bool isFeed = kind == "feed";
    const engine::ValueMap post{
        {"kind", kind}, {"to", params["to"].asString()}, {"message", messageOf(params)}};
    m_screen.confirm(isFeed ? "Share with friends" : "Invite friends", messageOf(params),
                     isFeed ? "Post" : "Send", [=, this](bool confirmed) {
                         if (!confirmed) {
                             done("");
                             return;
                         }
                         m_backend.call("social/post", post, [=, this](const Reply& reply) {
                             m_screen.toast(!reply.ok() ? "That could not be sent"
                                            : isFeed    ? "Posted"
                                                        : "Invitation sent");
                             done(reply.text("id"));
                         });
                     });
}

void SocialNetwork::defineDialogs() {
    JavaClass("com/social/facebook/WebDialog").procedure("show", "JSB", [this](Arguments arguments) {
        const std::string kind = arguments.at(1).asString();
        offerPost(kind, arguments.at(2), [kind, arguments](const std::string& id) {
            const std::string outcome =
                engine::toJson(dialogOutcome(kind, id, arguments.at(2)["to"].asString()));
            Java_com_social_facebook_WebDialog_nativeCompleteAppRequest(
                arguments.at(0).asInt64(), id.empty() ? kFailed : kSucceeded, "", outcome.c_str());
        });
    });

    const auto share = [this](Arguments arguments) {
        // An id "9" reaches the game as (code, false, "post", "9", 0), an empty one as (code,
        // true, "cancel", "", 1).
        offerPost("feed", arguments.at(1), [code = arguments.at(0).asInt64()](const std::string& id) {
            Java_com_social_facebook_Dialog_nativeCompleteDialog(code, id.empty(),
                                                                 id.empty() ? "cancel" : "post", id.c_str(),
                                                                 id.empty() ? kFailed : kSucceeded);
        });
        // Returned before the player has chosen anything: it says that the dialog was taken on,
        // and the result follows through the callback.
        return true;
    };
    const JavaClass dialog("com/social/facebook/Dialog");
    dialog.method("canPresentShareDialog", "", "Z", [this](Arguments) { return m_backend.hasSocialToken(); });
    dialog.method("presentShareDialog", "JB", "Z", share);
    dialog.procedure("presentShareDialog", "JB", share);
    dialog.procedure("presentShareOpenGraphActionDialog", "JB", share);
}

} // namespace host
