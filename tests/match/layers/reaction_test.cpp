/*
 * Builds the reaction bar on a test scene and checks it from the panel outwards: its pieces are
 * looked up by tag, their places compared, and the moving tick followed over time. The strip
 * tagged kEndMark is the ruler for the division marks, and those marks in turn are the ruler for
 * the tick. A run takes its pace from the TimingZones given to runTick() and goes on until
 * stopTick(). Each test makes its own bar and finishes with no engine problems reported.
 */
#include "layers_fixture.h"
#include "match/layers/reaction_layer.h"
#include "match/rules/stroke_judge.h"

using namespace engine;
using testing::IsEmpty;

namespace {

using ReactionTest = layers_test::LayersTest;

TEST_F(ReactionTest, TheBarsPiecesAreTaggedInItsPanelAndStartBlank) {
    const auto bar = ReactionLayer::create();
    scene->addChild(bar);
    advance(kUpdateSeconds);
    // Problems are taken here, before the lookups, so that trouble in building the bar is reported
    // even if a piece is then missing.
    EXPECT_THAT(takeProblems(), IsEmpty());

    EXPECT_EQ(bar->tag(), ReactionLayer::kTag);
    EXPECT_EQ(bar->layout()->tag(), ReactionLayer::kPanelTag);
    const auto& panel = *bar->panel();
    const std::pair<int, const char*> pieces[] = {
        {ReactionLayer::kBackground, "reactionBG"}, {ReactionLayer::kEndMark, "reactionBar"},
        {ReactionLayer::kResultMark, "colorPanel"}, {ReactionLayer::kOutline, "outLine"},
        {ReactionLayer::kTick, "reactionTick"},     {ReactionLayer::kResultLabel, "runs"},
        {ReactionLayer::kGlow, "reactionBarSFX"},
    };
    for (const auto& [tag, name] : pieces) {
        const auto piece = panel.childByTag(tag);
        // Stops the test at a missing piece, since the next line reads through the pointer.
        ASSERT_NE(piece, nullptr) << name;
        EXPECT_EQ(piece->name(), name);
    }
    EXPECT_EQ(panel.childByTag<Label>(ReactionLayer::kResultLabel)->text(), "0");
    EXPECT_EQ(panel.childByTag(ReactionLayer::kResultMark)->color(), kWhite);
    // The glow is present from the start but fully transparent, so it is checked by opacity and
    // not by visibility.
    EXPECT_EQ(panel.childByTag(ReactionLayer::kGlow)->opacity(), 0);
}

TEST_F(ReactionTest, TheDivisionMarksCutTheBarInFifthsAndWaitHidden) {
    const auto bar = ReactionLayer::create();
    scene->addChild(bar);
    const auto& panel = *bar->panel();
    const auto strip = panel.childByTag(ReactionLayer::kEndMark);
    // Five equal parts have their four inner borders at 1.5, 0.5, -0.5 and -1.5 parts from the
    // middle, which the strip's position stands for. A strip 200 high has parts of 40, and marks
    // at +60, +20, -20 and -60.
    const float fifth = strip->size().height / 5;
    // With a strip of no height all four marks would fall on one spot and the comparisons below
    // would prove nothing.
    ASSERT_GT(fifth, 20);
    const std::pair<int, float> marks[] = {
        {ReactionLayer::kEarlyTop, 1.5f},
        {ReactionLayer::kInTimeTop, 0.5f},
        {ReactionLayer::kInTimeBottom, -0.5f},
        {ReactionLayer::kLateBottom, -1.5f},
    };
    for (const auto& [tag, fifths] : marks) {
        const auto mark = panel.childByTag<Sprite>(tag);
        ASSERT_NE(mark, nullptr) << tag;
        EXPECT_FALSE(mark->isVisible());
        EXPECT_FLOAT_EQ(mark->position().y, strip->position().y + fifths * fifth) << tag;
        // The sideways offset is half of the mark's height, not of its width.
        EXPECT_FLOAT_EQ(mark->position().x, strip->position().x + mark->size().height / 2) << tag;
    }
    // The tick starts above the bar's first mark and has room to run down past its last.
    const auto tick = panel.childByTag(ReactionLayer::kTick);
    EXPECT_GT(tick->position().y, strip->position().y + 1.5f * fifth);
    EXPECT_THAT(takeProblems(), IsEmpty());
}

TEST_F(ReactionTest, TheTickPassesEachMarkAsItsTimingZoneOpensOrCloses) {
    const auto bar = ReactionLayer::create();
    scene->addChild(bar);
    const auto& panel = *bar->panel();
    const auto tick = panel.childByTag(ReactionLayer::kTick);
    const float x = tick->position().x;
    auto height = [&](int tag) { return panel.childByTag(tag)->position().y; };
    // The marks are one fifth of the bar apart but the times between them differ, so the tick
    // cannot keep one speed: it crosses the three gaps in 0.2, 0.3 and 0.4 seconds, slower each
    // time.
    const TimingZones zones{0.3f, 0.5f, 0.8f, 1.2f};
    bar->runTick(zones);
    // Seconds from the release at which the tick stands on each mark, in the order it meets them.
    const std::pair<float, int> passes[] = {
        {0.3f, ReactionLayer::kEarlyTop},
        {0.5f, ReactionLayer::kInTimeTop},
        {0.8f, ReactionLayer::kInTimeBottom},
        {1.2f, ReactionLayer::kLateBottom},
    };
    float clock = 0;
    for (const auto& [at, tag] : passes) {
        // advance() takes a step, not a moment, so the time already spent is subtracted: the steps
        // are 0.3, 0.2, 0.3 and 0.4 seconds.
        advance(at - clock);
        clock = at;
        EXPECT_NEAR(tick->position().y, height(tag), 2.0f) << at;
        EXPECT_FLOAT_EQ(tick->position().x, x);
    }
    // Then it drops below the bar, and a stop leaves it where it is.
    advance(0.5f);
    // Noted while the tick is still moving; after the stop another half second must not change it.
    const float falling = tick->position().y;
    EXPECT_LT(falling, height(ReactionLayer::kLateBottom));
    bar->stopTick();
    advance(0.5f);
    EXPECT_FLOAT_EQ(tick->position().y, falling);
    EXPECT_THAT(takeProblems(), IsEmpty());
}

} // namespace
