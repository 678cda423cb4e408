#include "core/color_changer.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// A pixel as stored: red in the low byte, alpha in the high one.
constexpr std::uint32_t stored(std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t a) {
    return r | g << 8 | b << 16 | a << 24;
}

} // namespace

TEST(ColorChanger, RecolouringFollowsTheTable) {
    EXPECT_EQ(ColorChanger::recolorPixel(0, 2), 0u);
    // Whole percents of lightness lose a little.
    EXPECT_EQ(ColorChanger::recolorPixel(stored(128, 128, 128, 255), 7), stored(127, 127, 127, 255));
    // Hue 300 in the swapped reading falls into the first range.
    EXPECT_EQ(ColorChanger::recolorPixel(stored(255, 0, 255, 255), 2), stored(58, 237, 7, 255));
    // A transparent pixel with colour is converted, and its alpha kept.
    EXPECT_EQ(ColorChanger::recolorPixel(stored(255, 0, 255, 0), 2), stored(58, 237, 7, 0));
}

TEST(ColorChanger, HuesOutsideBothRangesKeepTheirColour) {
    // Pure blue as stored reads as red, hue 0.
    EXPECT_EQ(ColorChanger::recolorPixel(stored(0, 0, 255, 255), 9), stored(0, 0, 255, 255));
    // Yellow as stored reads as cyan, hue 180: the hue stays, but the way back through whole percents and the
    // shortened third of a turn costs green a little.
    EXPECT_EQ(ColorChanger::recolorPixel(stored(255, 255, 0, 200), 4), stored(255, 252, 0, 200));
}

TEST(ColorChanger, SecondRangeShiftsToo) {
    // Stored (0, 255, 255) reads as yellow, hue 60, in the second range: with row 1 it must change.
    const std::uint32_t pixel = stored(0, 255, 255, 255);
    EXPECT_NE(ColorChanger::recolorPixel(pixel, 1), pixel);
    EXPECT_NE(ColorChanger::recolorPixel(pixel, 2), ColorChanger::recolorPixel(pixel, 3));
}

TEST(ColorChanger, RowsOutsideTheTableWearTheFirstRow) {
    const std::uint32_t magenta = stored(255, 0, 255, 255);
    const std::uint32_t yellow = stored(0, 255, 255, 255);
    for (const int row : {-1, 16, 17, 1000, -2147483647 - 1}) {
        SCOPED_TRACE(row);
        EXPECT_EQ(ColorChanger::recolorPixel(magenta, row), ColorChanger::recolorPixel(magenta, 0));
        EXPECT_EQ(ColorChanger::recolorPixel(yellow, row), ColorChanger::recolorPixel(yellow, 0));
    }
    EXPECT_NE(ColorChanger::recolorPixel(magenta, 15), ColorChanger::recolorPixel(magenta, 14));
}
