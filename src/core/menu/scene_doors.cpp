/*
 * Keeps one maker function per door, which provide fills in during static initialisation and open
 * calls for a fresh scene.
 */
#include "core/menu/scene_doors.h"

#include <array>
#include <string>

#include "engine/diagnostics.h"

namespace scene_doors {
namespace {

constexpr std::size_t kDoors = 2;

std::array<Maker, kDoors>& makers() {
    // A local static exists by the first provide, whichever file is initialised first.
    static std::array<Maker, kDoors> all{};
    return all;
}

} // namespace

bool provide(Door door, Maker make) {
    makers().at(static_cast<std::size_t>(door)) = make;
    return true;
}

engine::ScenePtr open(Door door) {
    const Maker make = makers().at(static_cast<std::size_t>(door));
    if (make == nullptr) {
        engine::reportProblem("No screen opens door " + std::to_string(static_cast<int>(door)));
        return nullptr;
    }
    return make();
}

} // namespace scene_doors
