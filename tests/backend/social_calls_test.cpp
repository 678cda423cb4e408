// The social package against a Java side played by the test: the session's mirror of the log-in, graph
// requests and dialogs matched to their answers by code, the friend caches and the app-request cache.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "backend/native_callbacks.h"
#include "backend/social/app_requests.h"
#include "backend/social/facebook.h"
#include "backend/social/request.h"
#include "backend/social/session.h"
#include "backend/social/web_dialog.h"
#include "backend/social_manager.h"
#include "core/core_fixture.h"
#include "engine/java.h"
#include "engine/notifications.h"
#include "engine/settings.h"

namespace {

using engine::Value;
using namespace social::facebook;

// One call as the Java side received it. The code is what an answer must carry to find its
// callback; path holds the graph path of a request or the action of a dialog.
struct JavaCall {
    std::int64_t code;
    std::string path;
    engine::ValueMap params;
    int method;
};

// Requests and dialogs are recorded rather than performed. A test then calls the native callbacks
// itself, in whatever order and with whatever content it wants to try out.
class SocialCalls : public core_test::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        engine::java::forgetAll();
        // The arguments arrive in the order of the signature: J is the 64-bit code, then the path,
        // the bundle as a map, and the method as an int.
        engine::java::define(
            "com/social/facebook/Request", "request", "(JLjava/lang/String;Landroid/os/Bundle;I)V",
            [this](const engine::ValueList& a) {
                requests.push_back({a.at(0).asInt64(), a.at(1).asString(), a.at(2).asMap(), a.at(3).asInt()});
                return Value();
            });
        engine::java::define(
            "com/social/facebook/WebDialog", "show", "(JLjava/lang/String;Landroid/os/Bundle;)V",
            [this](const engine::ValueList& a) {
                // A dialog has no request method, so the field is filled with 0.
                dialogs.push_back({a.at(0).asInt64(), a.at(1).asString(), a.at(2).asMap(), 0});
                return Value();
            });
    }
    void TearDown() override {
        // The handlers and observers hold this fixture, and some handlers hold locals of a test.
        // They have to go before the next test posts or calls anything.
        engine::java::forgetAll();
        engine::notifications::removeAll(this);
        CoreTest::TearDown();
    }
    void observe(const char* name) {
        // Only the name is kept, not the value that came with it, so posted is the plain order of
        // the notifications.
        engine::notifications::observe(this, name, [this, name](const Value&) { posted.emplace_back(name); });
    }
    // The Java side's answer to the last graph request for the path.
    void answer(const std::string& path, const char* json, int error = 0) {
        // Searches from the newest call back, since a path may be requested more than once. Calls
        // are not removed when answered, so answering twice sends the same code twice.
        for (auto call = requests.rbegin(); call != requests.rend(); ++call) {
            if (call->path == path) {
                Java_com_social_facebook_Request_nativeCallback(call->code, error, "", json);
                // Leaving at once matters: the callback may send further requests, as the
                // app-request cache does when it deletes, and a growing vector would make the
                // iterator invalid.
                return;
            }
        }
        ADD_FAILURE() << "no request for " << path;
    }
    // Counts every request for the path since the test began, answered or not.
    int requestsFor(const std::string& path) const {
        return static_cast<int>(std::count_if(requests.begin(), requests.end(),
                                              [&](const JavaCall& call) { return call.path == path; }));
    }

    std::vector<JavaCall> requests;
    std::vector<JavaCall> dialogs;
    std::vector<std::string> posted;
};

