// The message that ends a tournament early: no network, or no time left. Its one button leads to the hub.
#pragma once

#include "engine/layer.h"
#include "tournament/tournament_view.h"

class TournamentPopupLayer : public engine::Layer {
public:
    static std::shared_ptr<TournamentPopupLayer> create(TournamentMessage message);

    explicit TournamentPopupLayer(TournamentMessage message) : m_message(message) {}
    bool init() override;

private:
    TournamentMessage m_message;
};
