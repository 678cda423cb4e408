// The toss over the lobby and the two sides before the match, at the phone shapes: once the toss has dropped
// in, its ribbon stands clear below the lobby's room ribbon; the two sides' cards meet in the middle on
// screen, their names apart.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/director.h"
#include "layout_facts.h"
#include "lobby_fixture.h"
#include "match/lobby/loading_layer.h"
#include "match/team/player_selection_layer.h"
#include "match/toss/toss_layer.h"

namespace {

using engine::Size;

class BeforeMatchShapes : public LobbyFixture, public testing::WithParamInterface<Size> {
protected:
    BeforeMatchShapes() : LobbyFixture("before-match-shapes", GetParam()) {}

    void SetUp() override {
        // As the game's start does, before anything reads the visible part of the design.
        engine::director::setDesignResolution({640, 960});
    }
};

TEST_P(BeforeMatchShapes, TheTossRestsBelowTheRoomsRibbon) {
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

TEST_P(BeforeMatchShapes, TheTwoSidesMeetInTheMiddleWithTheirNamesApart) {
    open(MenuState::Lobby);
    std::shared_ptr<PlayerSelectionLayer> selection;
    for (int frame = 0; frame < 1800 && !selection; ++frame) {
        advance(engine::kUpdateSeconds);
        selection = onScene<PlayerSelectionLayer>();
    }
    ASSERT_TRUE(selection);
    // The hiring closes, and the sides slide in.
    const engine::Node* player = nullptr;
    for (int frame = 0; frame < 900 && !(player && player->isVisible()); ++frame) {
        advance(engine::kUpdateSeconds);
        player = selection->findOrNull("loding_screen").get();
    }
    ASSERT_TRUE(player && player->isVisible());
    advance(1.2f);
    const engine::Node& sides = *selection->find("loding_screen");
    const engine::Node& mine = *sides.child("Player");
    const engine::Node& theirs = *sides.child("opponents");
    EXPECT_FALSE(layout_facts::overlap(mine.child("name")->worldBox(), theirs.child("name")->worldBox()));
    // Each side's card is the first part of its side.
    const engine::Rect left = mine.children().front()->children().front()->worldBox();
    const engine::Rect right = theirs.children().front()->children().front()->worldBox();
    EXPECT_FALSE(layout_facts::overlap(left, right));
    layout_facts::expectInsideScreen(*mine.children().front()->children().front(), "the player's card");
    layout_facts::expectInsideScreen(*theirs.children().front()->children().front(), "the opponent's card");
    layout_facts::expectTextsOnScreenAndApart(sides);
}

INSTANTIATE_TEST_SUITE_P(Shapes, BeforeMatchShapes,
                         testing::Values(Size{640, 960}, Size{768, 1024}, Size{540, 1170}),
                         [](const testing::TestParamInfo<Size>& shape) {
                             return fmt::format("{}x{}", shape.param.width, shape.param.height);
                         });

} // namespace
