// The tutorial played by touch on a driven clock: the three guided balls with their timing feedback, the two
// guided deliveries with the marker and the launch, the tap variant's lesson, practice without popups, and a
// skip while batting that must leave nothing of the batting part running.
#include "tutorial/tutorial_scene.h"
#include "core/menu/menu_data_manager.h"
#include "core/session/game_session.h"
#include "core/util/visible_rect.h"
#include "engine/director.h"
#include "match/layers/layers_fixture.h"
#include "match/layers/reaction_layer.h"
#include "match/layout_facts.h"
#include "match/lobby/loading_layer.h"
#include "match/play/ball.h"
#include "match/play/ground_pieces.h"
#include "match/rules/board_manager.h"
#include "match/rules/game_engine.h"
#include "tutorial/tutorial_singleton.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr float kPatience = 15; // seconds, far more than any step of the lesson takes
// The ground and what stands on it, by tag.
constexpr int kGroundTag = 1;
constexpr int kFingerTrailTag = 21;
constexpr int kUmpireTag = 29;
constexpr int kTooLateSign = 38;
constexpr int kTooEarlySign = 39;

class TutorialPlay : public layers_test::LayersTest {
protected:
    explicit TutorialPlay(engine::Size window = {640, 960}) : LayersTest(window) {}

    std::shared_ptr<TutorialScene> start(TutorialControl control) {
        MenuDataManager::sharedInstance().setISManiMenuActive(true);
        auto tutorial = TutorialScene::create(control);
        auto scene = engine::make<engine::Scene>();
        scene->addChild(tutorial);
        engine::director::replaceScene(scene);
        advance(engine::kUpdateSeconds);
        return tutorial;
    }

    // Advances until the condition holds; false when it never did.
    bool until(const std::function<bool()>& condition, float seconds = kPatience) {
        for (float t = 0; t < seconds; t += engine::kUpdateSeconds) {
            if (condition()) {
                return true;
            }
            advance(engine::kUpdateSeconds);
        }
        return condition();
    }

    void swipe(engine::Vec2 from, engine::Vec2 to) {
        runtime->touchBegan(from);
        advance(engine::kUpdateSeconds);
        for (int i = 1; i <= 4; ++i) {
            runtime->touchMoved(from + (to - from) * (0.25f * static_cast<float>(i)));
            advance(engine::kUpdateSeconds);
        }
        runtime->touchEnded(to);
        advance(engine::kUpdateSeconds);
    }

    void pressGo(const TutorialScene& tutorial) { tap(*tutorial.popupRoot()->find<engine::Node>("go")); }

    static std::string message(const TutorialScene& tutorial) {
        return tutorial.overlay()->find<engine::Label>("msgText")->text();
    }

    static bool handShown(const TutorialScene& tutorial) {
        return tutorial.overlay()->find<engine::Node>("handIndicator")->isVisible();
    }

    static engine::NodePtr ground(const TutorialScene& tutorial) {
        return const_cast<TutorialScene&>(tutorial).childByTag<engine::Node>(kGroundTag);
    }

    static std::string runLabel(const TutorialScene& tutorial) {
        auto& scene = const_cast<TutorialScene&>(tutorial);
        auto bar = scene.childByTag<ReactionLayer>(ReactionLayer::kTag);
        auto label = bar ? bar->panel()->childByTag<engine::Label>(ReactionLayer::kResultLabel) : nullptr;
        return label ? label->text() : "";
    }

    void shot(const std::string& name) {
        if (const char* folder = std::getenv("KOVALTA_TUTORIAL_SHOTS")) {
            EXPECT_TRUE(runtime->saveFrame(std::string(folder) + "/" + name + ".png"));
        }
    }

