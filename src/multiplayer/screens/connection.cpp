// Showing and closing the connection overlay, and what its exit does.
#include "multiplayer/screens/connection.h"

#include <utility>

#include "core/bridges/analytics.h"
#include "core/bridges/helper_and.h"
#include "core/constants/analytics_events.h"
#include "core/constants/notifications.h"
#include "core/constants/texts.h"
#include "core/menu/menu_data_manager.h"
#include "core/session/game_session.h"
#include "core/ui/screen_fit.h"
#include "core/ui/widgets.h"
#include "core/util/single_instance.h"
#include "core/util/visible_rect.h"
#include "engine/notifications.h"
#include "multiplayer/data_transfer.h"
#include "multiplayer/relay_manager.h"
#include "multiplayer/rules/connection_rules.h"
#include "tournament/tournament.h"

namespace {

// The keys of its timers.
constexpr char kCountdownTimer[] = "countdown";

// The three action keys let a running animation be stopped before another of its kind starts: the
// first on the ring, the second on the spinner, the third on the overlay itself, where opening and
// closing share it.
constexpr int kProgressAction = 31;
constexpr int kSpinAction = 32;
constexpr int kSlideAction = 33;
constexpr float kSlideSeconds = 0.3f;
constexpr float kSettleSeconds = 0.2f;
constexpr float kSpinDegreesPerSecond = 360.0f;
// The height to which close() slides the overlay in a match. The opening slide starts elsewhere,
// from the middle of the visible area.
constexpr float kHiddenY = 960.0f;
constexpr float kFullPercent = 100.0f;
constexpr int kTryAgainWaiting = 1;
// Long enough to read why the match is over before its end is played.
constexpr float kTimedOutShownSeconds = 2.0f;
constexpr char kTimedOutTimer[] = "timed out";
constexpr engine::Color kOwnWaitColor{255, 0, 0, 255};
constexpr engine::Color kOpponentWaitColor{0, 255, 0, 255};

// Looks at the game mode alone, so it can be true outside a match; callers that need both ask
// inMatch() as well.
bool inTournament() {
    return GameSession::sharedInstance().gameMode == GameMode::Tournament;
}

bool inMatch() {
    return GameSession::sharedInstance().sceneState == SceneState::Match;
}

} // namespace

namespace {

// The constant exists for its initialiser, which hands over a way to reach the overlay while the
// program's globals are set up. The lambda leaves the building of the instance to the moment it is
// called.
const bool kShowsTheConnectionOverlay =
    connection_overlay::provide([]() -> ConnectionOverlay& { return Connection::sharedInstance(); });

} // namespace

Connection& Connection::sharedInstance() {
    // Never destroyed, so that no node outlives it while the program ends.
    static auto* const instance = new SingleInstance<Connection>([] { return engine::make<Connection>(); });
    return instance->get();
}