TEST_F(SocialCalls, TheSessionMirrorsWhatTheJavaSideLastReported) {
    using State = Session::State;
    const char* granted[] = {"user_friends"};
    // The arguments are the state as a number, the app id, and the permissions as an array with
    // its length. State 2 is CREATED_TOKEN_LOADED.
    Java_com_social_facebook_Session_nativeInit(2, "app-1", granted, 1);
    Session* session = Session::getActiveSession();
    ASSERT_NE(session, nullptr);
    EXPECT_EQ(session->getAppId(), "app-1");
    EXPECT_EQ(session->getState(), State::CREATED_TOKEN_LOADED);

    // The callback runs after the state and the permissions are in place.
    std::vector<std::pair<State, std::size_t>> seen;
    session->setStatusCallback(
        [&](Session& reported) { seen.emplace_back(reported.getState(), reported.getPermissions().size()); });
    // States 0 to 3 are neither opened nor closed, 4 and 5 are opened, 6 and 7 closed. A session
    // that is not open is therefore not necessarily closed.
    const struct {
        int state;
        bool opened, closed;
    } states[] = {{0, false, false}, {1, false, false}, {2, false, false}, {3, false, false},
                  {4, true, false},  {5, true, false},  {6, false, true},  {7, false, true}};
    const char* both[] = {"user_friends", "publish_actions"};
    for (const auto& report : states) {
        Java_com_social_facebook_Session_nativeUpdateState(report.state, both, 2);
        EXPECT_EQ(session->isOpened(), report.opened) << report.state;
        EXPECT_EQ(session->isClosed(), report.closed) << report.state;
        ASSERT_FALSE(seen.empty());
        // The pair was recorded inside the callback, so a callback run before the update would
        // show the previous state here, or one permission in the first round.
        EXPECT_EQ(seen.back(), std::make_pair(static_cast<State>(report.state), std::size_t{2}));
    }
    EXPECT_TRUE(session->hasPermission("publish_actions"));
    EXPECT_FALSE(session->hasPermission("Publish_Actions")) << "byte for byte";
    Java_com_social_facebook_Session_nativeUpdateState(4, nullptr, 0);
    EXPECT_TRUE(session->getPermissions().empty()) << "the report replaces the whole list";

    // An empty permission list still goes to the Java side as a list.
    Value sent;
    engine::java::define("com/social/facebook/Session", "open", "(Z[Ljava/lang/String;II)V",
                         [&](const engine::ValueList& a) {
                             sent = a.at(1);
                             return Value();
                         });
    // The handler above notes the second argument, the permissions.
    session->open(false, {}, DefaultAudience::Everyone, LoginBehavior::Silent);
    EXPECT_TRUE(sent.isList());

    // A new initialisation makes a new session: nothing runs, and the old callback is gone.
    const std::size_t reports = seen.size();
    // The count is taken just before. After the new session even a state report adds nothing to
    // it, so code that wants reports has to set its callback again after each initialisation.
    Java_com_social_facebook_Session_nativeInit(7, "app-2", nullptr, 0);
    Java_com_social_facebook_Session_nativeUpdateState(4, nullptr, 0);
    EXPECT_EQ(seen.size(), reports);
    EXPECT_EQ(Session::getActiveSession()->getAppId(), "app-2");
}

TEST_F(SocialCalls, EachGraphAnswerReachesItsOwnRequestOnce) {
    int scorePosts = 0;
    // Hides the fixture's list of the same name within this test.
    bool posted = false;
    Request::requestForPostScore(1234, [&](int error, bool success) {
        ++scorePosts;
        posted = error == 0 && success;
    }).execute();
    int friendAnswers = 0;
    // A starting value no answer here can give, so that a 0 later means the callback really ran
    // with an empty list.
    std::size_t friends = 99;
    Request::requestForFriends([&](int error, const std::vector<GraphUser>& users) {
        ++friendAnswers;
        EXPECT_EQ(error, 0);
        friends = users.size();
    }).execute();
    ASSERT_EQ(requests.size(), 2u);
    // Only the step of one between codes is checked, not their values, since the first code
    // depends on how many requests went before.
    EXPECT_EQ(requests[1].code, requests[0].code + 1);
    EXPECT_EQ(requests[0].path, "me/scores");
    EXPECT_EQ(requests[0].method, static_cast<int>(Request::Method::Post));
    // The score was passed as a number but travels as text.
    EXPECT_EQ(Value(requests[0].params)["score"].asString(), "1234");
    EXPECT_EQ(Value(requests[1].params)["fields"].asString(),
              "id,name,first_name,last_name,picture,installed");

    // Answered in the other order; "data" that is no list gives no friends.
    answer("me/friends", R"({"data":"none"})");
    // The friends were asked for second and are answered first, which works because the code picks
    // the callback and not the order.
    answer("me/scores", "{}");
    answer("me/scores", "{}");
    EXPECT_EQ(friendAnswers, 1);
    EXPECT_EQ(friends, 0u);
    EXPECT_EQ(scorePosts, 1) << "a second answer for a code is dropped";
    EXPECT_TRUE(posted);

    // A failed list request gives an empty list whatever it carried.
    Request::requestForFriends([&](int error, const std::vector<GraphUser>& users) {
        EXPECT_NE(error, 0);
        friends = users.size();
    }).execute();
    answer("me/friends", R"({"data":[{"id":"1"}]})", 5);
    EXPECT_EQ(friends, 0u);
}

