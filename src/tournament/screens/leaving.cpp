// The ways out of the tournament screen, sharing among them, since it may end in a social log-in.
#include "backend/parse_manager.h"
#include "backend/screens/login_failed_layer.h"
#include "backend/social/session.h"
#include "core/bridges/kestro_helper.h"
#include "core/constants/node_tags.h"
#include "core/menu/menu_data_manager.h"
#include "core/session/game_session.h"
#include "core/ui/social_restart.h"
#include "core/ui/widgets.h"
#include "core/util/visible_rect.h"
#include "engine/settings.h"
#include "multiplayer/relay_manager.h"
#include "multiplayer/screens/global_layer.h"
#include "tournament/screens/tournament_layer.h"
#include "tournament/screens/waiting_panel.h"
#include "tournament/tournament.h"

namespace {

// The keys of its timers.
constexpr char kDisconnectAndMoveToSplashTimer[] = "disconnectAndMoveToSplash";

} // namespace

using namespace engine;

// Other players are counting on this one while the lobby fills and while a match is about to start.
bool TournamentLayer::isLeavingBlocked() const {
    // Only an online tournament that has started can hold the player. The countdown already stops
    // blocking at 1, not at 0.
    return m_cup.getIsTournamentStarts() && !m_cup.offline &&
           (m_cup.lockCountdown > 1 || m_cup.isMatchStarting());
}

void TournamentLayer::update(float /*seconds*/) {
    // While the waiting panel is up, its layout carries the button in use. The button follows the
    // same rule that onBackKey asks, so it is hidden exactly when the key is refused.
    const WidgetPtr& layout = m_waitingPanel ? m_waitingPanel->layout() : m_layout;
    setChildVisible(*layout, "right_bottom", !isLeavingBlocked());
}

void TournamentLayer::onBackKey() {
    if (!isLeavingBlocked()) {
        backKeyEvent();
    }
}

void TournamentLayer::backBtnCallBack() {
    // Leaves at once while the countdown is above 1 or when the outcome is settled. In between
    // there is progress to lose, so the question comes first; the back key never asks it.
    if (m_cup.lockCountdown > 1 || m_cup.outcome != TournamentOutcome::Undecided) {
        backKeyEvent();
    } else {
        enableChangTeamConfirmation(true);
    }
}

void TournamentLayer::enableChangTeamConfirmation(bool shown) {
    // Removing any earlier dialog first keeps two from piling up, and lets a call with false serve
    // as the way to close it.
    removeChildByTag(node_tag::kConfirmation);
    if (!shown) {
        return;
    }
    const auto layout = addLayoutLayer(*this, "exit screen.ExportJson", 1000, node_tag::kConfirmation);
    const auto panel = layout->find("rootpanel");
    // A cover over the whole window, so that nothing beneath the question takes a touch.
    const auto cover = layout->find("Panel_225_0");
    cover->setVisible(true);
    cover->setSize(VisibleRect::size());
    cover->setAnchor({0, 0});
    cover->setPosition({0, 0});
    setLabelText(*panel, "leav_test", "* Leaving tournament will erase current progress.");
    const int theme = m_cup.getThemeId();
    showThemeVariant(*panel, "img_", theme);
    const auto leave = [this] { backKeyEvent(); };
    const auto stay = [this] { enableChangTeamConfirmation(false); };
    // Both the plain buttons and the ones for the current theme are bound, so either pair gives
    // the same answer.
    bindButton(*panel, "yes_button", leave);
    bindButton(*panel, "cancel_button", stay);
    bindButton(showThemeVariant(*panel, "yes_button_", theme), leave);
    bindButton(showThemeVariant(*panel, "cancel_button_", theme), stay);
}

void TournamentLayer::backKeyEvent() {
    // Turned off first, so that a second press of the key cannot start the departure again. The
    // timers are stopped before the tournament is told, so that none of them acts on one that is
    // being left.
    setBackKeyEnabled(false);
    unscheduleAll();
    m_cup.tournamentBackKeyEvent();
    ParseManager::sharedInstance().setSaveDataCallback_tournamnet();
}

void TournamentLayer::fbshare() {
    setActive(*m_layout->child<Widget>("center_bottm/fb_share_btn"), false);
    const auto showControls = [this](bool shown) {
        for (const char* name :
             {"right_bottom", "left_bottom", "top_right", "trophy_panel", "result_panel/BitmapLabel_460"}) {
            setChildVisible(*m_layout, name, shown);
        }
        setChildVisible(*m_layout, "center_bottm/googleplay_txt_1", !shown);
    };
    // The controls are hidden only for the capture, to keep them out of the picture. The
    // "googleplay_txt_1" line does the reverse and shows only during it.
    showControls(false);
    GlobalLayer::captureScreen();
    showControls(true);
    // In this state BottomBar::update changes nothing; under Share it would activate the button
    // switched off above.
    m_cup.setCurrentCBS(BottomPanel::Sharing);

    GameSession& session = GameSession::sharedInstance();
    if (!session.getFBUser()) {
        MenuDataManager::sharedInstance().setpostguestFbImge(true);
    }
    if (!social::facebook::isSessionOpen()) {
        // onSessionStateChanged clears this mark when the session reaches the expected state and
        // there is still no FB user.
        session.loginInProgress = true;
        social_restart::fbLogin();
    }
}

void TournamentLayer::onSessionStateChanged() {
    const bool open = social::facebook::isSessionOpen();
    if (open) {
        settings::set("###75", 1);
    }
    // The new state is compared with the one expected. On a mismatch, a closed session brings up
    // the failure layer, while an open one is passed over in silence; neither goes on to the
    // restart.
    if (open != MenuDataManager::sharedInstance().getActionFBLogin()) {
        if (!open) {
            addChild(LoginFailedLayer::create(), 20);
        }
        return;
    }
    KestroHelper::sharedInstance().hideDiscoveryItem();
    if (GameSession& session = GameSession::sharedInstance(); !session.getFBUser()) {
        session.loginInProgress = false;
        // Run from a timer because disconnectAndMoveToSplash does nothing while the relay link is
        // down and has to be tried again.
        schedule(kDisconnectAndMoveToSplashTimer, 0, [this] { disconnectAndMoveToSplash(); });
    }
}

void TournamentLayer::disconnectAndMoveToSplash() {
    if (!RelayManager::sharedInstance().isLinkUp()) {
        return;
    }
    // Also ends the timer that made this call, so the move to the splash screen happens once.
    unscheduleAll();
    // Otherwise the tournament would go on swallowing the service's answers.
    m_cup.quitTournament();
    social_restart::disconnectAndMoveToSplash();
}
