/*
 * Checks particles, motion streaks, filled shapes and round stencils by stepping them by hand and
 * looking at the geometry they draw. Small subclasses open up animate() and draw(), so no scene or
 * frame loop is needed. Each draw goes into a recording canvas, where calls and vertices stand in
 * for the picture. Tests that load settings also empty the shared problem list first, so that what
 * they find in it afterwards comes from their own load.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <cstdlib>

#include "asset_folder.h"
#include "engine/clock.h"
#include "engine/diagnostics.h"
#include "engine/effects.h"
#include "recording_canvas.h"

namespace {

using engine::Color;
using engine::ParticleSettings;
using engine::Vec2;
using engine_test::RecordingCanvas;
using testing::ElementsAre;
using testing::HasSubstr;

// Makes the inherited animate(), draw() and constructors public, so a test decides when time
// passes.
class TestParticles : public engine::Particles {
public:
    using Particles::animate;
    using Particles::draw;
    using Particles::Particles;

    // Each particle is one quad.
    std::size_t alive() {
        RecordingCanvas canvas;
        draw(canvas, {}, 1);
        // No live particle means no draw call at all, so the first call may only be looked at when
        // there is one. Four vertices make one particle.
        return canvas.calls.empty() ? 0 : canvas.calls[0].vertices.size() / 4;
    }
    void run(float seconds) {
        // Whole steps of a sixtieth, rounded: 0.52 seconds is 31.2 and so runs 31 steps.
        for (int step = 0; step < std::lround(seconds * 60); ++step) {
            animate(1.f / 60);
        }
    }
};

class TestStreak : public engine::MotionStreak {
public:
    using MotionStreak::animate;
    using MotionStreak::draw;
    using MotionStreak::MotionStreak;
};

class TestShapes : public engine::Shapes {
public:
    using Shapes::draw;
};

// With 60 particles that live one second, a steady emitter has to release 60 a second, or one a
// step, to keep the count up.
ParticleSettings steady(float duration) {
    ParticleSettings settings;
    settings.count = 60;
    settings.life = 1;
    settings.duration = duration;
    return settings;
}

class ParticlesTest : public testing::Test {
protected:
    // The particles age by the steps given to animate(), so they still live and die while this
    // clock stands still.
    ParticlesTest() { engine::clock::freezeAt(1'700'000'000); }
};

TEST_F(ParticlesTest, ABurstComesAtOnceAndDiesWithItsLife) {
    auto particles = std::make_shared<TestParticles>(steady(0));
    EXPECT_EQ(particles->alive(), 0u);
    particles->animate(1.f / 60);
    EXPECT_EQ(particles->alive(), 60u);
    particles->run(0.5f);
    EXPECT_EQ(particles->alive(), 60u);
    // 1 + 31 + 31 steps make just over a second, so the whole burst has outlived its life. The
    // longer run after it shows that no second burst follows.
    particles->run(0.52f);
    EXPECT_EQ(particles->alive(), 0u);
    particles->run(2);
    EXPECT_EQ(particles->alive(), 0u);
}

TEST_F(ParticlesTest, ADurationEmitsAtARateThatKeepsTheCountAliveThenStops) {
    auto parent = std::make_shared<engine::Node>();
    auto particles = std::make_shared<TestParticles>(steady(2));
    particles->setRemovesItself(true);
    parent->addChild(particles);
    particles->run(0.5f);
    // Half a second at 60 a second gives about 30. The count then levels off at 60, when as many
    // die as are born.
    EXPECT_NEAR(static_cast<double>(particles->alive()), 30, 1);
    particles->run(1);
    EXPECT_NEAR(static_cast<double>(particles->alive()), 60, 1);
    particles->run(0.5f);
    EXPECT_NEAR(static_cast<double>(particles->alive()), 60, 1);
    // Emission has just ended but particles are still alive, so the emitter must stay in its
    // parent. The last of them dies at about 3 seconds, and the next run reaches 3.1.
    EXPECT_EQ(particles->parent(), parent.get());
    particles->run(1.1f);
    EXPECT_EQ(particles->alive(), 0u);
    EXPECT_EQ(particles->parent(), nullptr);
}

TEST_F(ParticlesTest, ForeverNeverStopsUntilToldAndRestartBeginsAgain) {
    auto particles = std::make_shared<TestParticles>(steady(engine::kForever));
    particles->run(10);
    EXPECT_NEAR(static_cast<double>(particles->alive()), 60, 1);
    // Stopping ends only the emission. Those already out live on, so half a second later about
    // half are left.
    particles->stop();
    particles->run(0.5f);
    EXPECT_NEAR(static_cast<double>(particles->alive()), 30, 2);
    particles->run(0.6f);
    EXPECT_EQ(particles->alive(), 0u);
    particles->restart();
    particles->run(0.25f);
    EXPECT_NEAR(static_cast<double>(particles->alive()), 15, 1);
}

TEST_F(ParticlesTest, TheyLeaveTheCLibrarysGeneratorAlone) {
    std::srand(7);
    // The first number after seeding is the reference. Seeding again and running particles with
    // random spreads must leave that same number next in line, which a single rand() inside the
    // effect would use up.
    const int expected = std::rand();
    std::srand(7);
    ParticleSettings settings = steady(1);
    settings.lifeSpread = 0.5f;
    settings.angleSpread = 180;
    settings.speedSpread = 50;
    auto particles = std::make_shared<TestParticles>(settings);
    particles->run(2);
    EXPECT_EQ(std::rand(), expected);
}

TEST_F(ParticlesTest, ParticlesOnceOutStayWhereTheParentPutThem) {
    ParticleSettings settings = steady(0);
    settings.count = 1;
    settings.speed = 0;
    settings.startSize = settings.endSize = 10;
    auto particles = std::make_shared<TestParticles>(settings);
    particles->setPosition({100, 100});
    particles->animate(1.f / 60);
    // The emitter moves after its only particle is out. The particle has no speed, so it must
    // still be drawn around (100, 100), although the transform passed to draw() now carries 300.
    particles->setPosition({300, 300});
    RecordingCanvas canvas;
    // The world transform of the moved emitter: its own place in its parent.
    particles->draw(canvas, particles->toParent(), 1);
    ASSERT_EQ(canvas.calls.size(), 1u);
    Vec2 middle;
    for (const auto& vertex : canvas.calls[0].vertices) {
        // A quarter of each of the four corners adds up to the centre of the quad.
        middle += vertex.position * 0.25f;
    }
    EXPECT_NEAR(middle.x, 100, 1e-3);
    EXPECT_NEAR(middle.y, 100, 1e-3);
}

TEST(ParticleSettingsTest, AreReadFromAPropertyListAndItsFaultsReported) {
    engine_test::AssetFolder assets;
    const std::string file = assets.put("spark.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0"><dict>
<key>image</key><string>spark.png</string>
<key>count</key><integer>120</integer>
<key>duration</key><real>1.5</real>
<key>life</key><real>1.6</real>
<key>speed</key><integer>420</integer>
<key>gravity</key><array><integer>0</integer><integer>-320</integer></array>
<key>startColor</key><string>#ffe066</string>
<key>endColor</key><string>#ffb30000</string>
<key>additive</key><true/>
<key>endSize</key><string>small</string>
</dict></plist>)");
    engine::takeProblems();
    const ParticleSettings settings = ParticleSettings::load(file);
    EXPECT_EQ(settings.image, "spark.png");
    EXPECT_EQ(settings.count, 120);
    EXPECT_FLOAT_EQ(settings.duration, 1.5f);
    EXPECT_FLOAT_EQ(settings.life, 1.6f);
    EXPECT_FLOAT_EQ(settings.speed, 420);
    EXPECT_EQ(settings.gravity, (Vec2{0, -320}));
    // Six digits mean a fully opaque colour. With eight, the last two are the alpha, so the end
    // colour below is fully transparent.
    EXPECT_EQ(settings.startColor, (Color{0xff, 0xe0, 0x66, 0xff}));
    EXPECT_EQ(settings.endColor, (Color{0xff, 0xb3, 0x00, 0x00}));
    EXPECT_TRUE(settings.additive);
    // A value of the wrong type leaves the default in place and is reported under its key, while
    // the rest of the file is still read.
    EXPECT_FLOAT_EQ(settings.endSize, ParticleSettings{}.endSize);
    EXPECT_THAT(engine::takeProblems(), ElementsAre(HasSubstr("endSize")));
    ParticleSettings::load("missing.plist");
    EXPECT_THAT(engine::takeProblems(), ElementsAre(HasSubstr("missing.plist")));
}

TEST(ShapesTest, LinesDotsAndPolygonsAreFilledAndTinted) {
    TestShapes shapes;
    shapes.addLine({0, 0}, {10, 0}, 4, {0, 0, 255, 255});
    shapes.addDot({50, 50}, 5, Color{255, 255, 255, 255});
    shapes.addPolygon({{0, 0}, {1, 0}}, {0, 0, 0, 255}); // two corners enclose nothing
    // The tint multiplies each colour channel by channel: the blue line turns black under red, and
    // the white dot turns red.
    shapes.setColor({255, 0, 0});
    RecordingCanvas canvas;
    shapes.draw(canvas, {}, 1);
    // One call for the line and one for the dot, in the order added. The polygon with two corners
    // adds none.
    ASSERT_EQ(canvas.calls.size(), 2u);
    float top = -1e9, bottom = 1e9;
    for (const auto& vertex : canvas.calls[0].vertices) {
        top = std::max(top, vertex.position.y);
        bottom = std::min(bottom, vertex.position.y);
    }
    // The width is spread to both sides of the line, from edge to edge 4.
    EXPECT_NEAR(top - bottom, 4, 1e-4);
    EXPECT_EQ(canvas.calls[0].vertices[0].color, (Color{0, 0, 0, 255}));
    for (const auto& vertex : canvas.calls[1].vertices) {
        EXPECT_NEAR((vertex.position - Vec2{50, 50}).length(), 5, 1e-3);
        EXPECT_EQ(vertex.color.r, 255);
    }
    shapes.clear();
    RecordingCanvas empty;
    shapes.draw(empty, {}, 1);
    EXPECT_TRUE(empty.calls.empty());
}

TEST(StencilTest, ACircleIsARoundConvexOutline) {
    engine::Stencil stencil;
    stencil.setCircle({10, 20}, 30);
    const auto outline = stencil.clipOutline();
    // Stops the test on an outline too coarse to pass as round, or an empty one that the loop
    // would let through.
    ASSERT_GE(outline.size(), 12u);
    for (const Vec2 corner : outline) {
        EXPECT_NEAR((corner - Vec2{10, 20}).length(), 30, 1e-3);
    }
}

TEST(MotionStreakTest, TheRibbonFollowsThePositionAndFades) {
    auto streak = std::make_shared<TestStreak>(0.5f, 8, Color{255, 255, 255, 255}, "");
    // Eleven positions, from x = 0 to 100, each give the ribbon two vertices, one per edge, hence
    // 22. They take under 0.2 seconds, less than the fade time of 0.5, so the oldest is still
    // there.
    for (int step = 0; step <= 10; ++step) {
        streak->setPosition({step * 10.f, 0});
        streak->animate(1.f / 60);
    }
    RecordingCanvas canvas;
    streak->draw(canvas, streak->toParent(), 1);
    ASSERT_EQ(canvas.calls.size(), 1u);
    const auto& ribbon = canvas.calls[0].vertices;
    EXPECT_EQ(ribbon.size(), 22u);
    // Drawn in the parent's space: the ribbon runs back from where the streak is to where it was.
    EXPECT_NEAR(ribbon.front().position.x, 0, 1e-3);
    EXPECT_NEAR(ribbon.back().position.x, 100, 1e-3);
    EXPECT_NEAR(std::abs(ribbon.front().position.y - ribbon[1].position.y), 8, 1e-3);
    // The vertices run from oldest to newest, so the tail is the more transparent end.
    EXPECT_LT(ribbon.front().color.a, ribbon.back().color.a);
    // 40 steps are about 0.67 seconds, longer than the fade, and without movement no new ribbon
    // takes the old one's place.
    for (int step = 0; step < 40; ++step) {
        streak->animate(1.f / 60);
    }
    RecordingCanvas faded;
    streak->draw(faded, streak->toParent(), 1);
    EXPECT_TRUE(faded.calls.empty());
    streak->setPosition({500, 0});
    streak->animate(1.f / 60);
    streak->reset();
    RecordingCanvas afterReset;
    streak->draw(afterReset, streak->toParent(), 1);
    EXPECT_TRUE(afterReset.calls.empty());
}

} // namespace

namespace {

TEST(BakedParticles, TheTournamentsSparksLoadWithTheirPicture) {
    const std::string pack = engine_test::bakedPack();
    // Without the baked files there is nothing to load, so the test is skipped instead of failing.
    if (pack.empty()) {
        GTEST_SKIP() << "the pack has not been baked";
    }
    engine_test::useBakedPack(pack);
    engine::takeProblems();
    const auto settings = ParticleSettings::load("TournamentParticle/yellowBig/dulvar_yellow_big.plist");
    EXPECT_EQ(settings.count, 120);
    EXPECT_EQ(settings.gravity, (Vec2{0, -320}));
    TestParticles particles(settings);
    // One step of a tenth of a second has to release at least one particle, or there would be no
    // call to inspect.
    particles.animate(0.1f);
    RecordingCanvas canvas;
    particles.draw(canvas, {}, 1);
    ASSERT_EQ(canvas.calls.size(), 1u);
    EXPECT_NE(canvas.calls[0].texture, nullptr);
    // Taken after drawing, so it covers the picture as well as the settings.
    EXPECT_TRUE(engine::takeProblems().empty());
}

} // namespace
