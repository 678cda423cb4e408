#include "backend/social/share_dialog.h"

#include <utility>

#include "backend/native_callbacks.h"
#include "backend/social/java_bridge.h"
#include "backend/social/json_utils.h"
#include "core/util/single_instance.h"
#include "engine/java.h"

using namespace social::jni::Helper;

namespace {

constexpr char kDialogClass[] = "com/social/facebook/Dialog";

social::jni::PendingCalls<social::facebook::Dialog::Callback>& pendingShares() {
    static SingleInstance<social::jni::PendingCalls<social::facebook::Dialog::Callback>> held;
    return held.get();
}
std::function<void(int)> pendingTweet;

} // namespace

namespace social::facebook {

std::vector<std::string> ShareDialogParams::getFriends() const {
    return valueVector2StringList(get("friends").asList());
}

void ShareDialogParams::setFriends(const std::vector<std::string>& ids) {
    set("friends", stringList2jStringArray(ids));
}

std::vector<std::string> OpenGraphAction::getTags() const {
    return valueVector2StringList(get("tags").asList());
}

void OpenGraphAction::setTags(const std::vector<std::string>& tags) {
    set("tags", stringList2jStringArray(tags));
}

bool Dialog::canPresent() {
    return engine::java::call(kDialogClass, "canPresentShareDialog", "()Z").asBool();
}

void Dialog::present(const ShareDialogParams& params, Callback done) {
    engine::java::call(kDialogClass, "presentShareDialog", "(JLandroid/os/Bundle;)Z",
                       {pendingShares().add(std::move(done)), valueMap2jBundle(params.getValue().asMap())});
}

void Dialog::present(OpenGraphActionShareDialogParams params, Callback done) {
    if (const auto action = params.getAction())
        params.set("action", utils::JsonUtils::toJsonString(action->getValue()));
    engine::java::call(kDialogClass, "presentShareOpenGraphActionDialog", "(JLandroid/os/Bundle;)V",
                       {pendingShares().add(std::move(done)), valueMap2jBundle(params.getValue().asMap())});
}

void Dialog::presentShareLink(const std::string& link, const std::string& name, const std::string& caption,
                              const std::string& description, const std::string& picture, Callback done) {
    const engine::ValueMap params{{"link", link},
                                  {"name", name},
                                  {"caption", caption},
                                  {"description", description},
                                  {"picture", picture}};
    present(ShareDialogParams(params), std::move(done));
}

} // namespace social::facebook

void social::twitter::Twitter::tweet(const std::string& text, const std::string& picture,
                                     std::function<void(int)> done) {
    pendingTweet = std::move(done);
    engine::java::call("com/social/twitter/Twitter", "tweet", "(Ljava/lang/String;Ljava/lang/String;)V",
                       {text, picture});
}

void Java_com_social_facebook_Dialog_nativeCompleteDialog(std::int64_t code, bool didCancel,
                                                          const char* gesture, const char* postId,
                                                          int result) {
    const engine::ValueMap outcome{{"didCancel", didCancel},
                                   {"completionGesture", jString2String(gesture)},
                                   {"postId", jString2String(postId)}};
    pendingShares().complete(code, social::facebook::GraphObject(outcome), result);
}

void Java_com_social_twitter_Twitter_nativeCallback(int result) {
    if (const auto done = std::exchange(pendingTweet, nullptr))
        done(result);
}
