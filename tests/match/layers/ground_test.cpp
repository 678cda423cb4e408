/*
 * Builds FieldLayer for a range of stadium numbers in a headless scene and checks the nodes,
 * positions and collected windows that come out. The number goes into the GameEngine singleton
 * before the layer is created, so each layer is built from the number set last. Some tests use the
 * pack's own layouts, one writes small layouts to a folder searched first, and the last two look
 * at the non-striker and its recoloured shirt. Nearly every test ends by asking for reported
 * problems, so a layout that loads with complaints fails even when its nodes are right.
 */
#include <fmt/core.h>

#include <set>

#include "core/color_changer.h"
#include "core/constants/asset_names.h"
#include "core/resource_manager.h"
#include "layers_fixture.h"
#include "match/layers/field_layer.h"
#include "match/rules/game_engine.h"
#include "platform/engine/recording_canvas.h"
#include "texture_internal.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class GroundTest : public layers_test::LayersTest {
protected:
    // The scene holds each layer made here until the test removes it, and the chosen number stays
    // set in the singleton afterwards.
    std::shared_ptr<FieldLayer> ground(int number) {
        GameEngine::Instance().setStadium(number);
        auto field = FieldLayer::create();
        scene->addChild(field);
        return field;
    }

    // Keeps the order of the widgets, so a comparison with ElementsAre checks their sequence as
    // well as their names.
    static std::vector<std::string> names(const std::vector<WidgetPtr>& widgets) {
        std::vector<std::string> found;
        for (const auto& widget : widgets) {
            found.push_back(widget->name());
        }
        return found;
    }
};

TEST_F(GroundTest, EveryGroundLoadsWithItsNamedPartsWhereTheRulesExpectThem) {
    // Lives outside the loop, so that a picture is compared with those of all grounds before it.
    std::set<std::string> pictures;
    for (int number = 0; number < 20; ++number) {
        SCOPED_TRACE(fmt::format("ground {}", number));
        const auto field = ground(number);
        advance(kUpdateSeconds);
        EXPECT_THAT(takeProblems(), IsEmpty());

        EXPECT_EQ(field->tag(), FieldLayer::kTag);
        const auto panel = field->layout()->findOrNull(fmt::format("ground{}", number));
        // ASSERT ends the whole test here, because the lines below dereference the panel.
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->childByTag(FieldLayer::kGroundTag)->name(), "ground");
        // The tag lookup and the accessor must lead to the same node, not merely to nodes with
        // equal names.
        EXPECT_EQ(panel->childByTag(FieldLayer::kStadiumTag), field->stadium());
        EXPECT_EQ(panel->childByTag(FieldLayer::kPitchTag), field->pitch());
        for (const char* picker : {"name_panel", "buy_byn", "select_stadium"}) {
            const auto widget = field->layout()->findOrNull(picker);
            ASSERT_NE(widget, nullptr) << picker;
            // The stadium picker shares the layout with the ground but has to start hidden.
            EXPECT_FALSE(widget->isVisible()) << picker;
        }
        EXPECT_NE(field->layout()->find("buy_byn")->findOrNull("text"), nullptr);
        EXPECT_NE(field->layout()->find("name_panel")->findOrNull("stadium_no"), nullptr);

        EXPECT_EQ(field->pitch()->position(), Vec2(320, 272));
        // 320 is half the design width of 640, and 960 is its full height.
        EXPECT_EQ(GameEngine::Instance().getStadiumBottom_Mid(), Vec2(320, 960));
        // Any height from 210 to 250 passes, which leaves room for pictures of slightly different
        // size.
        EXPECT_NEAR(GameEngine::Instance().getStadiumHight(), 230, 20);

        const auto windows = field->getStadiumWindow();
        EXPECT_GE(windows.size(), 4u);
        for (std::size_t i = 0; i < windows.size(); ++i) {
            // Names count from 1 while the list counts from 0, so windows[0] has to be "window1".
            EXPECT_EQ(windows[i]->name(), fmt::format("window{}", i + 1));
            EXPECT_EQ(windows[i]->parent(), field->stadium().get());
        }

        // The far stumps hang on the field layer itself, not on the ground's panel.
        const auto stumps = field->childByTag(FieldLayer::kFarStumpsTag);
        ASSERT_NE(stumps, nullptr);
        EXPECT_NEAR(stumps->position().x, 320, 0.01);
        // 0.57 of the design height: 0.57 * 960 = 547.2.
        EXPECT_NEAR(stumps->position().y, 0.57f * 960, 0.01);

        // Each ground has pictures of its own.
        const auto outfield = std::dynamic_pointer_cast<Sprite>(panel->child("ground"));
        ASSERT_NE(outfield, nullptr);
        // insert() gives false in its second part when the file name is already in the set, so two
        // grounds sharing an outfield fail here.
        EXPECT_TRUE(pictures.insert(outfield->imageFile()).second);
        field->removeFromParent();
    }
}

