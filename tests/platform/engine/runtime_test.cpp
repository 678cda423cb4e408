#include "engine/runtime.h"

#include <gmock/gmock.h>
#include <stdlib.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/clock.h"
#include "engine/diagnostics.h"
#include "engine/sprite.h"
#include "engine/texture.h"

namespace {

using engine::Color;
using engine::Image;
using engine::Vec2;

constexpr double kStart = 1'800'000'000;
constexpr std::uint32_t kRed = 0xff0000ffu;
constexpr std::uint32_t kHalfWhite = 0x80ffffffu;

Color pixelAt(const Image& image, int x, int y) {
    const int index = y * image.width + x;
    const std::uint32_t pixel = image.pixels.at(static_cast<std::size_t>(index));
    return {static_cast<std::uint8_t>(pixel), static_cast<std::uint8_t>(pixel >> 8),
            static_cast<std::uint8_t>(pixel >> 16), static_cast<std::uint8_t>(pixel >> 24)};
}

// A pixel of a frame saved at the design resolution, by its design point.
Color designPixel(const Image& frame, Vec2 point) {
    return pixelAt(frame, static_cast<int>(point.x), static_cast<int>(frame.height - 1 - point.y));
}

// The game of the test: one scene, and what the runtime asks of it.
class Game : public engine::Application {
public:
    bool applicationDidFinishLaunching() override {
        engine::director::setDesignResolution({640, 960});
        scene = engine::make<engine::Scene>();
        layer = engine::make<engine::WidgetLayer>();
        scene->addChild(layer);
        // Red near the top left, half-transparent white near the bottom right.
        auto red = engine::make<engine::Sprite>("red.png");
        red->setSize({100, 100});
        red->setPosition({100, 860});
        layer->addChild(red);
        auto white = engine::make<engine::Sprite>("white.png");
        white->setSize({100, 100});
        white->setPosition({540, 100});
        layer->addChild(white);
        box = engine::make<engine::CheckBox>();
        box->setImage("red.png");
        box->setSize({100, 100});
        box->setPosition({320, 480});
        box->onToggle([this](engine::CheckBox&, bool checked) { toggles.push_back(checked); });
        layer->addChild(box);
        button = engine::make<engine::Button>("red.png");
        button->setSize({100, 100});
        button->setPosition({320, 200});
        layer->addChild(button);
        scene->schedule("count", 0, [this] { ++updates; });
        engine::director::replaceScene(scene);
        return true;
    }
    void applicationDidEnterBackground() override { ++backgrounds; }
    void applicationWillEnterForeground() override { ++foregrounds; }
    void applicationDidShowFirstFrame() override { updatesBeforeShown.push_back(updates); }

    std::shared_ptr<engine::Scene> scene;
    std::shared_ptr<engine::WidgetLayer> layer;
    std::shared_ptr<engine::CheckBox> box;
    std::shared_ptr<engine::Button> button;
    std::vector<bool> toggles;
    int updates = 0;
    int backgrounds = 0;
    int foregrounds = 0;
    // The scene's updates run by each call of applicationDidShowFirstFrame.
    std::vector<int> updatesBeforeShown;
};

class HeadlessRuntime : public testing::Test {
protected:
    HeadlessRuntime() {
        std::string pattern = testing::TempDir() + "runtime-XXXXXX";
        folder = mkdtemp(pattern.data());
        engine::textures::replace("red.png", Image{2, 2, 2, std::vector<std::uint32_t>(4, kRed)});
        engine::textures::replace("white.png", Image{2, 2, 2, std::vector<std::uint32_t>(4, kHalfWhite)});
        engine::clock::freezeAt(kStart);
        engine::RuntimeOptions options;
        options.writableFolder = (folder / "user").string();
        options.windowSize = {640, 960};
        options.headless = true;
        runtime = std::make_unique<engine::Runtime>(options);
        EXPECT_TRUE(runtime->launch(game));
    }
    ~HeadlessRuntime() override {
        runtime.reset();
        std::filesystem::remove_all(folder);
    }

    Image frame(const std::string& name) {
        const std::string path = (folder / name).string();
        EXPECT_TRUE(runtime->saveFrame(path));
        return Image::load(path);
    }

