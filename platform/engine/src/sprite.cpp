/*
 * Draws textured widgets by turning their pictures into triangles in world space. A sprite's
 * texture, borders and tint, the look a button or check box picks, and the filled part of a
 * loading bar all end in one shared routine, which cuts the picture into a grid and clips it when
 * the sprite is round. The radial progress builds its own triangle fan instead. Loading an image
 * also sizes the widget until a size has been set by hand, so the order of those two calls does
 * not matter to a chosen size.
 */
#include "engine/sprite.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/canvas.h"
#include "engine/texture.h"
#include "texture_internal.h"

namespace engine {
namespace {

// How much of its light a button keeps when it has no picture of its own for the look.
constexpr float kPressedShade = 0.7f;
constexpr float kDisabledShade = 0.5f;
// Corners of the polygon that stands for the ellipse of a round sprite.
constexpr int kEllipseCorners = 64;
constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;

// Darkens red, green and blue and leaves opacity alone. Adding 0.5 before the cast rounds to the
// nearest value: 255 at shade 0.5 is 127.5 and becomes 128.
Color shaded(Color color, float shade) {
    auto channel = [shade](std::uint8_t value) { return static_cast<std::uint8_t>(value * shade + 0.5f); };
    return {channel(color.r), channel(color.g), channel(color.b), color.a};
}

// The two borders of one direction of a nine-slice, shrunk together where the sprite is too small for them.
struct Stops {
    // The near border is the left or the bottom one, the far border the right or the top one.
    float nearLength, farLength;
};

// Negative borders count as none. Borders of 30 and 10 in a length of 20 are shrunk by 20 / 40 to
// 15 and 5: they keep their proportion and meet without overlapping, with nothing left for the
// middle.
Stops fitBorders(float nearBorder, float farBorder, float length) {
    nearBorder = std::max(0.0f, nearBorder);
    farBorder = std::max(0.0f, farBorder);
    const float total = nearBorder + farBorder;
    if (total > length && total > 0) {
        const float shrink = length / total;
        return {nearBorder * shrink, farBorder * shrink};
    }
    return {nearBorder, farBorder};
}

} // namespace

Sprite::Sprite(std::string_view file) {
    setImage(file);
}

// When nothing loads, the earlier texture, file name and size all stay.
void Sprite::setImage(std::string_view file) {
    if (auto texture = textures::load(file)) {
        m_picture.texture = std::move(texture);
        m_file = file;
        if (!m_sized) {
            // Going to the base class leaves m_sized false, so a later image of another size
            // resizes the widget again. The setSize of this class would freeze the size at the
            // first picture.
            Widget::setSize(textures::sizeOf(m_picture.texture));
        }
    }
}

// Changes nothing at all when it returns false, so a caller can try one name after another.
bool Sprite::trySetImage(std::string_view file) {
    auto texture = textures::tryLoad(file);
    if (!texture) {
        return false;
    }
    m_picture.texture = std::move(texture);
    m_file = file;
    if (!m_sized) {
        Widget::setSize(textures::sizeOf(m_picture.texture));
    }
    return true;
}

void Sprite::setSize(Size size) {
    // From here on new images are stretched to this size instead of bringing their own.
    m_sized = true;
    Widget::setSize(size);
}

// Borders are measured in the units of textures::sizeOf. A single one above zero is enough to
// switch drawing to the nine-slice.
void Sprite::setBorders(float left, float top, float right, float bottom) {
    m_picture.left = left;
    m_picture.top = top;
    m_picture.right = right;
    m_picture.bottom = bottom;
}

// `area` is the part of the sprite to cover, in its own coordinates with y upwards; `uv` is the
// part of the picture to show there, from 0 to 1 with v downwards. Both are cut at four stops
// along each axis, and the stops of equal index are paired into vertices.
void Sprite::drawPicture(Canvas& canvas, const Transform& toWorld, const Picture& shown, const Rect& area,
                         const Rect& uv, Color tint) const {
    if (!shown.texture || area.size.width <= 0 || area.size.height <= 0) {
        return;
    }
    const Size picture = textures::sizeOf(shown.texture);
    // The lower limit keeps the divisions for the texture stops below from dividing by zero when
    // the shown part is empty.
    const float pictureWidth = std::max(picture.width * uv.size.width, 1e-6f);
    const float pictureHeight = std::max(picture.height * uv.size.height, 1e-6f);
    // Across: left border, stretch, right border. Up: bottom border, stretch, top border.
    const Stops across = fitBorders(shown.left, shown.right, area.size.width);
    const Stops up = fitBorders(shown.bottom, shown.top, area.size.height);
    // A width of 100 with borders of 10 and 20 gives stops at 0, 10, 80 and 100.
    const float xs[4] = {area.minX(), area.minX() + across.nearLength, area.maxX() - across.farLength,
                         area.maxX()};
    const float ys[4] = {area.minY(), area.minY() + up.nearLength, area.maxY() - up.farLength, area.maxY()};
    // These use the borders as set, not the shrunk ones: on a picture 40 wide, a left border of 10
    // ends at u = 0.25 even where the sprite has less room for it. A squeezed border thus shows
    // its whole piece of picture, only narrower.
    const float us[4] = {uv.minX(), uv.minX() + uv.size.width * std::min(1.0f, shown.left / pictureWidth),
                         uv.maxX() - uv.size.width * std::min(1.0f, shown.right / pictureWidth), uv.maxX()};
    // v runs down the picture while y runs up the sprite.
    const float vs[4] = {uv.maxY(), uv.maxY() - uv.size.height * std::min(1.0f, shown.bottom / pictureHeight),
                         uv.minY() + uv.size.height * std::min(1.0f, shown.top / pictureHeight), uv.minY()};
    const bool sliced = shown.left > 0 || shown.right > 0 || shown.top > 0 || shown.bottom > 0;
    const int lines = sliced ? 4 : 2;
    // A plain picture takes the outer stops 0 and 3, which makes one quad of 4 vertices; a sliced
    // one takes all four, which makes 16 vertices and 9 cells. The last two entries of the first
    // row are not read, as `lines` is then 2.
    const int pick[2][4] = {{0, 3, 3, 3}, {0, 1, 2, 3}};
    const int* const stop = pick[sliced ? 1 : 0];

    std::vector<Vertex> vertices;
    std::vector<int> indices;
    for (int row = 0; row < lines; ++row) {
        for (int column = 0; column < lines; ++column) {
            vertices.push_back({toWorld.apply(Vec2{xs[stop[column]], ys[stop[row]]}),
                                {us[stop[column]], vs[stop[row]]},
                                tint});
        }
    }
    for (int row = 0; row + 1 < lines; ++row) {
        for (int column = 0; column + 1 < lines; ++column) {
            // Vertices lie row by row, so the one above is `lines` further on. With 4 lines, row 1
            // and column 2 give corner 6 and the triangles 6, 7, 11 and 6, 11, 10.
            const int corner = row * lines + column;
            indices.insert(indices.end(), {corner, corner + 1, corner + lines + 1, corner, corner + lines + 1,
                                           corner + lines});
        }
    }
    if (m_round) {
        // The ellipse fills the whole sprite rather than `area`, so a partly filled round bar is
        // cut by the outline of the full one. Its corners go through the same transform as the
        // vertices.
        const Size box = size();
        std::vector<Vec2> ellipse;
        ellipse.reserve(kEllipseCorners);
        for (int i = 0; i < kEllipseCorners; ++i) {
            const float angle = kFullTurn * static_cast<float>(i) / kEllipseCorners;
            ellipse.push_back(toWorld.apply(
                Vec2{box.width / 2 * (1 + std::cos(angle)), box.height / 2 * (1 + std::sin(angle))}));
        }
        canvas.pushClip(std::move(ellipse));
    }
    canvas.drawTriangles(shown.texture.get(), vertices, indices,
                         m_additive ? Blend::Additive : Blend::Normal);
    // Must match the pushClip above; leaving the function between the two would keep the clip in
    // force for whatever is drawn next.
    if (m_round) {
        canvas.popClip();
    }
}

void Sprite::draw(Canvas& canvas, const Transform& toWorld, float alpha) {
    drawPicture(canvas, toWorld, m_picture, {{0, 0}, size()}, {{0, 0}, {1, 1}}, faded(color(), alpha));
}

Button::Button() {
    setTouchable(true);
    setSinksWhenPressed(true);
}

Button::Button(std::string_view file) : Sprite(file) {
    setTouchable(true);
    setSinksWhenPressed(true);
}

void Button::setPressedImage(std::string_view file) {
    // An empty name takes the picture away, and drawing goes back to darkening the normal one.
    m_pressedTexture = file.empty() ? nullptr : textures::load(file);
}

void Button::setDisabledImage(std::string_view file) {
    m_disabledTexture = file.empty() ? nullptr : textures::load(file);
}

void Button::draw(Canvas& canvas, const Transform& toWorld, float alpha) {
    // A copy, so that swapping the texture lasts for this draw alone. The borders come along and
    // apply to the pressed and disabled pictures too.
    Picture shown = picture();
    float shade = 1;
    // Being disabled is tested first and wins over being pressed.
    if (!isBright()) {
        if (m_disabledTexture) {
            shown.texture = m_disabledTexture;
        } else {
            shade = kDisabledShade;
        }
    } else if (isPressed()) {
        if (m_pressedTexture) {
            shown.texture = m_pressedTexture;
        } else {
            shade = kPressedShade;
        }
    }
    drawPicture(canvas, toWorld, shown, {{0, 0}, size()}, {{0, 0}, {1, 1}},
                shaded(faded(color(), alpha), shade));
}

CheckBox::CheckBox() {
    setTouchable(true);
}

void CheckBox::setMarkImage(std::string_view file) {
    m_mark = file.empty() ? nullptr : textures::load(file);
}

void CheckBox::handleTouch(TouchPhase phase, const Touch& touch) {
    // The box toggles when the finger lifts over it; sliding off before lifting leaves it as it
    // was.
    if (phase != TouchPhase::Ended || !hitTest(touch.location)) {
        return;
    }
    m_checked = !m_checked;
    if (m_toggled) {
        // The handler may drop the last reference to this box.
        auto keep = shared(this);
        // The copy stays alive if the handler sets another handler on this box while it is
        // running.
        auto handler = m_toggled;
        handler(*this, m_checked);
    }
}

void CheckBox::draw(Canvas& canvas, const Transform& toWorld, float alpha) {
    const Color tint = shaded(faded(color(), alpha), isBright() ? 1 : kDisabledShade);
    drawPicture(canvas, toWorld, picture(), {{0, 0}, size()}, {{0, 0}, {1, 1}}, tint);
    if (m_checked && m_mark) {
        const Size mark = textures::sizeOf(m_mark);
        // Centres the mark at its own size: a mark of 20 in a box of 40 starts at 10. A larger
        // mark gets a negative corner and sticks out evenly.
        const Vec2 corner = size().center() - mark.center();
        canvas.drawQuad(m_mark.get(), toWorld, {corner, mark}, {{0, 0}, {1, 1}}, tint);
    }
}

void LoadingBar::setPercent(int percent) {
    m_percent = std::clamp(percent, 0, 100);
}

void LoadingBar::draw(Canvas& canvas, const Transform& toWorld, float alpha) {
    if (m_percent <= 0) {
        return;
    }
    const float part = static_cast<float>(m_percent) / 100;
    const Size box = size();
    const Picture& shown = picture();
    const bool sliced = shown.left > 0 || shown.right > 0 || shown.top > 0 || shown.bottom > 0;
    Rect area{{0, 0}, box};
    // A sliced bar keeps its ends and shortens its middle; a plain one shows that part of its picture.
    Rect uv{{0, 0}, {1, 1}};
    // For Left at 25 percent and a width of 200, the area starts at 150 and is 50 wide, and shows
    // u from 0.75 to 1. The picture therefore stays in place while more of it is uncovered.
    switch (m_direction) {
        case Direction::Right:
            area.size.width = box.width * part;
            uv = {{0, 0}, {part, 1}};
            break;
        case Direction::Left:
            area = {{box.width * (1 - part), 0}, {box.width * part, box.height}};
            uv = {{1 - part, 0}, {part, 1}};
            break;
        case Direction::Up:
            area.size.height = box.height * part;
            // Filling from the bottom shows the lower end of the picture, which is the high end of
            // v: at 25 percent, v runs from 0.75 to 1.
            uv = {{0, 1 - part}, {1, part}};
            break;
        case Direction::Down:
            area = {{0, box.height * (1 - part)}, {box.width, box.height * part}};
            uv = {{0, 0}, {1, part}};
            break;
    }
    drawPicture(canvas, toWorld, shown, area, sliced ? Rect{{0, 0}, {1, 1}} : uv, faded(color(), alpha));
}

void RadialProgress::setPercent(float percent) {
    m_percent = std::clamp(percent, 0.0f, 100.0f);
}

// Draws a fan around the middle of the box, with points along the box's edge from the top to the
// angle reached. It does not go through drawPicture, so borders and the round clip have no effect
// here.
void RadialProgress::draw(Canvas& canvas, const Transform& toWorld, float alpha) {
    const Picture& shown = picture();
    if (!shown.texture || m_percent <= 0) {
        return;
    }
    const Size box = size();
    const Vec2 middle = box.center();
    const Color tint = faded(color(), alpha);
    const auto vertexAt = [&](Vec2 local) {
        return Vertex{toWorld.apply(local), {local.x / box.width, 1 - local.y / box.height}, tint};
    };
    // The point of the box's edge in the direction, clockwise from the top (or anticlockwise).
    const auto edgePoint = [&](float angle) {
        // Walks from the middle until the nearer of the side and the top or bottom is met. In a
        // box of 100 by 60 a quarter turn reaches 50 sideways and ends at (100, 30). The tests
        // against 1e-6 avoid dividing by almost nothing when the direction runs along an axis.
        const float across = (m_counterClockwise ? -1 : 1) * std::sin(angle);
        const float up = std::cos(angle);
        const float reach = std::min(std::abs(across) > 1e-6f ? middle.x / std::abs(across) : 1e9f,
                                     std::abs(up) > 1e-6f ? middle.y / std::abs(up) : 1e9f);
        return middle + Vec2{across, up} * reach;
    };
    const float sweep = kFullTurn * m_percent / 100;
    // The angle from straight up to the top right corner, 45 degrees in a square; the other
    // corners follow by symmetry.
    const float toCorner = std::atan2(middle.x, middle.y);
    std::vector<float> angles{0};
    for (float corner :
         {toCorner, kFullTurn / 2 - toCorner, kFullTurn / 2 + toCorner, kFullTurn - toCorner}) {
        // Passed corners need points of their own, or a triangle would cut straight across them.
        // The strict comparison keeps a corner exactly at the end from being added twice, since
        // the sweep itself follows.
        if (corner < sweep) {
            angles.push_back(corner);
        }
    }
    angles.push_back(sweep);

    std::vector<Vertex> vertices{vertexAt(middle)};
    std::vector<int> indices;
    for (float angle : angles) {
        vertices.push_back(vertexAt(edgePoint(angle)));
    }
    // In a square at 25 percent the angles are 0, 45 and 90 degrees, giving the triangles 0, 1, 2
    // and 0, 2, 3 around the middle vertex 0.
    for (int k = 1; k + 1 < static_cast<int>(vertices.size()); ++k) {
        indices.insert(indices.end(), {0, k, k + 1});
    }
    canvas.drawTriangles(shown.texture.get(), vertices, indices);
}

} // namespace engine