// Builds the widgets and brings them to the closed state. Until this has run, m_popup is null and
// addConnectionNode() merely remembers what it is told. The spinner, ring and exit button have to
// exist before close(), which already uses some of them.
void Connection::Loading() {
    enableTouch(-128, true);

    m_ui = engine::make<engine::WidgetLayer>();
    // The overlay passes its touches on itself, and only those it claims.
    m_ui->disableTouch();
    addChild(m_ui, 2);
    m_popup = m_ui->addLayout("popup.ExportJson", 2);
    const auto plainExit = m_popup->child<engine::Widget>("exit button");
    bindButton(plainExit, [this] { backKeyEvent(); });
    setActive(*plainExit, false);
    setActive(*m_popup->child<engine::Widget>("refreshbtn"), false);
    m_popup->child("disconnectimg")->setVisible(true);
    // Read here, while the message is still where the layout put it, because showPictures() moves
    // it later and needs this height to put it back.
    m_statusY = m_popup->child("connectionstatus")->position().y;
    setVisible(false);
    m_background = m_ui->addLayout("blue_bg.ExportJson", 0);

    m_spinner = engine::make<engine::Sprite>("loding_screen_01.png");
    m_spinner->setPosition(VisibleRect::center());
    m_spinner->setVisible(false);
    addChild(m_spinner, 2);

    // A window narrower than the design shrinks the popup about the middle; the backdrop still fills it.
    const float scale = screenWidthFitScale();
    const engine::Vec2 middle = VisibleRect::center();
    // A popup point p lands at position + p * scale, so this offset keeps the middle fixed. With a
    // middle of 400 and a scale of 0.8 the offset is 80, and 80 + 400 * 0.8 is 400 again, while
    // the left edge moves from 0 to 80.
    m_popup->setPosition(middle - middle * scale);
    m_popup->setScale(scale);

    const auto panel = m_popup->child("disconnectimg");
    m_progress = engine::make<engine::RadialProgress>("time_filer.png");
    // The ring is a child of the overlay and not of the popup, so it doesn't follow the popup's
    // offset and scale. The same mapping about the middle is worked out here to keep it over its
    // picture.
    m_progress->setPosition(middle +
                            (panel->position() + panel->child("Image_43")->position() - middle) * scale);
    m_progress->setScale(scale);
    m_progress->setPercent(0);
    m_progress->setVisible(false);
    addChild(m_progress, 3);
    m_exitButton = plainExit;
    close();

    setBackKeyEnabled(true);
    m_shown = false;
    resetTournamentTimers();
    changeUIColor();
    // What was said before the overlay was built (at the start, after the first frame) is shown now.
    if (m_type != ConnectionType::None) {
        // The type goes back to None first, so that the change is judged as a first message and
        // not as a repeat of itself. The text is passed as a copy because addConnectionNode()
        // assigns to m_message, which a view of it would point into.
        const ConnectionType said = std::exchange(m_type, ConnectionType::None);
        addConnectionNode(std::string(m_message), said);
    }
}

// Takes a new message and decides whether it is ignored, only replaces the text, or starts a new
// state with its own pictures and timers. Once an outcome has set m_final, further messages are
// dropped until finishClosing() clears it.
void Connection::addConnectionNode(std::string_view message, ConnectionType type) {
    if (m_final) {
        return;
    }
    if (!m_popup) {
        // Not built yet: nothing to show, but what was said is kept for the screens that ask.
        m_type = type;
        m_message = message;
        return;
    }
    GameSession& session = GameSession::sharedInstance();
    // The type asked about is the one on show so far, not the one just passed in.
    if (session.playoffline(static_cast<int>(m_type))) {
        return;
    }
    const connection_rules::Change change = connection_rules::change(m_type, m_shown, inMatch(), type);
    if (change == connection_rules::Change::Ignore) {
        return;
    }
    // Each accepted message withdraws an earlier forced exit. A caller that wants the flag set
    // must therefore set it after this call, as backKeyEvent() does.
    session.setisConpopupForceExit(false);
    setLabelText(*m_popup, "connectionstatus", message);
    // Only the text changes here: m_type, the seconds left and the ring carry on untouched, so
    // repeated news of the same wait does not give it a fresh minute.
    if (change == connection_rules::Change::KeepCountdown) {
        m_message = message;
        DataTransfer::Instance().connectionPopupCallBack(DataTransfer::kOverlayOpened);
        return;
    }
    // This may put another widget into m_exitButton, so it comes before the button is switched
    // off; the cases below switch it on again where leaving is offered.
    changeUIColor();
    setActive(*m_exitButton, false);
    setChildVisible(*m_popup, "leav_test", false);
    // Set before the switch, since startCountdown() and showPictures() read m_type to choose the
    // side and the colour.
    m_type = type;
    m_message = message;

    switch (type) {
        case ConnectionType::NoNetwork:
            setActive(*m_exitButton, true);
            showPictures(Pictures::NoSignal);
            break;
        case ConnectionType::Reconnecting:
        case ConnectionType::WaitingForOpponent: startCountdown(); break;
        case ConnectionType::OpponentLeft:
            showPictures(Pictures::Crosses);
            m_final = true;
            break;
        case ConnectionType::Disconnecting: m_final = true; break;
        case ConnectionType::LeavingRoom:
        case ConnectionType::TimedOut:
            m_final = true;
            showPictures(Pictures::None);
            break;
        case ConnectionType::None: break;
    }

    // Outside a match open() can leave the overlay invisible though it is marked shown. Clearing
    // the mark makes the next message try open() again, which then shows it if the scene has
    // changed to a match.
    if (!isVisible()) {
        m_shown = false;
    }
    if (!m_shown) {
        open();
    }
    // Comes after open(), whose last branch clears the flag.
    m_shown = true;
    DataTransfer::Instance().connectionPopupCallBack(DataTransfer::kOverlayOpened);
}

