/*
 * Runs the settings popup: it builds the layout, binds its buttons and sends each tap to a setting
 * or to another screen. Loading must follow creation, since it fills the panel that the other
 * methods use. Leaving for another screen passes the new layer to removeWithAction, while closing
 * returns to the hub. Log-in and log-out share one path, whose outcome arrives later through the
 * session.
 */
#include "hub/settings/settings_layer.h"

#include "backend/screens/phone_number_layer.h"
#include "backend/social/session.h"
#include "core/bridges/helper_and.h"
#include "core/constants/node_tags.h"
#include "core/media_player.h"
#include "core/menu/menu_data_manager.h"
#include "core/session/game_session.h"
#include "core/ui/widgets.h"
#include "hub/profile/tshirt_selection_layer.h"
#include "hub/screen_fit.h"
#include "hub/settings/about_layer.h"
#include "tutorial/controls_select_layer.h"
#include "tutorial/tutorial_layer.h"

using namespace engine;
using social::facebook::Session;

namespace {

// Who opened the control-scheme popup, so that it knows where to return.
constexpr int kControlsFromSettings = 1;

MenuDataManager& menu() {
    return MenuDataManager::sharedInstance();
}

// No active session counts as logged out.
bool sessionOpened() {
    const Session* session = Session::getActiveSession();
    return session && session->isOpened();
}

// Starts the log-in or the log-out; the hub hears the outcome as a change of the session's state.
void fbLogin(bool logIn) {
    // Acts only when the session is in the opposite state: an open one is closed for a log-out, a
    // closed one opened for a log-in. A session already as wanted, or none, is left alone.
    HelperAnd::resetKeyPressPrevTime();
    GameSession& game = GameSession::sharedInstance();
    Session* session = Session::getActiveSession();
    if (session && session->isOpened() && !logIn) {
        // The user flag is cleared before the session closes, so whoever reacts to the closing
        // already sees no logged-in user.
        game.setFBUser(false);
        session->close();
    } else if (session && !session->isOpened() && logIn) {
        session->open(true, {"user_friends"}, social::facebook::DefaultAudience::Everyone,
                      social::facebook::LoginBehavior::Interactive);
    }
    game.loginInProgress = true;
}

} // namespace

void SettingsLayer::Loading(Vec2 point) {
    // Wherever it is put, the hub finds it by this tag when a log-in fails.
    setTag(node_tag::kSettings);
    addTouchDelegate(kMenuTouchPriority, false);
    // Kept for close(), which passes the same point when the panel slides out.
    m_point = point;
    m_layout = addLayoutLayer(*this, "settingScreen.ExportJson");
    m_rootPanel = m_layout->child<Widget>("rootpanel");
    fitToScreen(*m_rootPanel);
    initWithPopup(MenuState::Settings, OpenKind::Slide, m_rootPanel, point);
    showSoundSwitch();
    intBtn();
    // Exactly one of the two social buttons is active, by the session's state at this moment.
    const bool opened = sessionOpened();
    setActive(*m_rootPanel->child<Widget>("logout_btn"), opened);
    setActive(*m_rootPanel->child<Widget>("fb_loging"), !opened);
    setBackKeyEnabled(true);
}

void SettingsLayer::intBtn() {
    bindButton(*m_rootPanel, "back Button", [this] { backBtnCallBack(); });
    bindButton(*m_rootPanel, "soundBtn", [this] { soundBtnCallBack(); });
    bindButton(*m_rootPanel, "tutorial", [this] { tutorailBtnCallBack(); });
    bindButton(*m_rootPanel, "edit_btn", [this] { editBtnCallBack(); });
    // Despite its name, this part opens the credits; the practice screen hangs on "tutorial".
    m_rootPanel->child<Widget>("tutorial_0")->setTouchable(true);
    bindButton(*m_rootPanel, "tutorial_0", [this] { aboutBtnCallBack(); });
    bindButton(*m_rootPanel, "game_selection", [this] { controlBtnCallBack(); });
    bindButton(*m_rootPanel, "flagBtn", [this] { flagSelectionBtnCallBack(); });
    bindButton(*m_rootPanel, "logout_btn", [this] { fbLogoutBtnCallBack(); });
    bindButton(*m_rootPanel, "fb_loging", [this] { fbLogintBtnCallBack(); });
}

