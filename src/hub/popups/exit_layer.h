// Asks whether to quit the game (in the hub) or to leave the match.
#pragma once

#include <memory>

#include "core/menu/menu_state.h"
#include "core/ui/cricket_layer.h"

class ExitLayer : public CricketLayer {
public:
    static std::shared_ptr<ExitLayer> create();

    // The state is ExitConfirmation in the hub and LeaveConfirmation in a match.
    void Loading(engine::Vec2 point, MenuState state);
    void removeIngameLayer();

    void onEnter() override;
    void onExit() override;
    void onBackKey() override;

private:
    void yesBtnCallBack();
    void cancelBtnCallBack();
    void closeByMode();
    void quitGame();
    void leaveMatch();
    void removeLayer();

    engine::Vec2 m_point;
    engine::WidgetPtr m_layout;
    engine::WidgetPtr m_rootPanel;
};
