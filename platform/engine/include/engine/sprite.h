// Widgets that show pictures: the sprite, the button, the check box and the two progress displays.
#pragma once

#include "engine/widget.h"

namespace engine {

// A picture, on the field or in a layout.
class Sprite : public Widget {
public:
    Sprite() = default;
    explicit Sprite(std::string_view file);

    // The sprite takes the picture's size, unless setSize or its layout has given it one.
    // A missing file is reported, and the sprite keeps what it showed.
    void setImage(std::string_view file);
    // The same without the report; false when the file is missing or is no picture.
    bool trySetImage(std::string_view file);
    const std::string& imageFile() const { return m_file; }
    void setSize(Size size) override;
    void setBorders(float left, float top, float right, float bottom);
    // Cuts the picture, but not the children, to the ellipse that fits the sprite.
    void setRound(bool round) { m_round = round; }
    // Adds its light to what lies behind it.
    void setAdditive(bool additive) { m_additive = additive; }

protected:
    void draw(Canvas& canvas, const Transform& toWorld, float alpha) override;
    const Picture& picture() const { return m_picture; }
    // Draws a picture over part of the sprite's box, showing the part `uv` of it, as this sprite draws: cut
    // in nine by its borders, round and additive as set.
    void drawPicture(Canvas& canvas, const Transform& toWorld, const Picture& shown, const Rect& area,
                     const Rect& uv, Color tint) const;

private:
    Picture m_picture;
    std::string m_file;
    bool m_sized = false;
    bool m_round = false;
    bool m_additive = false;
};

// Without pictures of their own the pressed and disabled looks are the normal one, darkened.
class Button : public Sprite {
public:
    Button();
    explicit Button(std::string_view file);

    void setPressedImage(std::string_view file);
    void setDisabledImage(std::string_view file);

protected:
    void draw(Canvas& canvas, const Transform& toWorld, float alpha) override;

private:
    std::shared_ptr<Texture> m_pressedTexture;
    std::shared_ptr<Texture> m_disabledTexture;
};

// Its picture is the box; the mark is drawn over it while it is checked.
class CheckBox : public Sprite {
public:
    CheckBox();

    void setMarkImage(std::string_view file);
    bool isChecked() const { return m_checked; }
    void setChecked(bool checked) { m_checked = checked; }
    // Called when a touch has changed the state.
    void onToggle(std::function<void(CheckBox& sender, bool checked)> handler) {
        m_toggled = std::move(handler);
    }

protected:
    void handleTouch(TouchPhase phase, const Touch& touch) override;
    void draw(Canvas& canvas, const Transform& toWorld, float alpha) override;

private:
    std::shared_ptr<Texture> m_mark;
    std::function<void(CheckBox&, bool)> m_toggled;
    bool m_checked = false;
};

// Shows a whole percentage of its picture, from one edge.
class LoadingBar : public Sprite {
public:
    enum class Direction { Right, Left, Up, Down };

    int percent() const { return m_percent; }
    // Clamped to 0 to 100.
    void setPercent(int percent);
    void setDirection(Direction direction) { m_direction = direction; }

protected:
    void draw(Canvas& canvas, const Transform& toWorld, float alpha) override;

private:
    int m_percent = 100;
    Direction m_direction = Direction::Right;
};

// Shows a sector of its picture, clockwise from the top. Animate it with tween().
class RadialProgress : public Sprite {
public:
    using Sprite::Sprite;

    float percent() const { return m_percent; }
    void setPercent(float percent);
    void setCounterClockwise(bool counter) { m_counterClockwise = counter; }

protected:
    void draw(Canvas& canvas, const Transform& toWorld, float alpha) override;

private:
    float m_percent = 0;
    bool m_counterClockwise = false;
};

} // namespace engine
