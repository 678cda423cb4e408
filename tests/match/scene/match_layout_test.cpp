// Where the match's pieces stand on a tall phone, the design's own shape and a tablet: the rows of players
// stay in the stands side by side, the cards that slide in rest clear of every player and button, and the
// bowler's buttons are inside the screen, big enough to touch and clear of a right- or a left-handed batsman.
#include "core/util/visible_rect.h"
#include "engine/director.h"
#include "match/layers/field_layer.h"
#include "match/layers/game_hud_layer.h"
#include "match/layers/in_game_popup.h"
#include "match/layout_facts.h"
#include "match/play/ground_pieces.h"
#include "match/rules/game_engine.h"
#include "match/scene/game_play.h"
#include "match/scene/match_scene_fixture.h"
#include "match/scene/timers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Rect;
using engine::Vec2;
using layout_facts::describe;
using layout_facts::drawnBox;
using layout_facts::inside;
using layout_facts::overlap;

// Five parameterised tests build one real match per window shape and compare the world-space boxes
// of its nodes. SetUp starts a bowling match against the computer and keeps the visible rectangle,
// the match and its field layer, which the tests then measure through figures() and control(). A
// test first puts the scene into the state it wants, lets frames pass where something has to move,
// and only then reads the boxes. The y axis points up, so a larger minY means higher on the
// screen.
constexpr float kTouchSize = 64;
// Compared with the height of a label's world box, so any scaling by the label's parents counts
// towards it.
constexpr float kLeastText = 20;

// Looks at direct children only and returns the first that casts to T, or null when none does, so
// callers assert the result before using it.
template <typename T>
std::shared_ptr<T> childOfType(const engine::Node& parent) {
    for (const engine::NodePtr& child : parent.children()) {
        if (auto found = std::dynamic_pointer_cast<T>(child)) {
            return found;
        }
    }
    return nullptr;
}

class MatchLayout : public match_scene_test::MatchSceneTest,
                    public testing::WithParamInterface<engine::Size> {
protected:
    // GetParam is static in GoogleTest, so the window size can be read here although the parameter
    // base is constructed after the scene base.
    MatchLayout() : MatchSceneTest(GetParam()) {}

    void SetUp() override {
        // The expected positions are measured against the director's rectangle, so a different
        // origin in VisibleRect would compare a layout made for one shape with the screen of
        // another. Skipping inside SetUp also keeps the test body from running.
        if (VisibleRect::origin() != engine::director::visibleRect().origin) {
            GTEST_SKIP()
                << "the game took its visible rectangle at another window size earlier in this process";
        }
        visible = engine::director::visibleRect();
        match = startMatch(Role::Bowling, OpponentKind::Computer, PlayProfile::Computer, false);
        // A fatal failure in SetUp stops the test body, so the tests may use match and field
        // without checking them again.
        ASSERT_TRUE(match);
        field = match->childByTag<engine::Node>(FieldLayer::kTag);
        ASSERT_TRUE(field);
    }

    // The figures on the field that nothing may hide: the batsman, the bowler where he waits and the umpire.
    std::vector<std::pair<std::string, Rect>> figures() const {
        std::vector<std::pair<std::string, Rect>> boxes;
        for (const auto& [name, tag] :
             {std::pair{"batsman", ground_tag::kBatsman}, std::pair{"bowler", ground_tag::kBowler},
              std::pair{"umpire", ground_tag::kUmpire}}) {
            // A figure that is not on the field is left out without a failure, so the list can
            // hold fewer than three boxes.
            if (auto figure = field->childByTag<engine::Node>(tag)) {
                boxes.emplace_back(name, drawnBox(*figure));
            }
        }
        return boxes;
    }

    // Gives null for an unknown name. The control layer itself is not checked and must exist.
    engine::NodePtr control(const char* name) const {
        return match->childByTag<engine::Node>(GamePlay::kControlLayerTag)->findOrNull(name);
    }

    Rect visible;
    std::shared_ptr<GamePlay> match;
    engine::NodePtr field;
};

