// The named animations of a layout: key frames for widgets found by name, relative to where the layout
// puts them.
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include "armature/easing.h"
#include "engine/diagnostics.h"
#include "engine/sprite.h"
#include "layout_builder.h"

namespace engine {
namespace {

// Layout actions run under tags of their own, so that the game's tags never stop them.
constexpr int kActionTagBase = 0x4C410000;
constexpr int kActionTagSpan = 0xFFFF;

// A name that easeNamed does not know gives Smooth.
Ease easeOf(const Value& value) {
    return easeNamed(value.asString()).value_or(Ease::Smooth);
}

// One key with what the keys before it left in force.
struct Key {
    float time = 0;
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, opacity = 255;
    // Optional, because these do not blend: they are set only on the keys that name them, which is
    // how apply() finds where they change.
    std::optional<int> z;
    std::optional<std::string> image;
    Ease ease = Ease::Smooth;
};

// Where the layout puts the widget. Keys add to its position and rotation and multiply its scale,
// while their opacity replaces the one here.
struct Pose {
    Vec2 position;
    Vec2 scale{1, 1};
    float rotation = 0;
    float opacity = 255;
};

// Each key starts as a copy of the one listed before it, so a key need name only what changes: {t:
// 0, x: 10} then {t: 1, y: 5} gives the second key x 10 and y 5. The ease is read afresh for each
// key.
std::vector<Key> keysOf(const Value& track, float restOpacity) {
    std::vector<Key> keys;
    Key last;
    last.opacity = restOpacity;
    for (const Value& entry : track.asList()) {
        const ValueMap& map = entry.asMap();
        Key key = last;
        key.time = entry["t"].asFloat();
        key.ease = easeOf(entry["ease"]);
        const auto number = [&](std::string_view name, float& into) {
            if (map.find(name) != map.end()) {
                into = entry[name].asFloat();
            }
        };
        number("x", key.x);
        number("y", key.y);
        number("rotation", key.rotation);
        // Sets both axes first, so that scaleX or scaleY in the same key can still override one of
        // them.
        if (map.find("scale") != map.end()) {
            key.scaleX = key.scaleY = entry["scale"].asFloat();
        }
        number("scaleX", key.scaleX);
        number("scaleY", key.scaleY);
        number("opacity", key.opacity);
        if (map.find("z") != map.end()) {
            key.z = entry["z"].asInt();
        }
        if (map.find("image") != map.end()) {
            key.image = entry["image"].asString();
        }
        keys.push_back(key);
        last = key;
        last.z.reset();
        last.image.reset();
    }
    // Inheritance above follows the order in the file; only now are the keys put in order of time,
    // which the search in apply() needs. Being stable, the sort keeps two keys of equal time as
    // listed, which makes a jump from the first to the second.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
    return keys;
}

float mix(float from, float to, float share) {
    return from + (to - from) * share;
}

// Sets the widget to its pose at a time. The keys must be sorted and not empty, since the first is
// read even when the time lies before it.
void apply(Widget& widget, const Pose& rest, const std::vector<Key>& keys, float time) {
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float at, const Key& key) { return at < key.time; });
    // Before the first key both ends are that key, and after the last both are the last, so the
    // span is 0 and the pose holds still.
    const Key& before = next == keys.begin() ? *next : *(next - 1);
    const Key& after = next == keys.end() ? before : *next;
    const float span = after.time - before.time;
    // The ease belongs to the key being approached. With keys at 0 and 2, time 0.5 gives a share
    // of 0.25 before easing; x going from 0 to 10 would then be 2.5 if the ease were linear.
    const float share = span > 0 ? eased(after.ease, std::clamp((time - before.time) / span, 0.0f, 1.0f)) : 0;
    widget.setPosition(rest.position + Vec2{mix(before.x, after.x, share), mix(before.y, after.y, share)});
    widget.setRotation(rest.rotation + mix(before.rotation, after.rotation, share));
    widget.setScale(rest.scale.x * mix(before.scaleX, after.scaleX, share),
                    rest.scale.y * mix(before.scaleY, after.scaleY, share));
    // Clamped after mixing, so that neither a key's value nor an eased share outside 0 to 1 takes
    // the opacity out of 0 to 255.
    widget.setOpacity(
        static_cast<int>(std::lround(std::clamp(mix(before.opacity, after.opacity, share), 0.0f, 255.0f))));
    // What does not blend takes the last key reached.
    for (auto key = keys.begin(); key != next; ++key) {
        if (key->z && widget.zOrder() != *key->z) {
            widget.setZOrder(*key->z);
        }
    }
    // Walks back from the last key reached to the nearest one that names an image, and stops
    // there. An empty name hides the sprite.
    for (auto key = std::make_reverse_iterator(next); key != keys.rend(); ++key) {
        if (key->image) {
            auto* sprite = dynamic_cast<Sprite*>(&widget);
            if (sprite && key->image->empty()) {
                sprite->setVisible(false);
            } else if (sprite && sprite->imageFile() != *key->image) {
                sprite->setVisible(true);
                sprite->setImage(*key->image);
            }
            break;
        }
    }
}

