// The layer above every scene. It hosts the overlays and the one-second ticks, and decides what follows each
// result of connecting to the multiplayer service.
#pragma once

#include <string>

#include "backend/facebook_listener.h"
#include "engine/layer.h"

class User;

class GlobalLayer final : public engine::Layer, public FacebookListener {
public:
    static std::shared_ptr<GlobalLayer> create() { return engine::make<GlobalLayer>(); }
    bool init() override;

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
};
