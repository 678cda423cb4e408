// A live match on the real scene against a fake opponent who speaks only through the listener calls: whole
// overs with either role, messages out of turn or out of range, repeats, and the link lost and back.
#include "core/constants/notifications.h"
#include "core/profile/user_profile.h"
#include "core/session/game_session.h"
#include "core/util/random.h"
#include "engine/clock.h"
#include "engine/notifications.h"
#include "match/layers/layers_fixture.h"
#include "match/rules/board_manager.h"
#include "match/rules/game_engine.h"
#include "match/scene/game_play.h"
#include "match/scene/match_scene_fixture.h"
#include "match/scene/timers.h"
#include "multiplayer/data_transfer.h"
#include "multiplayer/rules/connection_type.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>
#include <string>

namespace {

using match_scene_test::kInningsBalls;
// Far longer than a delivery takes from the run-up to the keeper, and than the launch clock runs.
constexpr float kBallSeconds = 14.0f;

BollingData delivery(int power, engine::Vec2 point) {
    BollingData ball;
    ball.setPower(power);
    ball.setTipPos(point);
    return ball;
}

BattingData stroke(int id, int side, int runs, float seconds) {
    BattingData shot;
    shot.setAnimeID(id);
    shot.setShotSide(side);
    shot.setScore(runs);
    shot.setDiffTime(seconds);
    return shot;
}

class LiveMatch : public match_scene_test::MatchSceneTest {
protected:
    std::shared_ptr<GamePlay> start(Role role) {
        return startMatch(role, OpponentKind::Live, PlayProfile::Live, false);
    }

    // The opponent's messages reach the scene as texts through the exchange, as they come over the link. A
    // value beyond what a text can carry is sent as the largest one it can.
    static std::string number(float value) {
        if (!std::isfinite(value)) {
            return "1e39";
        }
        char text[32];
        std::snprintf(text, sizeof text, "%.9g", value);
        return text;
    }
    static void send(const BollingData& ball) {
        DataTransfer::Instance().onDataRecieved(
            R"({"Id":"bo","a":)" + std::to_string(ball.getSide()) + R"(,"b":)" +
            std::to_string(ball.getPower()) + R"(,"c":)" + number(ball.getTipPos().x) + R"(,"d":)" +
            number(ball.getTipPos().y) + R"(,"g":)" + number(ball.getIsNoBall()) + "}");
    }
    static void send(const BattingData& shot) {
        DataTransfer::Instance().onDataRecieved(
            R"({"Id":"ba","m":)" + std::to_string(shot.getAnimeID()) + R"(,"n":)" +
            std::to_string(shot.getShotSide()) + R"(,"o":)" + number(shot.getDiffTime()) + R"(,"p":)" +
            std::to_string(shot.getScore()) + R"(,"q":)" + std::to_string(shot.getShotRandVal()) +
            R"(,"v":)" + number(shot.getIsWideBall()) + "}");
    }

    static int received() { return BoardManager::Instance().getBallRecvCount(); }
    static int delivered() { return BoardManager::Instance().getBallDeliCount(); }
    static int opponentTotal() { return BoardManager::Instance().getOponTotalScore(); }

    // Waits for the player's own launch clock to bowl; false when it never does.
    bool waitForLaunch(const std::shared_ptr<GamePlay>& match) {
        for (float t = 0; t < kBallSeconds; t += engine::kUpdateSeconds) {
            if (match->getSchedulersState() == SchedulersState::Served) {
                return true;
            }
            advance(engine::kUpdateSeconds);
        }
        return false;
    }