TEST_F(SocialCalls, DialogsCarryTheirParametersAndReadTheirOutcome) {
    // Tells a callback that was given an empty id from one that never ran; postId below starts the
    // same way.
    std::string requestId = "unset";
    std::vector<std::string> recipients;
    RequestDialogBuilder()
        .setMessage("Play me")
        .setTo(std::vector<std::string>{"a", "b", "c"})
        .setCallback([&](int, const std::string& id, const std::vector<std::string>& to) {
            requestId = id;
            recipients = to;
        })
        .build()
        .show();
    std::string postId = "unset";
    FeedDialogBuilder().setCallback([&](int, const std::string& id) { postId = id; }).build().show();
    // An empty recipient list and no callback: the dialog is still shown. The type goes into the
    // data as "_t".
    RequestDialogBuilder().setTo(std::vector<std::string>{}).setType(2).build().show();
    ASSERT_EQ(dialogs.size(), 3u);
    // Dialogs are numbered one by one like graph requests.
    EXPECT_EQ(dialogs[1].code, dialogs[0].code + 1);

    const Value first(dialogs[0].params);
    EXPECT_EQ(dialogs[0].path, "apprequests");
    EXPECT_EQ(first["to"].asString(), "a,b,c");
    EXPECT_EQ(first["message"].asString(), "Play me");
    EXPECT_EQ(first["data"].asString(), "{}") << "no data is still data";
    EXPECT_EQ(dialogs[1].path, "feed");
    EXPECT_EQ(Value(dialogs[2].params)["to"].asString(), "");
    EXPECT_EQ(Value(dialogs[2].params)["data"].asString(), R"({"_t":2})");

    // The recipients run up to the first missing index.
    Java_com_social_facebook_WebDialog_nativeCompleteAppRequest(
        dialogs[0].code, 0, "", R"({"request":"r9","to[0]":"a","to[2]":"c"})");
    EXPECT_EQ(requestId, "r9");
    EXPECT_EQ(recipients, std::vector<std::string>{"a"});
    // The feed dialog is answered through the same function. A text that cannot be parsed still
    // runs the callback, with an empty id, so postId changes from "unset" to "".
    Java_com_social_facebook_WebDialog_nativeCompleteAppRequest(dialogs[1].code, 0, "", "not json");
    EXPECT_EQ(postId, "");
}

