/*
 * Answers the director's questions about sizes from the one fit that engine::view keeps.
 */
#include "engine/diagnostics.h"
#include "engine/director.h"
#include "sdl_canvas.h"
#include "view_fit.h"

namespace engine::director {

void setDesignResolution(Size size) {
    view::setDesign(size);
}

Size windowSize() {
    // Design units, not pixels; until a design is set, the fit uses the window's own size for it.
    return view::current().design;
}

Size frameSize() {
    return view::current().frame;
}

Rect visibleRect() {
    return view::current().visible;
}

bool captureScene(const std::string& path) {
    return sdl::drawToFile(
        sdl::renderer(), windowSize(), Rect{{0, 0}, windowSize()},
        [](Canvas& canvas) { runningScene().visit(canvas, Transform{}, 1.0f); }, path);
}

} // namespace engine::director