// The same name gives the same tag throughout a run of the program, so stopLayoutAction() finds
// what playLayoutAction() started without any record of it.
int tagOf(std::string_view name) {
    return kActionTagBase + static_cast<int>(std::hash<std::string_view>{}(name) % kActionTagSpan);
}

// The result points into the description, so the caller must keep that alive while using it. A
// layout without a description is reported like one without the action.
const Value* findAction(const WidgetPtr& layout, std::string_view name,
                        const std::shared_ptr<const Value>& root) {
    static const Value none;
    const Value& action = root ? (*root)["actions"][name] : none;
    if (!action.isMap()) {
        const std::string owner =
            layout->name().empty() ? std::string("a layout") : "layout \"" + layout->name() + "\"";
        reportProblem(owner + " has no action \"" + std::string(name) + "\"");
        return nullptr;
    }
    return &action;
}

} // namespace

void playLayoutAction(const WidgetPtr& layout, std::string_view name) {
    if (!layout) {
        return;
    }
    // A reference of our own, which keeps the action and its tracks alive until this function
    // ends.
    const std::shared_ptr<const Value> root = layout->m_description;
    const Value* action = findAction(layout, name, root);
    if (!action) {
        return;
    }
    const bool loops = (*action)["loop"].asBool();
    const ValueMap& tracks = (*action)["tracks"].asMap();
    // The latest key of all the tracks. With tracks ending at 1 and 2.5, both run for 2.5; the
    // shorter holds its last pose, and so loops stay in step.
    float duration = 0;
    for (const auto& [widgetName, track] : tracks) {
        for (const Value& key : track.asList()) {
            duration = std::max(duration, key["t"].asFloat());
        }
    }
    const int tag = tagOf(name);
    for (const auto& [widgetName, track] : tracks) {
        // A track may name the layout itself. A node that is found but is not a widget counts as
        // missing.
        const auto widget = std::dynamic_pointer_cast<Widget>(
            layout->name() == widgetName ? layout : layout->findOrNull(widgetName));
        if (!widget) {
            reportProblem("layout action \"" + std::string(name) + "\": no widget \"" + widgetName + "\"");
            continue;
        }
        static const Value none;
        // Scale, rotation and opacity at rest are read from the description, not from the widget,
        // which an earlier run may have left changed.
        const Value& description = widget->m_description ? *widget->m_description : none;
        const ValueMap& keys = description.asMap();
        Pose rest;
        const Size box = widget->parent() ? widget->parent()->size() : Size{};
        rest.position = keys.contains("at") || keys.contains("mid")
                            ? LayoutBuilder::placement(*widget, keys, box)
                            : widget->position();
        const Value& scale = description["scale"];
        // A list gives each axis its own scale, a single number serves both, and no scale means 1.
        rest.scale = scale.isList()   ? Vec2{scale.at(0).asFloat(), scale.at(1).asFloat()}
                     : scale.isNull() ? Vec2{1, 1}
                                      : Vec2{scale.asFloat(), scale.asFloat()};
        rest.rotation = description["rotation"].asFloat();
        const Value& opacity = description["opacity"];
        rest.opacity = opacity.isNull() ? 255 : opacity.asFloat();
        // Shared, so that copies of the action's functions use one list of keys.
        auto frames = std::make_shared<const std::vector<Key>>(keysOf(track, rest.opacity));
        if (frames->empty()) {
            continue;
        }
        // An earlier run of this action on the widget must end first, or both would set its pose.
        widget->stopAction(tag);
        Action run(duration, [frames, rest, duration](Node& node) -> Action::Run {
            auto* target = dynamic_cast<Widget*>(&node);
            // Turns progress back into a time on the keys: 0.25 of a duration of 2 is time 0.5.
            return [target, frames, rest, duration](float progress) {
                if (target) {
                    apply(*target, rest, *frames, progress * duration);
                }
            };
        });
        widget->runAction(loops ? repeatForever(run) : run, tag);
    }
}

// Nothing here restores the rest pose, and a track whose widget is not found is passed over
// without a report.
void stopLayoutAction(const WidgetPtr& layout, std::string_view name) {
    if (!layout || !findAction(layout, name, layout->m_description)) {
        return;
    }
    const int tag = tagOf(name);
    for (const auto& [widgetName, track] : (*layout->m_description)["actions"][name]["tracks"].asMap()) {
        if (const NodePtr widget = layout->name() == widgetName ? layout : layout->findOrNull(widgetName)) {
            widget->stopAction(tag);
        }
    }
}

} // namespace engine
