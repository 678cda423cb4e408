// A whole match against the computer on the real scene, on a clock that moves only when told: balls follow
// one another, the innings change, the match ends once and nothing is bowled after it, and the same start
// gives the same match.
#include "core/profile/user_profile.h"
#include "core/session/game_session.h"
#include "core/util/random.h"
#include "core/util/visible_rect.h"
#include "engine/clock.h"
#include "match/layers/field_layer.h"
#include "match/layers/game_hud_layer.h"
#include "match/layers/layers_fixture.h"
#include "match/rules/ball.h"
#include "match/rules/board_manager.h"
#include "match/rules/game_engine.h"
#include "match/scene/game_play.h"
#include "match/scene/match_scene_fixture.h"
#include "match/scene/timers.h"
#include "multiplayer/data_buffer_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using match_scene_test::kInningsBalls;

constexpr float kLongestMatch = 900; // seconds, far more than 24 unhurried balls take

// One ball's figures as the scoreboard had them when the next count changed.
struct Moment {
    int delivered, received, userTotal, userWickets, opponentTotal, opponentWickets;
    bool operator==(const Moment&) const = default;
};

class ComputerMatch : public match_scene_test::MatchSceneTest {
protected:
    explicit ComputerMatch(engine::Size window = {640, 960}) : MatchSceneTest(window) {}

    std::shared_ptr<GamePlay> start(Role role) {
        UserProfile::sharedInstance().totalRuns = 120;
        return startMatch(role, OpponentKind::Computer, PlayProfile::Computer, true);
    }

    static Moment now() {
        const BoardManager& board = BoardManager::Instance();
        return {board.getBallDeliCount(), board.getBallRecvCount(),  board.getUserTotalScore(),
                board.getUserTotalOut(),  board.getOponTotalScore(), board.getOponTotalOut()};
    }

    // Bats as a player whose every stroke comes `late` seconds after the middle of the in-time window,
    // swiping towards the side of the ball's line, until the result.
    // Gives the number of strokes a left-hander played.
    int batInTime(const std::shared_ptr<GamePlay>& match, float late) {
        int leftHanded = 0;
        int bowled = match->thisBall().deliveries();
        int release = -1;
        int stroke = -1;
        for (int frame = 0; frame < kLongestMatch * 60 && !match->isGameOver(); ++frame) {
            advance(engine::kUpdateSeconds);
            if (GameEngine::Instance().GetCurrentRole() != Role::Batting) {
                continue;
            }
            if (match->thisBall().deliveries() > bowled) {
                release = frame + static_cast<int>(match->getBowlerDelay() * 60 + 0.5f);
            }
            bowled = match->thisBall().deliveries();
            if (frame == release + 1) {
                const TimingZones zones = GameEngine::Instance().getReactionTimeZones();
                const float at = (zones.inTimeFrom + zones.inTimeTo) / 2 - 0.05f + late;
                stroke = release + static_cast<int>(at * 60 + 0.5f);
            }
            if (frame != stroke) {
                continue;
            }
            auto field = match->childByTag<engine::Node>(FieldLayer::kTag);
            auto ball = field ? field->childByTag<Ball>(Ball::kTag) : nullptr;
            const Line line = ball ? ball->getBallSide() : Line::Straight;
            float across = line == Line::Off ? 120.0f : -120.0f;
            // A left-hander's screen is mirrored, and so is his swipe.
            if (GameEngine::Instance().getBatsmanHand() == Hand::Left) {
                across = -across;
                ++leftHanded;
            }
            engine::Touch touch;
            touch.start = touch.previous = touch.location = {320, 200};
            match->onTouchBegan(touch);
            if (GameEngine::Instance().getPlayerControls() == BattingControl::Swipe) {
                touch.location = {320 + across, 320};
                match->onTouchMoved(touch);
            }
            match->onTouchEnded(touch);
        }
        return leftHanded;
    }

    // Plays until the result, noting the scoreboard whenever a count changes.
    std::vector<Moment> play(const std::shared_ptr<GamePlay>& match) {
        std::vector<Moment> moments{now()};
        for (float t = 0; t < kLongestMatch && !match->isGameOver(); t += engine::kUpdateSeconds) {
            advance(engine::kUpdateSeconds);
            if (!match->isGameOver() && !(now() == moments.back())) {
                moments.push_back(now());
            }
        }
        return moments;
    }
};

