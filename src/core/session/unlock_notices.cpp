/*
 * Holds one function pointer that provide() stores and make() calls.
 */
#include "core/session/unlock_notices.h"

#include "engine/diagnostics.h"

namespace unlock_notices {
namespace {

// Local to the function, so provide() works from another file's initialiser, whichever file
// initialises first.
Maker& maker() {
    static Maker made = nullptr;
    return made;
}

} // namespace

bool provide(Maker make) {
    maker() = make;
    return true;
}

std::shared_ptr<engine::Node> make(Unlock kind, int index) {
    if (maker() == nullptr) {
        engine::reportProblem("No screen makes the notice of an unlock");
        return nullptr;
    }
    return maker()(kind, index);
}

} // namespace unlock_notices