    // Waits for the next ball to be armed after a stroke; false when the match hangs.
    bool waitForNextBall(const std::shared_ptr<GamePlay>& match) {
        for (float t = 0; t < kBallSeconds; t += engine::kUpdateSeconds) {
            advance(engine::kUpdateSeconds);
            if (match->getSchedulersState() == SchedulersState::Armed) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(LiveMatch, AnOverFacedFromTheOpponentEachBallOnceWhateverHeSends) {
    auto match = start(Role::Batting);
    // Out of turn while batting: a stroke, and the batsman's own acknowledgement, change nothing.
    const BattingData four = stroke(1, 2, 4, 0.5f);
    send(four);
    match->onAcknowledgeRecieved(DataListner::kBatsmanReady);
    EXPECT_EQ(match->getSchedulersState(), SchedulersState::Idle);
    match->onAcknowledgeRecieved(DataListner::kBowlerReady);

    const float nan = std::numeric_limits<float>::quiet_NaN();
    const BollingData balls[] = {
        delivery(60, {330, 330}), delivery(100000, {1e9f, -1e9f}), delivery(-50, {nan, nan}),
        delivery(70, {300, 300}), delivery(80, {340, 320}),        delivery(50, {320, 310}),
    };
    int legal = 0;
    for (const BollingData& ball : balls) {
        const int before = received();
        const int bowled = match->thisBall().deliveries();
        send(ball);
        // The same message again, as a resend brings it, is not a second ball.
        send(ball);
        EXPECT_EQ(match->thisBall().deliveries(), bowled + 1);
        EXPECT_TRUE(match->thisBall().inPlay());
        EXPECT_GE(match->pitchPoint().x, 0);
        EXPECT_LE(match->pitchPoint().x, 640);
        EXPECT_TRUE(std::isfinite(match->pitchPoint().y));
        advance(kBallSeconds);
        // The ball ended: a legal one is counted, an extra is not.
        EXPECT_FALSE(match->thisBall().inPlay());
        EXPECT_EQ(received(), before + (match->thisBall().isExtra() ? 0 : 1));
        legal += received() - before;
    }
    EXPECT_EQ(received(), legal);
    EXPECT_GT(legal, 0);
    // Nothing the opponent's side sent was scored for him.
    EXPECT_EQ(opponentTotal(), 0);

    // A delivery message with no record gives the default ball.
    const int bowled = match->thisBall().deliveries();
    match->OnBallingDataRecieved();
    EXPECT_EQ(match->thisBall().deliveries(), bowled + 1);
    EXPECT_EQ(match->pitchPoint(), (engine::Vec2{400, 250}));
}

TEST_F(LiveMatch, AnOverBowledToTheOpponentScoresOnlyWhatABallCanMake) {
    auto match = start(Role::Bowling);
    // Before the opponent is ready nothing is bowled, and a stroke out of turn is dropped.
    const BattingData one = stroke(1, 2, 1, 0.4f);
    send(one);
    match->onAcknowledgeRecieved(DataListner::kBowlerReady);
    EXPECT_EQ(match->getSchedulersState(), SchedulersState::Idle);
    match->onAcknowledgeRecieved(DataListner::kBatsmanReady);
    ASSERT_EQ(match->getSchedulersState(), SchedulersState::Armed);
    // A repeated acknowledgement does not restart the ball being aimed.
    advance(2.0f);
    match->onAcknowledgeRecieved(DataListner::kBatsmanReady);
    const float inf = std::numeric_limits<float>::infinity();

    struct Case {
        BattingData shot;
        int runs; // what the opponent's total gains
    };
    const Case cases[] = {
        {stroke(1, 2, 4, 0.5f), 4},   // a cover drive for four
        {stroke(4, 2, 4, 0.5f), 0},   // a stroke with no flight
        {stroke(10, 1, 6, 0.5f), 0},  // a block for six
        {stroke(1, 2, 999, 0.5f), 0}, // no ball makes 999
        {stroke(1, 2, 5, 0.5f), 0},   // nor five
        {stroke(12, 1, 2, inf), 2},   // a time that never comes is kept short
        {stroke(3, 2, 1, 1e9f), 1},   // and so is a huge one
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shot.getAnimeID() * 1000 + c.shot.getScore());
        // A stroke before the launch is dropped.
        const int total = opponentTotal();
        send(c.shot);
        ASSERT_TRUE(waitForLaunch(match));
        EXPECT_EQ(opponentTotal(), total);
        send(c.shot);
        // The repeat of a stroke already replayed is not played again.
        send(c.shot);
        ASSERT_TRUE(waitForNextBall(match)) << "the match hung after the stroke";
        EXPECT_EQ(opponentTotal(), total + c.runs);
    }
    EXPECT_EQ(delivered(), 7);

    // A ball left alone, once as sent and once with the message repeated a second later: the repeat does not
    // bowl the ball again, so it ends as soon.
    const BattingData leftAlone = stroke(0, -1, 0, 0);
    float seconds[2] = {};
    for (int repeated = 0; repeated < 2; ++repeated) {
        ASSERT_TRUE(waitForLaunch(match));
        send(leftAlone);
        if (repeated == 1) {
            advance(1.0f);
            seconds[1] += 1.0f;
            send(leftAlone);
        }
        for (; seconds[repeated] < kBallSeconds; seconds[repeated] += engine::kUpdateSeconds) {
            advance(engine::kUpdateSeconds);
            if (match->getSchedulersState() == SchedulersState::Armed) {
                break;
            }
        }
    }
    EXPECT_NEAR(seconds[1], seconds[0], 0.1f);
    EXPECT_LT(seconds[1], kBallSeconds);
}

// The batsman's device judges the wide; the bowler's takes its call, so that both count the ball alike: not
// a ball, one run to the batting side.
TEST_F(LiveMatch, AWideCalledByTheBatsmansDeviceIsAWideOnTheBowlers) {
    auto match = start(Role::Bowling);
    match->onAcknowledgeRecieved(DataListner::kBatsmanReady);
    ASSERT_EQ(match->getSchedulersState(), SchedulersState::Armed);
    BattingData wide = stroke(0, -1, 0, 0);
    wide.setIsWideBall(1.0f);
    const BattingData legal = stroke(0, -1, 0, 0);
    for (const BattingData& answer : {wide, legal}) {
        const int balls = delivered();
        const int total = opponentTotal();
        ASSERT_TRUE(waitForLaunch(match));
        send(answer);
        ASSERT_TRUE(waitForNextBall(match));
        const bool called = answer.getIsWideBall() == 1.0f;
        EXPECT_EQ(delivered(), balls + (called ? 0 : 1)) << "wide called: " << called;
        EXPECT_EQ(opponentTotal(), total + (called ? 1 : 0)) << "wide called: " << called;
    }
}

TEST_F(LiveMatch, TheLinkLostWhileAimingHoldsTheClocksAndTheOutcomeEndsTheMatchOnce) {
    auto match = start(Role::Bowling);
    match->onAcknowledgeRecieved(DataListner::kBatsmanReady);
    advance(1.0f);
    match->onConnectionpopupCallback(DataListner::kOverlayOpened);
    EXPECT_EQ(match->getInGameState(), InGameState::ConnectionLost);
    EXPECT_FALSE(match->isScheduled(match_timer::kTimerBar));
    EXPECT_FALSE(match->isScheduled(match_timer::kPowerBar));
    advance(kBallSeconds);
    EXPECT_EQ(match->getSchedulersState(), SchedulersState::Armed); // nothing was launched meanwhile
    match->onConnectionpopupCallback(DataListner::kOverlayClosed);
    EXPECT_EQ(match->getInGameState(), InGameState::Playing);
    EXPECT_TRUE(match->isScheduled(match_timer::kTimerBar));
    // The launch clock carries on from where it stopped: a second of its ten had run.
    float toLaunch = 0;
    for (; toLaunch < kBallSeconds && match->getSchedulersState() != SchedulersState::Served;
         toLaunch += engine::kUpdateSeconds) {
        advance(engine::kUpdateSeconds);
    }
    ASSERT_EQ(match->getSchedulersState(), SchedulersState::Served);
    EXPECT_NEAR(toLaunch, 9.0f, 0.2f);

    // The opponent left: the player wins, once; what the opponent sends afterwards is not played.
    match->onConnectionState(static_cast<int>(ConnectionType::OpponentLeft));
    ASSERT_TRUE(match->isGameOver());
    EXPECT_EQ(GameSession::sharedInstance().result, MatchResult::Won);
    const int total = opponentTotal();
    const BattingData six = stroke(1, 2, 6, 0.5f);
    send(six);
    match->onConnectionState(static_cast<int>(ConnectionType::TimedOut));
    advance(1.0f); // the result is on show; the result screen follows it later
    EXPECT_EQ(opponentTotal(), total);
    EXPECT_EQ(GameSession::sharedInstance().result, MatchResult::Won);
}

TEST_F(LiveMatch, AnInningsChangeThatFallsWhileTheLinkIsDownWaitsForIt) {
    auto match = start(Role::Batting);
    match->onAcknowledgeRecieved(DataListner::kBowlerReady);
    // Straight at the stumps: the innings ends with the twelfth ball or the tenth wicket, whichever is first.
    const BollingData ball = delivery(60, {330, 330});
    const auto inningsOver = [] {
        return received() == kInningsBalls || BoardManager::Instance().getUserTotalOut() == 10;
    };
    bool held = false;
    for (int sent = 0; sent < 3 * kInningsBalls && !held; ++sent) {
        const bool last = received() == kInningsBalls - 1 || BoardManager::Instance().getUserTotalOut() == 9;
        send(ball);
        if (last) {
            match->onConnectionpopupCallback(DataListner::kOverlayOpened);
        }
        advance(kBallSeconds);
        held = last && inningsOver();
        if (last && !held) {
            match->onConnectionpopupCallback(DataListner::kOverlayClosed); // an extra: one more ball
        }
    }
    ASSERT_TRUE(held);
    // The innings is over, but the player's bowling waits for the link.
    advance(kBallSeconds);
    EXPECT_NE(match->getSchedulersState(), SchedulersState::Armed);
    EXPECT_FALSE(match->isScheduled(match_timer::kInningsChange));

    match->onConnectionpopupCallback(DataListner::kOverlayClosed);
    for (float t = 0; t < kBallSeconds && match->getSchedulersState() != SchedulersState::Armed;
         t += engine::kUpdateSeconds) {
        advance(engine::kUpdateSeconds);
    }
    EXPECT_EQ(GameEngine::Instance().GetCurrentRole(), Role::Bowling);
    EXPECT_EQ(match->getSchedulersState(), SchedulersState::Armed);
}

TEST_F(LiveMatch, AReadinessThatCameBeforeTheSceneOpensTheFirstBallWhateverFollowedIt) {
    // The opponent's scene was quicker: his readiness, then strays and values that are no readiness, all come
    // while nobody listens yet.
    DataTransfer& exchange = DataTransfer::Instance();
    for (const char* text :
         {R"( {"Id":"ack","case": 2})", R"( {"Id":"ack","case": 99})", R"( {"Id":"ack","case": "x"})",
          R"( {"Id":"ack","case": 1})", R"( {"Id":"ack"})", R"( {"Id":"ack","case": -1})"}) {
        exchange.onDataRecieved(text);
    }
    auto match = start(Role::Bowling);
    EXPECT_EQ(match->getSchedulersState(), SchedulersState::Armed);
}

TEST_F(LiveMatch, AStrayReadinessBeforeTheSceneOpensNothing) {
    DataTransfer& exchange = DataTransfer::Instance();
    for (const char* text : {R"( {"Id":"ack","case": 1})", R"( {"Id":"ack","case": 99})"}) {
        exchange.onDataRecieved(text);
    }
    auto match = start(Role::Bowling);
    EXPECT_EQ(match->getSchedulersState(), SchedulersState::Idle);
    match->onAcknowledgeRecieved(DataListner::kBatsmanReady);
    EXPECT_EQ(match->getSchedulersState(), SchedulersState::Armed);
}

TEST_F(LiveMatch, TheOpponentsTextsReachTheSceneThroughTheExchange) {
    auto match = start(Role::Batting);
    DataTransfer& exchange = DataTransfer::Instance();
    ASSERT_EQ(exchange.getDataDelegate(), match.get());
    exchange.onDataRecieved(R"({"Id":"ack","case":1})");
    // Rubbish, and a stroke while the player bats, are not played.
    for (const char* text : {"", "{", "[1,2]", R"({"Id":"zz"})", R"({"Id":"ba","m":1,"n":2,"p":4})"}) {
        exchange.onDataRecieved(text);
    }
    EXPECT_EQ(BoardManager::Instance().getOponTotalScore(), 0);
    EXPECT_EQ(received(), 0);
    // A delivery out of every range is brought onto the screen, and played once however often it comes.
    const char* ball = R"({"Id":"bo","a":0,"b":999999,"c":1e30,"d":-1e30,"g":7})";
    exchange.onDataRecieved(ball);
    exchange.onDataRecieved(ball);
    EXPECT_EQ(match->thisBall().deliveries(), 1);
    advance(kBallSeconds);
    EXPECT_GE(match->pitchPoint().x, 0);
    EXPECT_LE(match->pitchPoint().x, 640);
    EXPECT_GE(match->pitchPoint().y, 0);
    EXPECT_LE(match->pitchPoint().y, 960);
    // The next delivery after the ball ended is a ball of its own.
    // The first was a no-ball, which does not count.
    EXPECT_EQ(received(), 0);
    exchange.onDataRecieved(R"({"Id":"bo","a":1,"b":60,"c":330,"d":330,"g":0})");
    EXPECT_EQ(match->thisBall().deliveries(), 2);
    advance(kBallSeconds);
    EXPECT_EQ(BoardManager::Instance().getOponTotalScore(), 0);
}

TEST_F(LiveMatch, ChatLinesAreTakenFromTheSessionAndOnlyTheComputerIsDueToAnswer) {
    auto match = start(Role::Bowling);
    GameSession& session = GameSession::sharedInstance();
    session.chat.sent = {"Well played"};
    engine::notifications::post(notification::kChatSent);
    EXPECT_THAT(session.chat.sent, testing::IsEmpty());
    // A live opponent answers for himself.
    EXPECT_FALSE(match->isScheduled(match_timer::kComputerChat));
    session.chat.received = {"Thanks"};
    engine::notifications::post(notification::kChatReceived);
    EXPECT_THAT(session.chat.received, testing::IsEmpty());
    // Nothing to show leaves the lists as they are.
    engine::notifications::post(notification::kChatSent);
    EXPECT_THAT(session.chat.sent, testing::IsEmpty());

    session.opponentKind = OpponentKind::Computer;
    session.chat.sent = {"Good luck"};
    engine::notifications::post(notification::kChatSent);
    EXPECT_TRUE(match->isScheduled(match_timer::kComputerChat));
}

} // namespace
