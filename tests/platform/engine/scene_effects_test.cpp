/*
 * Plays armatures, particles and a label on a live scene and checks what they do as frames pass.
 * Each test adds its node to the fixture's layer and moves time with advance, since effects
 * progress only while they are in the running scene. The results are read from events, from
 * whether the node still has a parent, or from the pixels of a saved frame.
 */
#include <gmock/gmock.h>

#include "engine/armature.h"
#include "engine/effects.h"
#include "engine/label.h"
#include "engine/texture.h"
#include "widget_fixture.h"

namespace {

using engine::Armature;
using Event = Armature::Event;

// Armatures, particles and labels on a running scene, moved by the engine's own frames.
class SceneEffectsTest : public widget_tests::WidgetTest {
protected:
    SceneEffectsTest() { engine::files::setSearchPaths({"animation", "TournamentParticle", ""}); }
};

TEST_F(SceneEffectsTest, AnArmatureMayRemoveItselfWhenItsMovementCompletes) {
    auto flash = engine::make<Armature>("cameraflash/cameraflash.ExportJson");
    ASSERT_GT(flash->movementCount(), 0);
    std::vector<Event> events;
    flash->onEvent([&](Armature& sender, Event event, const std::string& movement) {
        events.push_back(event);
        EXPECT_EQ(movement, "cameraFlash");
        // The armature is taken out of the tree from inside its own callback. The test's flash
        // pointer still owns it, so its parent can be asked for afterwards.
        if (event == Event::Complete) {
            sender.removeFromParent();
        }
    });
    layer->addChild(flash);
    flash->play(0, 2);
    // The movement plays at speed 2, so it lasts half as long: 30 frames at 60 a second would take
    // 0.25 seconds. The two advances add up to one and a half times that, well past the end.
    const float seconds = static_cast<float>(flash->frameCount()) / flash->framesPerSecond() / 2;
    advance(seconds / 2);
    EXPECT_EQ(flash->parent(), layer.get());
    advance(seconds);
    EXPECT_THAT(events, testing::ElementsAre(Event::Start, Event::Complete));
    EXPECT_EQ(flash->parent(), nullptr);
}

TEST_F(SceneEffectsTest, AnArmatureOffTheSceneWaits) {
    auto flash = engine::make<Armature>("cameraflash/cameraflash.ExportJson");
    flash->play(0);
    advance(1);
    EXPECT_EQ(flash->currentFrame(), 0);
    layer->addChild(flash);
    advance(0.1f);
    EXPECT_GT(flash->currentFrame(), 0);
}

TEST_F(SceneEffectsTest, ParticlesThatRemoveThemselvesLeaveWhenTheyAreDone) {
    auto sparks =
        engine::make<engine::Particles>(engine::ParticleSettings::load("yellowBig/dulvar_yellow_big.plist"));
    sparks->setRemovesItself(true);
    layer->addChild(sparks);
    advance(1);
    EXPECT_EQ(sparks->parent(), layer.get());
    advance(3.5f);
    EXPECT_EQ(sparks->parent(), nullptr);
}

TEST_F(SceneEffectsTest, AFrameShowsTheLabelsLetters) {
    auto label = engine::make<engine::Label>("Kovalta 42", "ui/outlined.fnt");
    label->setPosition({320, 480});
    layer->addChild(label);
    advance(engine::kUpdateSeconds);
    const std::string shot = folder + "/frame.png";
    ASSERT_TRUE(runtime->saveFrame(shot));
    const engine::Image frame = engine::Image::load(shot);
    ASSERT_FALSE(frame.empty());
    // Light letters in the middle of the screen, where there is nothing else.
    const float perUnit = static_cast<float>(frame.width) / 640;
    int light = 0;
    const auto box = label->worldBox();
    // Design y grows upwards while image rows run down from the top, so the box's upper edge gives
    // the first row. At one pixel per unit, a box from y 100 to 140 covers rows 820 to 860.
    for (int y = static_cast<int>((960 - box.maxY()) * perUnit); y < (960 - box.minY()) * perUnit; ++y) {
        for (int x = static_cast<int>(box.minX() * perUnit); x < box.maxX() * perUnit; ++x) {
            // Red is the lowest byte and green the next; both must be bright to count.
            const std::uint32_t pixel = frame.pixels[static_cast<std::size_t>(y) * frame.width + x];
            light += (pixel & 0xff) > 200 && ((pixel >> 8) & 0xff) > 200 ? 1 : 0;
        }
    }
    EXPECT_GT(light, 50);
}

} // namespace
