/*
 * Plays the toast in a headless engine and reads its text from the label nodes, to show that
 * queued messages appear one after another. The fixture makes the Notification singleton the
 * director's notification node, and the test then moves time on by hand.
 */
#include "core/notification.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>

#include "engine/clock.h"
#include "engine/diagnostics.h"
#include "engine/files.h"
#include "engine/label.h"
#include "engine/runtime.h"
#include "launch/application.h"
#include "platform/engine/headless_runtime.h"

namespace {

class NotificationTest : public test_runtime::HeadlessRuntime {
protected:
    NotificationTest() : HeadlessRuntime("toast", 1774872000) {
        engine::files::setAssetRoot(test_runtime::packFolder());
        installSearchPaths();
        engine::director::setNotificationNode(engine::Node::shared(&Notification::getInstance()));
        advance(engine::kUpdateSeconds);
    }
    void TearDown() override {
        const std::vector<std::string> problems = engine::takeProblems();
        // The message after << is evaluated only when the check fails, so front() is not called on
        // an empty list.
        EXPECT_TRUE(problems.empty()) << problems.front();
    }
    // The text on the toast, "" when it is hidden.
    static std::string shown() {
        const Notification& toast = Notification::getInstance();
        if (!toast.isVisible())
            return "";
        std::string text;
        for (const engine::NodePtr& child : toast.children()) {
            if (const auto* label = dynamic_cast<const engine::Label*>(child.get()))
                text += label->text();
        }
        return text;
    }
};

} // namespace

TEST_F(NotificationTest, QueuedMessagesFollowOneAnother) {
    Notification& toast = Notification::getInstance();
    toast.show("first", 1);
    toast.show("second", 1);
    toast.show("third", 2);
    EXPECT_EQ(shown(), "first");
    // Each stays its seconds, plus a fade in and a fade out of 0.2 s.
    advance(1.3f);
    EXPECT_EQ(shown(), "first");
    advance(0.2f);
    EXPECT_EQ(shown(), "second");
    advance(1.4f);
    EXPECT_EQ(shown(), "third");
    advance(2.2f);
    EXPECT_EQ(shown(), "third");
    advance(0.3f);
    EXPECT_EQ(shown(), "");
}