    // One guided ball: waits for the ball to stop at its pitch, tries the wrong way where there is one, then
    // plays the hinted swipe and returns the runs credited.
    int playGuidedBall(TutorialScene& tutorial, TuteState ball, bool tryWrongWay,
                       const std::string& shotName) {
        EXPECT_TRUE(until([&] { return tutorial.swipeAccepted(); })) << "ball " << static_cast<int>(ball);
        advance(0.3f);
        shot(shotName);
        EXPECT_TRUE(handShown(tutorial));
        const engine::Vec2 pitch = tutorial.guidePitch(ball);
        EXPECT_NEAR(tutorial.ball()->position().x, pitch.x, 2.0f);
        EXPECT_NEAR(tutorial.ball()->position().y, pitch.y, 2.0f);
        EXPECT_NEAR(tutorial.ball()->scale(), 0.5f, 0.01f); // the practice ball's size where it pitches
        if (tryWrongWay) {
            // Opposite to the hint: ignored, the ball waits and the hint keeps running.
            swipe(pitch, pitch - (tutorial.guideEnd(ball) - pitch));
            EXPECT_TRUE(tutorial.swipeAccepted());
            EXPECT_TRUE(handShown(tutorial));
        }
        swipe(pitch, tutorial.guideEnd(ball));
        shot(shotName + "-swiped");
        EXPECT_FALSE(tutorial.swipeAccepted());
        // The white trail followed the finger to the end of the swipe.
        const auto trail = ground(tutorial)->childByTag<engine::Node>(kFingerTrailTag);
        EXPECT_TRUE(trail && (trail->worldPosition() - tutorial.guideEnd(ball)).length() < 2)
            << static_cast<int>(ball);
        return tutorial.getScoreHit();
    }
};

