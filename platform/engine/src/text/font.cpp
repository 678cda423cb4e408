/*
 * Loads fonts described in JSON, measures text with SDL_ttf and makes white runs of text for
 * drawing. A font ends up with an ordered list of face files, and a face is addressed by its index
 * there. Rendering looks for a kept run, then tries to compose it from shared letter pages, and
 * otherwise rasterises the text whole; those images become textures when first asked for. Open
 * faces, fonts and runs live in process-wide maps that are used without a lock, so all calls
 * belong on one thread.
 */
#include "text/font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <tuple>
#include <utility>

#include "engine/diagnostics.h"
#include "engine/files.h"
#include "engine/json.h"
#include "hex_color.h"
#include "texture_internal.h"
#include "utf8.h"

namespace engine {
namespace {

// The order matters: faces that open are added in this order, and the first that has a character
// draws it.
constexpr std::string_view kSystemFaces[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Bold.otf",
    "/usr/share/fonts/truetype/lohit-devanagari/Lohit-Devanagari.ttf",
};
// Beyond this many kept runs, those that no label shows any more are let go.
constexpr std::size_t kKeptRuns = 256;

std::uint64_t g_renderedRuns = 0;
std::uint64_t g_madeRuns = 0;

// Faces stay open to the end of the process; closing them after the library has shut down would crash.
TTF_Font* openFace(const std::string& path, int pixels, int outline) {
    static auto* faces = new std::map<std::tuple<std::string, int, int>, TTF_Font*>;
    // Size and outline are settings of the open face itself, so each combination needs a handle of
    // its own.
    const auto key = std::make_tuple(path, pixels, outline);
    // A face that failed to open is kept as null and not tried again. A failure to start the
    // library below is not kept, so the next call tries once more.
    if (const auto found = faces->find(key); found != faces->end()) {
        return found->second;
    }
    if (!TTF_WasInit() && TTF_Init() != 0) {
        return nullptr;
    }
    TTF_Font* face = TTF_OpenFont(path.c_str(), pixels);
    if (face != nullptr) {
        // The letter pages load their glyphs with light hinting too; the two must agree for
        // letters and whole runs to look alike.
        TTF_SetFontHinting(face, TTF_HINTING_LIGHT);
        TTF_SetFontOutline(face, outline);
    }
    (*faces)[key] = face;
    return face;
}

// Devanagari needs its script named for the shaper to form its conjuncts and place its vowel signs.
void prepareScript(TTF_Font* face, std::string_view text) {
    bool devanagari = false;
    for (const char32_t character : utf8::characters(text)) {
        devanagari = devanagari || isDevanagari(character);
    }
    // Handles are shared between texts and remember their script, so it is set both ways:
    // otherwise Latin text would be shaped under the script of an earlier Devanagari one. The
    // letter path names the same "Zzzz", the code for an unknown script.
    TTF_SetFontScriptName(face, devanagari ? "Deva" : "Zzzz");
    TTF_SetFontDirection(face, TTF_DIRECTION_LTR);
}

// Letters taller than the screen are drawn no taller.
constexpr float kMostPixels = 2000;

int pixelsFor(float size) {
    // Written as a negation so that NaN also lands here, before it could reach the rounding. A
    // size of 26 gives 52 pixels, and 0.1 is raised to 1.
    if (!(size > 0)) {
        return 1;
    }
    return static_cast<int>(std::lround(std::clamp(size * kTextDensity, 1.f, kMostPixels)));
}

// Text is rendered in white, whose pixels read the same whichever of red and blue comes first: the renderer's
// rows are copied as they are, where a general conversion of the surface cost several times the rendering.
Image toImage(SDL_Surface* surface) {
    // Takes over the surface and frees it before returning; the caller must not use it afterwards.
    // A null surface, which is how a failed render arrives, gives an empty image.
    Image image;
    if (surface == nullptr) {
        return image;
    }
    SDL_Surface* source = surface;
    // On little-endian machines both of these layouts keep opacity in the top byte of the pixel,
    // so white text reads the same in either.
    if (surface->format->format != SDL_PIXELFORMAT_ARGB8888 &&
        surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        source = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    }
    if (source != nullptr) {
        image.width = source->w;
        image.height = source->h;
        image.density = kTextDensity;
        const auto* bytes = static_cast<const std::uint8_t*>(source->pixels);
        const std::size_t rowBytes = static_cast<std::size_t>(image.width) * sizeof(std::uint32_t);
        // Rows can be padded. A row of 101 pixels is 404 bytes; with a pitch of 416, copying in
        // one go would take 12 bytes of padding as pixels and skew the rows after it.
        if (static_cast<std::size_t>(source->pitch) == rowBytes) {
            const auto* first = reinterpret_cast<const std::uint32_t*>(bytes);
            image.pixels.assign(first, first + static_cast<std::size_t>(image.width) * image.height);
        } else {
            image.pixels.reserve(static_cast<std::size_t>(image.width) * image.height);
            for (int row = 0; row < image.height; ++row) {
                const auto* first = reinterpret_cast<const std::uint32_t*>(
                    bytes + static_cast<std::size_t>(row) * source->pitch);
                image.pixels.insert(image.pixels.end(), first, first + image.width);
            }
        }
        // Only a converted copy is freed here; freeing the original as well would release it
        // twice, as that happens below.
        if (source != surface) {
            SDL_FreeSurface(source);
        }
    }
    SDL_FreeSurface(surface);
    return image;
}

Image renderWhite(TTF_Font* face, const std::string& text) {
    if (face == nullptr || text.empty()) {
        return {};
    }
    // Has to come before rendering, because the handle may still carry the script of another text.
    prepareScript(face, text);
    return toImage(TTF_RenderUTF8_Blended(face, text.c_str(), SDL_Color{255, 255, 255, 255}));
}

bool opens(const std::string& path) {
    // The size is just one to try the file at. The handle stays in the map of faces, and so does a
    // failure.
    return !path.empty() && openFace(path, pixelsFor(13), 0) != nullptr;
}

} // namespace

// Reads a font file into a font, reporting what is wrong with it.
struct FontLoader {
    // Gives a font whatever happens: problems are reported and the fields concerned keep their
    // defaults.
    static std::shared_ptr<Font> load(std::string_view file) {
        auto font = std::make_shared<Font>();
        font->m_file = file;
        const auto problem = [&](std::string_view what) {
            reportProblem("Font " + std::string(file) + ": " + std::string(what));
        };
        const auto text = files::read(file);
        const auto json = text ? parseJson(*text) : std::nullopt;
        if (!text) {
            problem("the file is missing");
        } else if (!json || !json->isMap()) {
            problem("the file is not a JSON object");
        } else {
            read(*font, *json, problem);
        }
        // Also covers a readable file whose faces all failed to open. If no system face opens
        // either, the font has no faces and its text measures as zero wide.
        if (font->m_faces.empty()) {
            addSystemFaces(*font);
        }
        return font;
    }

