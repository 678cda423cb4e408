/*
 * Checks how a canvas cuts triangles, quads and polygons to a stack of convex clip outlines.
 * Shapes go in through the public draw calls, and the test canvas keeps the triangles left after
 * the cut. The tests then compare covered area and bounds, not exact triangles, so the clipper may
 * split a shape in whatever way it likes. The canvas goes on collecting across calls, so a test
 * that draws more than once clears the list in between.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "clipped_canvas.h"
#include "engine/canvas.h"

namespace {

using engine::Color;
using engine::Rect;
using engine::Transform;
using engine::Vec2;
using engine::Vertex;

using RecordingCanvas = engine_test::ClippedCanvas;

// The box is an origin and a size, so {{-5, -5}, {20, 20}} reaches from -5 to 15. The corners run
// anticlockwise with y pointing up, and the reversed list gives the other winding, which has to
// clip the same.
std::vector<Vec2> corners(const Rect& box, bool clockwise = false) {
    std::vector<Vec2> outline{{box.minX(), box.minY()},
                              {box.maxX(), box.minY()},
                              {box.maxX(), box.maxY()},
                              {box.minX(), box.maxY()}};
    if (clockwise) {
        std::reverse(outline.begin(), outline.end());
    }
    return outline;
}

const Rect kWholeUv{{0, 0}, {1, 1}};

TEST(CanvasClip, TriangleAgainstConvexOutlines) {
    struct Case {
        const char* name;
        std::vector<Vec2> outline;
        double area;
        Rect bounds;
    };
    // The triangle (0,0) (10,0) (0,10): its area is 50.
    const std::vector<Case> cases{
        {"around it", corners({{-5, -5}, {20, 20}}), 50, {{0, 0}, {10, 10}}},
        {"the lower half", corners({{-5, -5}, {20, 10}}), 50 - 12.5, {{0, 0}, {10, 5}}},
        {"a square in its corner", corners({{0, 0}, {4, 4}}), 16, {{0, 0}, {4, 4}}},
        {"clockwise", corners({{0, 0}, {4, 4}}, true), 16, {{0, 0}, {4, 4}}},
        {"a diamond across its edge", {{5, 3}, {7, 5}, {5, 7}, {3, 5}}, 4, {{3, 3}, {4, 4}}},
        {"beside it", corners({{20, 20}, {5, 5}}), 0, {{20, 20}, {5, 5}}},
        {"a line", {{0, 0}, {5, 5}, {10, 10}}, 0, {{0, 0}, {10, 10}}},
    };
    // The lower half loses the tip above y = 5, a triangle with legs of 5 and area 12.5. The
    // diamond has area 8 and the slanted edge x + y = 10 passes through its centre, which leaves
    // 4. An outline with no area of its own hides everything.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingCanvas canvas;
        canvas.pushClip(c.outline);
        const Vertex triangle[3] = {{{0, 0}, {}, {}}, {{10, 0}, {}, {}}, {{0, 10}, {}, {}}};
        const int indices[3] = {0, 1, 2};
        canvas.drawTriangles(nullptr, triangle, indices);
        EXPECT_NEAR(canvas.area(), c.area, 1e-3);
        // This holds trivially when nothing was kept, so the area check carries the empty cases.
        EXPECT_TRUE(canvas.allWithin(c.bounds));
    }
}

TEST(CanvasClip, CutPointsCarryTextureAndColourAlong) {
    RecordingCanvas canvas;
    // The clip spans x from 2.5 to 7.5 and is taller than the quad, so 5 by 10 of it remains.
    canvas.pushClip(corners({{2.5f, -1}, {5, 20}}));
    // u runs with x over a 10 wide quad, and the colour's red with it, so a cut point keeps that relation.
    const Vertex quad[4] = {{{0, 0}, {0, 1}, {0, 0, 0, 255}},
                            {{10, 0}, {1, 1}, {200, 0, 0, 255}},
                            {{10, 10}, {1, 0}, {200, 0, 0, 255}},
                            {{0, 10}, {0, 0}, {0, 0, 0, 255}}};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    canvas.drawTriangles(nullptr, quad, indices);
    ASSERT_FALSE(canvas.drawn.empty());
    EXPECT_NEAR(canvas.area(), 50, 1e-3);
    EXPECT_TRUE(canvas.allWithin({{2.5f, 0}, {5, 10}}));
    for (const Vertex& vertex : canvas.drawn) {
        EXPECT_NEAR(vertex.uv.x, vertex.position.x / 10, 1e-4);
        EXPECT_NEAR(vertex.uv.y, 1 - vertex.position.y / 10, 1e-4);
        // Red at the cuts should be 50 at x = 2.5 and 150 at x = 7.5. The slack of one whole step
        // allows for a rounded channel.
        EXPECT_NEAR(vertex.color.r, vertex.position.x * 20, 1.0);
    }
}

TEST(CanvasClip, NestedClipsIntersectAndPopBack) {
    RecordingCanvas canvas;
    const Transform identity;
    const Rect square{{0, 0}, {10, 10}};
    EXPECT_FALSE(canvas.isClipping());

    canvas.pushClip(corners({{0, 0}, {6, 6}}));
    canvas.pushClip(corners({{4, 4}, {6, 6}}));
    // The clips cover 0 to 6 and 4 to 10 on both axes, so only the 2 by 2 square from 4 to 6 is
    // left.
    canvas.drawQuad(nullptr, identity, square, kWholeUv, engine::kWhite);
    EXPECT_NEAR(canvas.area(), 4, 1e-3);
    EXPECT_TRUE(canvas.allWithin({{4, 4}, {2, 2}}));

    canvas.drawn.clear();
    canvas.popClip();
    // One pop takes off the inner clip alone, and the outer 6 by 6 must be back in force
    // unchanged.
    EXPECT_TRUE(canvas.isClipping());
    canvas.drawQuad(nullptr, identity, square, kWholeUv, engine::kWhite);
    EXPECT_NEAR(canvas.area(), 36, 1e-3);

    // Two clips with nothing in common hide everything until the inner one goes.
    canvas.drawn.clear();
    canvas.pushClip(corners({{8, 8}, {1, 1}}));
    canvas.drawQuad(nullptr, identity, square, kWholeUv, engine::kWhite);
    EXPECT_TRUE(canvas.drawn.empty());
    canvas.popClip();

    canvas.drawn.clear();
    canvas.popClip();
    EXPECT_FALSE(canvas.isClipping());
    canvas.drawQuad(nullptr, identity, square, kWholeUv, engine::kWhite);
    EXPECT_NEAR(canvas.area(), 100, 1e-3);
}

TEST(CanvasClip, QuadsAndPolygonsMapThroughTheTransform) {
    RecordingCanvas canvas;
    Transform moveAndDouble;
    moveAndDouble.a = 2;
    moveAndDouble.d = 2;
    moveAndDouble.tx = 100;
    moveAndDouble.ty = 50;
    // The 4 by 3 rectangle doubles to 8 by 6 and moves to (100, 50), so its top edge lies at y =
    // 56. The texture part spans u from 0.25 to 0.75 and v from 0.5 to 1, with v growing
    // downwards.
    canvas.drawQuad(nullptr, moveAndDouble, {{0, 0}, {4, 3}}, {{0.25f, 0.5f}, {0.5f, 0.5f}}, engine::kWhite);
    EXPECT_NEAR(canvas.area(), 48, 1e-3);
    EXPECT_TRUE(canvas.allWithin({{100, 50}, {8, 6}}));
    // The top left of the rectangle shows the top left of the part of the texture.
    for (const Vertex& vertex : canvas.drawn) {
        const float u = vertex.position.x == 100 ? 0.25f : 0.75f;
        const float v = vertex.position.y == 56 ? 0.5f : 1.0f;
        EXPECT_FLOAT_EQ(vertex.uv.x, u);
        EXPECT_FLOAT_EQ(vertex.uv.y, v);
    }

    canvas.drawn.clear();
    const Vec2 hexagon[6] = {{2, 0},  {1, 1.7320508f},   {-1, 1.7320508f},
                             {-2, 0}, {-1, -1.7320508f}, {1, -1.7320508f}};
    canvas.drawPolygon(Transform{}, hexagon, Color{1, 2, 3, 4});
    // A regular hexagon of side 2 is six equilateral triangles, each with the square root of 3 as
    // its area.
    EXPECT_NEAR(canvas.area(), 6 * 1.7320508, 1e-3);
    EXPECT_EQ(canvas.drawn.front().color, (Color{1, 2, 3, 4}));
}

} // namespace