TEST_F(TutorialPlay, FirstLaunchTeachesBattingThenBowlingByTouch) {
    TutorialSingleton::Instance().prepareLessons();
    auto tutorial = start(TutorialControl::Swipe);
    ASSERT_TRUE(tutorial);
    EXPECT_EQ(tutorial->popupKind(), TutePopup::BattingWelcome);
    EXPECT_TRUE(tutorial->popupRoot()->isVisible());
    EXPECT_EQ(tutorial->popupRoot()->find<engine::Label>("welcome")->text(), "Batting Tutorial");
    advance(0.5f);
    shot("01-welcome");
    pressGo(*tutorial);
    EXPECT_EQ(tutorial->getTutorialState(), TuteState::Ball1);

    // Ball 1: only a swipe to the leg side counts; six, in the good zone, and "Nice Shot".
    EXPECT_EQ(playGuidedBall(*tutorial, TuteState::Ball1, true, "02-ball1-hint"), 6);
    EXPECT_EQ(message(*tutorial), "");
    ASSERT_TRUE(until([&] { return runLabel(*tutorial) == "6"; }, 3));
    // The umpire signalled the six and stands again: he has no pose to go back to.
    const auto umpire = ground(*tutorial)->childByTag<engine::Armature>(kUmpireTag);
    ASSERT_TRUE(until([&] { return umpire->isPlaying() && umpire->movementIndex() == 1 /* six */; }, 3));
    ASSERT_TRUE(until([&] { return tutorial->getTutorialState() == TuteState::Timing; }));
    EXPECT_FALSE(umpire->isPlaying());
    EXPECT_EQ(message(*tutorial), "Shot Timing Accuracy");
    EXPECT_TRUE(handShown(*tutorial));
    shot("03-timing-lesson");
    ASSERT_TRUE(until([&] { return tutorial->getTutorialState() == TuteState::Ball2; }));
    EXPECT_EQ(tutorial->guidedBalls(), 1);

    // Ball 2: either side; two, early, and "Early Shot".
    EXPECT_EQ(playGuidedBall(*tutorial, TuteState::Ball2, false, "04-ball2-hint"), 2);
    ASSERT_TRUE(until([&] { return message(*tutorial) == "Early Shot"; }));
    EXPECT_EQ(runLabel(*tutorial), "2");
    ASSERT_TRUE(until([&] { return tutorial->getTutorialState() == TuteState::Ball3; }));

    // Ball 3: only to the off side; six, and then the batting part is over.
    EXPECT_EQ(playGuidedBall(*tutorial, TuteState::Ball3, true, "05-ball3-hint"), 6);
    ASSERT_TRUE(until([&] { return tutorial->popupKind() == TutePopup::BattingDone; }));
    EXPECT_EQ(tutorial->getBallRecievedCount(), 3);
    // The scoreboard counted each of the three balls once, as it ended, and no ball is left in play.
    EXPECT_EQ(BoardManager::Instance().getBallRecvCount(), 3);
    EXPECT_FALSE(GameEngine::Instance().thisBall().inPlay());
    EXPECT_EQ(BoardManager::Instance().getUserTotalScore(), 14);
    advance(0.5f);
    shot("06-batting-done");
    EXPECT_EQ(tutorial->popupRoot()->find<engine::Label>("welcome")->text(), "Congratulations");

    // Bowling: the marker lesson, then the launch lesson, twice.
    pressGo(*tutorial);
    EXPECT_EQ(GameEngine::Instance().GetCurrentRole(), Role::Bowling);
    for (int delivery = 1; delivery <= 2; ++delivery) {
        ASSERT_TRUE(until([&] { return tutorial->getTutorialState() == TuteState::Marker; })) << delivery;
        EXPECT_EQ(message(*tutorial), "Set ball marker");
        EXPECT_TRUE(handShown(*tutorial));
        advance(0.5f);
        shot("07-marker-lesson-" + std::to_string(delivery));
        // The marker can be dragged onto the lesson's pitch point: the area holds it.
        const engine::Vec2 marker = tutorial->markerPoint();
        const engine::Vec2 target = tutorial->guidePitch(TuteState::Ball3);
        runtime->touchBegan(marker);
        advance(engine::kUpdateSeconds);
        for (int i = 1; i <= 10; ++i) {
            runtime->touchMoved(marker + (target - marker) * (0.1f * static_cast<float>(i)));
            advance(engine::kUpdateSeconds);
        }
        EXPECT_NEAR(tutorial->markerPoint().x, target.x, 3.0f);
        EXPECT_NEAR(tutorial->markerPoint().y, target.y, 3.0f);
        runtime->touchEnded(target);
        advance(engine::kUpdateSeconds);
        EXPECT_EQ(tutorial->getTutorialState(), TuteState::Launch);
        EXPECT_EQ(message(*tutorial), "Tap on Launch, to Bowl at desired Power");
        // The power bar climbs one step a frame while the player waits.
        const int before = tutorial->powerPercent();
        advance(10 * engine::kUpdateSeconds);
        EXPECT_EQ(tutorial->powerPercent(), before + 10);
        shot("08-launch-lesson-" + std::to_string(delivery));
        tap(*tutorial->controls()->find<engine::Node>("serveBtn"));
        EXPECT_EQ(tutorial->getBallDeliveredCount(), delivery);
        EXPECT_EQ(tutorial->getTutorialState(), delivery == 2 ? TuteState::None : TuteState::Launch);
        advance(2.5f);
        shot("09-computer-bats-" + std::to_string(delivery));
    }
    ASSERT_TRUE(until([&] { return tutorial->popupKind() == TutePopup::BowlingDone; }));
    EXPECT_TRUE(tutorial->isFinished());
    EXPECT_EQ(tutorial->getBallDeliveredCount(), 2);
    EXPECT_EQ(tutorial->getBallRecievedCount(), 3);
    advance(0.5f);
    shot("10-bowling-done");
    EXPECT_EQ(tutorial->popupRoot()->find<engine::Label>("text_welcome_0")->text(), "Bowling Tutorial.");
}

// A tall phone shows only the middle of the design, so the visible screen starts near x 98.
class TallPhoneTutorial : public TutorialPlay {
protected:
    TallPhoneTutorial() : TutorialPlay({540, 1170}) {}
};

