#include "backend/screens/login_failed_layer.h"

#include "core/ui/screen_fit.h"
#include "core/ui/widgets.h"

bool LoginFailedLayer::init() {
    m_panel = addLayoutLayer(*this, "login_faild.ExportJson")->child("rootpanel_0");
    fitToScreen(*m_panel);
    initWithPopup(MenuState::LoginFailed, OpenKind::Slide, m_panel);
    bindButton(*m_panel, "yes_button", [this] { YesBtn(); });
    setBackKeyEnabled(true);
    return true;
}

void LoginFailedLayer::YesBtn() {
    removeWithAction(MenuState::Hub, CloseKind::Slide, m_panel);
}

void LoginFailedLayer::onBackKey() {
    setBackKeyEnabled(false);
    YesBtn();
}
