// Textured rectangles and flat polygons handed to a canvas as triangles, with the texture's rows top first.
#pragma once

#include <span>

#include "engine/canvas.h"

namespace engine::detail {

// `uv` is the part of the texture that `local` shows: its origin is the top left corner of that part, in
// fractions of the texture, with v growing downwards.
void drawImage(Canvas& canvas, const Texture* texture, const Transform& toWorld, const Rect& local,
               const Rect& uv, Color color, Blend blend = Blend::Normal);
// The whole texture over `local`.
void drawImage(Canvas& canvas, const Texture* texture, const Transform& toWorld, const Rect& local,
               Color color, Blend blend = Blend::Normal);
// A convex polygon of flat colour, fanned from its first corner.
void drawFlat(Canvas& canvas, const Transform& toWorld, std::span<const Vec2> corners, Color color);

} // namespace engine::detail
