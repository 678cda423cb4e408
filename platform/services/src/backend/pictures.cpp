/*
 * Draws profile pictures, event banners and event icons from flat shapes on a canvas and returns
 * them as PNG bytes. Colours are picked from small palettes by the hash of an id, so the same id
 * gets the same picture each time and nothing has to be stored. Shapes are painted back to front,
 * which makes the order of the calls part of each drawing.
 */
#include "backend/pictures.h"

#include <array>

#include "backend/canvas.h"
#include "backend/secrets.h"

namespace services::backend {
namespace {

constexpr Rgb kOutline = 0x10233f, kWhite = 0xffffff, kGold = 0xffd95a, kBallRed = 0xe23744;
constexpr double kLine = 2.5;
constexpr std::array<Rgb, 8> kKits{0x1f7ae0, 0x22a24a, 0xe23744, 0xff9a1f,
                                   0x8b4fd6, 0x14a9a6, 0xe0519b, 0xf2c21b};
constexpr std::array<Rgb, 4> kSkins{0xf3c69b, 0xd9a06c, 0xb97a48, 0x8a5630};
constexpr std::array<Rgb, 4> kBackdrops{0xd6ebff, 0xdcf5d5, 0xfff0c7, 0xf3e0ff};
constexpr std::array<Rgb, 4> kDusks{0x2f6fd0, 0x7a45c2, 0xc2457f, 0x178f9b};

// Each trait reads another place of the id's hash, so that they vary independently.
template <std::size_t N>
Rgb pick(const std::array<Rgb, N>& colours, const std::string& id, std::size_t trait) {
    // Two hex digits give 0 to 255, reduced to the palette's size: "1f" is 31, which picks colour
    // 7 of 8. Palettes of 4 or 8 divide 256 evenly, so no colour is favoured.
    return colours[std::stoul(hashToken(id).substr(2 * trait, 2), nullptr, 16) % N];
}

// The larger dark box goes first and shows as a rim. Widening the radius by the same amount keeps
// the rim even around the corners.
void outlined(Canvas& canvas, double x, double y, double halfWidth, double halfHeight, double radius,
              Rgb fill) {
    canvas.box(x, y, halfWidth + kLine, halfHeight + kLine, radius + kLine, kOutline);
    canvas.box(x, y, halfWidth, halfHeight, radius, fill);
}

void drawBall(Canvas& canvas, double x, double y, double radius) {
    outlined(canvas, x, y, radius, radius, radius, kBallRed);
    canvas.disc(x - radius * 0.5, y - radius * 0.4, radius * 0.2, kWhite, 0.5);
    // Seven stitches in two columns, up to 0.78 of the radius from the centre, so they stay within
    // the ball.
    for (int stitch = -3; stitch <= 3; ++stitch) {
        for (const double side : {-0.13, 0.13})
            canvas.box(x + side * radius, y + stitch * radius * 0.26, radius * 0.05, radius * 0.08,
                       radius * 0.04, kWhite);
    }
}

void drawFloodlight(Canvas& canvas, double x) {
    // The discs overlap, so the glow grows in steps towards the lamp.
    for (const double glow : {42.0, 32.0, 24.0})
        canvas.disc(x, 26, glow, kWhite, 0.08);
    canvas.box(x, 56, 2, 28, 0, kOutline);
    outlined(canvas, x, 26, 15, 9, 3, 0x51688f);
    for (const double across : {-9.0, 0.0, 9.0}) {
        for (const double down : {-4.0, 4.0})
            canvas.disc(x + across, 26 + down, 3.2, 0xfff7c9);
    }
}

} // namespace

std::string drawProfilePicture(const std::string& id, int size) {
    const Rgb cap = pick(kKits, id, 0), skin = pick(kSkins, id, 1);
    // The drawing is laid out on 100 by 100 units, whatever the size in pixels.
    Canvas canvas(size, size, size / 100.0, kWhite, pick(kBackdrops, id, 2));
    outlined(canvas, 50, 104, 36, 26, 24, pick(kKits, id, 3));
    outlined(canvas, 50, 36, 23, 23, 23, cap);
    // Covers the lower part of the cap; the peak is then laid over the face.
    outlined(canvas, 50, 55, 22, 22, 19, skin);
    outlined(canvas, 56, 37, 29, 4, 4, cap);
    canvas.disc(50, 63, 7, kOutline);
    // Hides the disc down to 64, leaving its lower part as a smile. It also reaches under the
    // eyes, so they must be drawn after it.
    canvas.box(50, 59, 9, 5, 0, skin);
    canvas.disc(41, 53, 2.8, kOutline);
    canvas.disc(59, 53, 2.8, kOutline);
    return canvas.png();
}

std::string drawEventImage(const std::string& id) {
    // At scale 2 the layout is 240 by 110 units.
    Canvas canvas(480, 220, 2, 0x0d1c44, pick(kDusks, id, 0));
    // The remainders scatter the stars in a fixed pattern: star 1 is at 97, 10 and star 2 at 194,
    // 31.
    for (int star = 1; star <= 24; ++star)
        canvas.disc(star * 97 % 240, star * star * 7 % 60 + 3, 0.9, kWhite, 0.7);
    drawFloodlight(canvas, 32);
    drawFloodlight(canvas, 208);
    // Wider than the picture on purpose of shape: it runs from -50 to 290, and the canvas clips
    // it.
    outlined(canvas, 120, 124, 170, 40, 40, 0x35ad4b);
    for (const double x : {106.0, 120.0, 134.0})
        outlined(canvas, x, 64, 3.5, 32, 3.5, kGold);
    outlined(canvas, 109, 21, 7, 1.8, 1.8, kGold);
    outlined(canvas, 132, 14, 7, 1.8, 1.8, kGold);
    drawBall(canvas, 162, 74, 14);
    return canvas.png();
}

std::string drawEventIcon(const std::string& id) {
    Canvas canvas(128, 128, 2, 0x0d1c44, pick(kDusks, id, 0));
    canvas.disc(32, 32, 27, kGold);
    drawBall(canvas, 32, 32, 20);
    return canvas.png();
}

} // namespace services::backend