TEST_F(TallPhoneTutorial, TheHintedSwipesAreTakenWhereTheyEndOnTheScreen) {
    const engine::Rect visible = engine::director::visibleRect();
    ASSERT_GT(visible.origin.x, 90);
    if (VisibleRect::origin().x != visible.origin.x) {
        GTEST_SKIP() << "the game took its visible rectangle at another window size earlier in this process";
    }
    TutorialSingleton::Instance().prepareLessons();
    auto tutorial = start(TutorialControl::Swipe);
    ASSERT_TRUE(tutorial);
    pressGo(*tutorial);
    // The first hint ends in the right-hand fifth of what the player sees.
    EXPECT_GT(tutorial->guideEnd(TuteState::Ball1).x, visible.origin.x + 0.8f * visible.size.width);
    EXPECT_EQ(playGuidedBall(*tutorial, TuteState::Ball1, true, "tall-ball1"), 6);
    ASSERT_TRUE(until([&] { return tutorial->getTutorialState() == TuteState::Ball2; }));
    EXPECT_EQ(playGuidedBall(*tutorial, TuteState::Ball2, false, "tall-ball2"), 2);
    ASSERT_TRUE(until([&] { return tutorial->getTutorialState() == TuteState::Ball3; }));
    EXPECT_EQ(playGuidedBall(*tutorial, TuteState::Ball3, true, "tall-ball3"), 6);
    ASSERT_TRUE(until([&] { return tutorial->popupKind() == TutePopup::BattingDone; }));
    EXPECT_EQ(BoardManager::Instance().getUserTotalScore(), 14);
}

using layout_facts::drawCalls;
using layout_facts::drawnBox;

// The lesson on a tall phone, the design's own shape and a tablet, as the learner sees it: the ball that
// waits for his stroke is drawn in front of the batsman with the hand on it, the messages stay on screen and
// clear of the skip button, the bowler and the launch button, and the ball's shadow keeps to the ground.
class TutorialShapes : public TutorialPlay, public testing::WithParamInterface<engine::Size> {
protected:
    TutorialShapes() : TutorialPlay(GetParam()) {}

    // Where the whole scene draws the node's first call, or -1.
    static int drawnAt(const std::vector<engine_test::RecordingCanvas::Call>& scene, engine::Node& node) {
        const auto own = drawCalls(node);
        int last = -1;
        for (const auto& call : own) {
            for (std::size_t i = 0; i < scene.size(); ++i) {
                if (scene[i].texture == call.texture && scene[i].vertices.size() == call.vertices.size() &&
                    scene[i].vertices.front().position == call.vertices.front().position) {
                    last = std::max(last, static_cast<int>(i));
                }
            }
        }
        return last;
    }

    void expectStripClear(TutorialScene& tutorial, const std::string& moment) {
        const engine::Rect visible = engine::director::visibleRect();
        const auto plate = tutorial.overlay()->find<engine::Node>("msgBg");
        const engine::Rect strip = plate->worldBox();
        EXPECT_TRUE(layout_facts::inside(strip, visible)) << moment;
        EXPECT_FALSE(
            layout_facts::overlap(strip, tutorial.overlay()->find<engine::Node>("sckipBtn")->worldBox()))
            << moment;
        EXPECT_FALSE(
            layout_facts::overlap(strip, tutorial.controls()->find<engine::Node>("serveBtn")->worldBox()))
            << moment;
        for (int tag : {ground_tag::kBowler, ground_tag::kUmpire}) {
            auto figure = ground(tutorial)->childByTag<engine::Node>(tag);
            EXPECT_FALSE(layout_facts::overlap(strip, drawnBox(*figure)))
                << moment << " covers the figure tagged " << tag;
        }
    }
};

