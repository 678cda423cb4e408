/*
 * Reads an armature's JSON into a Skeleton, keeps it by path and works out where a bone is at a
 * given frame. loadSkeleton() passes a file not yet kept to parse(), which reads images, then
 * bones, then movements, since bones point to images by index and movements point to both. The
 * small readers throw Malformed with the place in the file; parse() catches it, and the caller
 * gets a skeleton without bones. pose() relies on what the reading settled: a track slot for each
 * bone, keys sorted by frame and a whole pose in each key.
 */
#include "armature/skeleton.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

#include "engine/diagnostics.h"
#include "engine/files.h"
#include "engine/json.h"

namespace engine {
namespace {

// A movement's fps falls back to the file's, and the file's to this: with no fps in the file, a
// movement that says 12 gets 12 and one that says nothing gets 30.
constexpr float kDefaultFps = 30;

// What is wrong with a file; caught where the file is read, so that it never leaves the parser.
struct Malformed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Null counts as left out and gives the fallback unchecked. Anything else must be a finite number,
// so no NaN or infinity reaches the sorting and mixing of keys.
float number(const Value& value, std::string_view what, float fallback) {
    if (value.isNull()) {
        return fallback;
    }
    if (!value.isNumber() || !std::isfinite(value.asFloat())) {
        throw Malformed(std::string(what) + " is not a number");
    }
    return value.asFloat();
}

// A drawing order; beyond these it means nothing more.
int order(const Value& value, std::string_view what, int fallback) {
    constexpr float kFarthest = 1e6f;
    // The clamp comes before the cast, because converting a float beyond the range of int is
    // undefined.
    return static_cast<int>(
        std::clamp(number(value, what, static_cast<float>(fallback)), -kFarthest, kFarthest));
}

std::vector<float> numbers(const Value& value, std::string_view what, std::size_t count) {
    if (!value.isList() || value.asList().size() != count) {
        throw Malformed(std::string(what) + " is not a list of " + std::to_string(count) + " numbers");
    }
    std::vector<float> result;
    for (const Value& element : value.asList()) {
        result.push_back(number(element, what, 0));
        // number() turns a null element into 0, so it is refused here: [1, null] is malformed
        // rather than (1, 0).
        if (element.isNull()) {
            throw Malformed(std::string(what) + " is not a list of numbers");
        }
    }
    return result;
}

Vec2 point(const Value& value, std::string_view what, Vec2 fallback) {
    if (value.isNull()) {
        return fallback;
    }
    const auto pair = numbers(value, what, 2);
    return {pair[0], pair[1]};
}

Rect box(const Value& value, std::string_view what) {
    const auto four = numbers(value, what, 4);
    if (four[2] < 0 || four[3] < 0) {
        throw Malformed(std::string(what) + " has a negative size");
    }
    return {{four[0], four[1]}, {four[2], four[3]}};
}

std::string text(const Value& value, std::string_view what) {
    if (!value.isText()) {
        throw Malformed(std::string(what) + " is not a text");
    }
    return value.asString();
}

// Fills skeleton.images and returns the names in the same order, so a position among the names is
// an index into the images. The two push_backs have to stay paired.
std::vector<std::string> imageNames(Skeleton& skeleton, const Value& images) {
    std::vector<std::string> names;
    if (images.isNull()) {
        return names;
    }
    if (!images.isMap()) {
        throw Malformed("images is not an object");
    }
    for (const auto& [name, image] : images.asMap()) {
        const std::string where = "image " + name;
        Skeleton::Image read{text(image["file"], where + " file"), std::nullopt, std::nullopt};
        if (!image["rect"].isNull()) {
            read.rect = box(image["rect"], where + " rect");
        }
        if (!image["pivot"].isNull()) {
            read.pivot = point(image["pivot"], where + " pivot", {});
        }
        names.push_back(name);
        skeleton.images.push_back(std::move(read));
    }
    return names;
}

int imageIndex(const std::vector<std::string>& names, const Value& value, std::string_view what) {
    const std::string name = text(value, what);
    // An empty name gives -1, the value of a bone without an image, so a key can take away an
    // image set before it.
    if (name.empty()) {
        return -1;
    }
    const auto found = std::find(names.begin(), names.end(), name);
    if (found == names.end()) {
        throw Malformed(std::string(what) + " names no image \"" + name + "\"");
    }
    return static_cast<int>(found - names.begin());
}

void readBones(Skeleton& skeleton, const Value& bones, const std::vector<std::string>& images) {
    if (!bones.isList()) {
        throw Malformed("bones is not a list");
    }
    for (const Value& bone : bones.asList()) {
        Skeleton::Bone read;
        read.name = text(bone["name"], "a bone's name");
        const std::string where = "bone " + read.name;
        // Parents and tracks find their bone by name, and boneIndex() stops at the first match, so
        // a second bone of that name could not be reached.
        if (skeleton.boneIndex(read.name) >= 0) {
            throw Malformed(where + " comes twice");
        }
        if (!bone["parent"].isNull()) {
            // The bone being read is not in the list yet, so it can find neither itself nor a
            // later one. Parents therefore precede their children, and no cycle can form.
            read.parent = skeleton.boneIndex(text(bone["parent"], where + " parent"));
            if (read.parent < 0) {
                throw Malformed(where + " hangs on no earlier bone");
            }
        }
        read.at = point(bone["at"], where + " at", {});
        read.rotation = number(bone["rotation"], where + " rotation", 0);
        const float scale = number(bone["scale"], where + " scale", 1);
        // The single scale is the fallback for both axes: scale 2 with scaleY 3 gives {2, 3}.
        read.scale = {number(bone["scaleX"], where + " scaleX", scale),
                      number(bone["scaleY"], where + " scaleY", scale)};
        read.opacity = std::clamp(number(bone["opacity"], where + " opacity", 255), 0.f, 255.f);
        read.z = order(bone["z"], where + " z", 0);
        if (!bone["image"].isNull()) {
            read.image = imageIndex(images, bone["image"], where + " image");
        }
        skeleton.bones.push_back(std::move(read));
    }
}

// Every key holds the whole pose: what it leaves out stays as in the key before.
std::vector<Skeleton::Key> readTrack(const Skeleton::Bone& bone, const Value& keys, const std::string& where,
                                     const std::vector<std::string>& images) {
    if (!keys.isList()) {
        throw Malformed(where + " is not a list of keys");
    }
    std::vector<Skeleton::Key> track;
    // Offsets start at 0 and scales at 1 because they apply on top of the rest pose; opacity, z
    // and image start from the bone's own because they replace them.
    BonePose pose{0, 0, 0, 1, 1, bone.opacity, bone.z, bone.image};
    for (const Value& key : keys.asList()) {
        if (!key.isMap()) {
            throw Malformed(where + " holds a key that is not an object");
        }
        Skeleton::Key read;
        // A key without f takes the frame of the key written before it, or 0 when it is the first.
        read.frame = number(key["f"], where + " f", track.empty() ? 0 : track.back().frame);
        if (read.frame < 0) {
            throw Malformed(where + " has a key before frame 0");
        }
        // Unlike the pose, the ease is not carried over from the key before: a key that names none
        // gets the default of Key.
        if (!key["ease"].isNull()) {
            const auto ease = easeNamed(text(key["ease"], where + " ease"));
            if (!ease) {
                throw Malformed(where + " has the unknown ease \"" + key["ease"].asString() + "\"");
            }
            read.ease = *ease;
        }
        pose.x = number(key["x"], where + " x", pose.x);
        pose.y = number(key["y"], where + " y", pose.y);
        pose.rotation = number(key["rotation"], where + " rotation", pose.rotation);
        if (!key["scale"].isNull()) {
            // Goes before the single axes so that they can override it: scale 2 with scaleX 3 in
            // one key gives 3 and 2.
            pose.scaleX = pose.scaleY = number(key["scale"], where + " scale", 1);
        }
        pose.scaleX = number(key["scaleX"], where + " scaleX", pose.scaleX);
        pose.scaleY = number(key["scaleY"], where + " scaleY", pose.scaleY);
        pose.opacity = std::clamp(number(key["opacity"], where + " opacity", pose.opacity), 0.f, 255.f);
        pose.z = order(key["z"], where + " z", pose.z);
        if (!key["image"].isNull()) {
            pose.image = imageIndex(images, key["image"], where + " image");
        }
        read.pose = pose;
        track.push_back(read);
    }
    // pose() searches by frame and needs this order. Left-out values were already filled in by
    // file order, so sorting earlier would change the poses. Being stable, the sort leaves keys
    // that share a frame as they were written.
    std::stable_sort(track.begin(), track.end(),
                     [](const auto& a, const auto& b) { return a.frame < b.frame; });
    return track;
}

void readMovements(Skeleton& skeleton, const Value& movements, float fps,
                   const std::vector<std::string>& images) {
    if (!movements.isList()) {
        throw Malformed("movements is not a list");
    }
    for (const Value& movement : movements.asList()) {
        Skeleton::Movement read;
        read.name = text(movement["name"], "a movement's name");
        const std::string where = "movement " + read.name;
        read.loop = movement["loop"].asBool();
        read.fps = number(movement["fps"], where + " fps", fps);
        if (read.fps <= 0) {
            throw Malformed(where + " fps is not positive");
        }
        // Gives a slot to bones the movement does not mention too, since pose() indexes the tracks
        // by bone without a check.
        read.tracks.resize(skeleton.bones.size());
        float last = 0;
        const Value& tracks = movement["tracks"];
        if (!tracks.isNull() && !tracks.isMap()) {
            throw Malformed(where + " tracks is not an object");
        }
        for (const auto& [bone, keys] : tracks.asMap()) {
            const int index = skeleton.boneIndex(bone);
            if (index < 0) {
                throw Malformed(fmt::format("{} moves the unknown bone \"{}\"", where, bone));
            }
            read.tracks[index] =
                readTrack(skeleton.bones[index], keys, fmt::format("{} track {}", where, bone), images);
            if (!read.tracks[index].empty()) {
                // The track is sorted, so its back is its latest key. Tracks ending at 20 and 35
                // make the movement 35 frames long unless it states its own length.
                last = std::max(last, read.tracks[index].back().frame);
            }
        }
        read.frames = number(movement["frames"], where + " frames", last);
        if (read.frames < 0) {
            throw Malformed(where + " frames is negative");
        }
        skeleton.movements.push_back(std::move(read));
    }
}

std::shared_ptr<const Skeleton> parse(std::string_view file) {
    auto skeleton = std::make_shared<Skeleton>();
    skeleton->file = file;
    const auto contents = files::read(file);
    if (!contents) {
        reportProblem("Armature " + std::string(file) + ": the file is missing");
        return skeleton;
    }
    try {
        const auto json = parseJson(*contents);
        if (!json || !json->isMap()) {
            throw Malformed("the file is not a JSON object");
        }
        // Filled apart and moved over once all of it has passed, so a fault in the movements does
        // not leave the bones behind: the result then holds nothing but its file name.
        Skeleton read;
        read.file = file;
        read.box = box((*json)["box"], "box");
        const float fps = number((*json)["fps"], "fps", kDefaultFps);
        if (fps <= 0) {
            throw Malformed("fps is not positive");
        }
        const auto images = imageNames(read, (*json)["images"]);
        readBones(read, (*json)["bones"], images);
        readMovements(read, (*json)["movements"], fps, images);
        *skeleton = std::move(read);
    } catch (const Malformed& problem) {
        reportProblem("Armature " + std::string(file) + ": " + problem.what());
    }
    return skeleton;
}

float mix(float from, float to, float amount) {
    return from + (to - from) * amount;
}

} // namespace

int Skeleton::boneIndex(std::string_view name) const {
    for (std::size_t i = 0; i < bones.size(); ++i) {
        if (bones[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int Skeleton::movementIndex(std::string_view name) const {
    for (std::size_t i = 0; i < movements.size(); ++i) {
        if (movements[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// A bone index out of range throws from at(), while a movement index out of range, such as the -1
// of movementIndex(), gives the rest pose. Before the first key and after the last, the pose of
// that key holds.
BonePose Skeleton::pose(int movement, int bone, float frame) const {
    const Bone& rest = bones.at(bone);
    const BonePose still{0, 0, 0, 1, 1, rest.opacity, rest.z, rest.image};
    if (movement < 0 || movement >= static_cast<int>(movements.size())) {
        return still;
    }
    const auto& keys = movements[movement].tracks[bone];
    if (keys.empty()) {
        return still;
    }
    if (frame <= keys.front().frame) {
        return keys.front().pose;
    }
    if (frame >= keys.back().frame) {
        return keys.back().pose;
    }
    // The returns above leave a frame strictly between the first and last key, so both neighbours
    // exist and the divisor below is above 0. With keys at 0, 10 and 20, frame 15 runs from 10 to
    // 20 at progress 0.5. If two keys share frame 10, the approach leads to the first and the way
    // on starts from the second.
    const auto next = std::upper_bound(keys.begin(), keys.end(), frame,
                                       [](float at, const Key& key) { return at < key.frame; });
    const Key& from = *(next - 1);
    const Key& to = *next;
    const float amount = eased(to.ease, (frame - from.frame) / (to.frame - from.frame));
    // The copy also brings z and image, which are not mixed: they hold until the next key's frame
    // is reached.
    BonePose between = from.pose;
    between.x = mix(from.pose.x, to.pose.x, amount);
    between.y = mix(from.pose.y, to.pose.y, amount);
    between.rotation = mix(from.pose.rotation, to.pose.rotation, amount);
    between.scaleX = mix(from.pose.scaleX, to.pose.scaleX, amount);
    between.scaleY = mix(from.pose.scaleY, to.pose.scaleY, amount);
    between.opacity = mix(from.pose.opacity, to.pose.opacity, amount);
    return between;
}

std::shared_ptr<const Skeleton> loadSkeleton(std::string_view file) {
    // Allocated and not freed, so the map is not destroyed with the other statics at exit.
    static auto* kept = new std::map<std::string, std::shared_ptr<const Skeleton>, std::less<>>;
    const std::string path = files::resolve(file);
    if (!path.empty()) {
        if (const auto found = kept->find(path); found != kept->end()) {
            return found->second;
        }
    }
    auto skeleton = parse(file);
    // A skeleton without bones is not kept, so a file that was missing or malformed is read afresh
    // on the next call.
    if (!path.empty() && !skeleton->bones.empty()) {
        (*kept)[path] = skeleton;
    }
    return skeleton;
}

} // namespace engine
