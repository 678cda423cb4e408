#include "text/glyph_atlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H
#include <hb-ft.h>
#include <hb.h>

#include <algorithm>
#include <map>
#include <memory>
#include <tuple>

#include "text/font.h"
#include "texture_internal.h"
#include "utf8.h"

namespace engine {
namespace {

// Each face at each size has pages of its own, so that a label's letters, outline and shadow come from one
// texture and go to the renderer as one batch. Small sizes take small pages; a size whose page is full starts
// another.
constexpr int kSmallPage = 256;
constexpr int kLargePage = 512;
constexpr int kLargeFrom = 40; // pixels
// A letter keeps a clear pixel on each side, so that smoothing at its edge reads nothing of its neighbours.
constexpr int kPadding = 1;
// Larger letters are rare and take the whole-run path.
constexpr int kMostPixels = 240;
// What the page holds where there is no letter: white, wholly transparent, as the run renderer's background.
constexpr std::uint32_t kClear = 0x00ffffff;
constexpr FT_Int32 kLoadFlags = FT_LOAD_DEFAULT | FT_LOAD_TARGET_LIGHT;

std::uint64_t g_rasterised = 0;

int floorPixels(long value) {
    return static_cast<int>((value & -64) / 64);
}

int ceilPixels(long value) {
    return floorPixels(value + 63);
}

// The pages of one face at one size, filled shelf by shelf.
struct Pages {
    int side = kSmallPage;
    std::vector<TexturePtr> pages;
    int shelfX = 0;
    int shelfY = 0;
    int shelfHeight = 0;
};

// One face file at one size: the shaper's font, the face it reads and the pages of its letters.
struct SizedFace {
    FT_Face face = nullptr;
    hb_font_t* shaper = nullptr;
    int ascent = 0;
    int height = 0;
    Pages pages;
};

// Where a letter's picture lies in the pages, and where it stands from the pen on the baseline.
struct Slot {
    const Texture* page = nullptr;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
};

class Atlas {
public:
    static Atlas& shared() {
        // Kept to the end of the process, as the faces of the whole-run renderer are.
        static auto* atlas = new Atlas;
        return *atlas;
    }

    SizedFace* face(const std::string& path, int pixels) {
        const auto key = std::make_pair(path, pixels);
        if (const auto found = m_faces.find(key); found != m_faces.end()) {
            return found->second.face != nullptr ? &found->second : nullptr;
        }
        SizedFace& sized = m_faces[key];
        FT_Face face = nullptr;
        if (m_library == nullptr || FT_New_Face(m_library, path.c_str(), 0, &face) != 0) {
            return nullptr;
        }
        if (!FT_IS_SCALABLE(face) ||
            FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(pixels) * 64, 0, 0) != 0) {
            FT_Done_Face(face);
            return nullptr;
        }
        sized.face = face;
        sized.shaper = hb_ft_font_create_referenced(face);
        hb_ft_font_set_load_flags(sized.shaper, kLoadFlags);
        const FT_Fixed scale = face->size->metrics.y_scale;
        sized.ascent = ceilPixels(FT_MulFix(face->ascender, scale));
        sized.height = ceilPixels(FT_MulFix(face->ascender - face->descender, scale));
        sized.pages.side = pixels < kLargeFrom ? kSmallPage : kLargePage;
        return &sized;
    }

    // Rasterised on first use; null when it fits no page.
    const Slot* glyph(const std::string& path, int pixels, int outline, SizedFace& face, unsigned index) {
        const auto key = std::make_tuple(path, pixels, outline, index);
        if (const auto found = m_slots.find(key); found != m_slots.end()) {
            return found->second.page != nullptr || found->second.width == 0 ? &found->second : nullptr;
        }
        Slot& slot = m_slots[key];
        if (FT_Load_Glyph(face.face, index, kLoadFlags) != 0) {
            return &slot;
        }
        FT_Glyph glyph = nullptr;
        if (FT_Get_Glyph(face.face->glyph, &glyph) != 0) {
            return &slot;
        }
        if (outline > 0) {
            FT_Glyph_Stroke(&glyph, stroker(outline), 1);
        }
        if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, 1) == 0) {
            const auto* bitmap = reinterpret_cast<FT_BitmapGlyph>(glyph);
            slot.left = bitmap->left;
            slot.top = bitmap->top;
            place(slot, bitmap->bitmap, face.pages);
        }
        FT_Done_Glyph(glyph);
        return slot.page != nullptr || slot.width == 0 ? &slot : nullptr;
    }

    hb_buffer_t* buffer() { return m_buffer; }

