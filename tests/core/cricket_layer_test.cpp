/*
 * Opens and closes a popup over a screen in a headless run, where time moves only through
 * advance(). What removeWithAction() does at once, such as the notice to the screen and the new
 * menu state, is checked straight after the call. The removal of the popup and the uncovering of
 * the screen follow when the animation has run, so they are checked after advancing.
 */
#include "core/ui/cricket_layer.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>

#include "core/constants/node_tags.h"
#include "core/menu/menu_data_manager.h"
#include "engine/clock.h"
#include "engine/runtime.h"
#include "platform/engine/headless_runtime.h"

namespace {

class Screen : public CricketLayer {
public:
    // Counts the notices a closing popup sends to the layer beneath it.
    int notices = 0;
    void onPopupRemoved() override { ++notices; }
};

class Popup : public CricketLayer {};

// A headless run with a screen on the scene, a popup above it and the screen's hidden cover picture.
class CricketLayerTest : public test_runtime::HeadlessRuntime {
protected:
    CricketLayerTest() : HeadlessRuntime("cricket-layer", 1774872000) {
        scene = engine::make<engine::Scene>();
        screen = engine::make<Screen>();
        covered = engine::make<engine::Node>();
        // Hidden from the start, so finding it visible later shows that a close has uncovered it.
        covered->setVisible(false);
        screen->addChild(covered, 0, node_tag::kCoveredScreen);
        popup = engine::make<Popup>();
        layout = engine::make<engine::Panel>();
        layout->setSize({640, 960});
        popup->addChild(layout);
        screen->addChild(popup);
        scene->addChild(screen);
        engine::director::replaceScene(scene);
        advance(engine::kUpdateSeconds);
    }
    // The fixture's own pointer keeps the popup alive after its removal, so its parent can still
    // be asked for.
    bool popupIsShown() const { return popup->parent() == screen.get(); }

    engine::ScenePtr scene;
    std::shared_ptr<Screen> screen;
    engine::NodePtr covered;
    std::shared_ptr<Popup> popup;
    std::shared_ptr<engine::Panel> layout;
};

} // namespace

TEST_F(CricketLayerTest, ClosingTellsTheScreenBeneathFirstAndThenUncoversIt) {
    popup->removeWithAction(MenuState::Hub, CloseKind::Shrink, layout, nullptr, {100, 100});
    EXPECT_EQ(screen->notices, 1);
    EXPECT_EQ(MenuDataManager::sharedInstance().getCurrentState(), MenuState::Hub);
    EXPECT_TRUE(popupIsShown());

    advance(0.3f);
    EXPECT_FALSE(popupIsShown());
    EXPECT_TRUE(covered->isVisible());

    // A second close of the same popup does nothing.
    popup->removeWithAction(MenuState::Hub, CloseKind::AtOnce, layout);
    EXPECT_EQ(screen->notices, 1);
}

TEST_F(CricketLayerTest, ClosingWithoutTheLayoutItNeedsLeavesThePopup) {
    // The notice goes out before the layout is needed. Without a layout there is nothing to
    // shrink, so the steps that wait for the animation's end, removal and uncovering, never come.
    popup->removeWithAction(MenuState::Hub, CloseKind::Shrink, nullptr);
    advance(0.5f);
    EXPECT_EQ(screen->notices, 1);
    EXPECT_TRUE(popupIsShown());
    EXPECT_FALSE(covered->isVisible());
}

TEST_F(CricketLayerTest, ATouchAtTheMiddleSlidesInFromTheLeft) {
    // A touch at x = 320 is exactly half of the 640 wide layout, and this border case counts as
    // the left side. The layout starts about one width to the left, below -600, and comes to rest
    // at 0.
    popup->initWithPopup(MenuState::Leaderboard, OpenKind::Slide, layout, {320, 480});
    EXPECT_EQ(MenuDataManager::sharedInstance().hubSlideState, SlideState::EnteredFromLeft);
    EXPECT_LT(layout->position().x, -600);
    advance(0.6f);
    EXPECT_NEAR(layout->position().x, 0, 0.5f);

    popup->removeWithAction(MenuState::Hub, CloseKind::Slide, layout, nullptr, {600, 480});
    EXPECT_EQ(MenuDataManager::sharedInstance().hubSlideState, SlideState::Closed);
    advance(0.6f);
    EXPECT_FALSE(popupIsShown());
}

TEST_F(CricketLayerTest, APushBringsTheNextLayerInByOneWindow) {
    const auto next = engine::make<engine::Layer>();
    popup->removeWithAction(MenuState::Hub, CloseKind::PushLeft, layout, next);
    // In a push the next layer becomes a child of the running scene, beside the screen and not
    // inside it.
    EXPECT_EQ(next->parent(), &engine::director::runningScene());
    advance(0.6f);
    EXPECT_NEAR(next->position().x, 0, 0.5f);
    EXPECT_FALSE(popupIsShown());
    EXPECT_TRUE(covered->isVisible());
}

TEST_F(CricketLayerTest, LiftingHandsThePlaceToTheNextLayer) {
    const auto next = engine::make<engine::Layer>();
    popup->removeWithAction(MenuState::NameEntry, CloseKind::Lift, layout, next);
    advance(0.4f);
    // Unlike a push, a lift puts the next layer under the screen itself, where the popup was.
    EXPECT_EQ(next->parent(), screen.get());
    EXPECT_FALSE(popupIsShown());
}
