// The toss over the lobby at the phone shapes: once it has dropped in, its ribbon stands clear below the
// lobby's room ribbon, and its texts stay on screen and apart.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/director.h"
#include "layout_facts.h"
#include "lobby_fixture.h"
#include "match/lobby/loading_layer.h"
#include "match/toss/toss_layer.h"

namespace {

using engine::Size;

class TossShapes : public LobbyFixture, public testing::WithParamInterface<Size> {
protected:
    TossShapes() : LobbyFixture("toss-shapes", GetParam()) {}

    void SetUp() override {
        // As the game's start does, before anything reads the visible part of the design.
        engine::director::setDesignResolution({640, 960});
    }
};

TEST_P(TossShapes, TheTossRestsBelowTheRoomsRibbon) {
    open(MenuState::Lobby);
    std::shared_ptr<TossLayer> toss;
    for (int frame = 0; frame < 900 && !toss; ++frame) {
        advance(engine::kUpdateSeconds);
        toss = lobby->childByTag<TossLayer>(TossLayer::kTag);
    }
    ASSERT_TRUE(toss);
    advance(0.8f);
    const engine::Node& popup = *toss->find("tosspopup");
    // The popup's ribbon is its highest part: the plate on the holder that follows the dialog.
    const engine::Rect ribbon = popup.children()[1]->children().front()->worldBox();
    const engine::Rect room = lobby->find("bundry_panal")->children().front()->worldBox();
    EXPECT_LE(ribbon.maxY(), room.minY() + layout_facts::kSlack);
    layout_facts::expectTextsOnScreenAndApart(popup);
    layout_facts::expectInsideScreen(popup, "toss");
}

INSTANTIATE_TEST_SUITE_P(Shapes, TossShapes,
                         testing::Values(Size{640, 960}, Size{768, 1024}, Size{540, 1170}),
                         [](const testing::TestParamInfo<Size>& shape) {
                             return fmt::format("{}x{}", shape.param.width, shape.param.height);
                         });

} // namespace
