// What any screen must hold whatever the window's shape: its texts lie inside the visible part of the design,
// readable and clear of each other, what takes a touch is big enough for a finger, and its backdrop covers
// the whole window.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/director.h"
#include "engine/label.h"
#include "engine/scroll_view.h"
#include "engine/widget.h"
#include "platform/engine/recording_canvas.h"

namespace layout_facts {

inline constexpr float kTouchSide = 64;
// A box may reach this far past an edge or into its neighbour: rounding of scaled layouts.
inline constexpr float kSlack = 0.5f;
// The least height of text and the least side of a touch target, in design units on screen.
inline constexpr float kLeastText = 19.99f;
inline constexpr float kLeastTouch = 63.99f;
// Text boxes hold some air around their letters: they may touch that much.
inline constexpr float kTextSlack = 2;

inline bool overlap(const engine::Rect& a, const engine::Rect& b, float slack = kSlack) {
    return a.minX() + slack < b.maxX() && b.minX() + slack < a.maxX() && a.minY() + slack < b.maxY() &&
           b.minY() + slack < a.maxY();
}

inline bool inside(const engine::Rect& box, const engine::Rect& frame, float slack = kSlack) {
    return box.minX() >= frame.minX() - slack && box.maxX() <= frame.maxX() + slack &&
           box.minY() >= frame.minY() - slack && box.maxY() <= frame.maxY() + slack;
}

// Shown, as are all the nodes above it, and not faded out.
inline bool shown(const engine::Node& node) {
    for (const engine::Node* at = &node; at != nullptr; at = at->parent()) {
        if (!at->isVisible() || at->opacity() == 0) {
            return false;
        }
    }
    return true;
}

// A text that is drawn: shown, as are all the nodes above it, and not faded out. One in a scrolling view
// counts only while it lies wholly inside the view, since the view cuts off the rest.
inline void collectShownTexts(const engine::Node& node, const engine::Rect* view,
                              std::vector<const engine::Label*>& texts) {
    if (!node.isVisible() || node.opacity() == 0) {
        return;
    }
    if (const auto* label = dynamic_cast<const engine::Label*>(&node); label && !label->text().empty()) {
        const engine::Rect box = label->worldBox();
        const bool inside =
            view == nullptr || (box.minX() >= view->minX() - kSlack && box.maxX() <= view->maxX() + kSlack &&
                                box.minY() >= view->minY() - kSlack && box.maxY() <= view->maxY() + kSlack);
        if (inside) {
            texts.push_back(label);
        }
    }
    const engine::Rect own = node.worldBox();
    const engine::Rect* inner = dynamic_cast<const engine::ScrollView*>(&node) != nullptr ? &own : view;
    for (const engine::NodePtr& child : node.children()) {
        collectShownTexts(*child, inner, texts);
    }
}

inline std::vector<const engine::Label*> shownTexts(const engine::Node& root) {
    std::vector<const engine::Label*> texts;
    collectShownTexts(root, nullptr, texts);
    return texts;
}

inline void expectInsideScreen(const engine::Node& node, const std::string& what) {
    const engine::Rect visible = engine::director::visibleRect();
    const engine::Rect box = node.worldBox();
    EXPECT_GE(box.minX(), visible.minX() - kSlack) << what;
    EXPECT_LE(box.maxX(), visible.maxX() + kSlack) << what;
    EXPECT_GE(box.minY(), visible.minY() - kSlack) << what;
    EXPECT_LE(box.maxY(), visible.maxY() + kSlack) << what;
}

// Every text drawn under `root` lies on screen, and none covers another, except a text over its own shadow
// (the same words a few units off).
inline void expectTextsOnScreenAndApart(const engine::Node& root) {
    constexpr float kShadowOffset = 6;
    const std::vector<const engine::Label*> texts = shownTexts(root);
    for (const engine::Label* text : texts) {
        expectInsideScreen(*text, text->text());
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            const engine::Label& a = *texts[i];
            const engine::Label& b = *texts[j];
            const engine::Vec2 apart = a.worldBox().center() - b.worldBox().center();
            if (a.text() == b.text() && std::abs(apart.x) <= kShadowOffset &&
                std::abs(apart.y) <= kShadowOffset) {
                continue;
            }
            EXPECT_FALSE(overlap(a.worldBox(), b.worldBox()))
                << "\"" << a.text() << "\" covers \"" << b.text() << "\"";
        }
    }
}

