// The short popup between the lobby and team selection: a coin spins, the roles that the toss decided are
// shown, and the match set-up moves on to team selection.
#pragma once

#include <memory>

#include "core/ui/cricket_layer.h"
#include "core/ui/widgets.h"

class TossLayer : public CricketLayer {
public:
    // The lobby finds it by this tag; it is not the tag that the lobby hides on its own screen.
    static constexpr int kTag = 10001;
    static constexpr float kSpinSeconds = 1.0f;
    static constexpr float kRoleSeconds = 1.0f;

    static std::shared_ptr<TossLayer> create();
    bool init() override;
    void onEnter() override;

private:
    void Loading();
    void initUILayer();
    void showTossAnim();
    void stopTossAnimation();
    void allTransitionEnded();
    void keepClearOfTheRoomName();

    engine::WidgetPtr m_layout;
    std::shared_ptr<engine::WidgetLayer> m_touchGroup;
    engine::WidgetPtr m_tossPopup;
    engine::WidgetPtr m_rootPanel;
};