// Starts a wait of kWaitSeconds with a tick each second: the first tick shows 59, the sixtieth 0.
// In a tournament this count still runs, but the number on show comes from the side's own wait
// instead.
void Connection::startCountdown() {
    m_countdown = kWaitSeconds;
    schedule(kCountdownTimer, 1.0f, [this] {
        if (m_countdown > 0) {
            m_countdown -= 1;
        }
        if (!inTournament()) {
            showSeconds(m_countdown);
        }
        if (connection_rules::countdownTimesOut(m_type, m_countdown, inMatch(), inTournament())) {
            timeOut();
        }
    });
    setActive(*m_exitButton, true);
    setChildVisible(*m_popup, "leav_test", true);
    showPictures(Pictures::Countdown);
    if (!inTournament()) {
        return;
    }
    // Each side's wait runs on from where the last one of this match stopped.
    const bool own = m_type == ConnectionType::Reconnecting;
    // If the player's own wait stops at 45 and the opponent's then starts, the 45 stays in
    // m_ownWait, and the player's next wait counts on from there rather than from 60.
    TournamentWait& started = own ? m_ownWait : m_opponentWait;
    TournamentWait& stopped = own ? m_opponentWait : m_ownWait;
    started.running = true;
    // The lambda keeps only the side and picks the member at each tick, so the seconds are taken
    // off the member itself and not off a captured copy.
    schedule(started.timer, 1.0f, [this, own] {
        if (own) {
            tickTournamentWait(m_ownWait, texts::kConnectionTimeOut, ConnectionType::TimedOut);
        } else {
            tickTournamentWait(m_opponentWait, texts::kOpponentLeft, ConnectionType::OpponentLeft);
        }
    });
    unschedule(stopped.timer);
}

// Stops the count by hand, because the next call changes m_type to TimedOut and
// removeConnectionNode() stops the timers only for the two waiting types. TimedOut is final, so no
// later message replaces it during the two seconds it is shown.
void Connection::timeOut() {
    unschedule(kCountdownTimer);
    addConnectionNode("Connection TimeOut", ConnectionType::TimedOut);
    RelayManager::sharedInstance().LeaveRoom();
    // Its removal tells the match, which then ends as lost.
    scheduleOnce(kTimedOutTimer, kTimedOutShownSeconds,
                 [this] { removeConnectionNode(ConnectionRemoval::RoomGone); });
}

// Takes one second off a side's wait and ends the match when none is left. A wait that starts with
// 0 seconds ends on its first tick.
void Connection::tickTournamentWait(TournamentWait& wait, std::string_view message, ConnectionType outcome) {
    if (wait.seconds > 0) {
        wait.seconds -= 1;
    }
    if (wait.seconds == 0) {
        addConnectionNode(message, outcome);
        Tournament& tournament = Tournament::sharedInstance();
        // Only the opponent's absence gives a claim to the match, and the claim is made before the
        // room is left.
        if (outcome == ConnectionType::OpponentLeft) {
            tournament.claimAbandonedMatch();
        }
        RelayManager::sharedInstance().LeaveRoom(tournament.currentRoomId);
        removeConnectionNode(ConnectionRemoval::RoomGone);
        // Needed although the overlay was just removed: m_type already holds the outcome, so the
        // removal did not stop this timer.
        unschedule(wait.timer);
        wait.running = false;
    }
    showSeconds(wait.seconds);
}

