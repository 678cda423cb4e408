/*
 * Keeps a picture as one colour per pixel, row after row, and blends shapes into it. Callers give
 * units and the scale turns them into pixels, while the blending itself works per pixel. Later
 * shapes cover earlier ones, so the order of calls matters. Writing the picture out packs the rows
 * with zlib and wraps them in the chunks of a PNG, leaving the pixels unchanged.
 */
#include "backend/canvas.h"

#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace services::backend {
namespace {

// Blends each channel by itself; share runs from 0 (all from) to 1 (all to). Adding 0.5 rounds to
// nearest: halfway from 0x00 to 0xff is 127.5, which becomes 128.
Rgb mix(Rgb from, Rgb to, double share) {
    Rgb mixed = 0;
    for (const int shift : {16, 8, 0})
        mixed |=
            static_cast<Rgb>(((from >> shift) & 0xff) * (1 - share) + ((to >> shift) & 0xff) * share + 0.5)
            << shift;
    return mixed;
}

void appendBigEndian(std::string& bytes, std::uint32_t number, int length = 4) {
    while (length-- > 0)
        bytes += static_cast<char>(number >> (8 * length));
}

// The length counts the data alone, but the checksum covers the type as well, hence the joined
// body.
void appendChunk(std::string& png, const char* type, const std::string& data) {
    const std::string body = type + data;
    appendBigEndian(png, static_cast<std::uint32_t>(data.size()));
    png += body;
    appendBigEndian(png, static_cast<std::uint32_t>(
                             crc32_z(0, reinterpret_cast<const Bytef*>(body.data()), body.size())));
}

std::string deflated(const std::string& bytes) {
    uLongf size = compressBound(bytes.size());
    std::string packed(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &size,
                  reinterpret_cast<const Bytef*>(bytes.data()), bytes.size(), Z_BEST_SPEED) != Z_OK)
        throw std::runtime_error("cannot compress a picture");
    // compress2 has replaced the upper bound in size with the real length.
    packed.resize(size);
    return packed;
}

} // namespace

Canvas::Canvas(int width, int height, double scale, Rgb top, Rgb bottom)
    : m_width(width), m_height(height), m_scale(scale) {
    // The last row stops just short of the bottom colour: with 100 rows its share is 0.99.
    for (int row = 0; row < height; ++row)
        m_pixels.insert(m_pixels.end(), static_cast<std::size_t>(width),
                        mix(top, bottom, 1.0 * row / height));
}

void Canvas::box(double x, double y, double halfWidth, double halfHeight, double radius, Rgb fill,
                 double opacity) {
    // Clamping to the picture lets a shape hang over the edge without writing outside the pixels.
    const auto toPixel = [this](double units, int limit) {
        return std::clamp(static_cast<int>(units * m_scale), 0, limit - 1);
    };
    const int left = toPixel(x - halfWidth, m_width), right = toPixel(x + halfWidth, m_width);
    const int top = toPixel(y - halfHeight, m_height), bottom = toPixel(y + halfHeight, m_height);
    for (int row = top; row <= bottom; ++row) {
        // Measured from the centre line of the rounded corner, so that both distances are positive
        // only in a corner, where the edge is an arc.
        const double down = std::abs((row + 0.5) / m_scale - y) - halfHeight + radius;
        for (int column = left; column <= right; ++column) {
            const double across = std::abs((column + 0.5) / m_scale - x) - halfWidth + radius;
            const double outside =
                (across > 0 && down > 0 ? std::hypot(across, down) : std::max(across, down)) - radius;
            // Coverage is a half on the edge itself, full half a pixel inside it and none half a
            // pixel outside.
            const double covered = std::clamp(0.5 - outside * m_scale, 0.0, 1.0);
            const int index = row * m_width + column;
            Rgb& pixel = m_pixels[static_cast<std::size_t>(index)];
            pixel = mix(pixel, fill, covered * opacity);
        }
    }
}

std::string Canvas::png() const {
    std::string header;
    appendBigEndian(header, static_cast<std::uint32_t>(m_width));
    appendBigEndian(header, static_cast<std::uint32_t>(m_height));
    header.append({8, 2, 0, 0, 0}); // eight bits each of red, green and blue

    std::string rows;
    for (std::size_t index = 0; index < m_pixels.size(); ++index) {
        if (index % static_cast<std::size_t>(m_width) == 0)
            rows += '\0'; // no filter
        appendBigEndian(rows, m_pixels[index], 3);
    }

    std::string file = "\x89PNG\r\n\x1a\n";
    appendChunk(file, "IHDR", header);
    appendChunk(file, "IDAT", deflated(rows));
    appendChunk(file, "IEND", "");
    return file;
}

} // namespace services::backend
