#include "backend/social_manager.h"

#include <fmt/core.h>

#include <array>

#include "backend/native_callbacks.h"
#include "backend/social/file_utils.h"
#include "backend/social/java_bridge.h"
#include "backend/social/photo_loader.h"
#include "core/util/safe_paths.h"
#include "core/util/single_instance.h"
#include "core/util/text.h"
#include "engine/files.h"
#include "engine/http.h"
#include "engine/java.h"
#include "engine/texture.h"

namespace {

namespace FileUtils = social::utils::FileUtils;
using social::facebook::pictureAddress;

// A handle only says whether an answer is wanted. It is never an address, so the Java side cannot choose what
// runs.
constexpr std::int64_t kNoAnswer = 0;
constexpr std::int64_t kAnswer = 1;

constexpr char kTextSignature[] = "(JLjava/lang/String;)V";

engine::Value callJava(const char* method, const char* signature, const engine::ValueList& arguments) {
    return engine::java::call("com/util/SocialManager", method, signature, arguments);
}

void postOnWall(const char* method, const SocialManager::WallPost& post) {
    callJava(method,
             "(JLjava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
             {kAnswer, post.name, post.caption, post.description, post.link, post.picture});
}

// Nobody listens when no answer was wanted or no listener is set.
FacebookListener& listenerFor(std::int64_t handle) {
    static FacebookListener nobody;
    FacebookListener* listener = SocialManager::sharedObject().getFacebookDelegate();
    return handle != kNoAnswer && listener ? *listener : nobody;
}

std::vector<std::pair<std::string, std::string>> pairsOf(const char* text) {
    const auto tokens = UtilHelper::tokenizeStr(social::jni::Helper::jString2String(text), ";");
    std::vector<std::pair<std::string, std::string>> pairs;
    for (std::size_t index = 0; index + 1 < tokens.size(); index += 2)
        pairs.emplace_back(tokens[index], tokens[index + 1]);
    return pairs;
}

FacebookUser readUser(const char* text) {
    static const std::map<std::string, std::string FacebookUser::*> kFields{
        {"username", &FacebookUser::userName},  {"token", &FacebookUser::accessToken},
        {"email", &FacebookUser::email},        {"first_name", &FacebookUser::firstName},
        {"last_name", &FacebookUser::lastName}, {"gender", &FacebookUser::gender},
        {"hometown", &FacebookUser::homeTown},  {"id", &FacebookUser::profileId},
        {"location", &FacebookUser::location},
    };
    FacebookUser user;
    for (const auto& [key, value] : pairsOf(text)) {
        if (const auto field = kFields.find(key); field != kFields.end())
            user.*field->second = value;
    }
    return user;
}

void addFriends(FacebookUser& user, const char* text) {
    bool afterName = false;
    for (const auto& [key, value] : pairsOf(text)) {
        if (key == "id" && afterName)
            user.friends.back().push_back(value);
        else if (key == "id" || key == "name")
            user.friends.push_back({value});
        afterName = key == "name";
    }
}

} // namespace

SocialManager& SocialManager::sharedObject() {
    static SingleInstance<SocialManager> instance;
    return instance.get();
}

FacebookUser* SocialManager::getCurrentFacebookUser() {
    if (!isFacebookSessionActive())
        m_user.reset();
    return m_user ? &*m_user : nullptr;
}

void SocialManager::performLoginUsingFacebook() {
    callJava("loginWithFacebook", "(J)V", {kAnswer});
}

void SocialManager::perfromLogoutFromFacebook() {
    callJava("logoutFromFacebook", "(J)V", {kAnswer});
}

bool SocialManager::isFacebookSessionActive() const {
    return callJava("isFacebookSessionActive", "(J)Z", {kNoAnswer}).asBool();
}

void SocialManager::postMessageOnWall(const WallPost& post) {
    postOnWall("postMessageOnWall", post);
}

void SocialManager::autoPostMessageOnWall(const WallPost& post) {
    postOnWall("autoPostMessageOnWall", post);
}

void SocialManager::hasUserLikedMyFBPage(const std::string& page) {
    callJava("checkIfUserLikeFacebookPage", kTextSignature, {kAnswer, page});
}

