// A font file: the faces that draw it, its size, fill, outline and shadow, and the pictures that stand for
// some characters. It renders runs of text in one face into images and keeps them, so that the same text
// costs nothing the second time.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/texture.h"
#include "text/glyph_atlas.h"

namespace engine {

// Text is rendered at the density of the baked pictures.
inline constexpr float kTextDensity = 2;
// A line is this many sizes high.
inline constexpr float kLineHeight = 1.15f;

// One run of text in one face, in white so that a colour can tint it: letters from the shared pages where the
// glyph path applies, or else an image of the whole run.
struct TextRun {
    std::optional<GlyphRun> glyphs;
    // The pixels until the first draw, when they move into the textures: keeping both would hold every text
    // on screen twice.
    mutable Image fill;
    mutable Image outline;   // empty without an outline
    Size pixels;             // of `fill`, or of the image the letters would make
    float advance = 0;       // design units
    float ascent = 0;        // from the baseline up to the top edge of `fill`
    float outlineMargin = 0; // how far `outline` reaches past `fill` on every side

    // Made on the first draw, so that measuring needs no renderer.
    const Texture* fillTexture() const;
    const Texture* outlineTexture() const;

private:
    mutable TexturePtr m_fillTexture;
    mutable TexturePtr m_outlineTexture;
};

class Font {
public:
    // Kept by file name. A missing or malformed file, or a face that cannot be opened, is reported and gives
    // the default face, so this never fails.
    static std::shared_ptr<Font> get(std::string_view file);
    // The system's face, white and plain, for when nothing else can be had.
    static std::shared_ptr<Font> fallback();

    const std::string& file() const { return m_file; }
    float size() const { return m_size; }
    Color fill() const { return m_fill; }
    // Nothing for a plain font.
    std::optional<Color> outline() const { return m_outline; }
    // Fractions of the size.
    float outlineWidth() const { return m_outlineWidth; }
    float shadow() const { return m_shadow; }
    // The picture that stands for the character, or "" for none.
    std::string_view picture(char32_t character) const;

    // 0 is the face, the fallbacks follow. A character that no face has goes to the face.
    int faceCount() const { return static_cast<int>(m_faces.size()); }
    int faceFor(char32_t character) const;
    // Design units at the given size.
    float advance(std::string_view text, int face, float size) const;
    float ascent(int face, float size) const;
    float descent(int face, float size) const;
    // Letter by letter from the shared pages where that applies, else as one image.
    std::shared_ptr<const TextRun> render(std::string_view text, int face, float size) const;
    // Always as one image, never kept: the path for scripts that need it, and what the letters match.
    std::shared_ptr<const TextRun> renderWhole(std::string_view text, int face, float size) const;

    // How many runs have been rasterised whole since the start; the cache keeps this from growing for old
    // text, and runs drawn letter by letter never add to it.
    static std::uint64_t renderedRuns();
    // How many runs have been made since the start, either way.
    static std::uint64_t madeRuns();

private:
    friend struct FontLoader;
    int outlinePixels(int pixels) const;
    std::string m_file;
    std::vector<std::string> m_faces; // full paths that open
    std::vector<std::pair<char32_t, std::string>> m_pictures;
    std::optional<Color> m_outline;
    Color m_fill = kWhite;
    float m_size = 26;
    float m_outlineWidth = 0;
    float m_shadow = 0;
};

// Marks and joiners that belong to the letter before them and so to its face.
bool joinsPrevious(char32_t character);
bool isDevanagari(char32_t character);

} // namespace engine
