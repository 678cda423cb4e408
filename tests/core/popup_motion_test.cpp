/*
 * Checks the arithmetic behind moving popups: where a layout rests, where its slides and pushes
 * start and end, and what happens after each kind of close. The functions work on plain numbers,
 * rectangles and states, so no scene has to be built.
 */
#include "core/ui/popup_motion.h"

#include <gtest/gtest.h>

namespace motion = popup_motion;

namespace {

const engine::Rect kScreen{{0, 0}, {640, 960}};
// Starts at 20 and is 600 wide, so its middle is 20 + 300 = 320, the same as that of the full
// screen. A calculation that took half the width and forgot the origin would give 300.
const engine::Rect kShifted{{20, 0}, {600, 960}};

} // namespace

TEST(PopupMotion, TheMiddleCountsAsTheLeft) {
    EXPECT_FALSE(motion::isRightOfCentre({320, 10}, kScreen));
    EXPECT_TRUE(motion::isRightOfCentre({320.5f, 10}, kScreen));
    EXPECT_FALSE(motion::isRightOfCentre({0, 900}, kScreen));
}

TEST(PopupMotion, SlidingLayoutsRestInTheMiddle) {
    // A whole-screen layout placed by its corner rests at 0, one placed by its middle on the middle.
    EXPECT_FLOAT_EQ(motion::slideRestX(MenuState::Leaderboard, false, 0, 640, kScreen), 0);
    EXPECT_FLOAT_EQ(motion::slideRestX(MenuState::Leaderboard, false, 0.5f, 500, kScreen), 320);
    EXPECT_FLOAT_EQ(motion::slideRestX(MenuState::Leaderboard, false, 0.5f, 500, kShifted), 320);
    // These two states rest at 0 even when the layout is placed by its middle, and so does a call
    // with true as its second argument.
    for (const MenuState state : {MenuState::Practice, MenuState::EventRoom})
        EXPECT_FLOAT_EQ(motion::slideRestX(state, false, 0.5f, 500, kScreen), 0);
    EXPECT_FLOAT_EQ(motion::slideRestX(MenuState::Popup, true, 0.5f, 500, kScreen), 0);
}

TEST(PopupMotion, SlidesStartAndEndOutOfSight) {
    // A slide covers one whole screen width from the resting place. For a rest of 320, the right
    // side is 960 and the left side is -320, both for coming in and for going out.
    for (const float rest : {0.0f, 320.0f}) {
        SCOPED_TRACE(rest);
        EXPECT_FLOAT_EQ(motion::slideInStartX(true, rest, kScreen), rest + 640);
        EXPECT_FLOAT_EQ(motion::slideInStartX(false, rest, kScreen), rest - 640);
        EXPECT_FLOAT_EQ(motion::slideOutTargetX(true, rest, kScreen), rest + 640);
        EXPECT_FLOAT_EQ(motion::slideOutTargetX(false, rest, kScreen), rest - 640);
    }
    EXPECT_TRUE(motion::closingSlideIsAnnounced(MenuState::Hub));
    EXPECT_FALSE(motion::closingSlideIsAnnounced(MenuState::Settings));
}

// A push to the right starts on the left, and the other way round. The start is half a point short
// of the full width: 639.5 for 640.
TEST(PopupMotion, PushesComeInFromTheSideOppositeToTheirDirection) {
    EXPECT_FLOAT_EQ(motion::pushStartX(CloseKind::PushRight, 640), -639.5f);
    EXPECT_FLOAT_EQ(motion::pushStartX(CloseKind::PushLeft, 640), 639.5f);
}

TEST(PopupMotion, EveryCloseKindEndsItsOwnWay) {
    struct Row {
        CloseKind kind;
        motion::CloseEnding ending;
        bool needsLayout;
    };
    using motion::CloseEnding;
    // Slide, Shrink and Lift need a layout to move; the pushes and AtOnce end without one. The
    // value 6 lies outside the kinds listed here and must lead to Nothing, not to a removal.
    for (const Row& row :
         {Row{CloseKind::Slide, CloseEnding::Remove, true}, Row{CloseKind::Shrink, CloseEnding::Remove, true},
          Row{CloseKind::Lift, CloseEnding::ReplaceByNext, true},
          Row{CloseKind::PushRight, CloseEnding::Remove, false},
          Row{CloseKind::PushLeft, CloseEnding::Remove, false},
          Row{CloseKind::AtOnce, CloseEnding::ReplaceByNext, false},
          Row{static_cast<CloseKind>(6), CloseEnding::Nothing, false}}) {
        SCOPED_TRACE(static_cast<int>(row.kind));
        EXPECT_EQ(motion::closeEnding(row.kind), row.ending);
        EXPECT_EQ(motion::closeNeedsLayout(row.kind), row.needsLayout);
    }
}
