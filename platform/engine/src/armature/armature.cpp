/*
 * Plays the movements of a skeleton and draws its bones as textured quads. The skeleton is only
 * read here; the armature keeps its own movement index, frame and playing flag, a texture for each
 * image and a removed mark for each bone. play sets that state, animate advances the frame and
 * announces ends and loops, and draw poses the bones at the current frame. bonePosition uses the
 * same posing, so it agrees with what is drawn.
 */
#include "engine/armature.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "armature/skeleton.h"
#include "engine/canvas.h"
#include "engine/diagnostics.h"
#include "engine/texture.h"
#include "hex_color.h"

namespace engine {
namespace {

// More loops than this in one step are not each announced; the step was a stall, not a performance.
constexpr int kMostLoopsAStep = 8;

// Moves to `at`, turned clockwise by `degrees` and scaled: the place of a bone within its parent.
Transform bonePlace(Vec2 at, float degrees, float scaleX, float scaleY) {
    // Upwards is positive, hence the minus on the sine: at 90 degrees and scale 1 the first pair
    // is 0, -1, so the bone's x axis points down.
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float cosine = std::cos(radians), sine = std::sin(radians);
    return {cosine * scaleX, -sine * scaleX, sine * scaleY, cosine * scaleY, at.x, at.y};
}

// movementName returns a reference, so the empty name needs a string that outlives the call.
const std::string& noName() {
    static const std::string empty;
    return empty;
}

// Each bone's place in the armature's space and its opacity, parents first.
struct Posed {
    // All three are indexed by bone, as the skeleton's own list is.
    std::vector<Transform> places;
    std::vector<float> opacities;
    std::vector<BonePose> poses;
};

// Depends on parents standing before their children in the skeleton, as a child reads its parent's
// finished place. Removed bones are posed too, so bonePosition still answers for them.
Posed poseAll(const Skeleton& skeleton, int movement, float frame) {
    Posed posed;
    const std::size_t count = skeleton.bones.size();
    posed.places.resize(count);
    posed.opacities.resize(count);
    posed.poses.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        const auto& bone = skeleton.bones[i];
        const BonePose pose = skeleton.pose(movement, static_cast<int>(i), frame);
        // The pose is relative to the bone's rest: positions and rotations add up, scales
        // multiply. A rest of 10 degrees and a pose of 20 give 30.
        const Transform local = bonePlace(bone.at + Vec2{pose.x, pose.y}, bone.rotation + pose.rotation,
                                          bone.scale.x * pose.scaleX, bone.scale.y * pose.scaleY);
        const float opacity = pose.opacity / 255;
        if (bone.parent >= 0) {
            posed.places[i] = posed.places[bone.parent] * local;
            // Opacity passes down the branch: a half opaque bone on a half opaque parent shows at
            // a quarter.
            posed.opacities[i] = posed.opacities[bone.parent] * opacity;
        } else {
            posed.places[i] = local;
            posed.opacities[i] = opacity;
        }
        posed.poses[i] = pose;
    }
    return posed;
}

} // namespace

// Holds a default skeleton rather than none, because the other methods use m_skeleton without
// checking it.
Armature::Armature() : m_skeleton(std::make_shared<Skeleton>()) {}

Armature::Armature(std::string_view file) : m_skeleton(loadSkeleton(file)) {
    // One entry for each image, in the same order, so that a pose's image number picks both the
    // picture and its texture.
    for (const auto& image : m_skeleton->images) {
        m_textures.push_back(textures::load(image.file));
    }
    m_removed.assign(m_skeleton->bones.size(), false);
    Node::setSize(m_skeleton->box.size);
    startAnimating();
}

Armature::~Armature() = default;

void Armature::preload(std::string_view file) {
    // Held here: a range over a temporary's member would outlive the temporary.
    const std::shared_ptr<const Skeleton> skeleton = loadSkeleton(file);
    for (const auto& image : skeleton->images) {
        textures::preload(image.file);
    }
}

// Starts from frame 0 even when the same movement is already playing. An unknown index is reported
// and leaves the present movement as it is.
void Armature::play(int index, float speed) {
    if (index < 0 || index >= movementCount()) {
        reportProblem("Armature " + m_skeleton->file + " has no movement " + std::to_string(index));
        return;
    }
    m_movement = index;
    m_frame = 0;
    m_speed = speed;
    m_playing = true;
    startAnimating();
    // Announced last, so that whatever the handler plays or shows in turn is not overwritten.
    announce(Event::Start);
}

void Armature::play(std::string_view movement, float speed) {
    const int index = m_skeleton->movementIndex(movement);
    if (index < 0) {
        reportProblem("Armature " + m_skeleton->file + " has no movement \"" + std::string(movement) + "\"");
        return;
    }
    play(index, speed);
}

// Holds a movement still at one frame, without any event. The frame is kept within the movement:
// 50 in a movement of 30 frames shows 30.
void Armature::showFrame(int index, float frame) {
    if (index < 0 || index >= movementCount()) {
        reportProblem("Armature " + m_skeleton->file + " has no movement " + std::to_string(index));
        return;
    }
    m_movement = index;
    m_frame = std::clamp(frame, 0.f, m_skeleton->movements[index].frames);
    m_playing = false;
}

int Armature::movementCount() const {
    return static_cast<int>(m_skeleton->movements.size());
}

// The index check covers a skeleton without movements, where even index 0 names nothing.
const std::string& Armature::movementName() const {
    return m_movement < movementCount() ? m_skeleton->movements[m_movement].name : noName();
}

