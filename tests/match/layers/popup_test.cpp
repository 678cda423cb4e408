/*
 * Puts the in-game card on a test scene, moves time by hand with advance() and reads the outcome
 * back from the card's own widgets. One test follows a whole round: fill in a profile, slide in,
 * run the timer, slide out and come back blank. The other calls show twice in a row and compares
 * the timer before and after. Both end by asking that the engine reported no problems.
 */
#include <fmt/core.h>

#include "core/session/game_session.h"
#include "core/util/visible_rect.h"
#include "layers_fixture.h"
#include "match/layers/in_game_popup.h"

using namespace engine;
using testing::IsEmpty;

namespace {

class PopupTest : public layers_test::LayersTest {
protected:
    std::shared_ptr<InGamePopup> popup() {
        auto created = InGamePopup::create();
        scene->addChild(created);
        return created;
    }
    // The card's place, as the screen sees it.
    static Vec2 placeOf(const InGamePopup& shown) {
        // A node's position is in its parent's space, so the parent does the conversion to world
        // space.
        return shown.card()->parent()->toWorldSpace(shown.card()->position());
    }
};

TEST_F(PopupTest, TheCardSlidesInAndTheTimerFillsUntilItIsHidden) {
    // The user id has to be set before the popup is made: with id 2, just img_2 of the four
    // pictures is expected to show.
    GameSession::sharedInstance().setCurrentUID(2);
    const auto card = popup();
    EXPECT_FALSE(card->card()->isVisible());
    for (int theme = 0; theme < 4; ++theme) {
        EXPECT_EQ(card->card()->find(fmt::format("img_{}", theme))->isVisible(), theme == 2);
    }

    card->setPlayerProfile(3, 0, 2, "", "", "Bartholomew Quill");
    // The label keeps the first ten characters of the name.
    EXPECT_EQ(card->card()->find<Label>("type")->text(), "Bartholome");
    EXPECT_TRUE(card->card()->find("img_bowler")->isVisible());
    EXPECT_FALSE(card->card()->find("img_batsman")->isVisible());
    card->setPlayerProfile(3, 7, 2, "", "", "Amy");
    EXPECT_TRUE(card->card()->find("img_bowler")->isVisible());

    card->showPopup();
    EXPECT_TRUE(card->card()->isVisible());
    // No time has passed since the call, so the card is visible already but still beyond the right
    // edge.
    EXPECT_GT(placeOf(*card).x, VisibleRect::right().x);
    advance(0.6f);
    EXPECT_FLOAT_EQ(placeOf(*card).x, VisibleRect::right().x);

    // 1200 updates fill it; a longer wait keeps it full.
    advance(1300 * kUpdateSeconds);
    EXPECT_FLOAT_EQ(card->timer()->percent(), 100);
    EXPECT_TRUE(card->timer()->isVisible());

    card->hidePopup();
    advance(0.6f);
    EXPECT_GT(placeOf(*card).x, VisibleRect::right().x);
    EXPECT_FALSE(card->card()->isVisible());
    EXPECT_FLOAT_EQ(card->timer()->percent(), 0);
    EXPECT_FALSE(card->timer()->isVisible());
    EXPECT_EQ(card->card()->find<Label>("type")->text(), "");
    EXPECT_FALSE(card->card()->find("img_bowler")->isVisible());
    // A timer still counting after the hide would have climbed above 0 in this extra second.
    advance(1);
    EXPECT_FLOAT_EQ(card->timer()->percent(), 0);
    EXPECT_THAT(takeProblems(), IsEmpty());
}

TEST_F(PopupTest, ShowingAgainWithoutHidingKeepsTheTimersCount) {
    const auto card = popup();
    card->showPopup();
    advance(600 * kUpdateSeconds);
    const float half = card->timer()->percent();
    // 600 of the 1200 updates make 50 percent; the slack of 1 percent is worth 12 updates.
    EXPECT_NEAR(half, 50, 1);
    card->showPopup();
    advance(kUpdateSeconds);
    // A count begun afresh would stand near 0.08 percent after one update and fail here.
    EXPECT_GE(card->timer()->percent(), half);
    EXPECT_THAT(takeProblems(), IsEmpty());
}

} // namespace