TEST_P(TutorialShapes, TheLearnerSeesTheWaitingBallTheHandAndEveryMessage) {
    if (VisibleRect::origin() != engine::director::visibleRect().origin) {
        GTEST_SKIP() << "the game took its visible rectangle at another window size earlier in this process";
    }
    const engine::Rect visible = engine::director::visibleRect();
    const std::string shape = "shape-" + layout_facts::shapeName({GetParam(), 0});
    TutorialSingleton::Instance().prepareLessons();
    auto tutorial = start(TutorialControl::Swipe);
    ASSERT_TRUE(tutorial);
    pressGo(*tutorial);
    const auto batsman = ground(*tutorial)->childByTag<engine::Node>(ground_tag::kBatsman);
    const auto hand = tutorial->overlay()->find<engine::Node>("handIndicator");
    for (const TuteState ball : {TuteState::Ball1, TuteState::Ball2, TuteState::Ball3}) {
        ASSERT_TRUE(until([&] { return tutorial->swipeAccepted(); })) << static_cast<int>(ball);
        const std::string moment = "ball " + std::to_string(static_cast<int>(ball) + 1);
        // The hand starts on the ball, pointing with its fingertip.
        EXPECT_LT((hand->worldPosition() - tutorial->ball()->worldPosition()).length(), 2) << moment;
        advance(0.3f);
        const engine::Rect ballBox = tutorial->ball()->worldBox();
        EXPECT_TRUE(layout_facts::inside(ballBox, visible)) << moment;
        const auto scene = drawCalls(*tutorial);
        EXPECT_GT(drawnAt(scene, *tutorial->ball()), drawnAt(scene, *batsman))
            << moment << ": behind the batsman";
        expectStripClear(*tutorial, moment);
        shot(shape + "-ball" + std::to_string(static_cast<int>(ball) + 1));
        swipe(tutorial->guidePitch(ball), tutorial->guideEnd(ball));
        if (ball != TuteState::Ball3) {
            ASSERT_TRUE(until([&] { return tutorial->getTutorialState() == TuteState::Timing; })) << moment;
            expectStripClear(*tutorial, moment + ", timing lesson");
        }
    }
    ASSERT_TRUE(until([&] { return tutorial->popupKind() == TutePopup::BattingDone; }));
    pressGo(*tutorial);
    ASSERT_TRUE(until([&] { return tutorial->getTutorialState() == TuteState::Marker; }));
    expectStripClear(*tutorial, "marker lesson");
    shot(shape + "-marker-lesson");
    const engine::Vec2 marker = tutorial->markerPoint();
    runtime->touchBegan(marker);
    advance(engine::kUpdateSeconds);
    runtime->touchEnded(marker);
    advance(engine::kUpdateSeconds);
    ASSERT_EQ(tutorial->getTutorialState(), TuteState::Launch);
    expectStripClear(*tutorial, "launch lesson");
    shot(shape + "-launch-lesson");
    // The shadow lies on the grass from the moment the computer's batsman is bowled to until the ball ends.
    tap(*tutorial->controls()->find<engine::Node>("serveBtn"));
    const auto shadow = tutorial->ball()->getBallShadow();
    const float grassTop = ground(*tutorial)->findOrNull("ground")->worldBox().maxY();
    float highest = -1e9f;
    for (float t = 0; t < 6; t += engine::kUpdateSeconds) {
        advance(engine::kUpdateSeconds);
        if (shadow->isVisible() && shadow->opacity() > 0 && shadow->scale() > 0) {
            highest = std::max(highest, shadow->worldBox().maxY());
        }
    }
    EXPECT_GT(highest, -1e9f);
    EXPECT_LT(highest, grassTop);
}

INSTANTIATE_TEST_SUITE_P(Shapes, TutorialShapes, layout_facts::kShapes, layout_facts::shapeName);

// The practice's computer batsman, read as the match reads its own plan: of the hundred draws, 29 are out,
// 2 a three, 5 a two, 33 a single and 31 nothing.
TEST(PracticeBatting, TheComputersResultsFollowTheDraw) {
    std::map<int, int> results;
    for (int draw = 1; draw <= 100; ++draw) {
        ++results[AIEngine::resultOf(kPracticeBatting, draw)];
    }
    EXPECT_EQ(results, (std::map<int, int>{{kCaught, 29}, {0, 31}, {1, 33}, {2, 5}, {3, 2}}));
    EXPECT_EQ(AIEngine::resultOf(kPracticeBatting, 29), kCaught);
    EXPECT_EQ(AIEngine::resultOf(kPracticeBatting, 30), 3);
    EXPECT_EQ(AIEngine::resultOf(kPracticeBatting, 69), 1);
    EXPECT_EQ(AIEngine::resultOf(kPracticeBatting, 70), 0);
}

