#include "backend/screens/login_failed_layer.h"

#include "core/menu/menu_data_manager.h"
#include "core/ui/widgets.h"
#include "hub/screen_fit.h"

bool LoginFailedLayer::init() {
    m_covered = MenuDataManager::sharedInstance().getCurrentState();
    // Over the bare hub the notice slides the hub's panels aside and back, as every hub popup does; over
    // another screen (a leaderboard, a cup) that screen keeps them, and keeps its state for when it is back.
    setMovesHubPanels(m_covered == MenuState::Hub);
    m_panel = addLayoutLayer(*this, "login_faild.ExportJson")->child("rootpanel_0");
    fitToScreen(*m_panel);
    initWithPopup(MenuState::LoginFailed, OpenKind::Slide, m_panel);
    bindButton(*m_panel, "yes_button", [this] { YesBtn(); });
    setBackKeyEnabled(true);
    return true;
}

void LoginFailedLayer::YesBtn() {
    removeWithAction(m_covered, CloseKind::Slide, m_panel);
}

void LoginFailedLayer::onBackKey() {
    setBackKeyEnabled(false);
    YesBtn();
}
