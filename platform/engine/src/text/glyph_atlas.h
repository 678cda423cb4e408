// Letters of a face at a size, each rasterised once into that face and size's pages, which every font using
// them shares, and runs of text shaped into them: a new text then costs its shaping and no new pixels. The
// letters lie exactly where the whole-run renderer puts them, in an image of the same size.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"
#include "engine/texture.h"

namespace engine {

// One letter of a run: where it lies, in pixels from the top left of the run's letters without their
// outline, and what part of its page shows it.
struct PlacedGlyph {
    const Texture* page = nullptr;
    Rect box; // x to the right, y downwards
    Rect uv;
};

struct GlyphRun {
    // The run's letters without their outline, as the whole-run renderer's image would be.
    int width = 0;
    int height = 0;
    std::vector<PlacedGlyph> fill;
    std::vector<PlacedGlyph> outline; // empty without an outline
};

// Nothing where the glyph path does not apply: a face it cannot open, letters too large for a page, or a text
// whose script needs the whole-run renderer's shaping (Devanagari, joined marks), or no text at all.
std::optional<GlyphRun> shapeGlyphs(const std::string& face, int pixels, int outline, std::string_view text);

// How many letters have been rasterised into the pages since the start.
std::uint64_t rasterisedGlyphs();

} // namespace engine
