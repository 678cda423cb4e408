// A small opaque picture, painted with smooth-edged flat shapes and written as a PNG.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace services::backend {

using Rgb = std::uint32_t; // 0xRRGGBB

class Canvas {
public:
    // Shapes are given in units, y downwards; a unit is `scale` pixels. The background fades from top to
    // bottom.
    Canvas(int width, int height, double scale, Rgb top, Rgb bottom);

    // A box with rounded corners, around its centre.
    void box(double x, double y, double halfWidth, double halfHeight, double radius, Rgb fill,
             double opacity = 1);
    void disc(double x, double y, double radius, Rgb fill, double opacity = 1) {
        box(x, y, radius, radius, radius, fill, opacity);
    }

    std::string png() const;

private:
    int m_width;
    int m_height;
    double m_scale;
    std::vector<Rgb> m_pixels;
};

} // namespace services::backend