    template <class Problem>
    static void read(Font& font, const Value& json, const Problem& problem) {
        if (const Value& size = json["size"]; !size.isNull()) {
            // A size out of range is reported and the default stays; 1000 itself is already too
            // large.
            if (size.isNumber() && size.asFloat() > 0 && size.asFloat() < 1000) {
                font.m_size = size.asFloat();
            } else {
                problem("the size is not a positive number");
            }
        }
        // An absent colour is fine and passes silently; one that is present but unreadable is
        // reported. Both give nothing, which means white for the fill and no outline for the
        // outline.
        const auto color = [&](std::string_view key) -> std::optional<Color> {
            const Value& value = json[key];
            if (value.isNull()) {
                return std::nullopt;
            }
            const auto parsed = value.isText() ? detail::parseHexColor(value.asString()) : std::nullopt;
            if (!parsed) {
                problem(std::string(key) + " is not a colour");
            }
            return parsed;
        };
        font.m_fill = color("fill").value_or(kWhite);
        font.m_outline = color("outline");
        // Accepts 0 to 1 inclusive. Absent gives 0 silently, and a bad value gives 0 with a
        // report.
        const auto fraction = [&](std::string_view key) {
            const Value& value = json[key];
            if (value.isNull()) {
                return 0.f;
            }
            if (!value.isNumber() || value.asFloat() < 0 || value.asFloat() > 1) {
                problem(std::string(key) + " is not a fraction of the size");
                return 0.f;
            }
            return value.asFloat();
        };
        font.m_outlineWidth = fraction("outlineWidth");
        font.m_shadow = fraction("shadow");
        if (const Value& pictures = json["pictures"]; pictures.isMap()) {
            for (const auto& [key, picture] : pictures.asMap()) {
                // The key must be a single code point. A letter followed by a combining accent
                // counts as two and is reported.
                const auto characters = utf8::characters(key);
                if (characters.size() == 1 && picture.isText()) {
                    font.m_pictures.emplace_back(characters.front(), picture.asString());
                    // Read now rather than in the middle of play, the first time a text shows it; a missing
                    // one is reported when a text needs it.
                    textures::tryLoad(picture.asString());
                } else {
                    problem("the picture for \"" + key + "\" is not one character and a file");
                }
            }
        }
        // The main face goes first so that it gets index 0. If it cannot be opened, the first
        // fallback that opens moves up to that index.
        std::vector<std::string> names;
        if (const Value& face = json["face"]; face.isText()) {
            names.push_back(face.asString());
        } else {
            problem("it names no face");
        }
        for (const Value& fallback : json["fallbacks"].asList()) {
            names.push_back(fallback.asString());
        }
        for (const auto& name : names) {
            const std::string path = files::resolve(name);
            if (opens(path)) {
                font.m_faces.push_back(path);
            } else {
                problem("the face " + name + " cannot be opened");
            }
        }
    }

