// What the scene tests share: a fixture that runs frames and checks for reported problems, nodes that log
// what happens to them, and a canvas that records what is drawn.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/canvas.h"
#include "engine/diagnostics.h"
#include "engine/director.h"
#include "engine/layer.h"
#include "frame.h"

namespace scene_test {

using Log = std::vector<std::string>;

class EngineTest : public testing::Test {
protected:
    void TearDown() override {
        engine::frame::shutDown();
        EXPECT_EQ(engine::takeProblems(), std::vector<std::string>{});
    }

    // Runs whole frames and counts them, so that a callback can note the frame it ran in.
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            ++frame;
            engine::frame::update(engine::kUpdateSeconds);
        }
    }

    int frame = 0;
};

// Notes its life and what it draws into a shared log.
class Probe : public engine::Layer {
public:
    Probe(Log& log, std::string label) : m_log(&log), m_label(std::move(label)) { setName(m_label); }

    void onEnter() override {
        Layer::onEnter();
        note("enter");
    }
    void onEnterTransitionDidFinish() override {
        Layer::onEnterTransitionDidFinish();
        note("entered");
    }
    void onExit() override {
        note("exit");
        Layer::onExit();
    }

    bool onTouchBegan(const engine::Touch&) override {
        note("began");
        if (whenTouched) {
            whenTouched();
        }
        return claims;
    }
    void onTouchMoved(const engine::Touch&) override { note("moved"); }
    void onTouchEnded(const engine::Touch&) override { note("ended"); }
    void onTouchCancelled(const engine::Touch&) override { note("cancelled"); }
    void onBackKey() override {
        note("back");
        if (whenBack) {
            whenBack();
        }
    }

    void note(const std::string& what) { m_log->push_back(m_label + " " + what); }

    bool claims = true;
    std::function<void()> whenTouched;
    std::function<void()> whenBack;
    float drawnAlpha = -1;
    bool drawnClipped = false;
    engine::Transform drawnAt;

protected:
    void draw(engine::Canvas& canvas, const engine::Transform& toWorld, float alpha) override {
        drawnAlpha = alpha;
        drawnClipped = canvas.isClipping();
        drawnAt = toWorld;
        note("draw");
    }

private:
    Log* m_log;
    std::string m_label;
};

class RecordingCanvas : public engine::Canvas {
public:
    void drawTriangles(const engine::Texture*, std::span<const engine::Vertex> vertices, std::span<const int>,
                       engine::Blend) override {
        drawn.emplace_back(vertices.begin(), vertices.end());
    }

    std::vector<std::vector<engine::Vertex>> drawn;
};

} // namespace scene_test