TEST_P(MatchLayout, TheRowsOfPlayersStayInTheStandsSideBySide) {
    auto hud = childOfType<GameHUDLayer>(*match);
    ASSERT_TRUE(hud);
    // Names as long as a row shows them, in wide letters.
    BatsmanStruct striker;
    striker.name = "Mwangi Wambua";
    BowlerStruct bowler;
    bowler.name = "Mwangi Wambua";
    // The same long name goes into both places of each call, so every row these calls fill is
    // tried at its widest.
    hud->switchStrikerUI(striker, striker, 1);
    hud->switchBowlerUI(bowler, bowler, 1);
    std::vector<std::pair<std::string, Rect>> rows;
    for (const char* side : {"topLeft", "topRight"}) {
        const auto info = hud->findOrNull(side)->findOrNull("info");
        ASSERT_TRUE(info);
        for (const char* row : {"batsman_1", "batsman_2"}) {
            const auto shown = info->findOrNull(row);
            // Both sides call their rows batsman_1 and batsman_2, so the side is put in front, as
            // in "topLeft/batsman_1", to tell failures apart.
            rows.emplace_back(std::string(side) + "/" + row, shown->worldBox());
            for (const char* part : {"name", "label"}) {
                const Rect text = shown->findOrNull(part)->worldBox();
                EXPECT_GE(text.size.height, kLeastText) << side << "/" << row << "/" << part;
                // rows.back() is the row pushed just above, so each text is held against its own
                // row.
                EXPECT_TRUE(inside(text, rows.back().second)) << side << "/" << row << "/" << part;
            }
        }
    }
    // The far end's players stand below the stands; the rows keep above them.
    float heads = 0;
    for (const auto& [name, box] : figures()) {
        // The batsman is left out because only the far end's figures stand near the stands; heads
        // ends as the higher top of the bowler and the umpire.
        if (name != "batsman") {
            heads = std::max(heads, box.maxY());
        }
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_TRUE(inside(rows[i].second, visible)) << rows[i].first << " " << describe(rows[i].second);
        EXPECT_GT(rows[i].second.minY(), heads) << rows[i].first << " " << describe(rows[i].second);
        // Starting at i + 1 compares each pair once and never a row with itself: four rows give
        // six pairs.
        for (std::size_t j = i + 1; j < rows.size(); ++j) {
            EXPECT_FALSE(overlap(rows[i].second, rows[j].second))
                << rows[i].first << " and " << rows[j].first;
        }
    }
}

TEST_P(MatchLayout, TheCardsThatSlideInRestClearOfThePlayersAndTheButtons) {
    auto hud = childOfType<GameHUDLayer>(*match);
    auto popup = childOfType<InGamePopup>(*match);
    ASSERT_TRUE(hud && popup);
    BowlerStruct bowler;
    bowler.name = "Quinan Korvat";
    bowler.type = BowlerType::Medium;
    hud->setPlayerProfile(bowler, 1);
    popup->setPlayerProfile(0.4f, 1, 0, "", "", "Quinan Korvat");
    popup->showPopup();
    // The cards are still moving when first shown, so their boxes are read only after this time
    // has passed.
    advance(0.75f);
    std::vector<std::pair<std::string, Rect>> obstacles = figures();
    // The controls join the figures in one list, so each card is tested against both kinds with
    // the same loop.
    for (const char* name : {"serveBtn", "switch_btn", "powerBarBoundry", "marker"}) {
        obstacles.emplace_back(name, control(name)->worldBox());
    }
    // The pair type is spelled out because hud and popup are pointers to different classes, and a
    // braced list in a range-for needs one element type.
    for (const auto& [which, layer] : {std::pair<std::string, engine::NodePtr>{"bowler card", hud},
                                       std::pair<std::string, engine::NodePtr>{"waiting card", popup}}) {
        const auto panel = layer->findOrNull("bowler_panel");
        // The null test comes first, so a missing panel fails here with the card's name and is
        // never dereferenced.
        ASSERT_TRUE(panel && panel->isVisible()) << which;
        const Rect card = panel->worldBox();
        EXPECT_TRUE(inside(card, visible)) << which << " " << describe(card);
        for (const auto& [name, box] : obstacles) {
            EXPECT_FALSE(overlap(card, box))
                << which << " " << describe(card) << " covers the " << name << " " << describe(box);
        }
        const Rect type = panel->findOrNull("type")->worldBox();
        EXPECT_GE(type.size.height, kLeastText) << which;
    }
}

TEST_P(MatchLayout, TheBowlersButtonsAreInsideBigEnoughAndClearOfEitherBatsman) {
    for (const Hand hand : {Hand::Right, Hand::Left}) {
        // The hand is given to the rules engine and to the scene, and then one frame runs, so the
        // figure has taken its new stance before it is measured.
        GameEngine::Instance().setBatsmanHand(hand);
        match->setSceneForBatsman(hand);
        advance(engine::kUpdateSeconds);
        // Read again for each hand, since the space the batsman fills changes with it.
        const Rect batsman = drawnBox(*field->childByTag<engine::Node>(ground_tag::kBatsman));
        std::cerr << "BATSMAN " << describe(batsman) << " serve " << describe(control("serveBtn")->worldBox())
                  << " switch " << describe(control("switch_btn")->worldBox()) << "\n";
        for (const char* name : {"serveBtn", "switch_btn", "pauseBtn_0"}) {
            const auto button = control(name);
            ASSERT_TRUE(button) << name;
            const Rect box = button->worldBox();
            const char* handed = hand == Hand::Left ? "left" : "right";
            EXPECT_TRUE(inside(box, visible)) << name << " " << describe(box);
            EXPECT_GE(box.size.width, kTouchSize) << name;
            EXPECT_GE(box.size.height, kTouchSize) << name;
            // The pause button is held only to the size and screen checks; the overlap rule covers
            // the two bowling buttons.
            if (std::string(name) != "pauseBtn_0") {
                EXPECT_FALSE(overlap(box, batsman)) << name << " " << describe(box) << " covers the "
                                                    << handed << "-handed batsman " << describe(batsman);
            }
        }
    }
}