TEST_F(ComputerMatch, BallsFollowOneAnotherAndTheMatchEndsOnce) {
    auto match = start(Role::Batting);
    // The computer's first delivery comes after five or six seconds, and is counted when it ends.
    advance(4.9f);
    EXPECT_FALSE(match->thisBall().inPlay());
    advance(1.2f);
    EXPECT_TRUE(match->thisBall().inPlay());
    EXPECT_EQ(match->thisBall().batting(), Side::User);
    EXPECT_EQ(BoardManager::Instance().getBallRecvCount(), 0);

    const std::vector<Moment> moments = play(match);
    ASSERT_TRUE(match->isGameOver());
    EXPECT_TRUE(match->progress().firstInningsDone());
    const Moment last = moments.back();
    // The player faced his twelve legal balls, then bowled no more than twelve.
    EXPECT_EQ(last.received, kInningsBalls);
    EXPECT_LE(last.delivered, kInningsBalls);
    EXPECT_GT(last.delivered, 0);
    // The counts only ever move by one ball, up or back for an extra.
    for (std::size_t i = 1; i < moments.size(); ++i) {
        EXPECT_LE(std::abs(moments[i].delivered - moments[i - 1].delivered) +
                      std::abs(moments[i].received - moments[i - 1].received),
                  1);
    }

    // Nothing is due to be bowled after the result, and it is decided once.
    EXPECT_TRUE(match->progress().matchOverPending());
    EXPECT_FALSE(match->isScheduled(match_timer::kComputerBowler));
    EXPECT_FALSE(match->isScheduled(match_timer::kComputerBatsmanWait));
    EXPECT_NE(match->getSchedulersState(), SchedulersState::Armed);
    const Moment atEnd = now();
    const MatchResult result = GameSession::sharedInstance().result;
    EXPECT_NE(result, MatchResult::None);
    advance(1.0f); // the result is on show; the result screen follows it later
    EXPECT_EQ(now(), atEnd);
    EXPECT_EQ(GameSession::sharedInstance().result, result);
}

TEST_F(ComputerMatch, ANoBallFirstUpMovesTheStrikerOnlyWhenTheStrikeChanges) {
    auto match = start(Role::Bowling);
    std::shared_ptr<GameHUDLayer> hud;
    for (const engine::NodePtr& child : match->children()) {
        hud = hud ? hud : std::dynamic_pointer_cast<GameHUDLayer>(child);
    }
    ASSERT_TRUE(hud);
    const auto info = hud->layout()->find("topRight")->find("info");
    auto strikerRow = [&] {
        for (int row = 1; row <= 2; ++row) {
            if (info->find("batsman_" + std::to_string(row))->find("striker")->isVisible()) {
                return row;
            }
        }
        return 0;
    };
    const BatsmanStruct* const onStrike = &GameEngine::Instance().batsman(Side::Opponent, 0);
    const int rowBefore = strikerRow();
    ASSERT_NE(rowBefore, 0);

    // A pace bowler's launch at the top of the bar is a no-ball, which leaves the ball to be bowled again.
    ASSERT_EQ(match->getSchedulersState(), SchedulersState::Armed);
    for (int frame = 0; frame < 600 && match->powerBar().percent() < 91; ++frame) {
        advance(engine::kUpdateSeconds);
    }
    match->servBall();
    ASSERT_TRUE(match->getIsNoBall());
    for (float t = 0; t < 20 && match->getSchedulersState() != SchedulersState::Armed;
         t += engine::kUpdateSeconds) {
        advance(engine::kUpdateSeconds);
    }
    ASSERT_EQ(match->getSchedulersState(), SchedulersState::Armed);
    EXPECT_EQ(BoardManager::Instance().getBallDeliCount(), 0);
    EXPECT_GT(BoardManager::Instance().getOponTotalScore(), 0);

    // The rows stay as they were unless the batsmen crossed for odd runs off the no-ball.
    const bool crossed = &GameEngine::Instance().batsman(Side::Opponent, 0) != onStrike;
    EXPECT_EQ(strikerRow() != rowBefore, crossed);
}

TEST_F(ComputerMatch, AChaseWonInTimeEndsTheMatchAtOnce) {
    // A left-handed opener, whose touches are read in the mirrored ground.
    auto match = start(Role::Bowling);
    GameSession::sharedInstance().myLineUp.batsmen[0]->hand = "L";
    EXPECT_GT(batInTime(match, 0), 0);
    ASSERT_TRUE(match->isGameOver());
    const BoardManager& board = BoardManager::Instance();
    EXPECT_GT(board.getUserTotalScore(), board.getOponTotalScore());
    EXPECT_LT(board.getBallRecvCount(), kInningsBalls);
    EXPECT_EQ(GameSession::sharedInstance().result, MatchResult::Won);
    EXPECT_FALSE(match->isScheduled(match_timer::kComputerBowler));
}

