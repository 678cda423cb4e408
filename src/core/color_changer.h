// Dresses players in team colours by shifting two ranges of hue. A recolour row is a shirt id from 0 to 15;
// any other number counts as 0.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/texture.h"

inline constexpr int kRecolourRows = 16;

class ColorChanger {
public:
    static ColorChanger& Instance();

    static std::uint32_t recolorPixel(std::uint32_t pixel, int row);
    // Empty when the file cannot be loaded.
    engine::Image coloredCCImage(std::string_view file, int row) const;
    // Sprites and armatures made from the file afterwards wear the row's colours.
    void textureWithReplacedColors(std::string_view file, int row) const;
    void replaceCurrectTexture(std::string_view file, const engine::Image& image) const;

    // Recolours the two shirts that go under the local player's portraits.
    void recolorOwnShirts(int row) const;
};