// A swipe from the middle of the screen to any part of what the window shows is played, by a right-hander
// and by a left-hander, whose screen is mirrored.
TEST_P(MatchLayout, ASwipeEndingAnywhereOnTheScreenIsPlayed) {
    // SetUp started the match with the player bowling, so the role is switched before any stroke
    // is tried.
    GameEngine::Instance().SetCurrentRole(Role::Batting);
    const Vec2 middle = visible.center();
    // Each end lies 4 units inside one edge: with a visible width from 0 to 640 the first two are
    // at x 636 and 4. The upward and downward swipes also lean 40 units sideways, so they are not
    // exactly vertical.
    const Vec2 ends[] = {{visible.maxX() - 4, middle.y},
                         {visible.minX() + 4, middle.y},
                         {middle.x + 40, visible.maxY() - 4},
                         {middle.x - 40, visible.minY() + 4}};
    for (const Hand hand : {Hand::Right, Hand::Left}) {
        for (const Vec2 end : ends) {
            GameEngine::Instance().setBatsmanHand(hand);
            // The previous swipe stopped the clock, so it is started afresh for each of the eight
            // swipes. The assertion after it proves the clock was running, without which the later
            // check that it stopped would pass for nothing.
            match->manageBallingTime();
            ASSERT_TRUE(match->isScheduled(match_timer::kBatBallClock));
            engine::Touch touch;
            // All three points start at the middle; only location moves afterwards, so start and
            // previous still hold the middle when the touch ends.
            touch.start = touch.previous = touch.location = middle;
            match->onTouchBegan(touch);
            touch.location = end;
            match->onTouchMoved(touch);
            match->onTouchEnded(touch);
            // The stroke stops the clock that runs from the release.
            EXPECT_FALSE(match->isScheduled(match_timer::kBatBallClock))
                << (hand == Hand::Left ? "left" : "right") << "-handed swipe to " << end.x << "," << end.y;
            // One frame passes between strokes, so the next swipe does not begin in the same frame
            // as this one.
            advance(engine::kUpdateSeconds);
        }
    }
}

TEST_P(MatchLayout, TheInningsPanelHoldsItsRibbonAndLinesWithinTheScreen) {
    auto layer = match->childByTag<engine::Node>(GamePlay::kInningLayerTag);
    ASSERT_TRUE(layer);
    // As the interlude shows it, with the longest figures it writes.
    layer->setScale(1);
    // The cast gives null both for an unknown name and for a node that is not a label, and the
    // callers use the result unchecked, so the names must match the layout.
    const auto text = [&](const char* name) {
        return std::dynamic_pointer_cast<engine::Label>(layer->findOrNull(name));
    };
    text("text1")->setText("120 Runs ");
    text("text2")->setText("in 20 Over");
    // Measured after the scale and the texts are set, because both can change the boxes that
    // follow.
    const Rect panel = layer->findOrNull("Image_5")->worldBox();
    EXPECT_TRUE(inside(panel, visible)) << describe(panel);
    for (const char* ribbon : {"your_score", "your_target"}) {
        const Rect box = layer->findOrNull(ribbon)->worldBox();
        EXPECT_TRUE(inside(box, visible)) << ribbon;
        // Across the panel's top edge, as the heading of every dialog is.
        EXPECT_LT(box.minY(), panel.maxY()) << ribbon;
        // Together with the check before it, this makes the ribbon straddle the edge: for a panel
        // top at y 700, a ribbon from 670 to 730 passes, while one from 700 to 760 fails because
        // it only touches.
        EXPECT_GT(box.maxY(), panel.maxY()) << ribbon;
        for (const char* line : {"text1", "text2"}) {
            // This runs inside the ribbon loop, so both lines are held clear of both ribbons.
            const Rect lineBox = text(line)->worldBox();
            EXPECT_TRUE(inside(lineBox, panel))
                << line << " " << describe(lineBox) << " in " << describe(panel);
            EXPECT_FALSE(overlap(lineBox, box)) << line << " and " << ribbon;
            EXPECT_GE(lineBox.size.height, kLeastText) << line;
        }
    }
    EXPECT_FALSE(overlap(text("text1")->worldBox(), text("text2")->worldBox()));
    const Rect banner = layer->childByTag<engine::Node>(GamePlay::kBannerTag)->worldBox();
    // Only the sides are checked, with half a unit to spare for rounding: on a screen from 0 to
    // 640 a banner from -0.5 to 640.5 still passes.
    EXPECT_GE(banner.minX(), visible.minX() - 0.5f) << describe(banner);
    EXPECT_LE(banner.maxX(), visible.maxX() + 0.5f) << describe(banner);
}

// Runs every TEST_P above once for each shape, with shapeName supplying the suffix that tells the
// runs apart in the test names.
INSTANTIATE_TEST_SUITE_P(Shapes, MatchLayout, layout_facts::kShapes, layout_facts::shapeName);

} // namespace
