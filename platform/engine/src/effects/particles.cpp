/*
 * Reads particle settings from a property list and runs emitters with them. load() starts from the
 * defaults and replaces them with what the file holds, so a missing file still gives settings to
 * work with. At each step animate() first moves the living particles and erases those past their
 * life, then emits new ones into the room that leaves; draw() puts them all into one batch of
 * quads.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/canvas.h"
#include "engine/clock.h"
#include "engine/diagnostics.h"
#include "engine/effects.h"
#include "engine/files.h"
#include "engine/texture.h"
#include "hex_color.h"

namespace engine {
namespace {

// Also keeps the divisions by a life, in animate() and draw(), away from zero.
constexpr float kShortestLife = 0.01f;
// More than any effect needs; a file asking for more is held to it.
constexpr int kMostParticles = 10000;

// Each emitter draws from a generator of its own, seeded from the engine's clock, so that effects never
// disturb the sequence that decides a match.
float spread(std::uint64_t& state) {
    // A step of the SplitMix64 generator: the state only advances by a constant, and the shifts
    // and multiplications below scramble a copy of it.
    state += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // The top 24 bits fit a float exactly. 0 gives -1, half the range gives 0, and the largest
    // value stays just below 1.
    return static_cast<float>(z >> 40) / static_cast<float>(1 << 24) * 2 - 1; // -1 to 1
}

std::uint64_t freshSeed() {
    static std::uint64_t made = 0;
    // The counter gives emitters made in the same millisecond, or while the clock is frozen,
    // different seeds.
    return static_cast<std::uint64_t>(clock::milliseconds()) ^ (++made * 0xD1B54A32D192ED03ull);
}

std::uint8_t mixed(std::uint8_t from, std::uint8_t to, float amount) {
    // The difference is taken as an int, so it may be negative: from 200 to 100 at 0.25 gives 175.
    // The amount must stay between 0 and 1 for the result to fit a byte; draw() keeps to that, as
    // animate() erases particles whose age reaches their life.
    return static_cast<std::uint8_t>(std::lround(from + (to - from) * amount));
}

Color mixed(Color from, Color to, float amount) {
    return {mixed(from.r, to.r, amount), mixed(from.g, to.g, amount), mixed(from.b, to.b, amount),
            mixed(from.a, to.a, amount)};
}

// Reads the settings from a property list, reporting each member that is not what it should be.
struct SettingsReader {
    const ValueMap& values;
    std::string_view file;

    void problem(std::string_view key, std::string_view what) const {
        reportProblem("Particles " + std::string(file) + ": " + std::string(key) + " is not " +
                      std::string(what));
    }
    const Value* find(std::string_view key) const {
        const auto found = values.find(key);
        return found == values.end() ? nullptr : &found->second;
    }
    void number(std::string_view key, float& into) const {
        if (const Value* value = find(key)) {
            // A wrong type, a NaN or an infinity is reported and leaves the setting as it was. The
            // casts to void give both branches one type.
            value->isNumber() && std::isfinite(value->asFloat()) ? void(into = value->asFloat())
                                                                 : problem(key, "a number");
        }
    }
    void point(std::string_view key, Vec2& into) const {
        if (const Value* value = find(key)) {
            const auto& list = value->asList();
            // The size is checked before the elements, so a short list is reported and not read
            // past its end. Both numbers are taken or neither.
            if (value->isList() && list.size() == 2 && list[0].isNumber() && list[1].isNumber()) {
                into = {list[0].asFloat(), list[1].asFloat()};
            } else {
                problem(key, "two numbers");
            }
        }
    }
    void color(std::string_view key, Color& into) const {
        if (const Value* value = find(key)) {
            const auto parsed = value->isText() ? detail::parseHexColor(value->asString()) : std::nullopt;
            parsed ? void(into = *parsed) : problem(key, "a colour");
        }
    }
};

} // namespace

ParticleSettings ParticleSettings::load(std::string_view file) {
    ParticleSettings settings;
    const auto values = files::readPropertyList(file);
    if (!values) {
        reportProblem("Particles " + std::string(file) + ": the file is missing or is no property list");
        return settings;
    }
    const SettingsReader read{*values, file};
    if (const Value* image = read.find("image")) {
        image->isText() ? void(settings.image = image->asString()) : read.problem("image", "a file name");
    }
    float count = static_cast<float>(settings.count);
    read.number("count", count);
    // Clamped while still a float, because converting one too large for an int is undefined. 2.7
    // becomes 2, -5 becomes 0 and a million becomes 10000.
    settings.count = static_cast<int>(std::clamp(count, 0.f, static_cast<float>(kMostParticles)));
    read.number("duration", settings.duration);
    read.number("life", settings.life);
    read.number("lifeSpread", settings.lifeSpread);
    read.number("angle", settings.angle);
    read.number("angleSpread", settings.angleSpread);
    read.number("speed", settings.speed);
    read.number("speedSpread", settings.speedSpread);
    read.number("startSize", settings.startSize);
    read.number("sizeSpread", settings.sizeSpread);
    read.number("endSize", settings.endSize);
    read.number("spinSpread", settings.spinSpread);
    read.point("gravity", settings.gravity);
    read.point("positionSpread", settings.positionSpread);
    read.color("startColor", settings.startColor);
    read.color("endColor", settings.endColor);
    if (const Value* additive = read.find("additive")) {
        settings.additive = additive->asBool();
    }
    return settings;
}

Particles::Particles(ParticleSettings settings)
    : m_settings(std::move(settings)),
      m_texture(m_settings.image.empty() ? nullptr : textures::load(m_settings.image)),
      m_random(freshSeed()) {
    startAnimating();
}

// Drops the particles still in flight as well. Nothing is emitted here; the next animate() does
// that, and a burst fires again.
void Particles::restart() {
    m_particles.clear();
    m_elapsed = 0;
    m_owed = 0;
    m_emitting = true;
}

void Particles::emit() {
    const auto& s = m_settings;
    Particle particle;
    particle.position =
        position() + Vec2{s.positionSpread.x * spread(m_random), s.positionSpread.y * spread(m_random)};
    // The settings are in degrees, and a spread reaches to both sides: an angle of 90 with a
    // spread of 10 gives 80 to 100.
    const float angle = (s.angle + s.angleSpread * spread(m_random)) * std::numbers::pi_v<float> / 180;
    const float speed = s.speed + s.speedSpread * spread(m_random);
    particle.velocity = Vec2{std::cos(angle), std::sin(angle)} * speed;
    particle.life = std::max(kShortestLife, s.life + s.lifeSpread * spread(m_random));
    particle.size = std::max(0.f, s.startSize + s.sizeSpread * spread(m_random));
    particle.spin = s.spinSpread * spread(m_random);
    m_particles.push_back(particle);
}

void Particles::animate(float seconds) {
    for (auto& particle : m_particles) {
        particle.age += seconds;
        // The velocity changes first and the position uses the new one: from rest, a gravity of
        // 100 over 0.1 seconds gives a speed of 10 and a move of 1.
        particle.velocity += m_settings.gravity * seconds;
        particle.position += particle.velocity * seconds;
    }
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.life; });
    const int most = m_settings.count;
    // A duration of exactly 0 means a burst. A positive one emits for that many seconds; a
    // negative one goes on without end, as the check below asks for more than 0.
    if (m_emitting && m_settings.duration == 0) {
        // One burst.
        while (static_cast<int>(m_particles.size()) < most) {
            emit();
        }
        m_emitting = false;
    } else if (m_emitting) {
        // The rate that keeps about the full count alive: 100 particles living 2 seconds make 50 a
        // second, so a frame of a sixtieth owes 0.83. The fraction carries over, or short frames
        // would emit nothing.
        m_owed += seconds * static_cast<float>(most) / std::max(kShortestLife, m_settings.life);
        for (; m_owed >= 1; m_owed -= 1) {
            // A particle that falls due while the emitter is full is dropped, not saved up, so no
            // rush follows when room appears.
            if (static_cast<int>(m_particles.size()) < most) {
                emit();
            }
        }
        m_elapsed += seconds;
        if (m_settings.duration > 0 && m_elapsed >= m_settings.duration) {
            m_emitting = false;
        }
    }
    // Waits until the last particle is gone, so that the effect is not cut short. It stays the
    // last step because the parent may hold the only reference to this node.
    if (m_removesItself && !m_emitting && m_particles.empty() && parent() != nullptr) {
        removeFromParent();
    }
}

void Particles::draw(Canvas& canvas, const Transform& toWorld, float alpha) {
    if (m_particles.empty()) {
        return;
    }
    // Particles once out belong to the parent's space, not the emitter's.
    const Transform parentToWorld = toWorld * toParent().inverse();
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    vertices.reserve(m_particles.size() * 4);
    indices.reserve(m_particles.size() * 6);
    for (const auto& particle : m_particles) {
        const float done = particle.age / particle.life;
        const float size = particle.size + (m_settings.endSize - particle.size) * done;
        const Color shade = faded(
            detail::multiplied(mixed(m_settings.startColor, m_settings.endColor, done), color()), alpha);
        if (size <= 0 || shade.a == 0) {
            continue;
        }
        const float turn = particle.spin * particle.age * std::numbers::pi_v<float> / 180;
        // Half a side of the square, turned by the spin so far. At no turn and a size of 10,
        // across is (5, 0) and up is (0, 5), so the first corner lies at (-5, 5) from the centre
        // and takes the image's (0, 0).
        const Vec2 across = Vec2{std::cos(turn), -std::sin(turn)} * (size / 2);
        const Vec2 up{-across.y, across.x};
        // Counted from the vertices, not from the particle's place in the list, since skipped
        // particles add none.
        const int first = static_cast<int>(vertices.size());
        vertices.push_back({parentToWorld.apply(particle.position - across + up), {0, 0}, shade});
        vertices.push_back({parentToWorld.apply(particle.position + across + up), {1, 0}, shade});
        vertices.push_back({parentToWorld.apply(particle.position + across - up), {1, 1}, shade});
        vertices.push_back({parentToWorld.apply(particle.position - across - up), {0, 1}, shade});
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    if (!indices.empty()) {
        canvas.drawTriangles(m_texture.get(), vertices, indices,
                             m_settings.additive ? Blend::Additive : Blend::Normal);
    }
}

} // namespace engine