TEST_F(TutorialPlay, TapLessonPlaysThreeGuidedBallsAndEndsWithoutBowling) {
    TutorialSingleton::Instance().prepareLessons();
    auto tutorial = start(TutorialControl::Tap);
    ASSERT_TRUE(tutorial);
    pressGo(*tutorial);
    const int expected[] = {6, 2, 6};
    for (int ball = 0; ball < 3; ++ball) {
        ASSERT_TRUE(until([&] { return tutorial->swipeAccepted(); })) << ball;
        EXPECT_EQ(message(*tutorial), ball == 0   ? "Tap on Screen to hit shot"
                                      : ball == 1 ? "Let's try again"
                                                  : "Let's try another Ball");
        if (ball == 0) {
            advance(0.3f);
            shot("11-tap-ball1-hint");
        }
        // Anywhere on the screen: the hand only shows where.
        tapAt({100, 700});
        EXPECT_FALSE(tutorial->swipeAccepted());
        EXPECT_EQ(tutorial->getScoreHit(), expected[ball]);
        // Where the side follows the ball rather than the hint, a ripple answers the tap where it fell.
        advance(0.3f);
        bool ripple = false;
        for (const engine::NodePtr& child : tutorial->children()) {
            ripple = ripple || (std::dynamic_pointer_cast<engine::Sprite>(child) && child->isVisible() &&
                                child->opacity() > 0 && child->scale() > 0.1f &&
                                (child->position() - engine::Vec2{100, 700}).length() < 1);
        }
        EXPECT_EQ(ripple, ball == 1) << ball;
    }
    ASSERT_TRUE(until([&] { return tutorial->popupKind() == TutePopup::BattingDone; }));
    EXPECT_EQ(GameEngine::Instance().GetCurrentRole(), Role::Bowling);
    // The go button ends the lesson: the hub has been shown in this run, so it is the hub that comes.
    pressGo(*tutorial);
    advance(1.0f);
    EXPECT_FALSE(tutorial->isRunning());
    EXPECT_EQ(tutorial->getBallDeliveredCount(), 0);
}

TEST_F(TutorialPlay, BeforeTheHubWasShownTheLessonEndsInTheLobbyOfAFirstMatch) {
    TutorialSingleton::Instance().prepareLessons();
    auto tutorial = start(TutorialControl::Tap);
    MenuDataManager::sharedInstance().setISManiMenuActive(false);
    GameSession::sharedInstance().setPlayerControl(BattingControl::Tap);
    pressGo(*tutorial);
    // The tap lesson's skip while batting ends it.
    tap(*tutorial->overlay()->find<engine::Node>("sckipBtn"));
    advance(1);
    EXPECT_FALSE(tutorial->isRunning());
    GameSession& session = GameSession::sharedInstance();
    EXPECT_EQ(session.getPlayerControl(), BattingControl::Swipe);
    EXPECT_EQ(session.gameMode, GameMode::RandomPlayer);
    EXPECT_EQ(session.startKind, StartKind::NewMatch);
    EXPECT_TRUE(MenuDataManager::sharedInstance().roomListShown);
    bool lobby = false;
    for (const engine::NodePtr& child : engine::director::runningScene().children()) {
        lobby = lobby || std::dynamic_pointer_cast<LoadingLayer>(child) != nullptr;
    }
    EXPECT_TRUE(lobby);
}