private:
    Atlas() {
        if (FT_Init_FreeType(&m_library) != 0) {
            m_library = nullptr;
        }
        m_buffer = hb_buffer_create();
    }

    FT_Stroker stroker(int outline) {
        FT_Stroker& made = m_strokers[outline];
        if (made == nullptr && FT_Stroker_New(m_library, &made) == 0) {
            FT_Stroker_Set(made, static_cast<FT_Fixed>(outline) * 64, FT_STROKER_LINECAP_ROUND,
                           FT_STROKER_LINEJOIN_ROUND, 0);
        }
        return made;
    }

    // Copies the letter's coverage into the face's page with room, as white of that opacity.
    static void place(Slot& slot, const FT_Bitmap& bitmap, Pages& pages) {
        slot.width = static_cast<int>(bitmap.width);
        slot.height = static_cast<int>(bitmap.rows);
        if (slot.width == 0 || slot.height == 0) {
            slot.width = slot.height = 0;
            return;
        }
        const int side = pages.side;
        const int wide = slot.width + 2 * kPadding;
        const int tall = slot.height + 2 * kPadding;
        if (wide > side || tall > side) {
            return;
        }
        if (pages.pages.empty() || pages.shelfX + wide > side) {
            pages.shelfY += pages.shelfHeight;
            pages.shelfX = 0;
            pages.shelfHeight = 0;
        }
        if (pages.pages.empty() || pages.shelfY + tall > side) {
            Image blank;
            blank.width = blank.height = side;
            blank.density = kTextDensity;
            blank.pixels.assign(static_cast<std::size_t>(side) * side, kClear);
            pages.pages.push_back(textures::fromImage(std::move(blank)));
            pages.shelfX = pages.shelfY = pages.shelfHeight = 0;
        }
        Texture& page = *pages.pages.back();
        slot.page = &page;
        slot.x = pages.shelfX + kPadding;
        slot.y = pages.shelfY + kPadding;
        Image& pixels = page.changePixels(slot.y, slot.y + slot.height);
        for (int row = 0; row < slot.height; ++row) {
            const unsigned char* coverage = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
            std::uint32_t* to = pixels.pixels.data() + static_cast<std::size_t>(slot.y + row) * side + slot.x;
            for (int column = 0; column < slot.width; ++column) {
                to[column] = kClear | static_cast<std::uint32_t>(coverage[column]) << 24;
            }
        }
        pages.shelfX += wide;
        pages.shelfHeight = std::max(pages.shelfHeight, tall);
        ++g_rasterised;
    }

    FT_Library m_library = nullptr;
    hb_buffer_t* m_buffer = nullptr;
    std::map<std::pair<std::string, int>, SizedFace> m_faces;
    std::map<std::tuple<std::string, int, int, unsigned>, Slot> m_slots;
    std::map<int, FT_Stroker> m_strokers;
};

bool needsWholeRun(std::string_view text) {
    const auto characters = utf8::characters(text);
    return std::any_of(characters.begin(), characters.end(), [](char32_t character) {
        return isDevanagari(character) || joinsPrevious(character);
    });
}

// The quad takes the clear pixels around the letter too, so that where it lands between pixels its edge fades
// out over the same pixels as the run's one image did.
PlacedGlyph placed(const Slot& slot, int x, int y) {
    const auto side = static_cast<float>(slot.page->width());
    const float wide = static_cast<float>(slot.width + 2 * kPadding);
    const float tall = static_cast<float>(slot.height + 2 * kPadding);
    return {slot.page,
            {{static_cast<float>(x - kPadding), static_cast<float>(y - kPadding)}, {wide, tall}},
            {{(slot.x - kPadding) / side, (slot.y - kPadding) / side}, {wide / side, tall / side}}};
}

} // namespace

std::optional<GlyphRun> shapeGlyphs(const std::string& path, int pixels, int outline, std::string_view text) {
    if (text.empty() || pixels > kMostPixels || needsWholeRun(text)) {
        return std::nullopt;
    }
    Atlas& atlas = Atlas::shared();
    SizedFace* face = atlas.face(path, pixels);
    if (face == nullptr) {
        return std::nullopt;
    }
    hb_buffer_t* buffer = atlas.buffer();
    hb_buffer_reset(buffer);
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer, hb_script_from_string("Zzzz", -1));
    hb_buffer_add_utf8(buffer, text.data(), static_cast<int>(text.size()), 0, static_cast<int>(text.size()));
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(face->shaper, buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);

    // As the run renderer lays a line out: each letter at the pen rounded down to a pixel, the image as wide
    // as the letters' ink and the pen's travel, and as high as the face's line at the least.
    struct Pen {
        const Slot* fill;
        const Slot* outline;
        int x;
        int y;
    };
    std::vector<Pen> pens;
    pens.reserve(count);
    long pen = 0;
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (unsigned i = 0; i < count; ++i) {
        const Slot* fill = atlas.glyph(path, pixels, 0, *face, infos[i].codepoint);
        const Slot* edge =
            outline > 0 ? atlas.glyph(path, pixels, outline, *face, infos[i].codepoint) : nullptr;
        if (fill == nullptr || (outline > 0 && edge == nullptr)) {
            return std::nullopt;
        }
        const int x = floorPixels(pen + positions[i].x_offset);
        const int y = floorPixels(static_cast<long>(face->ascent) * 64 - positions[i].y_offset);
        pen += positions[i].x_advance;
        minX = std::min(minX, x + fill->left);
        maxX = std::max(maxX, x + fill->left + fill->width);
        minY = std::min(minY, y - fill->top);
        maxY = std::max(maxY, y - fill->top + fill->height);
        pens.push_back({fill, edge, x, y});
    }
    maxX = std::max(maxX, floorPixels(pen));
    GlyphRun run;
    run.width = maxX - minX;
    run.height = std::max(maxY - minY, face->height);
    for (const Pen& at : pens) {
        const int x = at.x - minX;
        const int y = at.y - minY;
        if (at.fill->width > 0) {
            run.fill.push_back(placed(*at.fill, x + at.fill->left, y - at.fill->top));
        }
        if (at.outline != nullptr && at.outline->width > 0) {
            run.outline.push_back(placed(*at.outline, x + at.outline->left, y - at.outline->top));
        }
    }
    return run;
}

std::uint64_t rasterisedGlyphs() {
    return g_rasterised;
}

} // namespace engine
