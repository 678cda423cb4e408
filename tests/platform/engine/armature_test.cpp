/*
 * Loads figures made of bones from JSON files and checks their movements, events, poses, drawing
 * and error reports. The fixture puts a picture into the texture cache and a figure file on disk;
 * build() makes an armature whose events land in a list, and the tests move it by seconds with
 * animate() or by frame with showFrame(). Faults collect in an engine-wide list that
 * takeProblems() hands over and empties, so it has to be drained before the step a test wants to
 * judge. The last test goes through the baked pack instead.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <filesystem>

#include "armature/easing.h"
#include "asset_folder.h"
#include "engine/armature.h"
#include "engine/diagnostics.h"
#include "engine/json.h"
#include "engine/texture.h"
#include "recording_canvas.h"
#include "texture_internal.h"

namespace {

using engine::Armature;
using engine::Ease;
using engine::Image;
using engine::Vec2;
using engine_test::AssetFolder;
using engine_test::RecordingCanvas;
using testing::ElementsAre;
using testing::HasSubstr;
using Event = Armature::Event;

// The engine's own animation step, opened up for the test.
class TestArmature : public Armature {
public:
    using Armature::animate;
    using Armature::Armature;
    using Armature::draw;
};

// wave uses the figure's 10 frames a second and loops; fall has its own 20 and stops at its end,
// so both last one second. Key positions are offsets from where the bone rests: with body at (0,
// 10), a key's y of 20 puts it at 30.
constexpr const char* kFigure = R"({
  "box": [-10, 0, 20, 40], "fps": 10,
  "images": {"body": {"file": "figure/body.png"},
             "limb": {"file": "figure/body.png", "rect": [0, 0, 2, 4], "pivot": [1, 0]}},
  "bones": [{"name": "body", "at": [0, 10], "image": "body"},
            {"name": "arm", "parent": "body", "at": [5, 0], "image": "limb", "z": 1},
            {"name": "hand", "parent": "arm", "at": [0, -4], "image": "limb", "z": 2}],
  "movements": [
    {"name": "wave", "frames": 10, "loop": true,
     "tracks": {"body": [{"f": 0}, {"f": 10, "x": 100, "ease": "linear"}]}},
    {"name": "fall", "frames": 20, "fps": 20,
     "tracks": {"arm": [{"f": 0}, {"f": 20, "rotation": 90}]}},
    {"name": "carry", "frames": 10,
     "tracks": {"body": [{"f": 0, "x": 10, "image": ""}, {"f": 10, "y": 20, "ease": "linear"}]}}
  ]})";

Image filled(int width, int height, std::uint32_t pixel) {
    Image image;
    image.width = width;
    image.height = height;
    image.pixels.assign(static_cast<std::size_t>(width) * height, pixel);
    return image;
}

class ArmatureTest : public testing::Test {
protected:
    ArmatureTest() {
        // An armature takes its textures when it is built, so the picture must be in the cache by
        // then. The drawing tests measure its size of 8 by 8.
        engine::textures::replace("figure/body.png", filled(8, 8, 0xff0000ff));
        file = assets.put("figure/figure.ExportJson", kFigure);
        // Drops reports left from before, so that an empty list later means the test itself caused
        // none.
        engine::takeProblems();
    }
    // The cache outlives the fixture, so the picture would otherwise still be there for other
    // tests.
    ~ArmatureTest() override { engine::textures::remove("figure/body.png"); }

    std::shared_ptr<TestArmature> build() {
        auto armature = std::make_shared<TestArmature>(file);
        armature->onEvent([this](Armature&, Event event, const std::string& movement) {
            events.emplace_back(event, movement);
        });
        return armature;
    }

    AssetFolder assets;
    std::string file;
    std::vector<std::pair<Event, std::string>> events;
};

TEST(ArmatureEasing, CurvesRunFromNothingToAllTheWay) {
    struct Case {
        Ease ease;
        float progress;
        float expected;
    };
    // Smooth at 0.25 works out as 3 * 0.0625 - 2 * 0.015625 = 0.15625. Step holds 0 until progress
    // reaches 1, and Back is already past 1 half way.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},    {Ease::Smooth, 0.25f, 0.15625f}, {Ease::Smooth, 0.5f, 0.5f},
        {Ease::In, 0.5f, 0.25f},         {Ease::Out, 0.5f, 0.75f},        {Ease::Back, 0.5f, 1.0876975f},
        {Ease::Bounce, 0.5f, 0.765625f}, {Ease::Step, 0.99f, 0},          {Ease::Step, 1, 1},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(engine::eased(c.ease, c.progress), c.expected, 1e-5) << static_cast<int>(c.ease);
    }
    for (const Ease ease :
         {Ease::Linear, Ease::Smooth, Ease::In, Ease::Out, Ease::Back, Ease::Bounce, Ease::Step}) {
        // Whatever a curve does in between, it must start and land on the keys' values, or a bone
        // would jump where one pair of keys hands over to the next.
        EXPECT_NEAR(engine::eased(ease, 0), 0, 1e-6);
        EXPECT_NEAR(engine::eased(ease, 1), 1, 1e-6);
    }
    EXPECT_EQ(engine::easeNamed("bounce"), Ease::Bounce);
    EXPECT_EQ(engine::easeNamed("wobble"), std::nullopt);
}

TEST_F(ArmatureTest, RestsOnTheFirstFrameOfTheFirstMovementAndTakesItsBox) {
    auto armature = build();
    EXPECT_FALSE(armature->isPlaying());
    EXPECT_EQ(armature->movementCount(), 3);
    EXPECT_EQ(armature->movementName(), "wave");
    EXPECT_EQ(armature->currentFrame(), 0);
    // Size and origin come from the file's box, [-10, 0, 20, 40], not from the pictures. Placed at
    // x 100, the left edge is at 100 - 10 = 90.
    EXPECT_EQ(armature->size(), (engine::Size{20, 40}));
    EXPECT_EQ(armature->localBox().origin, (Vec2{-10, 0}));
    armature->setPosition({100, 50});
    EXPECT_NEAR(armature->boundingBox().minX(), 90, 1e-4);
    EXPECT_NEAR(armature->boundingBox().minY(), 50, 1e-4);
    // The anchor plays no part; a flip turns the figure about its origin.
    armature->setAnchor({0.5f, 0.5f});
    armature->setFlipped(true);
    // The flip mirrors x about the origin, 100 - 5 = 95, and leaves y at 50 + 10 = 60.
    const Vec2 elbow = armature->toParent().apply(Vec2{5, 10});
    EXPECT_NEAR(elbow.x, 95, 1e-4);
    EXPECT_NEAR(elbow.y, 60, 1e-4);
    EXPECT_TRUE(engine::takeProblems().empty());
}

TEST_F(ArmatureTest, ALoopAnnouncesStartAtOnceAndEveryLoopAfter) {
    auto armature = build();
    armature->play(0);
    EXPECT_THAT(events, ElementsAre(std::pair{Event::Start, std::string("wave")}));
    armature->animate(0.5f);
    EXPECT_EQ(armature->currentFrame(), 5);
    // 1.11 seconds at 10 frames a second is frame 11.1. Less one loop of 10 that leaves 1.1, shown
    // as 1: time past the end carries over into the next loop.
    armature->animate(0.61f);
    EXPECT_EQ(armature->currentFrame(), 1);
    EXPECT_TRUE(armature->isPlaying());
    EXPECT_THAT(events, ElementsAre(std::pair{Event::Start, std::string("wave")},
                                    std::pair{Event::LoopComplete, std::string("wave")}));
}

TEST_F(ArmatureTest, AMovementThatDoesNotLoopCompletesOnceAndStaysOnItsLastFrame) {
    auto armature = build();
    armature->play("fall");
    EXPECT_EQ(armature->framesPerSecond(), 20);
    EXPECT_EQ(armature->frameCount(), 20);
    armature->animate(0.5f);
    EXPECT_EQ(armature->currentFrame(), 10);
    // This step would reach frame 22 of 20, so the movement is held at 20 and completes. The step
    // after it must not raise Complete again.
    armature->animate(0.6f);
    armature->animate(1.0f);
    EXPECT_EQ(armature->currentFrame(), 20);
    EXPECT_FALSE(armature->isPlaying());
    EXPECT_THAT(events, ElementsAre(std::pair{Event::Start, std::string("fall")},
                                    std::pair{Event::Complete, std::string("fall")}));
}

TEST_F(ArmatureTest, SpeedScalesTimeAndAHandlerMayPlayOnFromItsCallback) {
    auto armature = build();
    // The second argument is the speed: 0.25 seconds * 20 frames * 2 = frame 10.
    armature->play(1, 2);
    armature->animate(0.25f);
    EXPECT_EQ(armature->currentFrame(), 10);
    armature->onEvent([&](Armature& sender, Event event, const std::string&) {
        if (event == Event::Complete) {
            sender.play(0, 0.5f);
        }
    });
    // fall ends within this step, and the handler starts wave while animate() is still at work.
    // What animate() does after the callback must not stop the new movement. At half speed, one
    // second of wave is then 5 frames.
    armature->animate(0.3f);
    EXPECT_EQ(armature->movementName(), "wave");
    EXPECT_TRUE(armature->isPlaying());
    armature->animate(1.0f);
    EXPECT_EQ(armature->currentFrame(), 5);
}

TEST_F(ArmatureTest, KeysAreEasedAndBonesFollowTheirParents) {
    auto armature = build();
    armature->showFrame(0, 5);
    EXPECT_NEAR(armature->bonePosition("body").x, 50, 1e-3);
    EXPECT_NEAR(armature->bonePosition("body").y, 10, 1e-3);
    // The default ease is smooth: halfway in time is halfway in value, a quarter is not.
    armature->showFrame(1, 5);
    const Vec2 arm = armature->bonePosition("arm");
    const Vec2 hand = armature->bonePosition("hand");
    // Frame 5 of 20 is progress 0.25, which the smooth curve turns into 0.15625, so the arm stands
    // at 14.0625 degrees rather than 22.5.
    const float turned = 90 * 0.15625f * 3.14159265f / 180;
    EXPECT_NEAR(arm.x, 5, 1e-3);
    EXPECT_NEAR(arm.y, 10, 1e-3);
    // Clockwise: the hand, hanging 4 below the elbow, swings towards the body.
    EXPECT_NEAR(hand.x, 5 - 4 * std::sin(turned), 1e-3);
    EXPECT_NEAR(hand.y, 10 - 4 * std::cos(turned), 1e-3);
    // showFrame() only poses the figure, so no event is raised.
    EXPECT_TRUE(events.empty());
}

TEST_F(ArmatureTest, WhatAKeyLeavesOutStaysAsInTheKeyBefore) {
    auto armature = build();
    // The last key of carry gives y alone, so x keeps the 10 of the first key. Added to the
    // resting place (0, 10) that makes (10, 30).
    armature->showFrame(2, 10);
    EXPECT_NEAR(armature->bonePosition("body").x, 10, 1e-3);
    EXPECT_NEAR(armature->bonePosition("body").y, 30, 1e-3);
    // The body's image is "" in that movement: only the arm and the hand are drawn.
    RecordingCanvas canvas;
    armature->draw(canvas, {}, 1);
    EXPECT_EQ(canvas.calls.size(), 2u);
}

TEST_F(ArmatureTest, RemovingABoneHidesItAndWhatHangsOnIt) {
    auto armature = build();
    RecordingCanvas whole;
    armature->draw(whole, {}, 1);
    ASSERT_EQ(whole.calls.size(), 3u);
    EXPECT_FALSE(armature->removeBone("tail"));
    // Three draw calls become one, because the hand hangs on the arm and goes with it.
    EXPECT_TRUE(armature->removeBone("arm"));
    RecordingCanvas rest;
    armature->draw(rest, {}, 1);
    // A wrong count has to end the test here, since calls[0] is read next.
    ASSERT_EQ(rest.calls.size(), 1u);
    // What is left is the body, all of its picture, with its middle on the joint at (0, 10).
    float minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
    for (const auto& vertex : rest.calls[0].vertices) {
        minX = std::min(minX, vertex.position.x);
        maxX = std::max(maxX, vertex.position.x);
        minY = std::min(minY, vertex.position.y);
        maxY = std::max(maxY, vertex.position.y);
    }
    EXPECT_NEAR(minX, -4, 1e-4);
    EXPECT_NEAR(maxX, 4, 1e-4);
    EXPECT_NEAR(minY, 6, 1e-4);
    EXPECT_NEAR(maxY, 14, 1e-4);
}

TEST_F(ArmatureTest, TexturesAreTakenFromTheCacheWhenTheArmatureIsBuilt) {
    auto before = build();
    // Replacing the cache entry must not reach into a figure already built: the first keeps its
    // texture 8 wide, the second gets the one 6 wide.
    engine::textures::replace("figure/body.png", filled(6, 6, 0xff00ff00));
    auto after = build();
    RecordingCanvas old, fresh;
    before->draw(old, {}, 1);
    after->draw(fresh, {}, 1);
    ASSERT_FALSE(old.calls.empty());
    ASSERT_FALSE(fresh.calls.empty());
    EXPECT_EQ(old.calls[0].texture->width(), 8);
    EXPECT_EQ(fresh.calls[0].texture->width(), 6);
}

TEST_F(ArmatureTest, APreloadedFileIsNotReadAgain) {
    Armature::preload(file);
    // The same path now holds text that does not parse. Reading it again would leave a report and
    // no movements, so finding three shows that the preloaded figure was used.
    assets.put("figure/figure.ExportJson", "{broken");
    auto armature = build();
    EXPECT_EQ(armature->movementCount(), 3);
    EXPECT_TRUE(engine::takeProblems().empty());
}

TEST_F(ArmatureTest, AMissingMovementIsReported) {
    auto armature = build();
    armature->play("dance");
    armature->play(7);
    EXPECT_THAT(engine::takeProblems(), ElementsAre(HasSubstr("\"dance\""), HasSubstr("movement 7")));
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(armature->isPlaying());
}

TEST_F(ArmatureTest, AMalformedOrMissingFileIsReportedAndGivesNoBones) {
    // One fault to a file: no JSON at all, a box of three numbers, a parent listed after its
    // child, an unknown ease, an image the figure does not define, and a frame number given as
    // text.
    const std::pair<const char*, const char*> cases[] = {
        {"text.ExportJson", "not json"},
        {"box.ExportJson", R"({"box": [0, 0, 1], "bones": [], "movements": []})"},
        {"parent.ExportJson",
         R"({"box": [0, 0, 1, 1], "bones": [{"name": "a", "parent": "b"}, {"name": "b"}]})"},
        {"ease.ExportJson", R"({"box": [0, 0, 1, 1], "bones": [{"name": "a"}],
            "movements": [{"name": "m", "tracks": {"a": [{"f": 0, "ease": "wobble"}]}}]})"},
        {"image.ExportJson", R"({"box": [0, 0, 1, 1], "bones": [{"name": "a", "image": "nothing"}]})"},
        {"frame.ExportJson", R"({"box": [0, 0, 1, 1], "bones": [{"name": "a"}],
            "movements": [{"name": "m", "tracks": {"a": [{"f": "soon"}]}}]})"},
    };
    for (const auto& [name, contents] : cases) {
        const std::string broken = assets.put(name, contents);
        TestArmature armature(broken);
        EXPECT_THAT(engine::takeProblems(), ElementsAre(HasSubstr(name))) << contents;
        // A fault drops the whole figure instead of keeping what was read before it, and playing
        // or drawing the empty figure must still work.
        EXPECT_EQ(armature.movementCount(), 0);
        armature.play(0);
        armature.animate(1);
        RecordingCanvas canvas;
        armature.draw(canvas, {}, 1);
        EXPECT_TRUE(canvas.calls.empty());
        // Asking for movement 0 of a figure that has none can add a report, which must not count
        // against the next file.
        engine::takeProblems();
    }
    TestArmature missing("nowhere/missing.ExportJson");
    EXPECT_THAT(engine::takeProblems(), ElementsAre(HasSubstr("nowhere/missing.ExportJson")));
    EXPECT_FALSE(missing.removeBone("arm"));
}

TEST(BakedArmatures, EveryArmatureOfThePackLoadsAndDraws) {
    const std::string pack = engine_test::bakedPack();
    if (pack.empty()) {
        GTEST_SKIP() << "the pack has not been baked";
    }
    engine_test::useBakedPack(pack);
    engine::takeProblems();
    int armatures = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(pack + "/640_960")) {
        const std::string path = entry.path().string();
        const auto contents =
            entry.path().extension() == ".ExportJson" ? engine::files::read(path) : std::nullopt;
        const auto json = contents ? engine::parseJson(*contents) : std::nullopt;
        // Layouts share the extension with armatures and are told apart by having no bones.
        if (!json || (*json)["bones"].isNull()) {
            continue; // a layout
        }
        TestArmature armature(path);
        ++armatures;
        EXPECT_GT(armature.movementCount(), 0) << path;
        for (int movement = 0; movement < armature.movementCount(); ++movement) {
            // Triple speed over 20 steps of 0.1 seconds covers 6 seconds of each movement, enough
            // to pass the end of shorter ones.
            armature.play(movement, 3);
            for (int step = 0; step < 20; ++step) {
                armature.animate(0.1f);
            }
        }
        RecordingCanvas canvas;
        armature.showFrame(0, 0);
        armature.draw(canvas, {}, 1);
        // Taking the list for each file pins a report to the file that caused it.
        EXPECT_TRUE(engine::takeProblems().empty()) << path;
    }
    // Without this, a run in which the loop skipped every file would pass.
    EXPECT_GT(armatures, 5);
}

} // namespace
