#include <filesystem>

#include "engine/files.h"
#include "widget_fixture.h"

namespace widget_tests {
namespace {

using engine::Vec2;
using testing::HasSubstr;

std::vector<std::string> namesOf(const engine::Node& node) {
    std::vector<std::string> names;
    for (const auto& child : node.children()) {
        names.push_back(child->name());
    }
    return names;
}

using Layouts = WidgetTest;

TEST_F(Layouts, StylesStartFromEachOtherAndTheWidgetsOwnKeysWin) {
    const std::string file = write("styles.json", R"({"styles": {
        "base": {"size": [100, 50], "opacity": 100},
        "wide": {"style": "base", "size": [300, 50]},
        "tinted": {"color": "#11223380", "opacity": 200}},
      "children": [
        {"name": "both", "style": "wide tinted", "at": [10, 20]},
        {"name": "own", "style": "wide  tinted", "size": [40, 40], "opacity": 7, "at": [0, 0]},
        {"name": "shared", "style": "title", "text": "Hi", "at": [0, 0]},
        {"name": "named", "color": "gold", "at": [0, 0]}]})");
    const engine::WidgetPtr root = engine::loadLayout(file);

    const auto both = root->child<engine::Widget>("both");
    EXPECT_EQ(both->size(), (engine::Size{300, 50}));
    EXPECT_EQ(both->opacity(), 200);
    EXPECT_EQ(both->color(), (engine::Color{0x11, 0x22, 0x33, 0x80}));
    const auto own = root->child<engine::Widget>("own");
    EXPECT_EQ(own->size(), (engine::Size{40, 40}));
    EXPECT_EQ(own->opacity(), 7);
    const auto shared = root->child<engine::Label>("shared");
    EXPECT_EQ(shared->text(), "Hi");
    EXPECT_EQ(shared->color(), root->child("named")->color());
    EXPECT_NE(shared->color(), engine::kWhite);
}

TEST_F(Layouts, AnIncludedRootIsTheStartAndChildrenAreAdded) {
    write("part.json", R"({"name": "part", "size": [200, 100], "touch": true,
                           "children": [{"name": "inner", "at": [1, 2]}]})");
    const std::string file = write(
        "main.json", R"({"children": [
        {"include": ")" + folder +
                         R"(/part.json", "name": "copy", "at": [5, 5], "children": [{"name": "extra"}]}]})");
    const engine::WidgetPtr root = engine::loadLayout(file);

    const auto copy = root->child<engine::Widget>("copy");
    EXPECT_EQ(copy->size(), (engine::Size{200, 100}));
    EXPECT_TRUE(copy->isTouchable());
    EXPECT_THAT(namesOf(*copy), testing::ElementsAre("inner", "extra"));
    EXPECT_EQ(root->child("copy/inner")->position(), (Vec2{1, 2}));
    // With neither place given, a child is centred in its parent.
    EXPECT_EQ(root->child("copy/extra")->position(), (Vec2{100, 50}));
}

TEST_F(Layouts, FillingsGiveTextsAndValues) {
    const std::string file = write("fills.json", R"({"children": [
        {"each": [{"n": "one", "x": 10}, {"n": "two", "x": 20}], "name": "row_$n", "at": ["$x", 5],
         "children": [{"name": "caption_$n_end", "at": [0, 0]}]},
        {"each": [3, 4], "name": "item$i", "at": [0, 0]},
        {"with": {"w": 7, "who": "$n"}, "name": "w$w", "opacity": "$w", "at": [0, 0]},
        {"name": "cost $5", "at": [0, 0]}]})");
    const engine::WidgetPtr root = engine::loadLayout(file);

    EXPECT_THAT(namesOf(*root),
                testing::ElementsAre("row_one", "row_two", "item3", "item4", "w7", "cost $5"));
    EXPECT_EQ(root->child("row_two")->position(), (Vec2{20, 5}));
    EXPECT_EQ(root->child("row_one")->children().at(0)->name(), "caption_one_end");
    EXPECT_EQ(root->child("w7")->opacity(), 7);
}