int Armature::frameCount() const {
    return m_movement < movementCount() ? static_cast<int>(m_skeleton->movements[m_movement].frames) : 0;
}

float Armature::framesPerSecond() const {
    return m_movement < movementCount() ? m_skeleton->movements[m_movement].fps : 0;
}

bool Armature::removeBone(std::string_view bone) {
    const int index = m_skeleton->boneIndex(bone);
    if (index < 0) {
        return false;
    }
    // Parents come before their children, so one pass marks the whole branch.
    m_removed[index] = true;
    // With the bones body, arm and leg on the body, and hand on the arm, removing the arm also
    // marks the hand, while the leg stays.
    for (std::size_t i = index + 1; i < m_removed.size(); ++i) {
        const int parent = m_skeleton->bones[i].parent;
        if (parent >= 0 && m_removed[parent]) {
            m_removed[i] = true;
        }
    }
    return true;
}

// The position is in the armature's own space, before toParent applies. Each call poses the whole
// skeleton, and an unknown bone is reported and gives 0, 0.
Vec2 Armature::bonePosition(std::string_view bone) const {
    const int index = m_skeleton->boneIndex(bone);
    if (index < 0) {
        reportProblem("Armature " + m_skeleton->file + " has no bone \"" + std::string(bone) + "\"");
        return {};
    }
    return poseAll(*m_skeleton, m_movement, m_frame).places[index].apply(Vec2{0, 0});
}

Rect Armature::localBox() const {
    return m_skeleton->box;
}

Transform Armature::toParent() const {
    // As any node, but about the skeleton's origin.
    return Transform::place(position(), {0, 0}, {isFlipped() ? -scaleX() : scaleX(), scaleY()}, rotation());
}

void Armature::animate(float seconds) {
    if (!m_playing || m_movement >= movementCount()) {
        return;
    }
    const auto& movement = m_skeleton->movements[m_movement];
    // At 24 frames a second and speed 2, a step of 0.1 seconds adds 4.8 frames.
    m_frame += seconds * movement.fps * m_speed;
    if (m_frame < movement.frames) {
        return;
    }
    // A looping movement without frames also completes here, as the loop count below divides by
    // the frames. Playing is cleared before the announcement, so a handler can start the next
    // movement.
    if (!movement.loop || movement.frames <= 0) {
        m_frame = movement.frames;
        m_playing = false;
        announce(Event::Complete);
        return;
    }
    // The movement and the frame are both kept for the check after each announcement, since
    // restarting the same movement leaves the index unchanged.
    const int playing = m_movement;
    // Counted before the frame is wrapped: at frame 65 of 30 there are 2 loops, and the movement
    // goes on from frame 5.
    int loops = static_cast<int>(m_frame / movement.frames);
    m_frame = std::fmod(m_frame, movement.frames);
    const float frame = m_frame;
    for (loops = std::min(loops, kMostLoopsAStep); loops > 0; --loops) {
        announce(Event::LoopComplete);
        // The handler may have started something else.
        if (!m_playing || m_movement != playing || m_frame != frame) {
            return;
        }
    }
}

void Armature::announce(Event event) {
    if (m_handler) {
        // Copied, because a handler that replaces m_handler would otherwise destroy itself while
        // running. The name is copied so that it does not depend on the armature during the call.
        const auto handler = m_handler;
        const std::string movement = movementName();
        handler(*this, event, movement);
    }
}

void Armature::draw(Canvas& canvas, const Transform& toWorld, float alpha) {
    if (m_skeleton->bones.empty() || alpha <= 0) {
        return;
    }
    const Posed posed = poseAll(*m_skeleton, m_movement, m_frame);
    std::vector<int> order;
    for (std::size_t i = 0; i < m_skeleton->bones.size(); ++i) {
        const int image = posed.poses[i].image;
        // A negative image means that the bone shows nothing at this frame; its children are still
        // judged on their own.
        if (!m_removed[i] && image >= 0 && m_textures[image] && posed.opacities[i] > 0) {
            order.push_back(static_cast<int>(i));
        }
    }
    // Bones of equal z keep the skeleton's order, so a child is drawn over its parent.
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return posed.poses[a].z < posed.poses[b].z; });
    for (const int bone : order) {
        const int image = posed.poses[bone].image;
        const auto& picture = m_skeleton->images[image];
        const Texture* texture = m_textures[image].get();
        // The size of the whole texture turns pixels into texture coordinates below, so a size of
        // zero must be skipped.
        const Size whole = textures::sizeOf(m_textures[image]);
        if (whole.width <= 0 || whole.height <= 0) {
            continue;
        }
        const Rect part = picture.rect.value_or(Rect{{0, 0}, whole});
        // For a part of 40 by 60 with its pivot at 10, 20, the quad starts at -10, -40 and its top
        // is 20 above the bone.
        const Vec2 pivot = picture.pivot.value_or(part.size.center());
        // The pivot is measured downwards from the part's top; the bone's space grows upwards.
        const Rect local{{-pivot.x, pivot.y - part.size.height}, part.size};
        // A 64 by 64 part at 64, 0 in a texture of 256 by 128 gives origin 0.25, 0 and size 0.25,
        // 0.5.
        const Rect uv{{part.origin.x / whole.width, part.origin.y / whole.height},
                      {part.size.width / whole.width, part.size.height / whole.height}};
        const Color tint = faded(color(), alpha * posed.opacities[bone]);
        canvas.drawQuad(texture, toWorld * posed.places[bone], local, uv, tint);
    }
}

} // namespace engine
