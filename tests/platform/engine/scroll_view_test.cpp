/*
 * Checks how scrolling views lay out and move their content: lists, plain scroll views and page
 * views. The offset is the place of the container's lower left corner within the view, so a
 * vertical view shows its top at view height minus content height, a negative number, and its
 * bottom at 0. Layout and jumps take effect at once, while glides, flicks and springing back need
 * the view on the running layer and time from advance. Touches come from a simulated finger.
 */
#include "widget_fixture.h"

namespace widget_tests {
namespace {

using engine::Vec2;

std::shared_ptr<engine::Widget> item(engine::Size size) {
    auto widget = engine::make<engine::Widget>();
    widget->setSize(size);
    return widget;
}

using ScrollViews = WidgetTest;

TEST_F(ScrollViews, AVerticalListStacksFromTheTopAndKeepsThePlaceOfHiddenItems) {
    auto list = engine::make<engine::ListView>();
    list->setSize({200, 100});
    list->setSpacing(10);
    const auto first = item({100, 40});
    const auto second = item({100, 60});
    const auto third = item({100, 40});
    for (const auto& each : {first, second, third}) {
        list->pushItem(each);
    }

    // Heights 40 + 60 + 40 and two gaps of 10 make 160. To show the top, the offset is 100 - 160 =
    // -60.
    EXPECT_EQ(list->container().size(), (engine::Size{200, 160}));
    EXPECT_EQ(list->offset(), (Vec2{0, -60}));
    // Items are placed by their middle: 160 less half of 40 is 140. The second lies at 160 - 40 -
    // 10 - 30 = 80.
    EXPECT_EQ(first->position(), (Vec2{100, 140}));
    EXPECT_EQ(second->position(), (Vec2{100, 80}));
    EXPECT_EQ(third->position(), (Vec2{100, 20}));
    EXPECT_EQ(list->indexOf(*third), 2);

    second->setVisible(false);
    list->refresh();
    EXPECT_EQ(third->position(), (Vec2{100, 20}));

    list->removeItem(0);
    EXPECT_EQ(list->indexOf(*first), -1);
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_EQ(list->container().size(), (engine::Size{200, 110}));
    EXPECT_EQ(second->position(), (Vec2{100, 80}));
    // With 60 + 10 + 40 = 110 left, the list still shows its top, now at 100 - 110.
    EXPECT_EQ(list->offset(), (Vec2{0, -10}));

    // A list shorter than its view fills it from the top.
    list->removeAllItems();
    list->pushItem(first);
    EXPECT_EQ(list->container().size(), (engine::Size{200, 100}));
    EXPECT_EQ(list->offset(), (Vec2{0, 0}));
    EXPECT_EQ(first->position(), (Vec2{100, 80}));
}

TEST_F(ScrollViews, APathLooksThroughAScrollingViewIntoWhatItScrolls) {
    auto root = engine::make<engine::Widget>();
    auto list = engine::make<engine::ListView>();
    list->setName("list");
    root->addChild(list);
    auto row = item({100, 40});
    row->setName("row");
    list->pushItem(row);

    // The row's real parent is the list's container, which a path need not name.
    EXPECT_EQ(root->childOrNull("list/row"), row);
    EXPECT_EQ(list->childOrNull("row"), row);
    EXPECT_EQ(root->childOrNull("list/none"), nullptr);
}

TEST_F(ScrollViews, AHorizontalListStacksFromTheLeftCentredAcross) {
    auto list = engine::make<engine::ListView>();
    list->setDirection(engine::ScrollView::Direction::Horizontal);
    list->setSize({100, 80});
    auto corner = engine::make<engine::Panel>(); // anchored at its corner
    corner->setSize({60, 20});
    const auto centred = item({50, 40});
    list->pushItem(corner);
    list->pushItem(centred);
    // Centring across allows for the anchor: a corner-anchored item of height 20 goes to (80 - 20)
    // / 2 = 30, while a middle-anchored one goes to 40.
    EXPECT_EQ(corner->position(), (Vec2{0, 30}));
    EXPECT_EQ(centred->position(), (Vec2{85, 40}));
    EXPECT_EQ(list->container().size(), (engine::Size{110, 80}));
    EXPECT_EQ(list->offset(), (Vec2{0, 0}));
    list->scrollToBottom();
    // For a horizontal list the bottom is the right end, at 100 - 110 = -10.
    EXPECT_EQ(list->offset(), (Vec2{-10, 0}));
}

TEST_F(ScrollViews, ScrollingToAPercentJumpsOrGlides) {
    auto view = engine::make<engine::ScrollView>();
    view->setSize({200, 100});
    view->setContainerSize({200, 300});
    layer->addChild(view);
    int scrolled = 0;
    view->onScroll([&] { ++scrolled; });

    view->scrollToPercent(100);
    // Percent counts from the top, so 100 is the bottom, where the offset is 0.
    EXPECT_EQ(view->offset(), (Vec2{0, 0}));
    EXPECT_EQ(scrolled, 1);
    view->scrollToTop();
    EXPECT_EQ(view->offset(), (Vec2{0, -200}));

    view->scrollToPercent(50, 0.5f);
    // With a duration given, nothing moves until frames pass.
    EXPECT_EQ(view->offset(), (Vec2{0, -200}));
    advance(0.25f);
    EXPECT_GT(view->offset().y, -200);
    EXPECT_LT(view->offset().y, -100);
    advance(0.5f);
    EXPECT_FLOAT_EQ(view->offset().y, -100);

    // A larger container keeps what has been scrolled from the top.
    view->setContainerSize({200, 400});
    // At -100 the view had scrolled 100 from its top at -200. The top is now at -300, so the same
    // place is -200.
    EXPECT_FLOAT_EQ(view->offset().y, -200);
    // A container is never smaller than its view, so this size is raised in both directions.
    view->setContainerSize({50, 50});
    EXPECT_EQ(view->container().size(), (engine::Size{200, 100}));
}

TEST_F(ScrollViews, AFlickCarriesOnAndAnOvershootSpringsBack) {
    auto view = engine::make<engine::ScrollView>();
    view->setSize({200, 200});
    view->setContainerSize({200, 2000});
    layer->addChild(view);
    const float top = view->offset().y;

    auto touch = finger().down({100, 20});
    for (float y = 40; y <= 140; y += 20) {
        touch.move({100, y});
        // A frame passes between moves, so that the drag has a speed the flick can carry on with.
        advance(engine::kUpdateSeconds);
    }
    const float released = view->offset().y;
    // Six moves of 20 make 120; the first one counts in full.
    EXPECT_FLOAT_EQ(released, top + 120);
    touch.up();
    advance(1);
    EXPECT_GT(view->offset().y, released + 100);
    // The flick may run on, but not beyond the end of the content at 0.
    EXPECT_LE(view->offset().y, 0);

    // Pulled down past the top, the content follows the finger by half and goes back when it lets go.
    view->scrollToTop();
    touch = finger().down({100, 150});
    touch.move({100, 130}).move({100, 50});
    // The finger went down by 100 in all, and half of that is 50.
    EXPECT_FLOAT_EQ(view->offset().y, top - 50);
    touch.up();
    advance(1);
    EXPECT_FLOAT_EQ(view->offset().y, top);

    view->setBounces(false);
    touch = finger().down({100, 150});
    touch.move({100, 130}).move({100, 50});
    // Without bouncing, the same pull leaves the content at its limit.
    EXPECT_FLOAT_EQ(view->offset().y, top);
    touch.up();
}

TEST_F(ScrollViews, ADraggedPageViewSnapsToAPage) {
    auto pages = engine::make<engine::PageView>();
    pages->setSize({300, 200});
    layer->addChild(pages);
    std::vector<std::shared_ptr<engine::Widget>> added;
    for (int page = 0; page < 3; ++page) {
        added.push_back(item({100, 100}));
        added.back()->setPosition({150, 100});
        pages->addPage(added.back());
    }
    std::vector<int> turns;
    pages->onPageTurn([&](int index) { turns.push_back(index); });
    // Each page keeps its position, measured within its page.
    EXPECT_EQ(added[1]->position(), (Vec2{150, 100}));
    // Pages are as wide as the view, so the second starts at 300 and its middle is at 450.
    EXPECT_EQ(added[1]->worldPosition(), (Vec2{450, 100}));

    // A short drag springs back. The view's own handler learns that the touch became scrolling.
    Phases phases;
    phases.watch(*pages);
    auto touch = finger().down({200, 100});
    touch.move({180, 100}).move({170, 100});
    touch.up();
    // The touch ends as Cancelled and not Ended, so a handler does not take a drag for a tap.
    EXPECT_THAT(phases.seen, testing::ElementsAre(engine::TouchPhase::Began, engine::TouchPhase::Cancelled));
    EXPECT_EQ(pages->currentPage(), 0);
    advance(0.5f);
    EXPECT_FLOAT_EQ(pages->offset().x, 0);

    // A longer one turns the page, and the view glides to it.
    touch = finger().down({250, 100});
    touch.move({230, 100}).move({160, 100});
    touch.up();
    // The page changes as soon as the finger lifts; only the offset takes time to follow.
    EXPECT_EQ(pages->currentPage(), 1);
    EXPECT_THAT(turns, testing::ElementsAre(1));
    advance(0.5f);
    EXPECT_FLOAT_EQ(pages->offset().x, -300);
    EXPECT_FLOAT_EQ(added[1]->worldPosition().x, 150);

    // No further than the last page.
    pages->scrollToPage(7, 0);
    EXPECT_EQ(pages->currentPage(), 2);
    EXPECT_FLOAT_EQ(pages->offset().x, -600);
    pages->removeAllPages();
    EXPECT_TRUE(pages->pages().empty());
    EXPECT_EQ(pages->offset(), (Vec2{0, 0}));
}

} // namespace
} // namespace widget_tests
