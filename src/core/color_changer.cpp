/*
 * Loads a picture, shifts its colours pixel by pixel and stores the result as the texture under
 * the same file name, so later users of that name get the recoloured version.
 */
#include "core/color_changer.h"

#include "core/util/single_instance.h"

#include <string>

namespace {

// The shirts drawn under the local player's portraits.
constexpr const char* kOwnShirts[] = {"t_shirt_0.png", "t_shirt_1.png"};

void recolour(engine::Image& image, int row) {
    for (std::uint32_t& pixel : image.pixels) {
        if (pixel != 0)
            pixel = ColorChanger::recolorPixel(pixel, row);
    }
}

} // namespace

ColorChanger& ColorChanger::Instance() {
    static SingleInstance<ColorChanger> instance;
    return instance.get();
}

engine::Image ColorChanger::coloredCCImage(std::string_view file, int row) const {
    engine::Image image = engine::Image::load(file);
    recolour(image, row);
    return image;
}

void ColorChanger::textureWithReplacedColors(std::string_view file, int row) const {
    // Removed before loading, so a file that fails to load leaves no replacement under this name.
    engine::textures::remove(file);
    engine::Image image = coloredCCImage(file, row);
    if (!image.empty())
        engine::textures::replace(file, image);
}

void ColorChanger::replaceCurrectTexture(std::string_view file, const engine::Image& image) const {
    engine::textures::remove(file);
    engine::textures::replace(file, image);
}

void ColorChanger::recolorOwnShirts(int row) const {
    for (const char* shirt : kOwnShirts) {
        // Starts again from the file instead of the current texture, so changing rows repeatedly
        // does not pile one hue shift on another.
        const engine::Image image = coloredCCImage(shirt, row);
        if (!image.empty())
            replaceCurrectTexture(shirt, image);
    }
}
