/*
 * Keeps two program-wide lists, the instances that were made and the reset functions; `endAll`
 * empties the first, then runs the second.
 */
#include "core/util/single_instance.h"

#include <vector>

namespace single_instance {
namespace {

// Never destroyed, since instances end after it while the program ends.
std::vector<detail::Held*>& madeInstances() {
    static auto* const instances = new std::vector<detail::Held*>();
    return *instances;
}

std::vector<void (*)()>& resets() {
    static auto* const all = new std::vector<void (*)()>();
    return *all;
}

} // namespace

void endAll() {
    std::vector<detail::Held*>& instances = madeInstances();
    while (!instances.empty()) {
        detail::Held* last = instances.back();
        // Taken off the list and unmarked before it ends, so that an instance used again meanwhile
        // lists itself anew and this loop reaches it too.
        instances.pop_back();
        last->listed = false;
        last->end();
    }
    for (void (*reset)() : resets()) {
        reset();
    }
}

bool resetWithAll(void (*reset)()) {
    resets().push_back(reset);
    return true;
}

namespace detail {

void made(Held& held) {
    madeInstances().push_back(&held);
}

} // namespace detail
} // namespace single_instance
