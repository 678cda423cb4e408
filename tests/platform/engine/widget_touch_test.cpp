#include <tuple>
#include <vector>

#include "widget_fixture.h"

namespace widget_tests {
namespace {

using engine::TouchPhase;
using testing::ElementsAre;

using WidgetTouch = WidgetTest;

TEST_F(WidgetTouch, TheTopmostTouchableWidgetUnderTheFingerTakesIt) {
    const auto below = addPanel(*layer, "below", {{0, 0}, {200, 200}});
    const auto above = addPanel(*layer, "above", {{50, 50}, {100, 100}});
    const auto glass = addPanel(*layer, "glass", {{0, 0}, {300, 300}}, false);
    // Drawn first but in front by its z order.
    const auto front = addPanel(*layer, "front", {{0, 150}, {40, 40}});
    front->setZOrder(5);

    EXPECT_EQ(layer->widgetAt({100, 100}), above);
    EXPECT_EQ(layer->widgetAt({20, 20}), below);
    EXPECT_EQ(layer->widgetAt({20, 160}), front);
    EXPECT_EQ(layer->widgetAt({250, 250}), nullptr);
    EXPECT_FALSE(finger().down({250, 250}).claimed);
    EXPECT_TRUE(finger().down({20, 20}).claimed);
    finger().up();
}

TEST_F(WidgetTouch, AShrunkButtonTakesAFingersWidthUpToItsOwnSize) {
    const auto holder = addPanel(*layer, "holder", {{0, 0}, {0, 0}}, false);
    holder->setScale(0.5f);
    // 100 and 40 units wide in the design, drawn 50 and 20 wide.
    const auto wide = addPanel(*holder, "wide", {{100, 100}, {100, 100}});
    const auto narrow = addPanel(*holder, "narrow", {{400, 400}, {40, 40}});
    const auto plain = addPanel(*layer, "plain", {{400, 0}, {40, 40}});
    const std::vector<std::tuple<engine::Vec2, std::shared_ptr<engine::Widget>>> cases = {
        {{75, 75}, wide},      // its middle
        {{48, 75}, wide},      // 27 from the middle: drawn 25, a finger 32
        {{42, 75}, nullptr},   // 33 from the middle
        {{220, 220}, narrow},  // drawn from 200 to 220, unshrunk 40 about its middle, 210
        {{229, 210}, narrow},  // 19 from the middle
        {{232, 210}, nullptr}, // 22 from the middle: beyond its own unshrunk size
        {{441, 20}, nullptr},  // a widget at its own size takes no more than it is
    };
    for (const auto& [point, taker] : cases) {
        EXPECT_EQ(layer->widgetAt(point), taker) << point.x << " " << point.y;
    }
    EXPECT_EQ(layer->widgetAt({420, 20}), plain);

    // Where the reach of one lies over what another draws, the one drawn there takes the touch, even one
    // that a touch meets later.
    const auto neighbour = addPanel(*holder, "neighbour", {{210, 100}, {40, 40}});
    neighbour->setZOrder(-1);
    EXPECT_EQ(layer->widgetAt({106, 60}), neighbour) << "drawn from 105, the first reaches to 107";
    EXPECT_EQ(layer->widgetAt({104, 75}), wide) << "in neither's drawing, in the first one's reach";
}

TEST_F(WidgetTouch, AHiddenWidgetTakesTouchesButHidesItsDescendants) {
    const auto below = addPanel(*layer, "below", {{0, 0}, {400, 400}});
    const auto hidden = addPanel(*layer, "hidden", {{0, 0}, {100, 100}});
    hidden->setVisible(false);
    const auto holder = addPanel(*layer, "holder", {{200, 200}, {100, 100}}, false);
    holder->setVisible(false);
    const auto inner = addPanel(*holder, "inner", {{0, 0}, {100, 100}});

    EXPECT_EQ(layer->widgetAt({50, 50}), hidden);
    EXPECT_EQ(layer->widgetAt({250, 250}), below);
    holder->setVisible(true);
    EXPECT_EQ(layer->widgetAt({250, 250}), inner);
    // Hidden and touchable, the holder itself takes the touch again; what it holds does not.
    holder->setVisible(false);
    holder->setTouchable(true);
    EXPECT_EQ(layer->widgetAt({250, 250}), holder);
}

TEST_F(WidgetTouch, PhasesFollowTheFingerAndAReleaseOutsideIsCancelled) {
    const auto button = addPanel(*layer, "button", {{0, 0}, {100, 100}});
    Phases phases;
    phases.watch(*button);

    auto touch = finger().down({50, 50});
    EXPECT_TRUE(button->isPressed());
    touch.move({60, 60});
    touch.up();
    EXPECT_FALSE(button->isPressed());
    EXPECT_THAT(phases.seen, ElementsAre(TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended));

    phases.seen.clear();
    touch = finger().down({50, 50});
    touch.move({150, 50});
    EXPECT_FALSE(button->isPressed());
    touch.up();
    EXPECT_THAT(phases.seen, ElementsAre(TouchPhase::Began, TouchPhase::Moved, TouchPhase::Cancelled));
    EXPECT_EQ(button->touch().location, (engine::Vec2{150, 50}));
}

TEST_F(WidgetTouch, AHandlerMayRemoveItsWidget) {
    const auto button = addPanel(*layer, "button", {{0, 0}, {100, 100}});
    int calls = 0;
    button->onTouch([&](engine::Widget& sender, TouchPhase) {
        ++calls;
        sender.removeFromParent();
    });
    finger().down({50, 50}).up();
    EXPECT_EQ(calls, 2);
}

TEST_F(WidgetTouch, ADragTurnsIntoScrollingAndCancelsThePress) {
    auto view = engine::make<engine::ScrollView>();
    view->setSize({200, 200});
    view->setContainerSize({200, 600});
    layer->addChild(view);
    const auto row = addPanel(view->container(), "row", {{0, 400}, {200, 100}});
    Phases phases;
    phases.watch(*row);
    const float top = view->offset().y;
    ASSERT_EQ(top, -400);
    // The row lies in the container's space: 400 up, seen at 400 - 400.
    ASSERT_EQ(layer->widgetAt({100, 50}), row);

    // A small wobble is still a tap.
    auto touch = finger().down({100, 50});
    touch.move({103, 54});
    touch.up();
    EXPECT_THAT(phases.seen, ElementsAre(TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended));
    EXPECT_EQ(view->offset().y, top);

    phases.seen.clear();
    touch = finger().down({100, 50});
    touch.move({100, 70});
    EXPECT_THAT(phases.seen, ElementsAre(TouchPhase::Began, TouchPhase::Cancelled));
    EXPECT_FALSE(row->isPressed());
    EXPECT_EQ(view->offset().y, top + 20);
    touch.move({100, 100});
    touch.up();
    EXPECT_THAT(phases.seen, ElementsAre(TouchPhase::Began, TouchPhase::Cancelled));
    EXPECT_EQ(view->offset().y, top + 50);
}

TEST_F(WidgetTouch, ScrollingIsAlongTheViewAndClippedToIt) {
    auto view = engine::make<engine::ScrollView>();
    view->setSize({200, 200});
    view->setContainerSize({200, 600});
    layer->addChild(view);
    const auto row = addPanel(view->container(), "row", {{0, 400}, {200, 100}});
    addPanel(view->container(), "low", {{0, 0}, {200, 100}});
    // Scrolled out of the view's box, the low row cannot be touched although it lies below the finger.
    EXPECT_EQ(layer->widgetAt({100, -350}), nullptr);

    Phases phases;
    phases.watch(*row);
    auto touch = finger().down({100, 50});
    touch.move({260, 52});
    touch.up();
    EXPECT_EQ(view->offset().y, -400);
    EXPECT_THAT(phases.seen, ElementsAre(TouchPhase::Began, TouchPhase::Moved, TouchPhase::Cancelled));
    EXPECT_EQ(view->child("row"), row);
}

TEST_F(WidgetTouch, APressedWidgetSinksIfAsked) {
    const auto button = addPanel(*layer, "button", {{0, 0}, {100, 100}});
    const auto plain = addPanel(*layer, "plain", {{200, 0}, {100, 100}});
    button->setSinksWhenPressed(true);
    const float width = button->worldBox().size.width;

    auto touch = finger().down({50, 50});
    EXPECT_LT(button->worldBox().size.width, width);
    EXPECT_GT(button->worldBox().size.width, width * 0.8f);
    touch.up();
    EXPECT_EQ(button->worldBox().size.width, width);

    touch = finger().down({250, 50});
    EXPECT_EQ(plain->worldBox().size.width, width);
    touch.up();
}

TEST_F(WidgetTouch, TouchesReachTheLayerThroughTheDispatcher) {
    const auto button = addPanel(*layer, "button", {{100, 100}, {100, 100}});
    Phases phases;
    phases.watch(*button);
    runtime->touchBegan({150, 150});
    runtime->touchMoved({155, 150});
    runtime->touchEnded({155, 150});
    advance(engine::kUpdateSeconds);
    EXPECT_THAT(phases.seen, ElementsAre(TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended));
}

} // namespace
} // namespace widget_tests
