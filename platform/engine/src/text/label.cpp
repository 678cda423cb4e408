/*
 * Turns a label's text, font and layout settings into a TextBlock and draws it. The constructors
 * and each setter that finds a changed value end in arrange(), which lays the whole text out again
 * and takes the widget's size from the result. draw() only reads that block, in up to three
 * passes: the shadow, the outlines, and last the letters and pictures.
 */
#include "engine/label.h"

#include "engine/canvas.h"
#include "hex_color.h"
#include "text/font.h"
#include "text/text_block.h"

namespace engine {
namespace {

constexpr std::string_view kDefaultFont = "ui/outlined.fnt";
// How dark the drop shadow is, against the outline's own colour.
constexpr float kShadowStrength = 0.6f;
constexpr Rect kWhole{{0, 0}, {1, 1}};

// The origin moves back by the margin and the size grows by twice as much, so the centre stays: 20
// by 8 at (10, 10) with margin 2 becomes 24 by 12 at (8, 8).
Rect grown(const Rect& box, float margin) {
    return {box.origin - Vec2{margin, margin}, {box.size.width + 2 * margin, box.size.height + 2 * margin}};
}

Rect moved(const Rect& box, Vec2 offset) {
    return {box.origin + offset, box.size};
}

} // namespace

Label::Label() : Label("", kDefaultFont) {}

Label::Label(std::string_view text, std::string_view fontFile)
    : m_text(text), m_font(Font::get(fontFile.empty() ? kDefaultFont : fontFile)) {
    arrange();
}

Label::~Label() = default;

void Label::setText(std::string_view text) {
    if (text == m_text && m_block) {
        return;
    }
    m_text = text;
    arrange();
}

void Label::setFont(std::string_view fontFile) {
    auto font = Font::get(fontFile.empty() ? kDefaultFont : fontFile);
    if (font == m_font) {
        return;
    }
    m_font = std::move(font);
    arrange();
}

// Zero or less selects the font's own size, in arrange(), draw() and fontSize() alike.
void Label::setFontSize(float size) {
    if (size == m_fontSize) {
        return;
    }
    m_fontSize = size;
    arrange();
}

float Label::fontSize() const {
    if (m_fontSize > 0) {
        return m_fontSize;
    }
    return m_font ? m_font->size() : 0;
}

void Label::setAlign(TextAlign align) {
    if (align == m_align) {
        return;
    }
    m_align = align;
    arrange();
}

void Label::setFitWidth(float width) {
    if (width == m_fitWidth) {
        return;
    }
    m_fitWidth = width;
    arrange();
}

void Label::setWrapWidth(float width) {
    if (width == m_wrapWidth) {
        return;
    }
    m_wrapWidth = width;
    arrange();
}

void Label::setShowsPictures(bool shows) {
    if (shows == m_showsPictures) {
        return;
    }
    m_showsPictures = shows;
    arrange();
}

void Label::arrange() {
    const TextLayout layout{m_fontSize > 0 ? m_fontSize : m_font->size(), m_wrapWidth, m_fitWidth, m_align,
                            m_showsPictures};
    m_block = std::make_unique<TextBlock>(TextBlock::arrange(*m_font, m_text, layout));
    Widget::setSize(m_block->size);
}

void Label::draw(Canvas& canvas, const Transform& toWorld, float alpha) {
    if (!m_block || alpha <= 0) {
        return;
    }
    const Font& font = *m_font;
    const float scale = m_block->scale;
    const float size = (m_fontSize > 0 ? m_fontSize : font.size()) * scale;
    const auto outline = font.outline();
    const auto outlined = [&](const TextBlock::Piece& piece) {
        return piece.run && (piece.run->glyphs ? !piece.run->glyphs->outline.empty()
                                               : piece.run->outlineTexture() != nullptr);
    };
    // A run's letters, or their outline, moved by `offset`: quads from the pages, or the run's one image.
    const auto drawRun = [&](const TextBlock::Piece& piece, bool edge, Vec2 offset, Color color) {
        const TextRun& run = *piece.run;
        if (run.glyphs) {
            // From page pixels to units of the shrunk block. piece.box is shrunk already, so this
            // applies just to the letter's own offset and size.
            const float unit = scale / kTextDensity;
            for (const PlacedGlyph& glyph : edge ? run.glyphs->outline : run.glyphs->fill) {
                // Letter boxes run downwards from the top of the run, the block upwards, so y is
                // flipped: in a run 40 pixels high, a letter from 10 to 30 has its lower edge 10
                // pixels above the bottom.
                const Rect box{{piece.box.origin.x + glyph.box.origin.x * unit,
                                piece.box.origin.y + (run.pixels.height - glyph.box.maxY()) * unit},
                               {glyph.box.size.width * unit, glyph.box.size.height * unit}};
                canvas.drawQuad(glyph.page, toWorld, moved(box, offset), glyph.uv, color);
            }
        } else if (edge) {
            // The outline's image is larger than the letters' by a margin on each side, given in
            // unshrunk units. Outline letters from the pages carry boxes of their own and need no
            // growing.
            const Rect box = grown(piece.box, run.outlineMargin * scale);
            canvas.drawQuad(run.outlineTexture(), toWorld, moved(box, offset), kWhole, color);
        } else if (run.fillTexture() != nullptr) {
            canvas.drawQuad(run.fillTexture(), toWorld, moved(piece.box, offset), kWhole, color);
        }
    };
    if (font.shadow() > 0) {
        const Color shade = faded(outline.value_or(kBlack), alpha * kShadowStrength);
        // Downwards, by a share of the shrunk size: a shadow of 0.05 at font size 40 and scale 0.5
        // gives 1 unit.
        const Vec2 offset{0, -font.shadow() * size};
        for (const auto& piece : m_block->pieces) {
            if (piece.run) {
                // The outline casts the shadow where a run has one, otherwise the letters do.
                // Drawing both would darken the shade where they overlap.
                drawRun(piece, outlined(piece), offset, shade);
            }
        }
    }
    if (outline) {
        const Color edge = faded(*outline, alpha);
        // All outlines go down before any letters, so that one run's outline cannot cover the
        // letters of its neighbour.
        for (const auto& piece : m_block->pieces) {
            if (outlined(piece)) {
                drawRun(piece, true, {}, edge);
            }
        }
    }
    // The node's colour tints the letters alone.
    const Color letters = faded(detail::multiplied(font.fill(), color()), alpha);
    for (const auto& piece : m_block->pieces) {
        if (piece.picture) {
            canvas.drawQuad(piece.picture.get(), toWorld, piece.box, kWhole, faded(kWhite, alpha));
        } else if (piece.run) {
            drawRun(piece, false, {}, letters);
        }
    }
}

} // namespace engine
