// The match's end as the player sees it: the win, loss or draw banner is drawn at full strength, and whole
// inside the visible screen, on every phone shape.
#include "core/util/visible_rect.h"
#include "engine/armature.h"
#include "engine/director.h"
#include "match/scene/game_play.h"
#include "match/scene/match_progress.h"
#include "match/scene/match_scene_fixture.h"
#include "platform/engine/recording_canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using engine_test::RecordingCanvas;

// The banner's sign has landed by this frame and holds still to the movement's end.
constexpr int kLandedFrame = 20;

class ResultBanner : public match_scene_test::MatchSceneTest {
protected:
    explicit ResultBanner(engine::Size window = {640, 960}) : MatchSceneTest(window) {}

    // The draw calls of the result banner in the whole frame: those the frame loses when the banner's layer
    // is hidden, which are drawn in one run since the layer is one subtree.
    static std::vector<RecordingCanvas::Call> bannerCalls(engine::Node& scene, engine::Node& bannerLayer) {
        RecordingCanvas with;
        scene.visit(with, {}, 1.0f);
        bannerLayer.setVisible(false);
        RecordingCanvas without;
        scene.visit(without, {}, 1.0f);
        bannerLayer.setVisible(true);
        std::size_t first = 0;
        while (first < without.calls.size() && with.calls[first].texture == without.calls[first].texture &&
               with.calls[first].vertices.size() == without.calls[first].vertices.size()) {
            ++first;
        }
        const std::size_t count = with.calls.size() - without.calls.size();
        return {with.calls.begin() + static_cast<std::ptrdiff_t>(first),
                with.calls.begin() + static_cast<std::ptrdiff_t>(first + count)};
    }

    static engine::Rect boundsOf(const RecordingCanvas::Call& call) {
        float left = call.vertices.front().position.x, right = left;
        float bottom = call.vertices.front().position.y, top = bottom;
        for (const engine::Vertex& vertex : call.vertices) {
            left = std::min(left, vertex.position.x);
            right = std::max(right, vertex.position.x);
            bottom = std::min(bottom, vertex.position.y);
            top = std::max(top, vertex.position.y);
        }
        return {{left, bottom}, {right - left, top - bottom}};
    }

    void checkEveryResult() {
        for (const Decision decision : {Decision::Win, Decision::Lose, Decision::Draw}) {
            SCOPED_TRACE(static_cast<int>(decision));
            engine::director::replaceScene(engine::make<engine::Scene>());
            advance(engine::kUpdateSeconds);
            auto match = startMatch(Role::Batting, OpponentKind::Computer, PlayProfile::Computer, false);
            match->addDecisionLayer(decision);
            auto layer = match->childByTag<engine::Node>(GamePlay::kResultLayerTag);
            ASSERT_TRUE(layer);
            auto banner = layer->childByTag<engine::Armature>(GamePlay::kResultTag);
            ASSERT_TRUE(banner);
            for (int frame = 0; frame < 120 && banner->currentFrame() < kLandedFrame; ++frame) {
                advance(engine::kUpdateSeconds);
            }
            ASSERT_GE(banner->currentFrame(), kLandedFrame);

            // The layer's own fill is clear; the pictures on it are what the player is to see.
            std::vector<RecordingCanvas::Call> calls = bannerCalls(*match->parent(), *layer);
            std::erase_if(calls, [](const RecordingCanvas::Call& call) { return call.texture == nullptr; });
            ASSERT_FALSE(calls.empty());
            // The sign is the widest picture; the stars that burst behind it fade on their own.
            const auto sign = std::max_element(calls.begin(), calls.end(), [](const auto& a, const auto& b) {
                return boundsOf(a).size.width < boundsOf(b).size.width;
            });
            for (const engine::Vertex& vertex : sign->vertices) {
                EXPECT_EQ(vertex.color.a, 255);
            }
            const engine::Rect drawn = boundsOf(*sign);
            const engine::Vec2 origin = VisibleRect::origin();
            const engine::Size visible = VisibleRect::size();
            EXPECT_GE(drawn.origin.x, origin.x);
            EXPECT_LE(drawn.origin.x + drawn.size.width, origin.x + visible.width);
            EXPECT_GE(drawn.origin.y, origin.y);
            EXPECT_LE(drawn.origin.y + drawn.size.height, origin.y + visible.height);
        }
    }
};

TEST_F(ResultBanner, EveryResultIsDrawnAtFullStrengthInsideTheScreen) {
    checkEveryResult();
}

class TallPhoneResultBanner : public ResultBanner {
protected:
    TallPhoneResultBanner() : ResultBanner({540, 1170}) {}
};

class TabletResultBanner : public ResultBanner {
protected:
    TabletResultBanner() : ResultBanner({768, 1024}) {}
};

TEST_F(TallPhoneResultBanner, EveryResultIsDrawnAtFullStrengthInsideTheScreen) {
    if (VisibleRect::origin().x != engine::director::visibleRect().origin.x) {
        GTEST_SKIP() << "the game took its visible rectangle at another window size earlier in this process";
    }
    checkEveryResult();
}

TEST_F(TabletResultBanner, EveryResultIsDrawnAtFullStrengthInsideTheScreen) {
    if (VisibleRect::origin().y != engine::director::visibleRect().origin.y) {
        GTEST_SKIP() << "the game took its visible rectangle at another window size earlier in this process";
    }
    checkEveryResult();
}

} // namespace
