#include "hub/notices/add_layer.h"

#include "hub/room/game_room_layer.h"

bool ADDLayer::init() {
    POKKTVideoHelper::SetAdListener(this);
    return true;
}

void ADDLayer::onExit() {
    // A hub that goes before the video ends takes this layer with it; the dismissal then finds nobody.
    POKKTVideoHelper::removeAdListener(this);
    m_hub.reset();
    Layer::onExit();
}

void ADDLayer::showADD() {
    if (POKKTVideoHelper::getIsAdavailable())
        POKKTVideoHelper::playVideoAd();
}

void ADDLayer::OnPokktVideoDismiss(bool watched) {
    const auto keepAlive = shared(this);
    if (const auto hub = m_hub.lock())
        hub->onAddResponse(watched);
    POKKTVideoHelper::removeAdListener(this);
    m_hub.reset();
    removeFromParent(true);
}
