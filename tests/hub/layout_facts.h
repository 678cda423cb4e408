// What a finished screen holds to at any window shape: its texts shown on screen, readable and clear of each
// other, its buttons big enough to touch, and its backdrop covering the whole window.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/director.h"
#include "engine/label.h"
#include "engine/node.h"

namespace layout_facts {

// The least height of text and the least side of a touch target, in design units on screen.
inline constexpr float kLeastText = 19.99f;
inline constexpr float kLeastTouch = 63.99f;
// Text boxes hold some air around their letters: they may touch that much.
inline constexpr float kTextSlack = 2;

inline bool shown(const engine::Node& node) {
    for (const engine::Node* at = &node; at != nullptr; at = at->parent()) {
        if (!at->isVisible() || at->opacity() == 0) {
            return false;
        }
    }
    return true;
}

inline void collectTexts(const engine::Node& node, std::vector<const engine::Label*>& found) {
    if (!node.isVisible() || node.opacity() == 0) {
        return;
    }
    if (const auto* label = dynamic_cast<const engine::Label*>(&node); label && !label->text().empty()) {
        found.push_back(label);
    }
    for (const engine::NodePtr& child : node.children()) {
        collectTexts(*child, found);
    }
}

// The shown texts under a node.
inline std::vector<const engine::Label*> texts(const engine::Node& root) {
    std::vector<const engine::Label*> found;
    collectTexts(root, found);
    return found;
}

inline bool inside(const engine::Rect& box, const engine::Rect& frame, float slack = 0.5f) {
    return box.minX() >= frame.minX() - slack && box.maxX() <= frame.maxX() + slack &&
           box.minY() >= frame.minY() - slack && box.maxY() <= frame.maxY() + slack;
}

inline bool overlap(const engine::Rect& a, const engine::Rect& b, float slack = 0) {
    return a.minX() + slack < b.maxX() && b.minX() + slack < a.maxX() && a.minY() + slack < b.maxY() &&
           b.minY() + slack < a.maxY();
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
