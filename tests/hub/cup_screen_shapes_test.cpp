// The tournament screen on a phone, a tall phone and a tablet: shrunk as the display's shape asks, its card,
// its lobby and its bracket still read, take a finger and stand inside the window.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>

#include "core/util/visible_rect.h"
#include "engine/director.h"
#include "hub_fixture.h"
#include "layout_facts.h"
#include "tournament/screens/tournament_layer.h"

namespace {

using engine::Node;
using engine::Rect;
using engine::Size;

constexpr int kWaitingPanelTag = 934;
constexpr int kThemeCount = 4;
// Air between a panel and the window's sides.
constexpr float kSideMargin = 8;

class CupScreenShapesTest : public HubFixture, public testing::WithParamInterface<Size> {
protected:
    CupScreenShapesTest() : HubFixture("cup_shapes", GetParam()) {}

    void SetUp() override {
        engine::director::setDesignResolution({640, 960});
        // The corners are those of this test's window, not of the last one's.
        VisibleRect::forget();
        engine::director::replaceScene(TournamentLayer::scene());
        advance(1.5f);
        screen = engine::director::runningScene().children().back();
        ASSERT_NE(screen, nullptr);
    }

    // The one button of each themed set that is shown takes a finger.
    static void expectShownVariantTouchable(const Node& root, const std::string& prefix) {
        int shown = 0;
        for (int theme = 0; theme < kThemeCount; ++theme) {
            const Node& button = *root.child(prefix + std::to_string(theme));
            if (layout_facts::shown(button)) {
                ++shown;
                layout_facts::expectTouchable(button, button.name());
            }
        }
        EXPECT_EQ(shown, 1) << prefix;
    }

    engine::NodePtr screen;
};

TEST_P(CupScreenShapesTest, TheEntryCardReadsAndTakesAFinger) {
    const auto lobby = screen->childByTag(kWaitingPanelTag);
    ASSERT_NE(lobby, nullptr);
    const Node& layout = *lobby->children().front();
    layout_facts::expectTextsFinished(layout);
    layout_facts::expectTouchable(*layout.find("Button_10"), "the card's button");
    layout_facts::expectTouchable(*layout.find("tinfo0"), "the rules button");
    expectShownVariantTouchable(*layout.child("right_bottom"), "back_btn");
    // The card stands clear of the window's sides.
    const Rect visible = engine::director::visibleRect();
    const Rect card = layout.child("root_panel")->children().front()->worldBox();
    EXPECT_GE(card.minX(), visible.minX() + kSideMargin);
    EXPECT_LE(card.maxX(), visible.maxX() - kSideMargin);
}

TEST_P(CupScreenShapesTest, TheBracketReadsAndTakesAFinger) {
    auto& cup = dynamic_cast<TournamentLayer&>(*screen);
    cup.hideLobbyLockingState();
    cup.showTournamentTable();
    advance(1);
    const Node& layout = *screen->find("center_bottm")->parent();
    // The bottom panel waits below the window until a match has news; a four-player cup has no quarters.
    int shown = 0;
    for (const char* part : {"level_1_panel", "level_2_panel", "level_3_panel", "trophy_panel"}) {
        if (layout_facts::shown(*layout.child(part))) {
            ++shown;
            layout_facts::expectTextsFinished(*layout.child(part));
        }
    }
    EXPECT_GE(shown, 3);
    expectShownVariantTouchable(*layout.child("left_bottom"), "chat_btn");
    expectShownVariantTouchable(*layout.child("right_bottom"), "back_btn");
    layout_facts::expectTouchable(*layout.find("tinfo0"), "the rules button");
}

INSTANTIATE_TEST_SUITE_P(Shapes, CupScreenShapesTest,
                         testing::Values(Size{640, 960}, Size{768, 1024}, Size{540, 1170}),
                         [](const testing::TestParamInfo<Size>& shape) {
                             return fmt::format("{}x{}", shape.param.width, shape.param.height);
                         });

} // namespace
