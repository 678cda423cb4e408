// Adding the match's opponent to the buddies: a live opponent is added once, the computer never.
#include "match/opponent_buddy.h"

#include "core/session/game_session.h"
#include "engine/java.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks that the session's opponent joins the buddies when live and is refused when it is the
// computer. The Java message call is replaced by a recorder, and both cases run in turn on the
// shared GameSession.
TEST(OpponentBuddy, ALiveOpponentIsAddedAndTheComputerIsRefused) {
    std::vector<std::string> toasts;
    engine::java::define("com/util/Helper", "showMessage", "(Ljava/lang/String;)V",
                         [&toasts](const engine::ValueList& arguments) {
                             toasts.push_back(arguments.empty() ? "" : arguments[0].asString());
                             return engine::Value();
                         });
    GameSession& session = GameSession::sharedInstance();
    // The session outlives this test, so earlier buddies would upset the counts below.
    session.buddies.clear();
    session.opponent.userId = "peer-7";
    session.opponent.name = "Ravi";

    session.opponentKind = OpponentKind::Computer;
    addOpponentAsBuddy();
    EXPECT_TRUE(session.buddies.empty());
    EXPECT_EQ(toasts, std::vector<std::string>{"Error Adding Buddy"});

    session.opponentKind = OpponentKind::Live;
    addOpponentAsBuddy();
    ASSERT_EQ(session.buddies.size(), 1u);
    EXPECT_EQ(session.buddies[0].userId, "peer-7");
    EXPECT_EQ(session.buddies[0].name, "Ravi");
    // Still the single message from the refusal, so the successful add showed none.
    EXPECT_EQ(toasts.size(), 1u);
    engine::java::forgetAll();
}

} // namespace
