/*
 * Runs the social session: it logs in and out, collects permissions and tells the game of each
 * change of state. open tries a stored token against the server and falls back to the log-in
 * dialog if it may ask. Whichever way an opening ends, it ends in report, which calls the game on
 * a later frame with the state and the permissions held.
 */
#include <utility>
#include <vector>

#include "engine/ui.h"
#include "host/game_callbacks.h"
#include "screen.h"
#include "social_network.h"

namespace host {
namespace {

using engine::TextField;

constexpr char kAppId[] = "kovalta";
constexpr char kFriendsPermission[] = "user_friends";

} // namespace

void SocialNetwork::defineSession() {
    const JavaClass java("com/social/facebook/Session");
    // The one answer that is given at once: the game needs its session before this call returns.
    java.procedure("start", "", [this](Arguments) {
        const State state = m_backend.hasSocialToken() ? State::TokenLoaded : State::Created;
        Java_com_social_facebook_Session_nativeInit(static_cast<int>(state), kAppId, nullptr, 0);
    });
    java.procedure("open", "Z[SII", [this](Arguments arguments) { open(arguments.at(0).asBool()); });
    java.procedure("close", "", [this](Arguments) {
        // The log-out is called while the client still holds the social token, and its reply is
        // not awaited: the session closes for the game even when the server cannot be reached.
        m_backend.call("social/logout", {});
        m_backend.setSocialToken("");
        report(State::Closed);
    });
    for (const char* method : {"requestReadPermissions", "requestPublishPermissions"}) {
        java.procedure(method, "[S", [this](Arguments arguments) {
            // Without a token the request changes nothing and reports nothing. With one, each
            // permission named is granted without asking, and the set absorbs repeats.
            if (!m_backend.hasSocialToken())
                return;
            for (const engine::Value& permission : arguments.at(0).asList())
                m_permissions.insert(permission.asString());
            report(State::Opened);
        });
    }
}

void SocialNetwork::open(bool mayAsk) {
    // A second open during the first is dropped. Only report clears the flag, so a new path out of
    // here must end there too, or the session could not be opened again.
    if (std::exchange(m_opening, true))
        return;
    const auto withoutToken = [this, mayAsk] { mayAsk ? showLogin() : report(State::LoginFailed); };
    if (!m_backend.hasSocialToken()) {
        withoutToken();
        return;
    }
    // Only the server's refusal ends a stored log-in; its absence does not.
    m_backend.call("social/graph", {{"path", "me"}}, [this, withoutToken](const Reply& reply) {
        if (!reply.refused()) {
            report(State::Opened);
            return;
        }
        // With the refused token gone, a later start reports Created instead of TokenLoaded.
        m_backend.setSocialToken("");
        withoutToken();
    });
}

void SocialNetwork::showLogin() {
    Dialog& dialog = m_screen.open("social_login");
    dialog.onCancel([this] { report(State::LoginFailed); });
    dialog.onButton("log_in", [this, &dialog] { submitLogin(dialog); });
    dialog.find<TextField>("passphrase")->setSecret(true);
    dialog.find<TextField>("account")->open();
}

void SocialNetwork::submitLogin(Dialog& dialog) {
    const auto button = dialog.find<engine::Widget>("log_in");
    // One log-in at a time: the button comes back only after a failure, since success removes the
    // dialog.
    button->setTouchable(false);
    dialog.find<engine::Label>("problem")->setText("");
    m_backend.call("social/login",
                   {{"name", dialog.find<TextField>("account")->text()},
                    {"passphrase", dialog.find<TextField>("passphrase")->text()}},
                   [this, button, asked = engine::Node::weak(&dialog)](const Reply& reply) {
                       const auto shown = asked.lock();
                       // A closed dialog may be destroyed already or merely have lost its parent,
                       // so both are tested. LoginFailed has been reported by then, and a token
                       // that arrives this late is not kept.
                       if (!shown || !shown->parent())
                           return; // cancelled meanwhile
                       if (reply.ok()) {
                           shown->removeFromParent();
                           m_backend.setSocialToken(reply.text("token"));
                           report(State::Opened);
                       } else {
                           shown->find<engine::Label>("problem")->setText(
                               reply.refused() ? reply.text("error") : kNoNetwork);
                           button->setTouchable(true);
                       }
                   });
}

void SocialNetwork::report(State state) {
    m_screen.after(0, [this, state] {
        m_opening = false;
        // An opened session includes user_friends even if nobody asked for it: after a request for
        // "email" the game is given two names. Any other state empties the set.
        if (state == State::Opened)
            m_permissions.insert(kFriendsPermission);
        else
            m_permissions.clear();
        // The pointers lead into the strings of m_permissions and are meant for the length of the
        // call below.
        std::vector<const char*> names;
        for (const std::string& permission : m_permissions)
            names.push_back(permission.c_str());
        Java_com_social_facebook_Session_nativeUpdateState(static_cast<int>(state), names.data(),
                                                           static_cast<int>(names.size()));
    });
}

} // namespace host