// A full-width popup is drawn at its design size, or larger, only where the screen shows this much of the
// design's width; a narrower phone shows the whole popup smaller, its buttons with it.
inline constexpr float kFullPopupWidth = 600;

inline bool popupsAtFullSize() {
    return engine::director::visibleRect().size.width >= kFullPopupWidth;
}

// Each named widget is at least a finger's size on screen.
inline void expectFingerSized(const engine::Node& root, const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        const engine::NodePtr found = root.findOrNull(name);
        ASSERT_TRUE(found) << name;
        const engine::Rect box = found->worldBox();
        EXPECT_GE(box.size.width, kTouchSide - kSlack) << name;
        EXPECT_GE(box.size.height, kTouchSide - kSlack) << name;
    }
}

// Drawn, the screen leaves nothing of what lies beneath it in sight: one opaque shape covers the visible
// part.
inline void expectScreenCovered(engine::Node& screen) {
    engine_test::RecordingCanvas canvas;
    screen.visit(canvas, screen.parent() != nullptr ? screen.parent()->toWorld() : engine::Transform{}, 1.0f);
    const engine::Rect visible = engine::director::visibleRect();
    const bool covered = std::any_of(canvas.calls.begin(), canvas.calls.end(), [&](const auto& call) {
        if (call.vertices.empty() || call.vertices.front().color.a != 255) {
            return false;
        }
        float left = call.vertices.front().position.x, right = left;
        float bottom = call.vertices.front().position.y, top = bottom;
        for (const engine::Vertex& vertex : call.vertices) {
            left = std::min(left, vertex.position.x);
            right = std::max(right, vertex.position.x);
            bottom = std::min(bottom, vertex.position.y);
            top = std::max(top, vertex.position.y);
        }
        return left <= visible.minX() + kSlack && right >= visible.maxX() - kSlack &&
               bottom <= visible.minY() + kSlack && top >= visible.maxY() - kSlack;
    });
    EXPECT_TRUE(covered);
}

// The shown texts under a node.
inline std::vector<const engine::Label*> texts(const engine::Node& root) {
    return shownTexts(root);
}

// Every shown text under `root` lies in the visible window, is drawn at least 20 units high and runs into no
// other.
inline void expectTextsFinished(const engine::Node& root) {
    const engine::Rect visible = engine::director::visibleRect();
    const std::vector<const engine::Label*> all = texts(root);
    EXPECT_FALSE(all.empty());
    for (const engine::Label* label : all) {
        const engine::Rect box = label->worldBox();
        EXPECT_TRUE(inside(box, visible)) << label->text() << " is off screen";
        // A line's box is its font's height, shrunk with the text where a fit width shrinks it.
        EXPECT_GE(box.size.height, kLeastText) << label->text();
    }
    for (std::size_t i = 0; i < all.size(); ++i) {
        for (std::size_t j = i + 1; j < all.size(); ++j) {
            EXPECT_FALSE(overlap(all[i]->worldBox(), all[j]->worldBox(), kTextSlack))
                << all[i]->text() << " runs into " << all[j]->text();
        }
    }
}

inline void expectTouchable(const engine::Node& button, const std::string& name) {
    const engine::Rect box = button.worldBox();
    EXPECT_GE(std::min(box.size.width, box.size.height), kLeastTouch) << name;
}

// The node covers all of the visible window.
inline void expectCoversWindow(const engine::Node& backdrop, const std::string& name) {
    EXPECT_TRUE(shown(backdrop)) << name;
    EXPECT_TRUE(inside(engine::director::visibleRect(), backdrop.worldBox(), 0)) << name;
}

} // namespace layout_facts
