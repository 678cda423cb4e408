// Where the design lies in the window: the scale, the letterbox and the part of the design that shows.
#pragma once

#include "engine/geometry.h"

namespace engine::view {

// Pixels of the window to a design unit, and where the design's top left corner lands, in pixels from the
// window's top left. The offsets are negative where the design runs past the window's edges.
struct Fit {
    float scale = 1;
    float left = 0;
    float top = 0;
    Size design;
    Rect visible; // design units
    Size frame;   // pixels, without the letterbox
    bool letterboxed = false;

    // Design units (y up) to window pixels (y down), and back.
    Vec2 toPixels(Vec2 point) const {
        return {left + point.x * scale, top + (design.height - point.y) * scale};
    }
    Vec2 toDesign(Vec2 pixel) const {
        return {(pixel.x - left) / scale, design.height - (pixel.y - top) / scale};
    }
};

// Phones and tablets are between these shapes, long side over short side. A window of such a shape is
// filled with no border; the design's overhang is a sliver that the game keeps clear of.
inline constexpr float kSquarestPhoneShape = 4.0f / 3.0f;
inline constexpr float kLongestPhoneShape = 19.5f / 9.0f;

// Whether the window is a phone's shape, held the way the design is held.
bool isPhoneShaped(Size design, Size window);

// How a design fills a window of that many pixels. Without a design the window's pixels are the units.
Fit fit(Size design, Size window);

// The design resolution that the game set; empty before it does.
void setDesign(Size design);
Size design();

// The view the runtime shows: its window's size in pixels, kept up to date as the window changes.
void setWindowPixels(Size pixels);
Size windowPixels();
// The present fit of the design resolution to the window.
const Fit& current();

} // namespace engine::view
