// Nodes that draw without a layout: shapes, a stencil, a motion streak and particles.
#pragma once

#include "engine/node.h"

namespace engine {

class Texture;

// Filled convex polygons, lines and dots.
class Shapes : public Node {
public:
    void addPolygon(std::vector<Vec2> corners, Color fill);
    void addLine(Vec2 from, Vec2 to, float width, Color fill);
    void addDot(Vec2 center, float radius, Color fill);
    void clear() { m_polygons.clear(); }

protected:
    void draw(Canvas& canvas, const Transform& toWorld, float alpha) override;

private:
    struct Polygon {
        std::vector<Vec2> corners;
        Color fill;
    };
    std::vector<Polygon> m_polygons;
};

// Clips its children to a convex outline.
class Stencil : public Node {
public:
    void setOutline(std::vector<Vec2> outline) { m_outline = std::move(outline); }
    void setCircle(Vec2 center, float radius);
    std::vector<Vec2> clipOutline() const override { return m_outline; }

private:
    std::vector<Vec2> m_outline;
};

// A fading ribbon behind its position, drawn in its parent's space.
class MotionStreak : public Node {
public:
    MotionStreak(float fadeSeconds, float width, Color tint, std::string_view image);

    // Forgets the ribbon, so that a jump of the position leaves no trace.
    void reset() { m_points.clear(); }

protected:
    void animate(float seconds) override;
    void draw(Canvas& canvas, const Transform& toWorld, float alpha) override;

private:
    struct Point {
        Vec2 position;
        float life = 1;
    };
    std::vector<Point> m_points;
    std::shared_ptr<Texture> m_texture;
    float m_fadeSeconds;
    float m_width;
};

// Each spread is how far a particle's value may lie to either side.
struct ParticleSettings {
    std::string image;
    int count = 60;     // alive at once, at most
    float duration = 0; // seconds of emitting: 0 is one burst, kForever never ends
    float life = 1, lifeSpread = 0;
    float angle = 90, angleSpread = 180; // degrees counter-clockwise from the x axis
    float speed = 200, speedSpread = 0;
    float startSize = 24, sizeSpread = 0, endSize = 24;
    float spinSpread = 0; // degrees a second
    Vec2 gravity;
    Vec2 positionSpread;
    Color startColor;
    Color endColor{255, 255, 255, 0};
    bool additive = false;

    // From a property list with these names as its keys.
    static ParticleSettings load(std::string_view file);
};

// Emits from its position into its parent's space, from the moment it is made. It never draws on the
// C library's generator, so it cannot change a match.
class Particles : public Node {
public:
    explicit Particles(ParticleSettings settings);

    // Stops emitting; those in flight finish.
    void stop() { m_emitting = false; }
    void restart();
    void setRemovesItself(bool removes) { m_removesItself = removes; }

protected:
    void animate(float seconds) override;
    void draw(Canvas& canvas, const Transform& toWorld, float alpha) override;

private:
    struct Particle {
        Vec2 position, velocity;
        float age = 0, life = 1, size = 0, spin = 0;
    };
    void emit();

    ParticleSettings m_settings;
    std::shared_ptr<Texture> m_texture;
    std::vector<Particle> m_particles;
    float m_elapsed = 0;
    float m_owed = 0;
    std::uint64_t m_random = 0; // the state of its own generator
    bool m_emitting = true;
    bool m_removesItself = false;
};

} // namespace engine