TEST_F(GroundTest, OnlyTheWindowsThatExistAreCollectedAndAStadiumMayHaveNone) {
    // Has to come before the grounds are created, or the layouts written below would not be on the
    // search path.
    useOwnFolder();
    // A doubled brace is fmt's way to write a single one. {0} takes the ground's number and {1}
    // the children of the stadium, which are passed as arguments and so need no doubling.
    const std::string stadium = R"({{"name": "root", "children": [{{"name": "ground{0}", "children": [
        {{"name": "ground"}}, {{"name": "pitch", "at": [320, 272]}},
        {{"name": "stadium", "at": [320, 960], "size": [640, 230], "children": [{1}]}}]}}]}})";
    // "window2" is left out on purpose: the collection has to step over the gap and still find
    // "window3", and leave "roof" aside.
    write("Layers/GamePlay/groundLayer90.json",
          fmt::format(fmt::runtime(stadium), 90,
                      R"({"name": "window1"}, {"name": "roof"}, {"name": "window3"})"));
    write("Layers/GamePlay/groundLayer91.json",
          fmt::format(fmt::runtime(stadium), 91, R"({"name": "roof"})"));
    // An empty text gives the stadium an empty list of children.
    write("Layers/GamePlay/groundLayer92.json", fmt::format(fmt::runtime(stadium), 92, ""));

    EXPECT_THAT(names(ground(90)->getStadiumWindow()), ElementsAre("window1", "window3"));
    EXPECT_THAT(ground(91)->getStadiumWindow(), IsEmpty());
    EXPECT_THAT(ground(92)->getStadiumWindow(), IsEmpty());
    // The picker is not part of these grounds; looking for it is no fault.
    EXPECT_THAT(takeProblems(), IsEmpty());
}

TEST_F(GroundTest, AStadiumNumberWithoutAGroundPlaysOnTheFirst) {
    // The pack's grounds run from 0 to 19, so -1 and 20 are the nearest numbers outside and 1000
    // is far off.
    for (const int number : {-1, 20, 1000}) {
        const auto field = ground(number);
        EXPECT_NE(field->layout()->findOrNull("ground0"), nullptr) << number;
        EXPECT_FALSE(field->getStadiumWindow().empty()) << number;
    }
    EXPECT_THAT(takeProblems(), IsEmpty());
}

TEST_F(GroundTest, TheNonStrikerIsReplacedAndStandsBesideTheFarStumps) {
    const auto field = ground(0);
    field->addNonStriker(FieldLayer::kOwnColours);
    // The second call must take away the figure made by the first.
    field->addNonStriker(3);
    advance(kUpdateSeconds);
    EXPECT_THAT(takeProblems(), IsEmpty());

    int nonStrikers = 0;
    for (const auto& child : field->children()) {
        // Counts every child with the tag, as a lookup by tag returns one node and would hide a
        // leftover. Each match adds 1, each other child 0.
        nonStrikers += child->tag() == FieldLayer::kNonStrikerTag;
    }
    EXPECT_EQ(nonStrikers, 1);
    const auto nonStriker = field->childByTag<Sprite>(FieldLayer::kNonStrikerTag);
    ASSERT_NE(nonStriker, nullptr);
    EXPECT_TRUE(nonStriker->isVisible());
    EXPECT_EQ(nonStriker->zOrder(), FieldLayer::kNonStrikerDepth);
    const Vec2 stumps = field->farStumps()->position();
    // One width of his own to the left of the stumps: with stumps at x 320, a figure 50 wide
    // stands at 270.
    EXPECT_FLOAT_EQ(nonStriker->position().x, stumps.x - nonStriker->size().width);
    EXPECT_FLOAT_EQ(nonStriker->position().y, stumps.y + 0.22f * nonStriker->size().height);
}

// The shirts are recoloured while the match loads, once each; whichever shirt came before, the non-striker
// drawn wears the one asked for, and so does a bowler's picture made ahead.
TEST_F(GroundTest, TheGroundPicturesWearTheShirtAskedForWhetherMadeAheadOrNot) {
    const auto field = ground(0);
    ResourceManager& kits = ResourceManager::Instance();
    kits.forgetDressed();
    // Row 5 is made ahead and row 3 is not, so the loop below goes through both ways.
    kits.dressGroundAhead(5);
    // The second 3 follows a 5, which shows whether the earlier shirt lingers.
    for (const int row : {3, 5, 3}) {
        SCOPED_TRACE(row);
        field->addNonStriker(row);
        engine_test::RecordingCanvas canvas;
        // Visiting the sprite alone keeps the rest of the field out of the recording, so one draw
        // call is expected.
        field->childByTag<Sprite>(FieldLayer::kNonStrikerTag)->visit(canvas, {}, 1);
        ASSERT_EQ(canvas.calls.size(), 1u);
        const Image expected = ColorChanger::Instance().coloredCCImage(image_file::kNonStriker, row);
        // Without this check two empty pictures would compare as equal.
        ASSERT_FALSE(expected.empty());
        EXPECT_EQ(canvas.calls[0].texture->image().pixels, expected.pixels);
    }
    // The bowler's picture is then loaded under its plain file name and has to come back in the
    // colours of row 5.
    kits.installDressed(image_file::kBowlerFrame, 5);
    EXPECT_EQ(textures::load(image_file::kBowlerFrame)->image().pixels,
              ColorChanger::Instance().coloredCCImage(image_file::kBowlerFrame, 5).pixels);
    // Shows that the rows really differ; otherwise the check above would prove nothing about the
    // row.
    EXPECT_NE(ColorChanger::Instance().coloredCCImage(image_file::kBowlerFrame, 3).pixels,
              ColorChanger::Instance().coloredCCImage(image_file::kBowlerFrame, 5).pixels);
    EXPECT_THAT(takeProblems(), IsEmpty());
}

} // namespace
