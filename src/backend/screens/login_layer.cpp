/*
 * Offers a social log-in or guest play and sends the start-up on accordingly. A choice removes the
 * popup, either returning to the start-up at a given step or, for a guest without a usable name,
 * opening the name popup.
 */
#include "backend/screens/login_layer.h"

#include "backend/screens/phone_number_layer.h"
#include "backend/screens/startup_steps.h"
#include "core/bridges/helper_and.h"
#include "core/menu/menu_data_manager.h"
#include "core/profile/user_profile.h"
#include "core/session/game_session.h"
#include "core/ui/screen_fit.h"
#include "core/ui/widgets.h"

bool LoginLayer::init() {
    m_layout = addLayoutLayer(*this, "login.ExportJson");
    fitToScreen(*m_layout->child("rootpanel"));
    initWithPopup(MenuState::Login, OpenKind::Drop, m_layout);
    bindButton(*m_layout, "rootpanel/facebookBtn", [this] { fbLoginBtn(); });
    bindButton(*m_layout, "rootpanel/GuestBtn", [this] { guestLoginBtn(); });
    setBackKeyEnabled(true);
    return true;
}

void LoginLayer::fbLoginBtn() {
    resumeStartUp(kSocialLoginStep);
}

void LoginLayer::guestLoginBtn() {
    UserProfile& profile = UserProfile::sharedInstance();
    profile.setLoginType(LoginType::Guest);
    // The text "Connecting" counts as no name, just as an empty one does.
    if (!profile.user.name.empty() && profile.user.name != "Connecting") {
        resumeStartUp(kLoadDataStep);
        return;
    }
    // Cleared before PhoneNumberLayer::create(), whose init() reads the flag to choose how it
    // opens.
    GameSession::sharedInstance().setFromSetting(false);
    removeWithAction(MenuState::NameEntry, CloseKind::Lift, m_layout, PhoneNumberLayer::create());
}

void LoginLayer::resumeStartUp(int step) {
    MenuDataManager::sharedInstance().startupStep = step;
    removeWithAction(MenuState::StartUp, CloseKind::Lift, m_layout);
}

void LoginLayer::onBackKey() {
    HelperAnd::appClose();
}