TEST_F(Layouts, AnchorsAndPlacesFollowTheTypes) {
    const std::string file = write("places.json", R"({"children": [
        {"name": "box", "size": [100, 50]},
        {"name": "holder", "size": [200, 100], "at": [0, 0], "children": [
          {"name": "middle", "type": "label", "text": "m", "mid": [10, -10]},
          {"name": "left", "type": "label", "text": "l", "align": "left", "at": [4, 50]},
          {"name": "right", "type": "label", "text": "r", "align": "right", "at": [196, 50]},
          {"name": "list", "type": "list", "size": [100, 80], "at": [0, 0], "spacing": 4, "children": [
            {"name": "first", "size": [100, 30]}, {"name": "second", "size": [100, 30], "scale": [1, 2]}]},
          {"name": "button", "type": "button", "size": [40, 40], "at": [0, 0], "scale": 1.5, "rotation": 30, "flip": true},
          {"name": "ghost", "size": [10, 10], "visible": false, "bright": false, "touch": true, "tag": 12, "z": -2}]}]})");
    const engine::WidgetPtr root = engine::loadLayout(file);

    EXPECT_EQ(root->size(), (engine::Size{640, 960}));
    const auto box = root->child<engine::Widget>("box");
    EXPECT_EQ(box->anchor(), (Vec2{0, 0}));
    EXPECT_EQ(box->position(), (Vec2{270, 455}));
    EXPECT_FALSE(box->isTouchable());
    const auto holder = root->child("holder");
    EXPECT_EQ(holder->child("middle")->anchor(), (Vec2{0.5f, 0.5f}));
    EXPECT_EQ(holder->child("middle")->position(), (Vec2{110, 40}));
    EXPECT_EQ(holder->child("left")->anchor(), (Vec2{0, 0.5f}));
    EXPECT_EQ(holder->child("right")->anchor(), (Vec2{1, 0.5f}));

    const auto list = holder->child<engine::ListView>("list");
    EXPECT_EQ(list->anchor(), (Vec2{0, 0}));
    EXPECT_TRUE(list->isTouchable());
    ASSERT_EQ(list->items().size(), 2u);
    EXPECT_EQ(list->container().size(), (engine::Size{100, 94}));
    EXPECT_EQ(list->child("second")->position(), (Vec2{0, 0}));
    EXPECT_EQ(list->child("first")->position(), (Vec2{0, 64}));

    const auto button = holder->child<engine::Button>("button");
    EXPECT_TRUE(button->isTouchable());
    EXPECT_EQ(button->anchor(), (Vec2{0.5f, 0.5f}));
    EXPECT_EQ(button->scaleY(), 1.5f);
    EXPECT_EQ(button->rotation(), 30);
    EXPECT_TRUE(button->isFlipped());
    const auto ghost = holder->child<engine::Widget>("ghost");
    EXPECT_FALSE(ghost->isVisible());
    EXPECT_FALSE(ghost->isBright());
    EXPECT_TRUE(ghost->isTouchable());
    EXPECT_EQ(ghost->tag(), 12);
    EXPECT_EQ(ghost->zOrder(), -2);
}

TEST_F(Layouts, ScrollingViewsHoldTheirChildrenAndButtonsTheirTitles) {
    const std::string file = write("views.json", R"({"children": [
        {"name": "scroll", "type": "scroll", "size": [100, 100], "content": [100, 300], "at": [0, 0],
         "children": [{"name": "deep", "size": [10, 10], "at": [50, 250]}]},
        {"name": "pages", "type": "pages", "size": [200, 100], "at": [0, 200],
         "children": [{"name": "p0", "size": [20, 20]}, {"name": "p1", "size": [20, 20]}]},
        {"name": "go", "type": "button", "size": [200, 80], "at": [300, 300], "title": "Go", "titleSize": 30,
         "icon": "ui/icon/play.png", "iconSize": 40}]})");
    const engine::WidgetPtr root = engine::loadLayout(file);

    const auto scroll = root->child<engine::ScrollView>("scroll");
    EXPECT_TRUE(scroll->isTouchable());
    EXPECT_EQ(scroll->container().size(), (engine::Size{100, 300}));
    EXPECT_EQ(scroll->child("deep")->worldPosition(), (Vec2{50, 50}));
    scroll->scrollToBottom();
    EXPECT_EQ(scroll->child("deep")->worldPosition(), (Vec2{50, 250}));

    const auto pages = root->child<engine::PageView>("pages");
    ASSERT_EQ(pages->pages().size(), 2u);
    EXPECT_EQ(pages->pages()[1]->name(), "p1");
    // Centred in the second page: its corner lies 10 left of and below the page's middle.
    EXPECT_EQ(pages->pages()[1]->worldPosition(), (Vec2{200 + 90, 200 + 40}));

    const auto go = root->child<engine::Button>("go");
    EXPECT_THAT(namesOf(*go), testing::ElementsAre("icon", "title"));
    EXPECT_EQ(go->child("title")->position(), (Vec2{100, 40}));
    EXPECT_EQ(go->child("icon")->size(), (engine::Size{40, 40}));
    EXPECT_EQ(go->child<engine::Label>("title")->text(), "Go");
    // A button sinks while it is pressed.
    layer->addChild(root);
    const float width = go->worldBox().size.width;
    auto touch = finger().down({300, 300});
    EXPECT_LT(go->worldBox().size.width, width);
    touch.up();
}

