// An invisible child of the hub that plays a rewarded video and tells the hub how it ended.
#pragma once

#include "core/bridges/ads.h"
#include "engine/layer.h"

class GameRoomLayer;

class ADDLayer : public engine::Layer, public AdListener {
public:
    static std::shared_ptr<ADDLayer> create() { return engine::make<ADDLayer>(); }
    bool init() override;
    void onExit() override;

    std::shared_ptr<GameRoomLayer> getRoomLayer() const { return m_hub.lock(); }
    void setRoomLayer(std::weak_ptr<GameRoomLayer> hub) { m_hub = std::move(hub); }
    void showADD();
    void OnPokktVideoDismiss(bool watched) override;

private:
    std::weak_ptr<GameRoomLayer> m_hub;
};