TEST_F(ComputerMatch, ATapInTimeScoresToo) {
    GameEngine::Instance().setPlayerControls(BattingControl::Tap);
    auto match = start(Role::Batting);
    batInTime(match, 0);
    ASSERT_TRUE(match->isGameOver());
    // Twelve legal balls struck in time are worth far more than the extras a player who never taps gets.
    EXPECT_GT(BoardManager::Instance().getUserTotalScore(), 2 * kInningsBalls);
}

TEST_F(ComputerMatch, TheSameStartGivesTheSameMatch) {
    auto first = start(Role::Bowling);
    const std::vector<Moment> once = play(first);
    engine::director::replaceScene(engine::make<engine::Scene>());
    advance(engine::kUpdateSeconds);
    first.reset();
    advance(engine::kUpdateSeconds);

    engine::clock::freezeAt(layers_test::kStart);
    auto second = start(Role::Bowling);
    const std::vector<Moment> again = play(second);
    EXPECT_EQ(once, again);
    EXPECT_GT(once.size(), 2 * kInningsBalls / 2);
}

TEST_F(ComputerMatch, NoStartTimeLeavesAMatchStuck) {
    // A player who never touches the screen: wides, balls left alone and the timer bar's own deliveries
    // must still bring every match to its result, whichever start time draws the balls.
    constexpr int kStarts = 30;
    for (int i = 0; i < kStarts; ++i) {
        engine::director::replaceScene(engine::make<engine::Scene>());
        advance(engine::kUpdateSeconds);
        const double startTime = layers_test::kStart + 7919.0 * i;
        engine::clock::freezeAt(startTime);
        auto match = start(i % 2 == 0 ? Role::Batting : Role::Bowling);
        const std::vector<Moment> moments = play(match);
        ASSERT_TRUE(match->isGameOver())
            << "start " << static_cast<long long>(startTime) << " stuck at " << moments.back().received
            << " received, " << moments.back().delivered << " delivered";
    }
}

TEST_F(ComputerMatch, LeavingMidMatchForgetsTheMessageLogs) {
    // Counts left over from this match would make the next one resend or wait for messages of this one.
    auto match = start(Role::Batting);
    advance(20);
    ASSERT_GT(BoardManager::Instance().getBallRecvCount(), 0);
    DataBufferManager::Instance().saveInDataBufferSend("bo;1");
    DataBufferManager::Instance().saveInDataBufferRecieved("ba;1");
    engine::director::replaceScene(engine::make<engine::Scene>());
    advance(engine::kUpdateSeconds);
    EXPECT_EQ(DataBufferManager::Instance().getSendCount(), 0);
    EXPECT_EQ(DataBufferManager::Instance().getRecieveCount(), 0);
}

} // namespace

// A tall phone shows only the middle of the design, so the visible rectangle starts right of the design's
// left edge.
class TallPhoneMatch : public ComputerMatch {
protected:
    TallPhoneMatch() : ComputerMatch({540, 1170}) {}
};

TEST_F(TallPhoneMatch, TheComputerBowlsFewWidesAndTheMatchEnds) {
    ASSERT_GT(engine::director::visibleRect().origin.x, 50);
    if (VisibleRect::origin().x != engine::director::visibleRect().origin.x) {
        // The game keeps the rectangle it saw first; run alone, as the test runner does, it sees this one.
        GTEST_SKIP() << "the game took its visible rectangle at another window size earlier in this process";
    }
    constexpr int kStarts = 4;
    for (int i = 0; i < kStarts; ++i) {
        engine::director::replaceScene(engine::make<engine::Scene>());
        advance(engine::kUpdateSeconds);
        engine::clock::freezeAt(layers_test::kStart + 7919.0 * i);
        auto match = start(Role::Batting);
        const Moment last = play(match).back();
        ASSERT_TRUE(match->isGameOver())
            << "start " << i << " stuck at " << last.received << " received, " << last.userTotal << " runs";
        // A player who never swings gets runs only from extras: on this screen as on any other, an extra now
        // and then, not one after another.
        EXPECT_LT(BoardManager::Instance().getUserTotalScore(), kInningsBalls) << "start " << i;
    }
}
