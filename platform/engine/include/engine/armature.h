// A cut-out skeleton that plays eased key-frame movements. Its position is the skeleton's origin.
#pragma once

#include "engine/node.h"

namespace engine {

struct Skeleton;
class Texture;

class Armature : public Node {
public:
    enum class Event { Start, Complete, LoopComplete };
    using EventHandler = std::function<void(Armature& sender, Event event, const std::string& movement)>;

    Armature();
    // Takes its textures from the cache as they are now, and rests on the first frame of movement 0.
    // A missing or malformed file is reported and gives an armature with no bones.
    explicit Armature(std::string_view file);
    ~Armature() override;

    // Reads the file and its pictures ahead of its first use (see textures::preload).
    static void preload(std::string_view file);

    // Start is announced at once. A movement that does not loop stays on its last frame.
    void play(int index, float speed = 1);
    void play(std::string_view movement, float speed = 1);
    // Rests on a frame of a movement and announces nothing.
    void showFrame(int index, float frame = 0);
    void stop() { m_playing = false; }
    bool isPlaying() const { return m_playing; }
    float speed() const { return m_speed; }
    void setSpeed(float speed) { m_speed = speed; }
    void onEvent(EventHandler handler) { m_handler = std::move(handler); }

    int movementCount() const;
    int movementIndex() const { return m_movement; }
    const std::string& movementName() const;
    int currentFrame() const { return static_cast<int>(m_frame); }
    int frameCount() const;
    float framesPerSecond() const;

    // Hides the bone and those that hang on it. False when there is none of that name.
    bool removeBone(std::string_view bone);
    // Where the bone's joint is now, in the armature's space.
    Vec2 bonePosition(std::string_view bone) const;

    // The box that the file declares, which also gives the size. The anchor plays no part.
    Rect localBox() const override;
    Transform toParent() const override;

protected:
    void animate(float seconds) override;
    void draw(Canvas& canvas, const Transform& toWorld, float alpha) override;

private:
    void announce(Event event);

    std::shared_ptr<const Skeleton> m_skeleton;
    std::vector<std::shared_ptr<Texture>> m_textures;
    std::vector<bool> m_removed;
    EventHandler m_handler;
    int m_movement = 0;
    float m_frame = 0;
    float m_speed = 1;
    bool m_playing = false;
};

} // namespace engine
