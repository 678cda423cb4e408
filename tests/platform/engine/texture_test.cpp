#include <SDL.h>
#include <SDL_image.h>
#include <gmock/gmock.h>
#include <stdlib.h>

#include <cstring>
#include <filesystem>

#include "engine/diagnostics.h"
#include "engine/director.h"
#include "engine/files.h"
#include "engine/sprite.h"
#include "engine/texture.h"
#include "frame.h"
#include "sdl_canvas.h"
#include "texture_internal.h"
#include "view_fit.h"

namespace {

using engine::Image;
using testing::HasSubstr;

constexpr std::uint32_t rgba(std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t a) {
    return r | g << 8 | b << 16 | a << 24;
}

// Top row: opaque red, half-transparent green. Bottom row: clear with a colour, a quarter of orange.
const std::vector<std::uint32_t> kPixels{rgba(255, 0, 0, 255), rgba(0, 255, 0, 128), rgba(10, 20, 30, 0),
                                         rgba(200, 100, 50, 64)};

void writePng(const std::filesystem::path& path, int width, int height,
              const std::vector<std::uint32_t>& pixels) {
    std::filesystem::create_directories(path.parent_path());
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ABGR8888);
    ASSERT_NE(surface, nullptr);
    for (int row = 0; row < height; ++row) {
        std::memcpy(static_cast<char*>(surface->pixels) + row * surface->pitch, pixels.data() + row * width,
                    static_cast<std::size_t>(width) * 4);
    }
    ASSERT_EQ(IMG_SavePNG(surface, path.c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(surface);
}

class Pictures : public testing::Test {
protected:
    Pictures() {
        std::string pattern = testing::TempDir() + "pictures-XXXXXX";
        folder = mkdtemp(pattern.data());
        writePng(folder / "pack/640_960/sprites/dot.png", 2, 2, kPixels);
        writePng(folder / "photos/face.png", 2, 2, kPixels);
        engine::files::setAssetRoot((folder / "pack").string());
        engine::files::setSearchPaths({"640_960/sprites", "640_960"});
        engine::takeProblems();
    }
    ~Pictures() override { std::filesystem::remove_all(folder); }

    std::filesystem::path folder;
};

TEST_F(Pictures, LoadKeepsStraightAlphaTopRowFirst) {
    const Image outside = Image::load((folder / "photos/face.png").string());
    ASSERT_EQ(outside.width, 2);
    ASSERT_EQ(outside.height, 2);
    EXPECT_EQ(outside.pixels, kPixels);
    EXPECT_FLOAT_EQ(outside.density, 1);

    // A baked picture of the pack has two pixels to a unit.
    const Image baked = Image::load("dot.png");
    EXPECT_EQ(baked.pixels, kPixels);
    EXPECT_FLOAT_EQ(baked.density, 2);
    EXPECT_TRUE(engine::takeProblems().empty());

    std::filesystem::create_directories(folder / "pack/640_960/sprites");
    {
        std::FILE* junk = std::fopen((folder / "pack/640_960/sprites/junk.png").c_str(), "w");
        std::fputs("not a picture", junk);
        std::fclose(junk);
    }
    for (const char* name : {"nowhere.png", "junk.png"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(Image::load(name).empty());
        EXPECT_THAT(engine::takeProblems(), testing::ElementsAre(HasSubstr(name)));
    }
}

TEST_F(Pictures, CacheIsKeyedByResolvedPath) {
    const engine::TexturePtr dot = engine::textures::load("dot.png");
    ASSERT_NE(dot, nullptr);
    EXPECT_EQ(engine::textures::load("dot.png"), dot);
    EXPECT_EQ(engine::textures::load((folder / "pack/640_960/sprites/dot.png").string()), dot);
    EXPECT_EQ(engine::textures::sizeOf(dot), (engine::Size{1, 1}));
    EXPECT_EQ(dot->image().pixels, kPixels);

    const engine::TexturePtr face = engine::textures::load((folder / "photos/face.png").string());
    ASSERT_NE(face, nullptr);
    EXPECT_NE(face, dot);
    EXPECT_EQ(engine::textures::sizeOf(face), (engine::Size{2, 2}));
    EXPECT_TRUE(engine::takeProblems().empty());

    EXPECT_EQ(engine::textures::tryLoad("nowhere.png"), nullptr);
    EXPECT_TRUE(engine::takeProblems().empty());
    EXPECT_EQ(engine::textures::load("nowhere.png"), nullptr);
    EXPECT_THAT(engine::takeProblems(), testing::ElementsAre(HasSubstr("nowhere.png")));
    EXPECT_EQ(engine::textures::sizeOf(nullptr), (engine::Size{}));
}

TEST_F(Pictures, ReplaceStandsInForTheFileUntilRemoved) {
    const engine::TexturePtr original = engine::textures::load("dot.png");
    Image red{4, 2, 1, std::vector<std::uint32_t>(8, rgba(255, 0, 0, 255))};
    engine::textures::replace("dot.png", red);

    const engine::TexturePtr replaced = engine::textures::load("dot.png");
    ASSERT_NE(replaced, nullptr);
    EXPECT_NE(replaced, original);
    EXPECT_EQ(replaced->image().pixels, red.pixels);
    EXPECT_EQ(engine::textures::sizeOf(replaced), (engine::Size{4, 2}));
    // By its full path too, since that is what the cache goes by.
    EXPECT_EQ(engine::textures::load((folder / "pack/640_960/sprites/dot.png").string()), replaced);
    // Those who hold the old texture keep it.
    EXPECT_EQ(original->image().pixels, kPixels);

    engine::textures::remove("dot.png");
    const engine::TexturePtr reread = engine::textures::load("dot.png");
    ASSERT_NE(reread, nullptr);
    EXPECT_NE(reread, replaced);
    EXPECT_EQ(reread->image().pixels, kPixels);

    // A file that no search path has can be stood in for as well, by its name.
    engine::textures::replace("face_of_a_friend.png", red);
    const engine::TexturePtr friendly = engine::textures::tryLoad("face_of_a_friend.png");
    ASSERT_NE(friendly, nullptr);
    EXPECT_EQ(friendly->image().pixels, red.pixels);
    engine::textures::remove("face_of_a_friend.png");
    EXPECT_EQ(engine::textures::tryLoad("face_of_a_friend.png"), nullptr);
}

// What a renderer on a surface of its own shows at its top left pixels, after copying the texture there.
std::vector<std::uint32_t> drawnOnAFreshRenderer(const engine::sdl::SdlTexture& texture) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_ABGR8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    engine::sdl::setRenderer(renderer);
    std::vector<std::uint32_t> shown;
    if (SDL_Texture* handle = texture.handle()) {
        SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer, handle, nullptr, nullptr);
        SDL_RenderPresent(renderer);
        for (int row = 0; row < 2; ++row) {
            const auto* pixels = reinterpret_cast<const std::uint32_t*>(
                static_cast<const char*>(surface->pixels) + row * surface->pitch);
            shown.insert(shown.end(), pixels, pixels + 2);
        }
    }
    engine::sdl::setRenderer(nullptr);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    return shown;
}

// A baked picture lets go of its pixels once they are on the graphics card; a renderer that comes later
// still gets them, read again from the file.
TEST_F(Pictures, ABakedPictureUploadsAgainAfterItsPixelsWereLetGo) {
    const engine::TexturePtr dot = engine::textures::load("dot.png");
    ASSERT_NE(dot, nullptr);
    const auto& uploaded = static_cast<const engine::sdl::SdlTexture&>(*dot);
    EXPECT_EQ(drawnOnAFreshRenderer(uploaded), kPixels);
    EXPECT_EQ(drawnOnAFreshRenderer(uploaded), kPixels);
    EXPECT_EQ(dot->image().pixels, kPixels);
    EXPECT_TRUE(engine::takeProblems().empty());
}

// As a scene goes, so do the pictures that only it held, and they leave the graphics card. A picture asked
// for while it ran, for the incoming scene, stays for that one; one read ahead stays until it is shown; one
// that is still held and one made in memory stay.
TEST_F(Pictures, PicturesThatNothingHoldsGoWithTheirScene) {
    namespace director = engine::director;
    const auto sceneGoes = [](engine::ScenePtr next) {
        director::replaceScene(std::move(next));
        engine::frame::update(engine::kUpdateSeconds);
    };
    writePng(folder / "pack/640_960/sprites/ahead.png", 2, 2, kPixels);
    writePng(folder / "pack/640_960/sprites/kept.png", 2, 2, kPixels);
    writePng(folder / "pack/640_960/sprites/later.png", 2, 2, kPixels);
    // Read ahead for a screen some scenes away: it waits for its showing.
    engine::textures::preload("later.png");
    const std::weak_ptr<engine::Texture> later = engine::textures::load("later.png");
    sceneGoes(std::make_shared<engine::Scene>());
    auto first = std::make_shared<engine::Scene>();
    first->addChild(std::make_shared<engine::Sprite>("dot.png"));
    const std::weak_ptr<engine::Texture> shown = engine::textures::load("dot.png");
    const engine::TexturePtr kept = engine::textures::load("kept.png");
    engine::textures::replace("made.png",
                              Image{2, 2, 1, std::vector<std::uint32_t>(4, rgba(255, 0, 0, 255))});
    const std::weak_ptr<engine::Texture> made = engine::textures::tryLoad("made.png");
    sceneGoes(std::move(first));

    // While the first scene runs, the next one's picture is read ahead, held by nothing yet.
    const std::weak_ptr<engine::Texture> ahead = engine::textures::load("ahead.png");
    sceneGoes(std::make_shared<engine::Scene>());
    EXPECT_TRUE(shown.expired());
    EXPECT_FALSE(ahead.expired());
    sceneGoes(std::make_shared<engine::Scene>());
    EXPECT_TRUE(ahead.expired());
    EXPECT_EQ(engine::textures::load("kept.png"), kept);
    const engine::TexturePtr stillMade = engine::textures::tryLoad("made.png");
    ASSERT_NE(stillMade, nullptr);
    EXPECT_EQ(stillMade, made.lock());
    sceneGoes(std::make_shared<engine::Scene>());
    ASSERT_FALSE(later.expired());
    {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_ABGR8888);
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
        engine::sdl::setRenderer(renderer);
        {
            engine::sdl::SdlCanvas canvas(renderer, engine::view::fit({}, {2, 2}));
            canvas.drawQuad(later.lock().get(), {}, {{0, 0}, {2, 2}}, {{0, 0}, {1, 1}}, engine::kWhite);
        }
        engine::sdl::setRenderer(nullptr);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    // Once shown it goes as any other.
    sceneGoes(std::make_shared<engine::Scene>());
    sceneGoes(std::make_shared<engine::Scene>());
    EXPECT_TRUE(later.expired());
    // A picture that went is read again when it is asked for.
    const engine::TexturePtr again = engine::textures::load("dot.png");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->image().pixels, kPixels);
    engine::textures::remove("made.png");
    engine::frame::shutDown();
    EXPECT_TRUE(engine::takeProblems().empty());
}