void Connection::showSeconds(int seconds) {
    if (const auto panel = m_popup->childOrNull("disconnectimg")) {
        panel->child<engine::Label>("BitmapLabel_44")->setText(std::to_string(seconds));
    }
}

// Sets every picture for the chosen state, whatever was shown before. The ring needs its own
// handling in each case, since hiding the panel does not hide it.
void Connection::showPictures(Pictures pictures) {
    const auto panel = m_popup->child("disconnectimg");
    const auto wifi = m_popup->child("wifi");
    // The two crosses and the two other images take turns: showing one pair hides the other.
    const auto crosses = [&](bool shown) {
        panel->child("cross_01")->setVisible(shown);
        panel->child("cross_01_0")->setVisible(shown);
        panel->child("Image_39")->setVisible(!shown);
        panel->child("Image_39_0")->setVisible(!shown);
    };
    const auto stopProgress = [&] {
        m_progress->stopAction(kProgressAction);
        m_progress->setPercent(0);
        m_progress->setVisible(false);
    };
    // With no picture and no button below it, a message stands in the middle of the popup, not over a
    // blank box.
    const auto status = m_popup->child("connectionstatus");
    status->setPosition({status->position().x, pictures == Pictures::None
                                                   ? m_popup->child("white_popup")->position().y
                                                   : m_statusY});
    switch (pictures) {
        case Pictures::None:
            panel->setVisible(false);
            stopProgress();
            wifi->setVisible(false);
            break;
        case Pictures::Crosses:
        case Pictures::NoSignal:
            panel->setVisible(pictures == Pictures::Crosses);
            panel->child("Image_43")->setVisible(false);
            crosses(true);
            stopProgress();
            panel->child("BitmapLabel_44")->setVisible(false);
            wifi->setVisible(pictures == Pictures::NoSignal);
            break;
        case Pictures::Countdown: {
            m_progress->stopAction(kProgressAction);
            m_progress->setColor(m_type == ConnectionType::Reconnecting ? kOwnWaitColor : kOpponentWaitColor);
            panel->setVisible(true);
            panel->child("Image_43")->setVisible(true);
            m_progress->setVisible(true);
            crosses(false);
            // Outside a tournament the ring starts empty at each wait. In a tournament it goes on
            // from the percentage it has.
            if (!inTournament()) {
                m_progress->setPercent(0);
            }
            // The action runs on the ring itself, so a shared pointer in its callback would make
            // the ring keep itself alive.
            const std::weak_ptr<engine::RadialProgress> progress = m_progress;
            m_progress->runAction(
                engine::tween(static_cast<float>(kWaitSeconds), m_progress->percent(), kFullPercent,
                              [progress](float percent) {
                                  if (const auto bar = progress.lock()) {
                                      bar->setPercent(percent);
                                  }
                              }),
                kProgressAction);
            panel->child("BitmapLabel_44")->setVisible(true);
            wifi->setVisible(false);
            break;
        }
    }
}

// Ends the waits and closes the overlay. During the opening slide the request is only stored, a
// later one replacing an earlier one. The timers are stopped before the check of m_shown, so a
// wait ends even when there is nothing to close.
void Connection::removeConnectionNode(ConnectionRemoval removal) {
    GameSession& session = GameSession::sharedInstance();
    if (m_opening) {
        // Applied when the slide ends, so that the overlay never stays open for a removal that came early.
        m_pendingRemoval = removal;
        session.loginInProgress = false;
        return;
    }
    if (m_type == ConnectionType::Reconnecting || m_type == ConnectionType::WaitingForOpponent) {
        unschedule(kCountdownTimer);
        unschedule(m_ownWait.timer);
        unschedule(m_opponentWait.timer);
        m_ownWait.running = false;
        m_opponentWait.running = false;
    }
    // The ring is null until Loading() has run, and a removal may come before that.
    if (!inTournament() && m_progress) {
        m_progress->setPercent(0);
        m_progress->stopAction(kProgressAction);
        m_countdown = kWaitSeconds;
    }
    if (!m_shown) {
        return;
    }
    m_shown = false;
    // Kept in a member because in a match finishClosing() reads it only after the closing slide.
    m_removal = removal;
    close();
    session.loginInProgress = false;
}