TEST_F(SocialCalls, TheFriendCachesKeepScoresAndNeverListThePlayer) {
    // The facade is shared by the whole process, and the steps below build on each other: each
    // fetch sees the caches the one before has filled.
    Facebook& facade = Facebook::getInstance();
    for (const char* name : {FacebookFriendsDidFetchNotification, FacebookInvFriendsDidFetchNotification,
                             FacebookInvFriendsNotFetchNotification})
        observe(name);

    // The two friend fetches are one kind: while one runs the other is not even asked for.
    facade.fetchInvitableFriends();
    facade.fetchFriends();
    EXPECT_EQ(requestsFor("me/invitable_friends"), 1);
    EXPECT_EQ(requestsFor("me/friends"), 0);
    EXPECT_EQ(posted, std::vector<std::string>{});
    // The failure posts its own notification and ends the fetch; otherwise the next call would be
    // held back as the friends fetch was.
    answer("me/invitable_friends", "{}", 3);
    EXPECT_EQ(posted, std::vector<std::string>{FacebookInvFriendsNotFetchNotification});
    facade.fetchInvitableFriends();
    answer("me/invitable_friends", R"({"data":[{"id":"i1","name":"Nia"}]})");
    ASSERT_EQ(facade.getInvitableFriends().size(), 1u);

    facade.fetchUserDetails();
    answer("me", R"({"id":"me1","name":"Asha"})");
    facade.fetchFriends();
    answer("me/friends", R"({"data":[{"id":"f1","name":"Bo"}]})");
    // The scores come after the first friend list, as they are attached to friends already in the
    // cache. The second list then brings f1 again, without a score, and f2 for the first time.
    facade.fetchScores();
    answer("/scores", R"({"data":[{"user":{"id":"f1"},"score":25}]})");
    facade.fetchFriends();
    answer("me/friends", R"({"data":[{"id":"f1","name":"Bo"},{"id":"f2","name":"Cy"}]})");
    EXPECT_EQ(posted.back(), FacebookFriendsDidFetchNotification);

    EXPECT_EQ(facade.getUserId(), "me1");
    const auto f1 = facade.getFriend("f1");
    const auto f2 = facade.getFriend("f2");
    ASSERT_TRUE(f1 && f2);
    EXPECT_EQ(f1->getString(GraphUser::SCORE), "25") << "a fetch keeps the cached score";
    EXPECT_EQ(f2->getString(GraphUser::SCORE), "0") << "a new friend starts at 0, as text";
    // The scores reply named only f1, and the default of 0 is given to friends, not to the player.
    EXPECT_FALSE(facade.getUser()->hasProperty(GraphUser::SCORE)) << "no score of his own yet";
    std::vector<std::string> ids;
    for (const GraphUser& friendOf : facade.getFriends())
        ids.push_back(friendOf.getId());
    EXPECT_EQ(ids, (std::vector<std::string>{"f1", "f2"}));

    facade.setDirtyScore(40);
    // Empties the player, the friends and the invitable friends, but leaves the score set just
    // before.
    facade.purgeData();
    EXPECT_FALSE(facade.getUser());
    EXPECT_TRUE(facade.getFriends().empty());
    EXPECT_TRUE(facade.getInvitableFriends().empty());
    EXPECT_EQ(facade.getDirtyScore(), 40) << "an unposted score outlives a log-out";
}

TEST_F(SocialCalls, AppRequestsAreKeptByIdFoundByTypeAndDeletedOnTheNetwork) {
    AppRequests& cache = AppRequests::getInstance();
    observe(FacebookRequestsDidFetchNotification);
    cache.fetchAppRequests();
    ASSERT_EQ(requestsFor("me/apprequests"), 1);
    // Error 4 leaves the cache empty but still ends the fetch, so the one below is sent.
    answer("me/apprequests", "{}", 4);
    EXPECT_EQ(posted.size(), 1u) << "a failed fetch is announced too";
    EXPECT_TRUE(cache.getRequests().empty());

    cache.fetchAppRequests();
    // The data of a request is itself a text with JSON inside and is parsed a second time. From it
    // comes the type: "_t" of 2 is what getRequests(2) looks for. r1 appears twice, and r2 has
    // data that cannot be parsed.
    answer("me/apprequests", R"({"data":[{"id":"r1","data":"{\"_t\":2}"},{"id":"r2","data":"not json"},
                                          {"id":"r1","data":"{\"_t\":2}"}]})");
    EXPECT_EQ(cache.getRequests().size(), 2u) << "one entry per id";
    ASSERT_EQ(cache.getRequests(2).size(), 1u);
    EXPECT_EQ(cache.getRequests(2)[0].getId(), "r1");
    EXPECT_TRUE(cache.getRequests(1).empty());
    ASSERT_TRUE(cache.getRequest("r2"));
    EXPECT_FALSE(cache.getRequest("r2")->hasProperty("data")) << "data that is no JSON is dropped";
    // A delete is sent for every element received, not for every one kept: r1 came twice and is
    // deleted twice, although the cache holds it once.
    EXPECT_EQ(requestsFor("r1"), 2);
    EXPECT_EQ(requestsFor("r2"), 1);
    for (const JavaCall& call : requests) {
        if (call.path == "r1" || call.path == "r2") {
            EXPECT_EQ(call.method, static_cast<int>(Request::Method::Delete));
        }
    }
    // The entry leaves the cache at once; no answer from the network is awaited.
    cache.clearRequest("r1");
    EXPECT_FALSE(cache.getRequest("r1"));
    cache.purgeData();
    EXPECT_TRUE(cache.getRequests().empty());
}

