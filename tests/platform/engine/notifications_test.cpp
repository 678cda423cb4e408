#include "engine/notifications.h"

#include <gmock/gmock.h>

namespace {

namespace notifications = engine::notifications;
using engine::Value;
using testing::ElementsAre;

class Notifications : public testing::Test {
protected:
    ~Notifications() override {
        for (const int& owner : owners) {
            notifications::removeAll(&owner);
        }
    }

    int owners[3] = {};
    std::vector<std::string> calls;
};

TEST_F(Notifications, DeliversToEachOwnerOnceInOrder) {
    notifications::observe(&owners[0], "score", [&](const Value& v) { calls.push_back("a" + v.asString()); });
    notifications::observe(&owners[1], "score", [&](const Value& v) { calls.push_back("b" + v.asString()); });
    notifications::observe(&owners[1], "other", [&](const Value&) { calls.emplace_back("other"); });
    // A second observer of the same owner and name replaces the first.
    notifications::observe(&owners[0], "score", [&](const Value& v) { calls.push_back("A" + v.asString()); });
    notifications::post("score", Value(4));
    EXPECT_THAT(calls, ElementsAre("b4", "A4"));

    calls.clear();
    notifications::removeAll(&owners[1]);
    notifications::post("score", Value(6));
    notifications::post("other");
    EXPECT_THAT(calls, ElementsAre("A6"));
}

TEST_F(Notifications, ObserversMayChangeTheListWhileCalled) {
    // The first removes itself and the third, posts another name and observes anew.
    notifications::observe(&owners[0], "wicket", [&](const Value&) {
        calls.emplace_back("first");
        notifications::remove(&owners[0], "wicket");
        notifications::remove(&owners[2], "wicket");
        notifications::post("over");
        notifications::observe(&owners[0], "wicket",
                               [&](const Value&) { calls.emplace_back("first again"); });
    });
    notifications::observe(&owners[1], "wicket", [&](const Value&) {
        calls.emplace_back("second");
        notifications::post("over");
    });
    notifications::observe(&owners[2], "wicket", [&](const Value&) { calls.emplace_back("third"); });
    notifications::observe(&owners[1], "over", [&](const Value&) { calls.emplace_back("over"); });

    notifications::post("wicket");
    EXPECT_THAT(calls, ElementsAre("first", "over", "second", "over"));
    calls.clear();
    notifications::post("wicket");
    EXPECT_THAT(calls, ElementsAre("second", "over", "first again"));
}

TEST_F(Notifications, ObjectOutlivesTheObserverThatOwnedIt) {
    auto held = std::make_unique<Value>("kept");
    notifications::observe(&owners[0], "drop", [&](const Value&) { held.reset(); });
    notifications::observe(&owners[1], "drop", [&](const Value& v) { calls.push_back(v.asString()); });
    notifications::post("drop", *held);
    EXPECT_THAT(calls, ElementsAre("kept"));
}

} // namespace
