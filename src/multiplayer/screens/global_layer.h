// The layer above every scene. It hosts the overlays and the one-second ticks, and decides what follows each
// result of connecting to the multiplayer service.
#pragma once

#include <string>

#include "backend/facebook_listener.h"
#include "engine/layer.h"

class User;

class GlobalLayer final : public engine::Layer, public FacebookListener {
public:
    // The connection's overlay is built with the layer, or later by buildOverlay(): at the game's start
    // nothing shows it before the first frame, and building it takes longer than the rest of the launch.
    enum class Overlay { Now, Later };
    static std::shared_ptr<GlobalLayer> create(Overlay overlay = Overlay::Now) {
        return engine::make<GlobalLayer>(overlay);
    }
    explicit GlobalLayer(Overlay overlay = Overlay::Now) : m_overlay(overlay) {}
    bool init() override;
    // Builds the connection's overlay, unless it is built.
    static void buildOverlay();

    // Saves a picture of the running scene and posts it to the social network.
    static void captureScreen();
    static void postSavedPicture();

    void onConnectionDone(int result) override;
    // What others learn of the player from the service: name, photo path, flag path and shirt, each field
    // whole however long, and none holding the ":" that parts them.
    static std::string customUserData(const User& player);
    void scheduleConRecvory() override { scheduleRecover(); }

private:
    void Laoding();
    void onSignedIn();
    void onRecovered();
    void onBadRequest();
    void scheduleRecover();
    void unscheduleRecover();

    Overlay m_overlay;
};