TEST(MadeTextures, FromImageIsNeverCached) {
    Image glyph{1, 1, 2, {rgba(1, 2, 3, 4)}};
    const engine::TexturePtr a = engine::textures::fromImage(glyph);
    const engine::TexturePtr b = engine::textures::fromImage(glyph);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->width(), 1);
    EXPECT_FLOAT_EQ(a->density(), 2);
    EXPECT_EQ(engine::textures::sizeOf(a), (engine::Size{0.5f, 0.5f}));
}

// Pixels made in memory that change while shown, as the pages of a font's letters do, reach the renderer with
// the next draw, and only the rows that changed are sent again.
TEST(MadeTextures, ChangedRowsReachTheRendererWithTheNextDraw) {
    const std::uint32_t clear = rgba(255, 255, 255, 0);
    const engine::TexturePtr page = engine::textures::fromImage(Image{2, 2, 2, {clear, clear, clear, clear}});
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_ABGR8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    engine::sdl::setRenderer(renderer);
    const auto shown = [&] {
        std::vector<std::uint32_t> pixels;
        if (SDL_Texture* handle = static_cast<const engine::sdl::SdlTexture&>(*page).handle()) {
            SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_NONE);
            SDL_RenderCopy(renderer, handle, nullptr, nullptr);
            SDL_RenderPresent(renderer);
            for (int row = 0; row < 2; ++row) {
                const auto* line = reinterpret_cast<const std::uint32_t*>(
                    static_cast<const char*>(surface->pixels) + row * surface->pitch);
                pixels.insert(pixels.end(), line, line + 2);
            }
        }
        return pixels;
    };
    EXPECT_EQ(shown(), (std::vector<std::uint32_t>{clear, clear, clear, clear}));
    const std::uint32_t ink = rgba(255, 255, 255, 255);
    engine::Image& pixels = page->changePixels(1, 2);
    pixels.pixels[3] = ink;
    // A change outside the rows named is not sent: only what was said to change goes.
    pixels.pixels[0] = ink;
    EXPECT_EQ(shown(), (std::vector<std::uint32_t>{clear, clear, clear, ink}));
    engine::sdl::setRenderer(nullptr);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

} // namespace