// Takes over the menu state and picks one of three appearances: a spinner during a login, the
// popup, or nothing visible. m_opening stays true until endOpening(), which the slide calls at its
// end and the last branch calls directly.
void Connection::open() {
    m_opening = true;
    m_pendingRemoval.reset();
    MenuDataManager& menu = MenuDataManager::sharedInstance();
    if (menu.getCurrentState() != MenuState::Connection) {
        m_stateBefore = menu.getCurrentState();
        menu.setCurrentState(MenuState::Connection);
    }
    GameSession& session = GameSession::sharedInstance();
    const auto refresh = m_popup->child<engine::Widget>("refreshbtn");
    m_spinner->stopAction(kSpinAction);
    m_spinner->setVisible(false);

    // The one branch that leaves loginInProgress set, as the login is still going on behind the
    // spinner.
    if (session.loginInProgress && m_type == ConnectionType::Reconnecting) {
        m_background->setVisible(true);
        refresh->setVisible(false);
        m_popup->setVisible(false);
        // startCountdown() has already shown the ring for this type, and hiding the popup would
        // leave it standing over the spinner.
        showPictures(Pictures::None);
        m_spinner->setVisible(true);
        m_spinner->runAction(engine::repeatForever(engine::rotateBy(1.0f, kSpinDegreesPerSecond)),
                             kSpinAction);
        setVisible(true);
        slideIn();
    } else if (session.sceneState == SceneState::Match ||
               (m_type == ConnectionType::NoNetwork && (session.sceneState == SceneState::StartUp ||
                                                        menu.getaddTryagainstate() == kTryAgainWaiting))) {
        m_background->setVisible(session.sceneState != SceneState::StartUp);
        refresh->setVisible(false);
        m_popup->setVisible(true);
        setVisible(true);
        slideIn();
        session.loginInProgress = false;
    } else {
        // Screens outside a match keep the overlay to themselves: it is marked shown and stays invisible.
        refresh->setVisible(true);
        m_shown = false;
        m_background->setVisible(true);
        endOpening();
        session.loginInProgress = false;
    }
}

// Stopping the shared action also cancels a closing slide still under way, together with its
// finishClosing(). The opening lasts 0.3 + 0.2 seconds, so a removal asked for after 0.1 seconds
// is carried out at 0.5.
void Connection::slideIn() {
    stopAction(kSlideAction);
    setPosition({0, VisibleRect::center().y});
    runAction(engine::sequence({engine::moveTo(kSlideSeconds, {0, 0}), engine::delay(kSettleSeconds),
                                engine::call([this] { endOpening(); })}),
              kSlideAction);
}

void Connection::endOpening() {
    // Cleared before the stored removal is applied; otherwise removeConnectionNode() would only
    // store it again.
    m_opening = false;
    if (const auto pending = m_pendingRemoval) {
        m_pendingRemoval.reset();
        removeConnectionNode(*pending);
    }
}

// In a match the overlay slides away first and finishes afterwards; elsewhere it announces the
// scene change and finishes at once.
void Connection::close() {
    MenuDataManager& menu = MenuDataManager::sharedInstance();
    // The earlier state is given back only while the overlay still holds the menu state, so a
    // state set by someone else in the meantime is kept.
    if (menu.getCurrentState() == MenuState::Connection) {
        menu.setCurrentState(m_stateBefore);
    }
    m_spinner->stopAction(kSpinAction);
    const GameSession& session = GameSession::sharedInstance();
    if (session.sceneState == SceneState::Match) {
        stopAction(kSlideAction);
        runAction(engine::sequence({engine::moveTo(kSlideSeconds, {0, kHiddenY}),
                                    engine::call([this] { finishClosing(); })}),
                  kSlideAction);
        return;
    }
    // A disconnection takes precedence over the game mode. In modes other than Friend and
    // RandomPlayer the text stays empty.
    std::string status;
    if (m_removal == ConnectionRemoval::Disconnected) {
        status = texts::kDisconnecting;
    } else if (session.gameMode == GameMode::Friend) {
        status = texts::kWaitingForFriend;
    } else if (session.gameMode == GameMode::RandomPlayer) {
        status = texts::kFindingPlayers;
    }
    engine::notifications::post(notification::kChangeScene, engine::Value(status));
    finishClosing();
}

