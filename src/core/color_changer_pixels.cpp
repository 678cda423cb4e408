// The colour arithmetic of recolouring, apart from image files so that it can be checked on its own.
#include <algorithm>
#include <array>
#include <cmath>

#include "core/color_changer.h"

namespace {

// Hue shift in degrees, then saturation and lightness changes in percent of their present values: first for
// the first hue range, then for the second.
struct RecolourRow {
    int hue1, saturation1, lightness1, hue2, saturation2, lightness2;
};

constexpr std::array<RecolourRow, kRecolourRows> kRecolourTable = {{
    {-280, 57, 4, 143, 100, -1},
    {-280, 57, 4, 143, 100, -1},
    {-167, -8, -3, 35, -64, -47},
    {-194, -46, -23, 113, 33, 3},
    {-124, 100, -5, 47, -66, -30},
    {80, -100, -64, -40, 10, -1},
    {80, -20, -10, 320, -97, -65},
    {50, -3, 2, 115, 46, 8},
    {-54, 2, -10, 123, 26, 25},
    {-180, -47, -58, 166, 2, -11},
    {-76, -5, -5, 114, 13, -10},
    {-280, 79, -30, 43, 2, -35},
    {-169, 79, -6, 320, -100, -50},
    {61, -52, -46, -40, -100, 38},
    {80, -100, 2, 320, -100, -70},
    {-280, 57, 4, 143, 100, -1},
}};

// The two ranges of hue that are recoloured, in whole degrees of the swapped reading below.
constexpr int kFirstRangeFrom = 280, kFirstRangeTo = 320;
constexpr int kSecondRangeFrom = 40, kSecondRangeTo = 100;

struct Hsl {
    float hue;        // whole degrees
    float saturation; // percent
    float lightness;  // percent
};

Hsl toHsl(float r, float g, float b) {
    const float most = std::max({r, g, b});
    const float least = std::min({r, g, b});
    const float l = (most + least) / 2;
    float h = 0;
    float s = 0;
    if (most != least) {
        const float d = most - least;
        s = l < 0.5f ? d / (most + least) : d / (2 - most - least);
        // Later tests win when two channels share the maximum.
        if (r == most)
            h = (g - b) / d;
        if (g == most)
            h = 2 + (b - r) / d;
        if (b == most)
            h = 4 + (r - g) / d;
        h *= 60;
        if (h < 0)
            h += 360;
    }
    return {std::trunc(h), std::trunc(s * 100), std::trunc(l * 100)};
}

// A change by a percentage of the present value, kept within 0 to 100.
float changedPercent(float value, int percent) {
    return std::clamp(value + value * static_cast<float>(percent) / 100, 0.0f, 100.0f);
}

void shift(Hsl& colour, int hue, int saturation, int lightness) {
    colour.hue += static_cast<float>(hue);
    colour.saturation = changedPercent(colour.saturation, saturation);
    colour.lightness = changedPercent(colour.lightness, lightness);
}

// One channel in percent, for the hue offset t.
int channelPercent(float t, float p, float q) {
    if (6 * t < 1)
        return static_cast<int>((p + (q - p) * 6 * t) * 100);
    if (2 * t < 1)
        return static_cast<int>(q * 100);
    if (3 * t < 2)
        return static_cast<int>((p + (q - p) * (0.66666 - t) * 6) * 100);
    return static_cast<int>(p * 100);
}

std::array<int, 3> toChannelPercents(const Hsl& colour) {
    if (colour.saturation == 0) {
        const int grey = static_cast<int>(colour.lightness);
        return {grey, grey, grey};
    }
    const float l = colour.lightness / 100;
    const float s = colour.saturation / 100;
    const float q = l < 0.5f ? l * (1 + s) : l + s - l * s;
    const float p = 2 * l - q;
    // The hue is not brought back into one turn first; the offsets below wrap by one at most.
    const float h = colour.hue / 360;
    float first = h + 0.33333f;
    if (first > 1)
        first -= 1;
    float third = h - 0.33333f;
    if (third < 0)
        third += 1;
    return {channelPercent(first, p, q), channelPercent(h, p, q), channelPercent(third, p, q)};
}

std::uint32_t toByte(int percent) {
    return static_cast<std::uint32_t>(static_cast<int>(static_cast<float>(percent) / 100 * 255)) & 0xFFu;
}

} // namespace

std::uint32_t ColorChanger::recolorPixel(std::uint32_t pixel, int row) {
    if (pixel == 0)
        return pixel;
    // A shirt id from a peer or an old save may be anything; such an id wears the first row.
    const RecolourRow& shifts = kRecolourTable[row >= 0 && row < kRecolourRows ? row : 0];

    // The channels are read, and written back, in the order bits 16, 8 and 0: the ranges above refer to that.
    const auto channel = [pixel](int shiftBits) {
        return static_cast<float>((pixel >> shiftBits) & 0xFFu) / 255;
    };
    Hsl colour = toHsl(channel(16), channel(8), channel(0));
    const int hue = static_cast<int>(colour.hue);
    if (hue >= kFirstRangeFrom && hue <= kFirstRangeTo)
        shift(colour, shifts.hue1, shifts.saturation1, shifts.lightness1);
    else if (hue >= kSecondRangeFrom && hue <= kSecondRangeTo)
        shift(colour, shifts.hue2, shifts.saturation2, shifts.lightness2);

    const std::array<int, 3> percents = toChannelPercents(colour);
    return (pixel & 0xFF000000u) | toByte(percents[0]) << 16 | toByte(percents[1]) << 8 | toByte(percents[2]);
}