TEST_F(TutorialPlay, SkipWhileBattingLeavesNothingOfTheBattingPartRunning) {
    TutorialSingleton::Instance().prepareLessons();
    auto tutorial = start(TutorialControl::Swipe);
    ASSERT_TRUE(tutorial);
    pressGo(*tutorial);
    const engine::Node& skip = *tutorial->overlay()->find<engine::Node>("sckipBtn");
    // Skipped while the first ball is on its way, after the run-up has begun.
    advance(3.5f);
    ASSERT_EQ(tutorial->getBallRecievedCount(), 1);
    // As in a match, the scoreboard counts a ball when it ends; one skipped on its way is never counted.
    EXPECT_TRUE(GameEngine::Instance().thisBall().inPlay());
    EXPECT_EQ(BoardManager::Instance().getBallRecvCount(), 0);
    tap(skip);
    EXPECT_EQ(tutorial->popupKind(), TutePopup::BowlingWelcome);
    EXPECT_EQ(GameEngine::Instance().GetCurrentRole(), Role::Bowling);
    EXPECT_FALSE(tutorial->ball()->isVisible());
    EXPECT_FALSE(handShown(*tutorial));
    advance(8);
    EXPECT_EQ(tutorial->getBallRecievedCount(), 1);
    EXPECT_EQ(message(*tutorial), "");
    pressGo(*tutorial);
    ASSERT_TRUE(until([&] { return tutorial->getTutorialState() == TuteState::Marker; }));
    advance(8);
    // Nothing of the batting part came back: no delivery to the player, no lesson over the marker.
    EXPECT_EQ(tutorial->getBallRecievedCount(), 1);
    EXPECT_EQ(tutorial->getTutorialState(), TuteState::Marker);
    EXPECT_EQ(message(*tutorial), "Set ball marker");

    // A skip before the computer has bowled at all cancels its pending delivery too.
    TutorialSingleton::Instance().prepareLessons();
    auto second = start(TutorialControl::Swipe);
    pressGo(*second);
    advance(1);
    tap(*second->overlay()->find<engine::Node>("sckipBtn"));
    advance(6);
    EXPECT_EQ(second->getBallRecievedCount(), 0);
    EXPECT_EQ(second->popupKind(), TutePopup::BowlingWelcome);
}

TEST_F(TutorialPlay, PracticeShowsNoPopupAndCountsItsBalls) {
    struct Case {
        Role role;
        int delivered, received;
    };
    for (const Case& test : {Case{Role::Batting, 0, 12}, Case{Role::Bowling, 6, 0}}) {
        // Each practice is opened from another screen, as the practice popup does.
        engine::director::replaceScene(engine::make<engine::Scene>());
        advance(engine::kUpdateSeconds);
        TutorialSingleton::Instance().preparePractice(test.role);
        TutorialSingleton::Instance().setNumberOfBallsDelInTute(6);
        TutorialSingleton::Instance().setNumberOfBallsRecInTute(12);
        auto tutorial = start(TutorialControl::Swipe);
        ASSERT_TRUE(tutorial);
        EXPECT_FALSE(tutorial->childByTag<engine::Node>(TutorialScene::kPopupTag)->isVisible());
        EXPECT_EQ(GameEngine::Instance().GetCurrentRole(), test.role);
        EXPECT_EQ(tutorial->getTutorialState(), TuteState::None);
        // Unguided: the launch dial serves by itself, and the computer's balls come on their own.
        ASSERT_TRUE(until([&] { return tutorial->isFinished(); }, 400)) << static_cast<int>(test.role);
        EXPECT_EQ(tutorial->getBallDeliveredCount(), test.delivered);
        EXPECT_EQ(tutorial->getBallRecievedCount(), test.received);
    }
}

engine::NodePtr findTagged(const engine::Node& root, int tag) {
    for (const engine::NodePtr& child : root.children()) {
        if (child->tag() == tag) {
            return child;
        }
        if (auto found = findTagged(*child, tag)) {
            return found;
        }
    }
    return nullptr;
}

TEST_F(TutorialPlay, APracticeStrokeFarTooEarlyIsToldSo) {
    TutorialSingleton::Instance().preparePractice(Role::Batting);
    auto tutorial = start(TutorialControl::Tap);
    ASSERT_TRUE(tutorial);
    const auto early = findTagged(*tutorial, kTooEarlySign);
    const auto late = findTagged(*tutorial, kTooLateSign);
    ASSERT_TRUE(early && late);
    EXPECT_FALSE(early->isVisible());
    // A tap as the ball leaves the hand is long before the ball can be met.
    ASSERT_TRUE(until([&] { return tutorial->swipeAccepted() && tutorial->ball()->scale() > 0; }));
    tapAt({320, 300});
    EXPECT_EQ(GameEngine::Instance().getReactionType(), Timing::TooEarly);
    EXPECT_EQ(tutorial->getScoreHit(), 0);
    advance(0.5f);
    EXPECT_TRUE(early->isVisible());
    EXPECT_NEAR(early->worldPosition().x, engine::director::visibleRect().center().x, 1);
    EXPECT_FALSE(late->isVisible());
    // It slides away again.
    advance(2);
    EXPECT_FALSE(early->isVisible());
}

