/*
 * Builds the host's parts and connects them to the game.
 */
#include "host/host.h"

#include "backend_client.h"
#include "device.h"
#include "host/game_callbacks.h"
#include "parse_helper.h"
#include "screen.h"
#include "social_network.h"

namespace host {

struct Host::Parts {
    // Must come first: the others keep references to it, and members die in reverse order.
    Screen screen;
    BackendClient backend{screen};
    ParseHelper parseHelper{screen, backend};
    SocialNetwork socialNetwork{screen, backend};
};

Host::Host() : m_parts(std::make_unique<Parts>()) {
    defineDevice(m_parts->screen, m_parts->backend);
}

Host::~Host() {
    // The definitions hold pointers into the parts, which are destroyed next.
    engine::java::forgetAll();
}

void Host::windowFocused() {
    Java_engine_Activity_windowsFoucsChangedResume();
}

} // namespace host