// Hides the overlay and reports how it ended, going by both the removal and the last type. With
// RoomGone, LeavingRoom removes the layer and changes the scene, OpponentLeft only removes the
// layer, and TimedOut posts neither and is passed on through ConnectionState().
void Connection::finishClosing() {
    setVisible(false);
    if (m_removal == ConnectionRemoval::Disconnected && m_type == ConnectionType::Disconnecting) {
        engine::notifications::post(notification::kRemoveLayer);
    }
    if (m_removal == ConnectionRemoval::RoomGone) {
        if (m_type == ConnectionType::LeavingRoom) {
            engine::notifications::post(notification::kRemoveLayer);
            engine::notifications::post(notification::kChangeScene);
        } else if (m_type == ConnectionType::OpponentLeft) {
            engine::notifications::post(notification::kRemoveLayer);
        }
    }
    DataTransfer& transfer = DataTransfer::Instance();
    transfer.ConnectionState(m_type);
    transfer.connectionPopupCallBack(DataTransfer::kOverlayClosed);
    // Cleared last, so that while an outcome is being reported, a message added from within these
    // calls is still refused. m_type keeps its value after closing.
    m_final = false;
}

// Serves the exit buttons as well as the back key. Types without a case here, such as the final
// outcomes, ignore the press.
void Connection::backKeyEvent() {
    GameSession& session = GameSession::sharedInstance();
    switch (m_type) {
        case ConnectionType::Reconnecting:
            AnalyticX::logEvent(analytics::kReconnectionExit);
            session.setisConpopupForceExit(true);
            engine::notifications::post(notification::kChangeScene);
            break;
        case ConnectionType::WaitingForOpponent:
            AnalyticX::logEvent(analytics::kWaitOpponentExit);
            addConnectionNode(texts::kLeavingRoom, ConnectionType::LeavingRoom);
            RelayManager::sharedInstance().LeaveRoom();
            // In a tournament match the overlay is removed right here; otherwise it stays up with
            // the leaving message until a removal is asked for.
            if (inMatch() && inTournament()) {
                RelayManager::sharedInstance().LeaveRoom(Tournament::sharedInstance().currentRoomId);
                removeConnectionNode(ConnectionRemoval::RoomGone);
            }
            // Has to follow addConnectionNode(), which resets this flag to false.
            session.setisConpopupForceExit(true);
            break;
        case ConnectionType::NoNetwork:
            if (session.sceneState == SceneState::StartUp ||
                MenuDataManager::sharedInstance().getaddTryagainstate() == kTryAgainWaiting) {
                HelperAnd::appClose();
            } else {
                session.setisConpopupForceExit(true);
                engine::notifications::post(notification::kChangeScene);
            }
            break;
        default: break;
    }
}

void Connection::changeUIColor() {
    if (!m_popup) {
        return;
    }
    // By the interface theme: a ground number would leave most grounds without an exit button.
    const GameSession& session = GameSession::sharedInstance();
    const int theme = session.sceneState == SceneState::Match ? session.getCurrentUID() : 0;
    showThemeVariant(*m_popup->child("white_popup"), "img_", theme);
    m_exitButton = showThemeVariant(*m_popup, "exit button_", theme);
    // The button for this theme may be a different widget from the last one, so the exit action is
    // bound again at each change.
    bindButton(m_exitButton, [this] { backKeyEvent(); });
}
