#include "backend/social/session.h"

#include <algorithm>
#include <optional>

#include "backend/native_callbacks.h"
#include "backend/social/java_bridge.h"
#include "core/util/single_instance.h"
#include "engine/java.h"

using namespace social::jni::Helper;

namespace social::facebook {
namespace {

constexpr char kJavaClass[] = "com/social/facebook/Session";

std::optional<Session>& activeSession() {
    static SingleInstance<std::optional<Session>> held;
    return held.get();
}

void requestPermissions(const char* method, const Permissions& permissions) {
    engine::java::call(kJavaClass, method, "([Ljava/lang/String;)V",
                       engine::ValueList(1, stringList2jStringArray(permissions)));
}

} // namespace

void Session::start() {
    engine::java::call(kJavaClass, "start", "()V");
}

Session* Session::getActiveSession() {
    return activeSession() ? &*activeSession() : nullptr;
}

void Session::initActiveSession(State state, std::string appId, Permissions permissions) {
    activeSession().emplace().init(state, std::move(appId), std::move(permissions));
}

void Session::init(State state, std::string appId, Permissions permissions) {
    m_state = state;
    m_appId = std::move(appId);
    m_permissions = std::move(permissions);
}

void Session::updateState(State state, Permissions permissions) {
    m_state = state;
    m_permissions = std::move(permissions);
    if (m_callback)
        m_callback(*this);
}

void Session::open(bool allowLoginUi, const Permissions& permissions, DefaultAudience audience,
                   LoginBehavior behavior) {
    engine::java::call(kJavaClass, "open", "(Z[Ljava/lang/String;II)V",
                       {allowLoginUi, stringList2jStringArray(permissions), static_cast<int>(audience),
                        static_cast<int>(behavior)});
}

void Session::close() {
    engine::java::call(kJavaClass, "close", "()V");
}

void Session::requestReadPermissions(const Permissions& permissions) {
    requestPermissions("requestReadPermissions", permissions);
}

void Session::requestPublishPermissions(const Permissions& permissions) {
    requestPermissions("requestPublishPermissions", permissions);
}

bool Session::hasPermission(const std::string& permission) const {
    return std::find(m_permissions.begin(), m_permissions.end(), permission) != m_permissions.end();
}

bool isSessionOpen() {
    return activeSession() && activeSession()->isOpened();
}

bool isSessionClosed() {
    return activeSession() && activeSession()->isClosed();
}

bool isPermitted(const std::string& permission) {
    return activeSession() && activeSession()->hasPermission(permission);
}

void openSessionWithLogin() {
    if (activeSession() && !activeSession()->isOpened())
        activeSession()->open(true, {kFriendsPermission}, DefaultAudience::Everyone,
                              LoginBehavior::Interactive);
}

void closeSession() {
    if (activeSession())
        activeSession()->close();
}

} // namespace social::facebook

using social::facebook::Session;

void Java_com_social_facebook_Session_nativeInit(int state, const char* appId, const char* const* permissions,
                                                 int count) {
    Session::initActiveSession(static_cast<Session::State>(state), jString2String(appId),
                               jStringArray2StringList(permissions, count));
}

void Java_com_social_facebook_Session_nativeUpdateState(int state, const char* const* permissions,
                                                        int count) {
    if (Session* session = Session::getActiveSession())
        session->updateState(static_cast<Session::State>(state), jStringArray2StringList(permissions, count));
}
