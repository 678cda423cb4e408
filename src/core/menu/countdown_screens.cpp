/*
 * Keeps a single refresh function, so a later registration replaces the earlier one. The
 * function-local static makes registering work during static initialisation, whatever order the
 * files are initialised in.
 */
#include "core/menu/countdown_screens.h"

namespace countdown_screens {
namespace {

Refresh& registered() {
    static Refresh refresh = nullptr;
    return refresh;
}

} // namespace

bool provide(Refresh refresh) {
    registered() = refresh;
    return true;
}

void refresh() {
    if (registered() != nullptr) {
        registered()();
    }
}

} // namespace countdown_screens
