// A mirror of the Java side's social log-in. It decides nothing: its state is whatever was last reported.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace social::facebook {

using Permissions = std::vector<std::string>;

inline constexpr char kFriendsPermission[] = "user_friends";
inline constexpr char kPublishPermission[] = "publish_actions";

enum class DefaultAudience { Everyone = 3 };
enum class LoginBehavior { Interactive = 0, Silent = 3 };

class Session {
public:
    enum class State {
        UNINITIALISED = 0,
        CREATED = 1,
        CREATED_TOKEN_LOADED = 2,
        OPENING = 3,
        OPENED = 4,
        OPENED_TOKEN_UPDATED = 5,
        CLOSED_LOGIN_FAILED = 6,
        CLOSED = 7,
    };
    using StatusCallback = std::function<void(Session&)>;

    // Has the Java side make the active session, which it does before this returns.
    static void start();
    // Null until then.
    static Session* getActiveSession();
    static void initActiveSession(State state, std::string appId, Permissions permissions);

    void init(State state, std::string appId, Permissions permissions);
    void updateState(State state, Permissions permissions);
    void setStatusCallback(StatusCallback callback) { m_callback = std::move(callback); }

    // These return at once; the outcome is a later updateState.
    void open(bool allowLoginUi, const Permissions& permissions, DefaultAudience audience,
              LoginBehavior behavior);
    void close();
    void requestReadPermissions(const Permissions& permissions);
    void requestPublishPermissions(const Permissions& permissions);

    State getState() const { return m_state; }
    const std::string& getAppId() const { return m_appId; }
    const Permissions& getPermissions() const { return m_permissions; }
    bool isOpened() const { return m_state == State::OPENED || m_state == State::OPENED_TOKEN_UPDATED; }
    bool isClosed() const { return m_state == State::CLOSED_LOGIN_FAILED || m_state == State::CLOSED; }
    bool hasPermission(const std::string& permission) const;

private:
    StatusCallback m_callback;
    Permissions m_permissions;
    State m_state = State::UNINITIALISED;
    std::string m_appId;
};

// What the screens ask of the active session. All are safe when there is none.
bool isSessionOpen();
bool isSessionClosed();
bool isPermitted(const std::string& permission);
// Shows the log-in dialog, asking for the friends permission, unless the session is open already.
void openSessionWithLogin();
void closeSession();

} // namespace social::facebook
