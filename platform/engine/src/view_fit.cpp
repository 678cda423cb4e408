/*
 * Works out how a design is scaled and placed in a window, and keeps the present result for the
 * runtime. Both setters store their size and compute the fit anew, so current() only reads, and
 * the setters may come in either order.
 */
#include "view_fit.h"

#include <algorithm>

namespace engine::view {
namespace {

struct State {
    Size design;
    Size window{640, 960};
    Fit fit = view::fit({}, {640, 960});
};

State& state() {
    static State instance;
    return instance;
}

bool isEmpty(Size size) {
    return size.width <= 0 || size.height <= 0;
}

} // namespace

bool isPhoneShaped(Size design, Size window) {
    if (isEmpty(design) || isEmpty(window)) {
        return false;
    }
    const bool designUpright = design.height >= design.width;
    const bool windowUpright = window.height >= window.width;
    // A square window counts as upright above, but suits a design held either way.
    const bool square = window.height == window.width;
    if (designUpright != windowUpright && !square) {
        return false;
    }
    const float shape = std::max(window.width, window.height) / std::min(window.width, window.height);
    return shape >= kSquarestPhoneShape - 1e-3f && shape <= kLongestPhoneShape + 1e-3f;
}

Fit fit(Size design, Size window) {
    Fit result;
    // Empty sizes are replaced before the divisions below, which would otherwise divide by zero.
    if (isEmpty(window)) {
        window = {1, 1};
    }
    if (isEmpty(design)) {
        design = window;
    }
    result.design = design;
    const float across = window.width / design.width;
    const float up = window.height / design.height;
    // The design's own shape always fits exactly, whatever the tolerance of the phone shapes.
    result.letterboxed = !isPhoneShaped(design, window) && across != up;
    // The smaller scale shows the whole design; the larger fills the window and lets the design
    // run over. A 640x960 design in a 1080x1920 window has ratios 1.6875 and 2: it fills at 2, is
    // drawn 1280 wide, and left is -100.
    result.scale = result.letterboxed ? std::min(across, up) : std::max(across, up);
    const Size drawn{design.width * result.scale, design.height * result.scale};
    result.left = (window.width - drawn.width) / 2;
    result.top = (window.height - drawn.height) / 2;
    if (result.letterboxed) {
        result.visible = {{0, 0}, design};
        result.frame = drawn;
    } else {
        const Size seen{window.width / result.scale, window.height / result.scale};
        // In that example 540 of the 640 units across are seen, starting at x = 50.
        result.visible = {{(design.width - seen.width) / 2, (design.height - seen.height) / 2}, seen};
        result.frame = window;
    }
    return result;
}

void setWindowPixels(Size pixels) {
    State& s = state();
    s.window = pixels;
    s.fit = fit(s.design, pixels);
}

Size windowPixels() {
    return state().window;
}

const Fit& current() {
    return state().fit;
}

void setDesign(Size design) {
    State& s = state();
    s.design = design;
    s.fit = fit(design, s.window);
}

Size design() {
    return state().design;
}

} // namespace engine::view
