#include "backend/social/web_dialog.h"

#include "backend/native_callbacks.h"
#include "backend/social/java_bridge.h"
#include "backend/social/json_utils.h"
#include "backend/social/string_utils.h"
#include "core/util/single_instance.h"
#include "engine/java.h"

namespace social::facebook {
namespace {

jni::PendingCalls<WebDialog::Callback>& pendingDialogs() {
    static SingleInstance<jni::PendingCalls<WebDialog::Callback>> held;
    return held.get();
}

std::vector<std::string> recipientsOf(const engine::ValueMap& outcome) {
    std::vector<std::string> recipients;
    while (true) {
        const auto member = outcome.find("to[" + std::to_string(recipients.size()) + "]");
        if (member == outcome.end())
            return recipients;
        recipients.push_back(member->second.asString());
    }
}

} // namespace

void WebDialog::show() const {
    engine::java::call("com/social/facebook/WebDialog", "show", "(JLjava/lang/String;Landroid/os/Bundle;)V",
                       {pendingDialogs().add(callback), dialog, jni::Helper::valueMap2jBundle(params)});
}

RequestDialogBuilder& RequestDialogBuilder::set(const char* key, const std::string& text) {
    m_params[key] = text;
    return *this;
}

RequestDialogBuilder& RequestDialogBuilder::setTo(const std::vector<std::string>& ids) {
    return setTo(utils::StringUtils::join(ids, ","));
}

RequestDialogBuilder& RequestDialogBuilder::setData(const std::string& key, const std::string& text) {
    m_data[key] = text;
    return *this;
}

RequestDialogBuilder& RequestDialogBuilder::setType(int type) {
    m_data[AppRequestsDataTypeKey] = type;
    return *this;
}

RequestDialogBuilder& RequestDialogBuilder::setCallback(Callback callback) {
    m_callback = std::move(callback);
    return *this;
}

WebDialog RequestDialogBuilder::build() const {
    WebDialog dialog{"apprequests", m_params, {}};
    dialog.params["data"] = utils::JsonUtils::toJsonString(m_data);
    if (m_callback) {
        dialog.callback = [done = m_callback](int result, const engine::ValueMap& outcome) {
            done(result, engine::Value(outcome)["request"].asString(), recipientsOf(outcome));
        };
    }
    return dialog;
}

FeedDialogBuilder& FeedDialogBuilder::set(const char* key, const std::string& text) {
    m_params[key] = text;
    return *this;
}

FeedDialogBuilder& FeedDialogBuilder::setCallback(Callback callback) {
    m_callback = std::move(callback);
    return *this;
}

WebDialog FeedDialogBuilder::build() const {
    WebDialog dialog{"feed", m_params, {}};
    if (m_callback) {
        dialog.callback = [done = m_callback](int result, const engine::ValueMap& outcome) {
            done(result, engine::Value(outcome)["post_id"].asString());
        };
    }
    return dialog;
}

} // namespace social::facebook

void Java_com_social_facebook_WebDialog_nativeCompleteAppRequest(std::int64_t code, int result,
                                                                 const char* /*message*/, const char* json) {
    using namespace social;
    engine::ValueMap outcome;
    utils::JsonUtils::parse(jni::Helper::jString2String(json), outcome);
    facebook::pendingDialogs().complete(code, result, outcome);
}