// The button carries both pictures, and one of them is shown. Called on loading and after each
// switch.
void SettingsLayer::showSoundSwitch() {
    const bool on = MediaPlayer::sharedInstance().isSoundEnabled();
    auto button = m_rootPanel->child("soundBtn");
    setChildVisible(*button, "soundon", on);
    setChildVisible(*button, "soundoff", !on);
}

void SettingsLayer::backBtnCallBack() {
    menu().setIsSecondLayerAdded(false);
    close();
}

void SettingsLayer::soundBtnCallBack() {
    MediaPlayer& player = MediaPlayer::sharedInstance();
    // The sound setting alone decides the direction; music then follows it, so the two end up
    // equal even if they differed before.
    if (player.isSoundEnabled()) {
        player.setMusicEnabled(false);
        player.setSoundEnabled(false);
    } else {
        player.setMusicEnabled(true);
        player.setSoundEnabled(true);
        // Turning the setting on does not rely on a tune still playing: the title music is started
        // again.
        player.playMusic(Music::Title, true);
    }
    showSoundSwitch();
}

void SettingsLayer::tutorailBtnCallBack() {
    auto practice = TutorialLayer::create();
    // The practice layer has to be loaded before it is handed over, as this popup itself must be.
    practice->Loading({});
    removeWithAction(MenuState::Practice, CloseKind::PushRight, m_layout, practice, {});
}

void SettingsLayer::editBtnCallBack() {
    HelperAnd::resetKeyPressPrevTime();
    GameSession::sharedInstance().setFromSetting(true);
    removeWithAction(MenuState::NameEntry, CloseKind::Lift, m_layout, PhoneNumberLayer::create(), {});
}

void SettingsLayer::aboutBtnCallBack() {
    // Marks that a layer opened from here is on top; backBtnCallBack and onBackKey clear the mark
    // when the settings close.
    menu().setIsSecondLayerAdded(true);
    HelperAnd::resetKeyPressPrevTime();
    removeWithAction(MenuState::Credits, CloseKind::Lift, m_layout, AboutLayer::create(), {});
}

void SettingsLayer::controlBtnCallBack() {
    menu().setIsSecondLayerAdded(true);
    HelperAnd::resetKeyPressPrevTime();
    // Set before the popup is created, so that it can already read who opened it.
    menu().setcontrolsCalledFrom(kControlsFromSettings);
    removeWithAction(MenuState::Choice, CloseKind::Lift, m_layout, ControlsSelectLayer::create(), {});
}

void SettingsLayer::flagSelectionBtnCallBack() {
    removeWithAction(MenuState::ToChoice, CloseKind::Lift, m_layout, TShirtSelectionLayer::create(), {});
}

void SettingsLayer::fbLogintBtnCallBack() {
    HelperAnd::resetKeyPressPrevTime();
    socialButtonPressed("fb_loging", true);
}

void SettingsLayer::fbLogoutBtnCallBack() {
    socialButtonPressed("logout_btn", false);
}

// Without a network nothing changes and the button stays usable. Otherwise the flags are set
// before fbLogin, so that they already hold if the session changes state during the call.
void SettingsLayer::socialButtonPressed(const char* name, bool logsIn) {
    if (!HelperAnd::IsNetworkAvailable()) {
        return;
    }
    GameSession::sharedInstance().loginInProgress = true;
    // Only a log-out may reach the start-up's clean-up, which erases the guest's saves.
    menu().setActionFBLogin(logsIn);
    fbLogin(logsIn);
    // Prevents a second tap from sending another request while the first is pending.
    m_rootPanel->child<Widget>(name)->setTouchable(false);
}

void SettingsLayer::onBackKey() {
    // Switched off first, so that a repeated key press cannot close the popup twice.
    setBackKeyEnabled(false);
    menu().setIsSecondLayerAdded(false);
    close();
}

void SettingsLayer::close() {
    // Moves the root panel, the one that slid in, rather than the whole layout, and passes no next
    // layer.
    removeWithAction(MenuState::Hub, CloseKind::Slide, m_rootPanel, nullptr, m_point);
}
