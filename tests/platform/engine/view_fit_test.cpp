/*
 * Checks how a fixed design area is fitted into windows of various shapes, and how points convert
 * between design units and window pixels. Design y grows upwards and pixel y downwards, so each
 * conversion flips the vertical axis. A fit either fills the window and crops the design, or shows
 * the whole design inside a centred letterbox.
 */
#include <gmock/gmock.h>

#include "view_fit.h"

namespace {

using engine::Rect;
using engine::Size;
using engine::Vec2;

const Size kDesign{640, 960};

void expectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.origin.x, expected.origin.x, 0.01);
    EXPECT_NEAR(actual.origin.y, expected.origin.y, 0.01);
    EXPECT_NEAR(actual.size.width, expected.size.width, 0.01);
    EXPECT_NEAR(actual.size.height, expected.size.height, 0.01);
}

TEST(ViewFit, PhoneShapesFillWithNoBorderAndOthersAreLetterboxed) {
    // The visible rectangle is in design units, while the frame and corner are in pixels.
    struct Case {
        const char* name;
        Size window;
        bool letterboxed;
        float scale;
        Rect visible;
        Size frame;
        Vec2 corner; // where the design's top left lands, in pixels
    };
    // Filling takes the larger of the two ratios. The tall phone has 1080/640 = 1.6875 and
    // 2340/960 = 2.4375; at 2.4375 the window shows 1080/2.4375 = 443.08 units, leaving 98.46
    // hidden on each side, which is 240 pixels. Letterboxing takes the smaller: the desktop gets
    // 1.125, a frame 720 wide and (1920 - 720)/2 = 600 pixels on each side.
    const std::vector<Case> cases{
        {"the design itself", {640, 960}, false, 1, {{0, 0}, kDesign}, {640, 960}, {0, 0}},
        {"a dense display", {1280, 1920}, false, 2, {{0, 0}, kDesign}, {1280, 1920}, {0, 0}},
        // 9 by 19.5: the sides fall outside.
        {"a tall phone",
         {1080, 2340},
         false,
         2.4375f,
         {{98.46f, 0}, {443.08f, 960}},
         {1080, 2340},
         {-240, 0}},
        // 3 by 4: a strip at the top and the bottom falls outside.
        {"a tablet", {1536, 2048}, false, 2.4f, {{0, 53.33f}, {640, 853.33f}}, {1536, 2048}, {0, -128}},
        {"a landscape desktop", {1920, 1080}, true, 1.125f, {{0, 0}, kDesign}, {720, 1080}, {600, 0}},
        {"a square", {900, 900}, true, 0.9375f, {{0, 0}, kDesign}, {600, 900}, {150, 0}},
        {"a ribbon", {400, 1600}, true, 0.625f, {{0, 0}, kDesign}, {400, 600}, {0, 500}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const engine::view::Fit fit = engine::view::fit(kDesign, c.window);
        EXPECT_EQ(fit.letterboxed, c.letterboxed);
        EXPECT_NEAR(fit.scale, c.scale, 1e-4);
        expectRect(fit.visible, c.visible);
        EXPECT_NEAR(fit.frame.width, c.frame.width, 0.01);
        EXPECT_NEAR(fit.frame.height, c.frame.height, 0.01);
        // With y up, the design's top left is at its full height, not at zero.
        const Vec2 corner = fit.toPixels({0, kDesign.height});
        EXPECT_NEAR(corner.x, c.corner.x, 0.01);
        EXPECT_NEAR(corner.y, c.corner.y, 0.01);
        // The visible rectangle's corners are the window's corners, or the letterbox's.
        const Vec2 seenTopLeft = fit.toPixels({fit.visible.minX(), fit.visible.maxY()});
        const Vec2 seenBottomRight = fit.toPixels({fit.visible.maxX(), fit.visible.minY()});
        EXPECT_NEAR(seenBottomRight.x - seenTopLeft.x, fit.frame.width, 0.05);
        EXPECT_NEAR(seenBottomRight.y - seenTopLeft.y, fit.frame.height, 0.05);
        EXPECT_GE(seenTopLeft.x, -0.05);
        EXPECT_GE(seenTopLeft.y, -0.05);
        EXPECT_LE(seenBottomRight.x, c.window.width + 0.05);
        EXPECT_LE(seenBottomRight.y, c.window.height + 0.05);
    }
}

TEST(ViewFit, PixelsAndDesignUnitsMapBothWaysWithYUp) {
    const engine::view::Fit fit = engine::view::fit(kDesign, {1920, 1080});
    // The bottom left of the design is at the bottom left of the letterbox.
    const Vec2 origin = fit.toPixels({0, 0});
    EXPECT_NEAR(origin.x, 600, 1e-3);
    EXPECT_NEAR(origin.y, 1080, 1e-3);
    // The middle point, for example, goes to 600 + 320 * 1.125 = 960 and 1080 - 480 * 1.125 = 540,
    // the centre of the window.
    for (Vec2 point : {Vec2{0, 0}, Vec2{320, 480}, Vec2{12.5f, 900}}) {
        const Vec2 back = fit.toDesign(fit.toPixels(point));
        EXPECT_NEAR(back.x, point.x, 1e-3);
        EXPECT_NEAR(back.y, point.y, 1e-3);
    }
    // Up in the window is up in the design.
    EXPECT_GT(fit.toDesign({960, 100}).y, fit.toDesign({960, 900}).y);
}

TEST(ViewFit, WithoutADesignThePixelsAreTheUnits) {
    // An empty design size makes the window its own design, so even this landscape shape gets no
    // letterbox.
    const engine::view::Fit fit = engine::view::fit({}, {800, 600});
    EXPECT_EQ(fit.design, (Size{800, 600}));
    EXPECT_FLOAT_EQ(fit.scale, 1);
    EXPECT_FALSE(fit.letterboxed);
    expectRect(fit.visible, {{0, 0}, {800, 600}});
}

} // namespace