bool SocialManager::checkNetworkStatusForHost(const std::string& host) const {
    return callJava("androidNetworkStatus", "(JLjava/lang/String;)Z", {kNoAnswer, host}).asBool();
}

void SocialManager::openFacebookPage(const std::string& page, bool reportLike) {
    if (checkNetworkStatusForHost(""))
        callJava("openFacebookPage", "(JLjava/lang/String;Z)V",
                 {reportLike ? kAnswer : kNoAnswer, page, reportLike});
}

void SocialManager::fetchFrienList(int first, int count, int kind) {
    callJava("getFriends", "(JIII)V", {kAnswer, first, count, kind});
}

void SocialManager::inviteFBFriend(const std::string& text) {
    callJava("inviteFriend", kTextSignature, {kNoAnswer, text});
}

void SocialManager::fetchFBUserDetails(bool flag) {
    callJava("getUserDetails", "(JZ)V", {kAnswer, flag});
}

void SocialManager::getProfilePicForID(const std::string& id, bool force) {
    getProfilePicForID(id, 0, force);
}

void SocialManager::getProfilePicForID(const std::string& id, int kind, bool force) {
    constexpr std::array kKinds{"square", "small", "normal", "large"};
    const auto index = static_cast<std::size_t>(kind);
    const std::string name = kKinds[index < kKinds.size() ? index : 0];
    downloadPhoto(id, pictureAddress(id, "type=" + name), id + "_" + name + ".jpg", force);
}

void SocialManager::getProfilePicForID(const std::string& id, int width, int height, bool force) {
    downloadPhoto(id, pictureAddress(id, fmt::format("width={}&height={}", width, height)),
                  fmt::format("{}_{}_{}.jpg", id, width, height), force);
}

void SocialManager::downloadPhoto(const std::string& id, const std::string& address, const std::string& file,
                                  bool force) {
    if (!isSafeFileName(file) || !social::facebook::isWebAddress(address))
        return;
    const std::string path = FileUtils::getDocumentPath(file);
    if (!force && FileUtils::isFileExist(path)) {
        listenerFor(kAnswer).fbUserPhotoCallback(path, id);
        return;
    }

    engine::http::Request request;
    request.url = address;
    engine::http::send(request, [path, file](const engine::http::Response& response) {
        if (!response.ok() || !FileUtils::createFile(response.body, path))
            return;
        engine::textures::remove(path);
        if (engine::textures::tryLoad(path))
            listenerFor(kAnswer).fbUserPhotoCallback(path, file.substr(0, file.find('_')));
        else
            engine::files::remove(path);
    });
}

void WAPUtils::shareOnWhatsApp(const std::string& text) {
    engine::java::call("com.brelmomobile.wap/WAPUtils", "shareOnWhatsApp", "(Ljava/lang/String;)V", {text});
}

void Java_com_util_SocialManager_nativeFBSessionRequestComplete(std::int64_t handle, int result) {
    listenerFor(handle).fbSessionCallback(result);
}

void Java_com_util_SocialManager_nativeFBMessageRequestComplete(std::int64_t handle, int result) {
    listenerFor(handle).fbMessageCallback(result);
}

void Java_com_util_SocialManager_nativeFBPageLikeRequestComplete(std::int64_t handle, int result) {
    listenerFor(handle).fbPageLikeCallback(result);
}

void Java_com_util_SocialManager_nativeFBUserDetailsRequestComplete(std::int64_t handle, const char* text) {
    if (handle == kNoAnswer)
        return;
    const FacebookUser user = readUser(text);
    SocialManager::sharedObject().setCurrentFacebookUser(user);
    listenerFor(handle).fbUserDetailCallback(0, user);
}

void Java_com_util_SocialManager_nativeFBFriendsRequestComplete(std::int64_t handle, const char* text) {
    if (handle == kNoAnswer)
        return;
    if (FacebookUser* user = SocialManager::sharedObject().getCurrentFacebookUser())
        addFriends(*user, text);
    listenerFor(handle).fbFriendListCallBack(0);
}
