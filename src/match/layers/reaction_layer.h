// The timing bar of the early rooms: a bar with the in-time zone marked, and a tick that runs along it.
#pragma once

#include "engine/ui.h"

#include <memory>

class ReactionLayer : public engine::Layer {
public:
    static constexpr int kTag = 5;
    static constexpr int kPanelTag = 2;
    // The pieces of the bar's panel, by tag.
    static constexpr int kEndMark = 41;
    static constexpr int kResultMark = 42;
    static constexpr int kTick = 44;
    static constexpr int kResultLabel = 45;
    static constexpr int kGlow = 46;
    static constexpr int kInTimeTop = 47;
    static constexpr int kEarlyTop = 48;
    static constexpr int kInTimeBottom = 49;
    static constexpr int kLateBottom = 50;

    static std::shared_ptr<ReactionLayer> create();
};
