/*
 * Checks the geometry, texture coordinates, colours and textures that sprites, buttons, loading
 * bars and radial dials hand to a canvas. Each test registers in-memory pictures, places a widget
 * at the origin, draws it onto a fresh recording canvas and compares the total area, the extent or
 * single vertices. Expected numbers follow from the 20 by 10 unit picture or from the size set on
 * the widget.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "clipped_canvas.h"
#include "engine/canvas.h"
#include "engine/diagnostics.h"
#include "engine/sprite.h"
#include "engine/texture.h"

namespace {

using engine::Color;
using engine::Image;
using engine::Size;
using engine::Vertex;

using RecordingCanvas = engine_test::ClippedCanvas;

// A picture of 40 by 20 pixels, 20 by 10 units, that no file holds.
void standIn(const char* name, std::uint32_t pixel = 0xff0000ffu) {
    // The list needs 40 * 20 = 800 entries, one for each pixel.
    engine::textures::replace(name, Image{40, 20, 2, std::vector<std::uint32_t>(800, pixel)});
}

// With anchor and position at zero and the identity transform in drawn(), vertex positions equal
// the widget's own coordinates, so tests can compare them without any offset.
template <class T>
std::shared_ptr<T> placed(std::shared_ptr<T> widget) {
    widget->setAnchor({0, 0});
    widget->setPosition({0, 0});
    return widget;
}

RecordingCanvas drawn(engine::Node& node) {
    RecordingCanvas canvas;
    node.visit(canvas, engine::Transform{}, 1);
    return canvas;
}

TEST(Sprite, TakesThePicturesSizeUnlessGivenOne) {
    standIn("bat.png");
    standIn("ball.png");
    auto sprite = placed(std::make_shared<engine::Sprite>("bat.png"));
    EXPECT_EQ(sprite->size(), (Size{20, 10}));
    EXPECT_EQ(sprite->imageFile(), "bat.png");

    // A missing picture is reported and the sprite keeps what it showed.
    engine::takeProblems();
    sprite->setImage("no_such_picture.png");
    EXPECT_THAT(engine::takeProblems(), testing::ElementsAre(testing::HasSubstr("no_such_picture.png")));
    EXPECT_EQ(sprite->imageFile(), "bat.png");
    EXPECT_FALSE(sprite->trySetImage("no_such_picture.png"));
    EXPECT_TRUE(engine::takeProblems().empty());
    EXPECT_EQ(drawn(*sprite).area(), 200);

    // A size set by hand outlasts a change of picture: 50 * 50 = 2500 is drawn, not the picture's
    // own 20 * 10 = 200.
    sprite->setSize({50, 50});
    EXPECT_TRUE(sprite->trySetImage("ball.png"));
    EXPECT_EQ(sprite->size(), (Size{50, 50}));
    EXPECT_NEAR(drawn(*sprite).area(), 2500, 1e-3);
}

TEST(Sprite, NineSliceKeepsItsCornersAndRoundCutsToTheEllipse) {
    standIn("panel.png");
    auto sprite = placed(std::make_shared<engine::Sprite>("panel.png"));
    sprite->setBorders(5, 2, 5, 2);
    sprite->setSize({100, 50});
    const RecordingCanvas canvas = drawn(*sprite);
    EXPECT_NEAR(canvas.area(), 5000, 1e-3);
    // Every corner of the slices sits where the borders put it, and shows that part of the picture.
    const float xs[] = {0, 5, 95, 100};
    // Borders of 5 on a picture 20 wide cut it at 5 / 20 = 0.25 and 15 / 20 = 0.75, while on
    // screen the cuts stay 5 from each edge, at 5 and 95. Vertically 2 / 10 gives 0.2 and 0.8,
    // listed downwards because v falls as y rises.
    const float us[] = {0, 0.25f, 0.75f, 1};
    const float ys[] = {0, 2, 48, 50};
    const float vs[] = {1, 0.8f, 0.2f, 0};
    for (const Vertex& vertex : canvas.drawn) {
        // An unlisted position gives index 4, so the assertions below must stop the test before us
        // and vs are read past their ends.
        const auto column = std::find(std::begin(xs), std::end(xs), vertex.position.x) - std::begin(xs);
        const auto row = std::find(std::begin(ys), std::end(ys), vertex.position.y) - std::begin(ys);
        ASSERT_LT(column, 4);
        ASSERT_LT(row, 4);
        EXPECT_NEAR(vertex.uv.x, us[column], 1e-5);
        EXPECT_NEAR(vertex.uv.y, vs[row], 1e-5);
    }

    auto round = placed(std::make_shared<engine::Sprite>("panel.png"));
    round->setSize({40, 20});
    round->setRound(true);
    round->setAdditive(true);
    const RecordingCanvas roundCanvas = drawn(*round);
    // The ellipse has half axes 20 and 10, about 628.3 in area against 800 for the full rectangle;
    // the tolerance leaves room for an outline made of straight edges.
    EXPECT_NEAR(roundCanvas.area(), std::numbers::pi * 20 * 10, 2.0);
    EXPECT_THAT(roundCanvas.blends, testing::Each(engine::Blend::Additive));
}

TEST(Sprite, OpacityAndTintReachTheVertices) {
    standIn("tint.png");
    auto sprite = placed(std::make_shared<engine::Sprite>("tint.png"));
    sprite->setColor({200, 100, 50});
    sprite->setOpacity(128);
    const RecordingCanvas canvas = drawn(*sprite);
    ASSERT_FALSE(canvas.drawn.empty());
    const Color color = canvas.drawn.front().color;
    EXPECT_EQ(color.r, 200);
    EXPECT_EQ(color.g, 100);
    EXPECT_EQ(color.b, 50);
    EXPECT_NEAR(color.a, 128, 1);
}

TEST(Button, WithoutAPictureTheDisabledLookIsDarker) {
    standIn("go.png");
    standIn("go_off.png", 0xff00ff00u);
    auto button = placed(std::make_shared<engine::Button>("go.png"));
    EXPECT_TRUE(button->isTouchable());
    const RecordingCanvas bright = drawn(*button);
    ASSERT_FALSE(bright.drawn.empty());
    EXPECT_EQ(bright.drawn.front().color, engine::kWhite);

    button->setBright(false);
    const RecordingCanvas dark = drawn(*button);
    ASSERT_FALSE(dark.drawn.empty());
    EXPECT_LT(dark.drawn.front().color.r, 200);
    EXPECT_EQ(dark.drawn.front().color.a, 255);
    EXPECT_EQ(dark.textures.front(), bright.textures.front());

    button->setDisabledImage("go_off.png");
    const RecordingCanvas own = drawn(*button);
    EXPECT_EQ(own.drawn.front().color, engine::kWhite);
    // Loading the name again yields the cached texture, so comparing addresses tells which picture
    // was drawn.
    EXPECT_EQ(own.textures.front(), engine::textures::load("go_off.png").get());
}

TEST(LoadingBar, ShowsAWholeClampedPercentFromItsEdge) {
    standIn("bar.png");
    auto bar = placed(std::make_shared<engine::LoadingBar>());
    bar->setImage("bar.png");
    bar->setSize({100, 10});
    bar->setPercent(150);
    EXPECT_EQ(bar->percent(), 100);
    bar->setPercent(-3);
    EXPECT_EQ(bar->percent(), 0);
    EXPECT_TRUE(drawn(*bar).drawn.empty());

    bar->setPercent(40);
    RecordingCanvas right = drawn(*bar);
    EXPECT_NEAR(right.area(), 400, 1e-3);
    EXPECT_FLOAT_EQ(right.minX(), 0);
    EXPECT_FLOAT_EQ(right.maxX(), 40);
    for (const Vertex& vertex : right.drawn) {
        // The picture is cut off, not squeezed: at x = 40 the coordinate u is 0.4.
        EXPECT_NEAR(vertex.uv.x, vertex.position.x / 100, 1e-5);
    }

    bar->setDirection(engine::LoadingBar::Direction::Left);
    RecordingCanvas left = drawn(*bar);
    EXPECT_NEAR(left.area(), 400, 1e-3);
    EXPECT_FLOAT_EQ(left.minX(), 60);
    EXPECT_FLOAT_EQ(left.maxX(), 100);
}

TEST(RadialProgress, ShowsASectorClockwiseFromTheTop) {
    standIn("clock.png");
    auto dial = placed(std::make_shared<engine::RadialProgress>("clock.png"));
    dial->setSize({40, 40});
    EXPECT_TRUE(drawn(*dial).drawn.empty());

    struct Case {
        float percent;
        double area;
        float minX, maxX;
    };
    // The full square is 1600. At 25 percent the top right quarter shows, 20 * 20 = 400 with x
    // from 20 to 40; 12.5 percent is the triangle up to the corner, half of that quarter. Only
    // past 50 percent does the sector reach the left half, so minX drops to 0.
    for (const Case& c : {Case{25, 400, 20, 40}, Case{50, 800, 20, 40}, Case{75, 1200, 0, 40},
                          Case{12.5f, 200, 20, 40}, Case{100, 1600, 0, 40}}) {
        SCOPED_TRACE(c.percent);
        dial->setPercent(c.percent);
        const RecordingCanvas canvas = drawn(*dial);
        EXPECT_NEAR(canvas.area(), c.area, 1e-2);
        EXPECT_NEAR(canvas.minX(), c.minX, 1e-3);
        EXPECT_NEAR(canvas.maxX(), c.maxX, 1e-3);
    }

    dial->setPercent(25);
    dial->setCounterClockwise(true);
    const RecordingCanvas counter = drawn(*dial);
    EXPECT_NEAR(counter.minX(), 0, 1e-3);
    EXPECT_NEAR(counter.maxX(), 20, 1e-3);
}

} // namespace