TEST_F(Layouts, AMissingOrMalformedFileIsReportedAndGivesAnEmptyPanel) {
    const std::vector<std::string> files = {write("broken.json", R"({"children": [{"name": "a"})"),
                                            write("list.json", "[1, 2]"), folder + "/absent.json"};
    for (const std::string& file : files) {
        const engine::WidgetPtr root = engine::loadLayout(file);
        ASSERT_NE(root, nullptr);
        EXPECT_TRUE(root->children().empty());
        EXPECT_NE(std::dynamic_pointer_cast<engine::Panel>(root), nullptr);
        EXPECT_THAT(engine::takeProblems(), testing::ElementsAre(HasSubstr(file))) << file;
    }

    // What is wrong inside a file is reported with its name, and the rest loads.
    const std::string odd = write("odd.json", R"({"children": [{"name": "a", "style": "nothing"},
        {"name": "b", "type": "gadget"}, {"name": "c", "include": "nowhere.json"}, 5]})");
    const engine::WidgetPtr root = engine::loadLayout(odd);
    EXPECT_THAT(namesOf(*root), testing::ElementsAre("a", "b", "c"));
    const std::vector<std::string> problems = engine::takeProblems();
    EXPECT_EQ(problems.size(), 4u);
    EXPECT_THAT(problems, testing::Contains(HasSubstr("nowhere.json")));
    EXPECT_THAT(problems, testing::Each(testing::AnyOf(HasSubstr(odd), HasSubstr("nowhere.json"))));

    // A file that includes itself ends.
    const std::string loop = write("loop.json", "");
    write("loop.json", R"({"include": ")" + loop + R"("})");
    engine::loadLayout(loop);
    EXPECT_THAT(engine::takeProblems(), testing::Contains(HasSubstr(loop)));
}

TEST_F(Layouts, ACloneIsFreshFromTheDescriptionWithThePresentNameAndPlace) {
    const std::string file = write("clone.json", R"({"children": [
        {"name": "row", "size": [200, 60], "touch": true, "at": [0, 0], "children": [
          {"name": "go", "style": "button-green", "title": "Go", "at": [150, 30]}]}]})");
    const engine::WidgetPtr root = engine::loadLayout(file);
    layer->addChild(root);
    const auto row = root->child<engine::Widget>("row");
    int touches = 0;
    row->onTouch([&](engine::Widget&, engine::TouchPhase) { ++touches; });
    row->setName("row_1");
    row->setPosition({300, 400});
    row->setOpacity(90);
    row->addChild(engine::make<engine::Widget>());
    row->child("go")->setVisible(false);

    const engine::WidgetPtr copy = row->clone();
    root->addChild(copy);
    EXPECT_EQ(copy->name(), "row_1");
    EXPECT_EQ(copy->position(), (Vec2{300, 400}));
    EXPECT_EQ(copy->opacity(), 90);
    EXPECT_TRUE(copy->isTouchable());
    ASSERT_EQ(copy->children().size(), 1u);
    const auto go = copy->child<engine::Button>("go");
    EXPECT_TRUE(go->isVisible());
    EXPECT_EQ(go->child<engine::Label>("title")->text(), "Go");

    // The copy lies over the original, but has no handler.
    finger().down({310, 410}).up();
    EXPECT_EQ(touches, 0);
    copy->setVisible(false);
    copy->setTouchable(false);
    finger().down({310, 410}).up();
    EXPECT_EQ(touches, 2);
}

TEST_F(Layouts, ANamedActionMovesItsWidgetsFromWhereTheLayoutPutsThem) {
    const std::string file = write("action.json", R"({"children": [
        {"name": "coin", "size": [20, 20], "at": [100, 100], "opacity": 200}],
      "actions": {"collect": {"loop": true, "tracks": {"coin": [
        {"t": 0}, {"t": 0.5, "x": 50, "scale": 2, "opacity": 0, "ease": "linear"}, {"t": 1}]}}}})");
    const engine::WidgetPtr root = engine::loadLayout(file);
    layer->addChild(root);
    const auto coin = root->child("coin");

    engine::playLayoutAction(root, "collect");
    advance(0.25f);
    // A frame either way.
    EXPECT_NEAR(coin->position().x, 125, 3);
    EXPECT_NEAR(coin->scale(), 1.5f, 0.05f);
    EXPECT_NEAR(coin->opacity(), 100, 8);
    advance(0.25f);
    EXPECT_NEAR(coin->position().x, 150, 3);
    // The last key leaves out what the one before gave, so it stays; and it loops.
    advance(0.75f);
    EXPECT_NEAR(coin->position().x, 125, 3);

    engine::stopLayoutAction(root, "collect");
    const Vec2 stopped = coin->position();
    advance(0.3f);
    EXPECT_EQ(coin->position(), stopped);

    engine::playLayoutAction(root, "missing");
    EXPECT_THAT(engine::takeProblems(), testing::ElementsAre(HasSubstr("missing")));
}

TEST_F(Layouts, EveryLayoutOfThePackLoadsWithoutAProblem) {
    const std::filesystem::path pack = std::filesystem::path(packFolder()) / "640_960";
    int loaded = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(pack)) {
        const std::string name = entry.path().filename().string();
        const bool host = entry.path().parent_path().filename() == "host";
        if (!entry.is_regular_file() || !(entry.path().extension() == ".ExportJson" || host)) {
            continue;
        }
        const std::string text = *engine::files::read(entry.path().string());
        // Armatures share the suffix; they have bones.
        if (text.find("\"bones\"") != std::string::npos) {
            continue;
        }
        const engine::WidgetPtr root = engine::loadLayout(entry.path().string());
        EXPECT_FALSE(root->children().empty()) << name;
        EXPECT_THAT(engine::takeProblems(), testing::IsEmpty()) << name;
        ++loaded;
    }
    EXPECT_GE(loaded, 20);
}

} // namespace
} // namespace widget_tests
