// The four colour themes of a tournament, and how its screens adapt to the shape of the display.
#pragma once

#include <array>

#include "engine/geometry.h"

inline constexpr std::array<engine::Color, 4> kThemeColors = {
    {{0, 149, 186}, {85, 139, 47}, {173, 20, 87}, {2, 119, 189}}};
inline constexpr engine::Color kBetterColor{0, 255, 0};

// How much a layout must shrink so that a display of this shape cuts nothing off.
constexpr float getDeviceScaleFactor(engine::Size design, engine::Size device) {
    const float taller = device.height / device.width - design.height / design.width;
    return taller > 0 ? 1 - taller / 2.7f : 1 + taller / 1.7f;
}
