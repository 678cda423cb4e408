// An armature file once read: the pictures, the bones in their rest pose and the key frames of each movement.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "armature/easing.h"
#include "engine/geometry.h"

namespace engine {

// Where a bone is at one moment, against its rest pose: the offsets add to it, the scales multiply it, and
// the opacity, z and image stand in place of its own.
struct BonePose {
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, opacity = 255;
    int z = 0;
    int image = -1;
};

struct Skeleton {
    struct Image {
        std::string file;
        std::optional<Rect> rect;  // from the picture's top left; all of it when absent
        std::optional<Vec2> pivot; // within the rect, from its top left; its middle when absent
    };
    struct Bone {
        std::string name;
        int parent = -1; // always an earlier bone
        Vec2 at;
        float rotation = 0; // degrees clockwise
        Vec2 scale{1, 1};
        float opacity = 255;
        int z = 0;
        int image = -1;
    };
    struct Key {
        float frame = 0;
        Ease ease = Ease::Smooth; // the way into this key
        BonePose pose;
    };
    struct Movement {
        std::string name;
        float frames = 0;
        bool loop = false;
        float fps = 30;
        std::vector<std::vector<Key>> tracks; // one for each bone, perhaps empty
    };

    std::string file;
    Rect box;
    std::vector<Image> images;
    std::vector<Bone> bones;
    std::vector<Movement> movements;

    int boneIndex(std::string_view name) const;
    int movementIndex(std::string_view name) const;
    // The bone's pose at a frame of a movement; the rest pose when the movement has no track for it.
    BonePose pose(int movement, int bone, float frame) const;
};

// Read once and kept. A missing or malformed file is reported and gives a skeleton with no bones.
std::shared_ptr<const Skeleton> loadSkeleton(std::string_view file);

} // namespace engine