// The older bridge: user details and friends arrive as ";"-separated pairs, and a session that the Java side
// stops reporting ends the current user for good.
TEST_F(SocialCalls, TheOlderBridgeReadsItsPairsAndForgetsAUserWhoseSessionEnded) {
    // Notes what the bridge reports. For photos only the file name is kept, since the folder in
    // front of it depends on the machine.
    struct Listener : FacebookListener {
        void fbUserDetailCallback(int, const FacebookUser& user) override { users.push_back(user.firstName); }
        void fbFriendListCallBack(int) override { ++friendLists; }
        void fbUserPhotoCallback(const std::string& path, const std::string& id) override {
            photos.push_back(std::filesystem::path(path).filename().string() + " " + id);
        }
        std::vector<std::string> users, photos;
        int friendLists = 0;
    } listener;
    SocialManager& bridge = SocialManager::sharedObject();
    // The bridge is shared and outlives this test, while the listener is a local. The last line of
    // the test takes it back for that reason.
    bridge.setFacebookDelegate(&listener);
    bool active = true;
    // The handler reads the variable on each call, so changing active below changes what the
    // bridge hears the next time it asks.
    engine::java::define("com/util/SocialManager", "isFacebookSessionActive", "(J)Z",
                         [&](const engine::ValueList&) { return Value(active); });

    Java_com_util_SocialManager_nativeFBUserDetailsRequestComplete(0, "first_name;Nobody");
    EXPECT_TRUE(listener.users.empty()) << "handle 0 wants no answer";
    // Keys and values alternate. The unknown "shoe" is skipped together with its 9, so the reading
    // stays in step and last_name still gets "Ray".
    Java_com_util_SocialManager_nativeFBUserDetailsRequestComplete(
        1, "id;77;first_name;Ana;shoe;9;last_name;Ray");
    EXPECT_EQ(listener.users, std::vector<std::string>{"Ana"});
    ASSERT_NE(bridge.getCurrentFacebookUser(), nullptr);
    EXPECT_EQ(bridge.getCurrentFacebookUser()->profileId, "77");
    EXPECT_EQ(bridge.getCurrentFacebookUser()->fullName(), "Ana Ray");

    // The first id joins "Bo"; the second id, coming after a complete pair, starts a new friend.
    // The age is left out, and the last name starts a third friend, who has no id.
    Java_com_util_SocialManager_nativeFBFriendsRequestComplete(1, "name;Bo;id;5;id;6;age;3;name;Cy");
    EXPECT_EQ(listener.friendLists, 1);
    EXPECT_EQ(bridge.getCurrentFacebookUser()->friends,
              (std::vector<std::vector<std::string>>{{"Bo", "5"}, {"6"}, {"Cy"}}));

    // A kind beyond the four names the square picture; one already on disk is reported at once.
    engine::setDeployment(Value(engine::ValueMap{{"graph_url", Value("http://127.0.0.1:1/")}}));
    // Written before the picture is asked for. The name is the id followed by "_square", the
    // ending that kind 7 falls back to.
    putUserFile("77_square.jpg", "jpeg");
    bridge.getProfilePicForID("77", 7, false);
    EXPECT_EQ(listener.photos, std::vector<std::string>{"77_square.jpg 77"});

    active = false;
    // Asking for the user is what checks the session, and finding it inactive drops the user.
    // Setting active back to true therefore brings nobody back; new user details would have to
    // arrive.
    EXPECT_EQ(bridge.getCurrentFacebookUser(), nullptr);
    active = true;
    EXPECT_EQ(bridge.getCurrentFacebookUser(), nullptr) << "forgotten for good";
    bridge.setFacebookDelegate(nullptr);
}

} // namespace