    static void addSystemFaces(Font& font) {
        for (const auto face : kSystemFaces) {
            if (opens(std::string(face))) {
                font.m_faces.emplace_back(face);
            }
        }
    }
};

std::shared_ptr<Font> Font::get(std::string_view file) {
    static auto* fonts = new std::map<std::string, std::shared_ptr<Font>, std::less<>>;
    // Keyed by the resolved path, so that two names of one file share a font. A name that resolves
    // to nothing is its own key, so a missing file is also loaded, and reported, just once.
    std::string key = files::resolve(file);
    if (key.empty()) {
        key = file;
    }
    if (const auto found = fonts->find(key); found != fonts->end()) {
        return found->second;
    }
    auto font = FontLoader::load(file);
    (*fonts)[key] = font;
    return font;
}

std::shared_ptr<Font> Font::fallback() {
    static const auto font = [] {
        auto made = std::make_shared<Font>();
        FontLoader::addSystemFaces(*made);
        return made;
    }();
    return font;
}

// The view points into the font's own list and is good only as long as the font lives.
std::string_view Font::picture(char32_t character) const {
    for (const auto& [key, file] : m_pictures) {
        if (key == character) {
            return file;
        }
    }
    return {};
}

int Font::faceFor(char32_t character) const {
    for (int face = 0; face < faceCount(); ++face) {
        // Whether a face has a character does not depend on the size, so the font's own size
        // serves for every question and no further handles are opened.
        if (TTF_Font* opened = openFace(m_faces[face], pixelsFor(m_size), 0);
            opened != nullptr && TTF_GlyphIsProvided32(opened, character)) {
            return face;
        }
    }
    // Also the answer for a font without faces, where 0 is no valid index; measuring and rendering
    // check the index for that reason.
    return 0;
}

float Font::advance(std::string_view text, int face, float size) const {
    if (face < 0 || face >= faceCount() || text.empty()) {
        return 0;
    }
    TTF_Font* opened = openFace(m_faces[face], pixelsFor(size), 0);
    int width = 0, height = 0;
    // SDL_ttf needs a terminating zero, which a view does not promise.
    const std::string terminated(text);
    if (opened == nullptr) {
        return 0;
    }
    prepareScript(opened, terminated);
    if (TTF_SizeUTF8(opened, terminated.c_str(), &width, &height) != 0) {
        return 0;
    }
    // SDL_ttf measures whole pixels, so widths come in half units: 105 pixels are 52.5.
    return width / kTextDensity;
}

float Font::ascent(int face, float size) const {
    TTF_Font* opened =
        face >= 0 && face < faceCount() ? openFace(m_faces[face], pixelsFor(size), 0) : nullptr;
    // Without an open face, a size of 20 is split into 16 above the baseline and, in descent, 4
    // below it, which adds up to the size.
    return opened != nullptr ? TTF_FontAscent(opened) / kTextDensity : size * 0.8f;
}

float Font::descent(int face, float size) const {
    TTF_Font* opened =
        face >= 0 && face < faceCount() ? openFace(m_faces[face], pixelsFor(size), 0) : nullptr;
    // SDL_ttf gives the descent as a negative number below the baseline; here it is a positive
    // distance.
    return opened != nullptr ? -TTF_FontDescent(opened) / kTextDensity : size * 0.2f;
}

// Needs both a colour and a width. A width of 0.05 at 52 pixels is 2.6 and rounds to 3; one that
// rounds to 0 is raised to 1 so that the outline does not vanish at small sizes.
int Font::outlinePixels(int pixels) const {
    return m_outline && m_outlineWidth > 0
               ? std::max(1, static_cast<int>(std::lround(m_outlineWidth * static_cast<float>(pixels))))
               : 0;
}

std::shared_ptr<const TextRun> Font::render(std::string_view text, int face, float size) const {
    static auto* kept = new std::map<std::tuple<std::string, int, int, std::string>,
                                     std::shared_ptr<const TextRun>, std::less<>>;
    if (face < 0 || face >= faceCount()) {
        return std::make_shared<TextRun>();
    }
    const int pixels = pixelsFor(size);
    const int outline = outlinePixels(pixels);
    // Sizes that round to the same pixels share a run: 13.1 and 13.2 both give 26. Colour is left
    // out because runs are white, so fonts that differ only in colour share them too.
    auto key = std::make_tuple(m_faces[face], pixels, outline, std::string(text));
    if (const auto found = kept->find(key); found != kept->end()) {
        return found->second;
    }
    if (kept->size() >= kKeptRuns) {
        // A count of 1 means the map alone holds the run. Runs still in use stay, so the map can
        // grow past the limit while many are on screen.
        std::erase_if(*kept, [](const auto& entry) { return entry.second.use_count() == 1; });
    }
    std::shared_ptr<const TextRun> made;
    // Gives nothing for empty or very large text, for Devanagari and combining marks, and when the
    // face or a letter cannot be used; such text is rendered whole below.
    if (auto glyphs = shapeGlyphs(m_faces[face], pixels, outline, text)) {
        auto run = std::make_shared<TextRun>();
        run->pixels = {static_cast<float>(glyphs->width), static_cast<float>(glyphs->height)};
        run->advance = glyphs->width / kTextDensity;
        run->ascent = ascent(face, size);
        run->outlineMargin = outline / kTextDensity;
        // Moved last, since the lines above still read the width and height through it.
        run->glyphs = std::move(glyphs);
        // Counted here for the letter path only; renderWhole counts its own runs.
        ++g_madeRuns;
        made = std::move(run);
    } else {
        made = renderWhole(text, face, size);
    }
    kept->emplace(std::move(key), made);
    return made;
}

std::shared_ptr<const TextRun> Font::renderWhole(std::string_view text, int face, float size) const {
    auto run = std::make_shared<TextRun>();
    if (face < 0 || face >= faceCount()) {
        return run;
    }
    const int pixels = pixelsFor(size);
    const int outline = outlinePixels(pixels);
    const std::string terminated(text);
    run->fill = renderWhite(openFace(m_faces[face], pixels, 0), terminated);
    // Noted now because `fill` is emptied when its texture is made, and the size is still needed
    // after that.
    run->pixels = {static_cast<float>(run->fill.width), static_cast<float>(run->fill.height)};
    if (outline > 0) {
        // The outline comes from a second handle of the same face and is an image of its own,
        // which reaches past the fill by the margin on each side.
        run->outline = renderWhite(openFace(m_faces[face], pixels, outline), terminated);
        run->outlineMargin = outline / kTextDensity;
    }
    run->advance = advance(text, face, size);
    run->ascent = ascent(face, size);
    ++g_renderedRuns;
    ++g_madeRuns;
    return run;
}

std::uint64_t Font::madeRuns() {
    return g_madeRuns;
}

std::uint64_t Font::renderedRuns() {
    return g_renderedRuns;
}

const Texture* TextRun::fillTexture() const {
    if (!m_fillTexture && !fill.empty()) {
        // The exchange leaves `fill` empty, so the pixels are handed over once and later calls
        // return the kept texture. A run made of letters has no fill image and gives null.
        m_fillTexture = textures::fromImage(std::exchange(fill, {}));
    }
    return m_fillTexture.get();
}

const Texture* TextRun::outlineTexture() const {
    if (!m_outlineTexture && !outline.empty()) {
        m_outlineTexture = textures::fromImage(std::exchange(outline, {}));
    }
    return m_outlineTexture.get();
}

// Covers combining accents, Devanagari signs and vowel marks, the zero-width joiners and the
// variation selectors. An e followed by U+0301 must stay in one face for the accent to sit on its
// letter. One such character also sends its whole text past the letter pages.
bool joinsPrevious(char32_t c) {
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x0900 && c <= 0x0903) || (c >= 0x093A && c <= 0x094F) ||
           (c >= 0x0951 && c <= 0x0957) || (c >= 0x0962 && c <= 0x0963) || c == 0x200C || c == 0x200D ||
           (c >= 0xFE00 && c <= 0xFE0F);
}

// The main Devanagari block, its extension and the Vedic signs. A single match is enough to have
// the entire text shaped as Devanagari and rendered whole.
bool isDevanagari(char32_t c) {
    return (c >= 0x0900 && c <= 0x097F) || (c >= 0xA8E0 && c <= 0xA8FF) || (c >= 0x1CD0 && c <= 0x1CFF);
}

} // namespace engine