TEST_F(TutorialPlay, ExactlyTwoTapsLaunchAPracticeDelivery) {
    for (const auto& [taps, launched] : {std::pair{1, 0}, std::pair{2, 1}, std::pair{3, 0}}) {
        engine::director::replaceScene(engine::make<engine::Scene>());
        advance(engine::kUpdateSeconds);
        TutorialSingleton::Instance().preparePractice(Role::Bowling);
        auto tutorial = start(TutorialControl::Swipe);
        ASSERT_TRUE(tutorial);
        ASSERT_TRUE(
            until([&] { return tutorial->controls()->find<engine::Widget>("serveBtn")->isTouchable(); }));
        for (int i = 0; i < taps; ++i) {
            tapAt({200, 500});
        }
        // Read when the double-tap window closes, long before the marker timer would launch.
        advance(0.4f);
        EXPECT_EQ(tutorial->getBallDeliveredCount(), launched) << taps;
    }
}

TEST_F(TutorialPlay, TheComputersMissesRunOnAndItsCatchesAreSignalled) {
    TutorialSingleton::Instance().preparePractice(Role::Bowling);
    TutorialSingleton::Instance().setNumberOfBallsDelInTute(12);
    auto tutorial = start(TutorialControl::Swipe);
    ASSERT_TRUE(tutorial);
    const auto umpire = ground(*tutorial)->childByTag<engine::Armature>(kUmpireTag);
    ASSERT_TRUE(umpire);
    const float h = engine::director::visibleRect().size.height;
    struct Delivery {
        int result = 0;
        float lowest = 1e9f;
        bool outSignalled = false;
    };
    std::vector<Delivery> deliveries;
    bool signalling = false;
    engine::Widget& serve = *tutorial->controls()->find<engine::Widget>("serveBtn");
    for (float t = 0; t < 400 && !tutorial->isFinished(); t += engine::kUpdateSeconds) {
        if (serve.isVisible() && serve.isTouchable()) {
            tap(serve);
            deliveries.emplace_back();
        }
        advance(engine::kUpdateSeconds);
        if (deliveries.empty()) {
            continue;
        }
        Delivery& ball = deliveries.back();
        if (tutorial->getScoreHit() != 0) {
            ball.result = tutorial->getScoreHit();
        }
        if (tutorial->ball()->isVisible()) {
            ball.lowest = std::min(ball.lowest, tutorial->ball()->worldPosition().y);
        }
        // The signal counts for the ball in whose time it starts.
        const bool out = umpire->isPlaying() && umpire->movementIndex() == 0;
        ball.outSignalled = ball.outSignalled || (out && !signalling);
        signalling = out;
    }
    ASSERT_TRUE(tutorial->isFinished());
    ASSERT_EQ(deliveries.size(), 12u);
    int misses = 0, catches = 0;
    for (std::size_t i = 0; i < deliveries.size(); ++i) {
        const Delivery& ball = deliveries[i];
        if (ball.result == 0) {
            // Not struck: the ball keeps its line past the stumps instead of stopping at the bat.
            ++misses;
            EXPECT_LT(ball.lowest, 0.1f * h) << i;
            EXPECT_FALSE(ball.outSignalled) << i;
        } else if (ball.result == -1) {
            ++catches;
            EXPECT_TRUE(ball.outSignalled) << i;
        }
    }
    EXPECT_GT(misses, 0);
    EXPECT_GT(catches, 0);
}

} // namespace
