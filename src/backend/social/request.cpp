/*
 * Describes calls to the social graph and carries them to Java and back. The factory methods fill
 * in a path, parameters, a method and a callback that turns the raw answer into typed results;
 * nothing is sent until execute. Execute files the callback under a code and passes the code to
 * Java, which returns it to the native callback at the end together with the error and the JSON
 * text.
 */
#include "backend/social/request.h"

#include "backend/native_callbacks.h"
#include "backend/social/java_bridge.h"
#include "backend/social/json_utils.h"
#include "backend/social/session.h"
#include "core/util/single_instance.h"
#include "engine/java.h"

namespace social::facebook {
namespace {

// Shared by execute, which adds callbacks, and the native callback, which takes them out. Both
// must reach the same object, or no code would be found.
jni::PendingCalls<Request::Callback>& pendingRequests() {
    static SingleInstance<jni::PendingCalls<Request::Callback>> held;
    return held.get();
}

// Builds a request for an answer whose "data" member is a list. After an error done still runs,
// with an empty list; without a done no callback is made.
template <class T>
Request listRequest(std::string path, const char* fields, ListCallback<T> done) {
    Request request{std::move(path), {}, Request::Method::Get, {}};
    if (fields)
        request.params["fields"] = fields;
    if (done) {
        request.callback = [done = std::move(done)](int error, const GraphObject& answer) {
            done(error, error == 0 ? answer.getPropertyAsList<T>("data") : std::vector<T>{});
        };
    }
    return request;
}

// For calls that change something: the body of the answer is ignored, and only error 0 counts as
// success.
Request changeRequest(std::string path, Request::Method method, SuccessCallback done) {
    Request request{std::move(path), {}, method, {}};
    if (done)
        request.callback = [done = std::move(done)](int error, const GraphObject&) {
            done(error, error == 0);
        };
    return request;
}

} // namespace

// Stores a copy of the callback, so the request itself may be a temporary, as it is in the
// callers' chained calls.
void Request::execute() const {
    // The signature stands for a long, a String, a Bundle and an int, with no result, and the
    // arguments must keep that order. The callback is stored while they are built, so it is in
    // place before Java can answer. An empty one still uses up a code, and its answer is ignored.
    engine::java::call("com/social/facebook/Request", "request", "(JLjava/lang/String;Landroid/os/Bundle;I)V",
                       {pendingRequests().add(callback), graphPath, jni::Helper::valueMap2jBundle(params),
                        static_cast<int>(method)});
}

Request Request::requestForMe(UserCallback done) {
    Request request{"me", {}, Method::Get, {}};
    if (done) {
        request.callback = [done = std::move(done)](int error, const GraphObject& answer) {
            // Error 0 gives a user even when the answer holds no id, so the receiver has to check
            // for one.
            done(error, error == 0 ? std::optional(GraphUser(answer.getValue())) : std::nullopt);
        };
    }
    return request;
}

Request Request::requestForFriends(ListCallback<GraphUser> done) {
    return listRequest("me/friends", "id,name,first_name,last_name,picture,installed", std::move(done));
}

Request Request::requestForInvitableFriends(ListCallback<GraphUser> done) {
    return listRequest("me/invitable_friends", "id,name,first_name,last_name,picture", std::move(done));
}

Request Request::requestForAppRequests(ListCallback<GraphRequest> done) {
    return listRequest("me/apprequests", "action_type,application,from,to,message,data", std::move(done));
}

// Scores are listed under the app's id, which is read from the active session when the request is
// built, not when it is sent.
Request Request::requestForScores(ListCallback<GraphScore> done) {
    const Session* session = Session::getActiveSession();
    return listRequest((session ? session->getAppId() : "") + "/scores", nullptr, std::move(done));
}

Request Request::requestForMyScore(ListCallback<GraphScore> done) {
    return listRequest("me/score", nullptr, std::move(done));
}

Request Request::requestForPostScore(std::int64_t score, SuccessCallback done) {
    Request request = changeRequest("me/scores", Method::Post, std::move(done));
    // Sent as text, which is what a bundle can carry.
    request.params["score"] = std::to_string(score);
    return request;
}

Request Request::requestForPostPhoto(SuccessCallback done) {
    return changeRequest("me/photos", Method::Post, std::move(done));
}

Request Request::requestForDelete(std::string path, SuccessCallback done) {
    return changeRequest(std::move(path), Method::Delete, std::move(done));
}

} // namespace social::facebook

// Java's answer to execute: the code picks the callback, which is removed and run once. The
// message is not used.
void Java_com_social_facebook_Request_nativeCallback(std::int64_t code, int error, const char* /*message*/,
                                                     const char* json) {
    using namespace social;
    // Text that cannot be parsed gives a null value, and the callback still runs with the error as
    // Java reported it. Error 0 therefore does not prove that the answer has content.
    const facebook::GraphObject answer(utils::JsonUtils::parse(jni::Helper::jString2String(json)));
    facebook::pendingRequests().complete(code, error, answer);
}
