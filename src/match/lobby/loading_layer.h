// One screen with two faces: the lobby before a match and the result after it.
#pragma once

#include <memory>

#include "core/menu/menu_state.h"
#include "core/ui/cricket_layer.h"

class LoadingLayer : public CricketLayer {
public:
    static std::shared_ptr<LoadingLayer> create();
    // The three calls below in one: MenuState::Lobby or MenuState::Result.
    static std::shared_ptr<LoadingLayer> build(MenuState state);

    void initUILayer(MenuState state);
    void Loading();
};