    std::filesystem::path folder;
    Game game;
    std::unique_ptr<engine::Runtime> runtime;
};

TEST_F(HeadlessRuntime, DrawsTheSceneIntoAFrameWithYUpAndStraightAlpha) {
    runtime->advance(engine::kUpdateSeconds);
    const Image shot = frame("frame.png");
    ASSERT_EQ(shot.width, 640);
    ASSERT_EQ(shot.height, 960);
    EXPECT_EQ(designPixel(shot, {100, 860}), (Color{255, 0, 0, 255}));
    // Half of white over black.
    const Color grey = designPixel(shot, {540, 100});
    EXPECT_NEAR(grey.r, 128, 2);
    EXPECT_NEAR(grey.g, 128, 2);
    EXPECT_EQ(designPixel(shot, {320, 900}), (Color{0, 0, 0, 255}));
    EXPECT_EQ(designPixel(shot, {100, 100}), (Color{0, 0, 0, 255}));

    // A JPEG when the name says so, and the scene alone to a JPEG of the design's size.
    const std::string jpeg = (folder / "frame.jpg").string();
    ASSERT_TRUE(runtime->saveFrame(jpeg));
    std::ifstream file(jpeg, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    ASSERT_GE(bytes.size(), 3u);
    EXPECT_EQ(bytes.substr(0, 3), "\xFF\xD8\xFF");
    const std::string captured = (folder / "user" / "capture.jpg").string();
    ASSERT_TRUE(engine::director::captureScene(captured));
    const Image capture = Image::load(captured);
    EXPECT_EQ(capture.width, 640);
    EXPECT_EQ(capture.height, 960);
    EXPECT_GT(designPixel(capture, {100, 860}).r, 200);
    EXPECT_TRUE(engine::takeProblems().empty());
}

TEST_F(HeadlessRuntime, TimeMovesOnlyByAdvanceAtSixtyUpdatesASecond) {
    runtime->advance(engine::kUpdateSeconds);
    const int first = game.updates;
    const double before = engine::clock::now();
    runtime->advance(1);
    EXPECT_EQ(game.updates - first, engine::kUpdatesPerSecond);
    EXPECT_NEAR(engine::clock::now() - before, 1.0, 1e-6);
    // Part of a frame waits for the rest of it.
    runtime->advance(engine::kUpdateSeconds / 2);
    EXPECT_EQ(game.updates - first, engine::kUpdatesPerSecond);
    runtime->advance(engine::kUpdateSeconds / 2);
    EXPECT_EQ(game.updates - first, engine::kUpdatesPerSecond + 1);
}

// What the first frame does not need waits for it, once, and no longer than the start of the second.
TEST_F(HeadlessRuntime, TheGameHearsOnceThatItsFirstFrameIsShownAtTheStartOfTheSecond) {
    runtime->advance(engine::kUpdateSeconds);
    runtime->drawFrame();
    const int first = game.updates;
    EXPECT_THAT(game.updatesBeforeShown, testing::IsEmpty());
    runtime->advance(engine::kUpdateSeconds);
    // Before the second frame's own update.
    EXPECT_THAT(game.updatesBeforeShown, testing::ElementsAre(first));
    EXPECT_EQ(game.updates, first + 1);
    runtime->advance(1);
    EXPECT_THAT(game.updatesBeforeShown, testing::ElementsAre(first));
}

TEST_F(HeadlessRuntime, TheMouseIsTheFinger) {
    runtime->advance(engine::kUpdateSeconds);
    runtime->touchBegan({320, 480});
    runtime->touchEnded({330, 470});
    // Released off the box: no change.
    runtime->touchBegan({320, 480});
    runtime->touchMoved({600, 900});
    runtime->touchEnded({600, 900});
    runtime->touchBegan({350, 500});
    runtime->touchEnded({350, 500});
    EXPECT_THAT(game.toggles, testing::ElementsAre(true, false));
    EXPECT_FALSE(game.box->isChecked());

    // A button with no pressed picture shows its own, darker, while the finger is on it.
    EXPECT_EQ(designPixel(frame("up.png"), {320, 200}).r, 255);
    runtime->touchBegan({320, 200});
    EXPECT_LT(designPixel(frame("down.png"), {300, 180}).r, 200);
    runtime->touchEnded({320, 200});
    EXPECT_EQ(designPixel(frame("released.png"), {320, 200}).r, 255);
}

TEST_F(HeadlessRuntime, ClosingRunsTheBackgroundStepFirst) {
    runtime->advance(engine::kUpdateSeconds);
    runtime->enterBackground();
    runtime->enterBackground();
    EXPECT_EQ(game.backgrounds, 1);
    runtime->enterForeground();
    EXPECT_EQ(game.foregrounds, 1);

    EXPECT_FALSE(runtime->quitRequested());
    runtime->requestQuit();
    EXPECT_TRUE(runtime->quitRequested());
    EXPECT_EQ(game.backgrounds, 2);
    // Nothing more runs once the game is closing.
    const int updates = game.updates;
    runtime->advance(1);
    EXPECT_EQ(game.updates, updates);
}

// The address sanitizer brings an allocator of its own, which the C library's settings do not reach.
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
// A block as large as a picture's pixels goes back to the system as soon as it is freed, even after a larger
// one has come and gone, which would otherwise have the heap serve it and keep its pages once freed.
TEST_F(HeadlessRuntime, LargeBlocksGoBackToTheSystemWhenFreed) {
    // Called through pointers, so that the compiler leaves the blocks be.
    void* (*volatile allocate)(std::size_t) = std::malloc;
    void (*volatile release)(void*) = std::free;
    constexpr std::size_t kPicture = 16 << 20;
    void* larger = allocate(kPicture * 3 / 2);
    std::memset(larger, 1, kPicture * 3 / 2);
    release(larger);

    const struct mallinfo2 before = mallinfo2();
    void* picture = allocate(kPicture);
    std::memset(picture, 1, kPicture);
    EXPECT_GE(mallinfo2().hblkhd, before.hblkhd + kPicture);
    release(picture);
    const struct mallinfo2 after = mallinfo2();
    EXPECT_EQ(after.hblkhd, before.hblkhd);
    EXPECT_LT(after.fordblks, before.fordblks + kPicture / 2);
}
#endif

} // namespace
