/*
 * Builds one layout into either the lobby before a match or the result screen after it, and keeps
 * it up to date. build creates the layer, initUILayer loads and places the widgets, and Loading
 * fills them for the state. Half a second later layerTransitionEnded brings in the top panels and
 * starts updateLobby, which polls the session and menu singletons at each update instead of being
 * told of changes. Notifications, observed between onEnter and onExit, bring status texts, the
 * closing of the chat and requests to leave.
 */
#include "match/lobby/loading_layer.h"

#include <algorithm>

#include "core/constants/node_tags.h"
#include "core/constants/notifications.h"
#include "core/constants/texts.h"
#include "core/media_player.h"
#include "core/menu/menu_data_manager.h"
#include "core/profile/economy.h"
#include "core/profile/user_profile.h"
#include "core/session/game_session.h"
#include "core/ui/screen_fit.h"
#include "core/util/text.h"
#include "core/util/visible_rect.h"
#include "engine/value.h"
#include "multiplayer/screens/chat_layer.h"

namespace {

// The keys of its timers.
constexpr char kDrawCardTimer[] = "draw card";
constexpr char kLeaveRoomTimer[] = "leave room";
constexpr char kTournamentWaitTimer[] = "tournament wait";
constexpr char kTransitionTimer[] = "transition";
constexpr char kEnableBackTimer[] = "enable back";
constexpr char kUpdateTimer[] = "update";
constexpr char kTouchAgainTimer[] = "touch again";
constexpr char kExpiredTimer[] = "expired";
constexpr char kLayoutFile[] = "Result Screen.ExportJson";

constexpr float kLeaveRoomDelay = 0.2f;
constexpr float kTransitionDelay = 0.5f;
constexpr float kDrawCardDelay = 3.0f;
constexpr float kPanelSeconds = 0.5f;
constexpr float kChatSlideSeconds = 0.25f;
constexpr float kHandRise = 20;
constexpr float kHandSeconds = 0.3f;
constexpr int kChatOrder = 100;
// How far the lobby's pinned bars reach into the design from the top and the bottom edge, and how wide the
// batting control buttons stand together.
constexpr float kTopBarsHeight = 90;
constexpr float kBottomBarsHeight = 170;
constexpr float kControlsWidth = 460;
// What stands between the bars: it shrinks where the window shows less of the design.
constexpr const char* kMiddleParts[] = {"bundry_panal", "vs",      "player_panal",           "opponent_panal",
                                        "rematch_btn",  "rematch", "player_info_panel_left", "hand"};
// Below the cards; with the room's name above them they take a share of a tall window's spare height.
constexpr const char* kBelowCards[] = {"rematch_btn", "rematch", "hand"};
// Above the name, between it and the cards, between the cards and the button, below the button.
constexpr float kMiddleGaps = 4;
} // namespace

std::shared_ptr<LoadingLayer> LoadingLayer::create() {
    return engine::make<LoadingLayer>();
}

// The order matters: Loading reads the state and uses the widgets that initUILayer stores.
std::shared_ptr<LoadingLayer> LoadingLayer::build(MenuState state) {
    auto layer = create();
    if (layer) {
        layer->initUILayer(state);
        layer->Loading();
    }
    return layer;
}

bool LoadingLayer::init() {
    if (!CricketLayer::init()) {
        return false;
    }
    m_rematchGuard = kRematchNotStarted;
    m_resultEntered = false;
    m_removing = false;
    return true;
}

// The observers capture a bare pointer to this layer, so none of them may outlive it.
LoadingLayer::~LoadingLayer() {
    stopObservingNotifications();
}

bool LoadingLayer::inTournament() const {
    return GameSession::sharedInstance().gameMode == GameMode::Tournament;
}

void LoadingLayer::initUILayer(MenuState state) {
    m_state = state;
    m_touchGroup = std::make_shared<engine::WidgetLayer>();
    m_touchGroup->scheduleUpdate();
    addChild(m_touchGroup);
    m_layout = engine::loadLayout(kLayoutFile);
    // The layout hangs under the touch group, whose touch is switched off and on as a whole while
    // the screen slides or closes.
    m_touchGroup->addChild(m_layout);
    if (inTournament()) {
        MediaPlayer::sharedInstance().playMusic(music_file::kLobby, true);
    } else {
        MediaPlayer::sharedInstance().playMusic(Music::Title, true);
    }
    initWithPopup(state, OpenKind::None, m_layout, {0, 0});

    m_playerPanel = m_layout->find<engine::Widget>("player_panal");
    m_opponentPanel = m_layout->find<engine::Widget>("opponent_panal");
    m_opponentsList = m_opponentPanel->find<engine::ScrollView>("opponents");
    m_opponentTouchImage = m_opponentPanel->find<engine::Widget>("touchimg");
    m_rematchButton = m_layout->find<engine::Widget>("rematch_btn");
    m_statusLine = m_rematchButton->find<engine::Label>("rematch_label_normal");
    alignUI();
    m_layout->find("player_info_panel_left")->setVisible(false);
    // Worked out once here; a drawn tournament match gets its draw layer three seconds after the
    // result screen is built.
    m_drawResult = state == MenuState::Result && inTournament() && checkIsMatchDraw();
    if (m_drawResult) {
        scheduleOnce(kDrawCardTimer, kDrawCardDelay, [this] { showDrawLayer(); });
    }
}

void LoadingLayer::alignUI() {
    const float offset = MenuDataManager::sharedInstance().panelOffset;
    m_topLeft = m_layout->child<engine::Widget>("top_left");
    m_topRight = m_layout->child<engine::Widget>("top_right");
    m_bottomCenter = m_layout->child<engine::Widget>("buttom_center");
    m_bottomLeft = m_layout->child<engine::Widget>("buttom_left");
    // The top panels start off by the menu's panel offset; layerTransitionEnded later slides them
    // to the edge itself.
    m_topLeft->setPosition({VisibleRect::leftTop().x, VisibleRect::leftTop().y + offset});
    m_topRight->setPosition({VisibleRect::rightTop().x, VisibleRect::rightTop().y + offset});
    m_bottomCenter->setPosition(VisibleRect::bottom());
    m_bottomLeft->setPosition(VisibleRect::leftBottom());
    const auto back = m_layout->child<engine::Widget>("cancal_btn");
    const engine::Size design = engine::director::windowSize();
    // Keeps the button's distance from the design's top left corner, now measured from the visible
    // corner. In a design 640 high, a button at (50, 600) ends up 50 to the right of that corner
    // and 40 below it.
    back->setPosition(VisibleRect::leftTop() +
                      engine::Vec2{back->position().x, back->position().y - design.height});
    // The controls shrink in a narrow window but don't grow in a wide one: a width of 414 gives
    // 0.9, and 460 or more gives 1.
    m_bottomCenter->setScale(std::min(1.0f, VisibleRect::width() / kControlsWidth));
    fitMiddle();
    m_shareButton = m_bottomCenter->child<engine::Widget>("fbshare");
    m_swipeButton = m_bottomCenter->child<engine::Widget>("swip_btn");
    m_tapButton = m_bottomCenter->child<engine::Widget>("tuch_btn");
    m_swipeSelected = m_bottomCenter->child<engine::Widget>("swip_btn_select");
    m_tapSelected = m_bottomCenter->child<engine::Widget>("tuch_btn_select");
    m_controlCaption = m_bottomCenter->child<engine::Widget>("BitmapLabel_37");
    m_chatButton = m_bottomLeft->child<engine::Widget>("chat_btn");
    m_countdownLabel = m_topLeft->child<engine::Label>("timepanel/timer");
}

// Fits the parts between the pinned bars into a window that shows less of the design. It works
// from the present positions and scales, so a second call on the same layout would shrink the
// parts again.
void LoadingLayer::fitMiddle() {
    const float scale = screenFitScale(kTopBarsHeight + kBottomBarsHeight);
    if (scale >= 1) {
        return;
    }
    const engine::Size design = engine::director::windowSize();
    const float available = VisibleRect::height() - kTopBarsHeight - kBottomBarsHeight;
    // The centre of the space between the bars, in the design: for a height of 640 it is (170 +
    // 640 - 90) / 2 = 360. The target is the same centre in the visible window.
    const engine::Vec2 middle{design.width / 2, (kBottomBarsHeight + design.height - kTopBarsHeight) / 2};
    const engine::Vec2 target{VisibleRect::center().x,
                              VisibleRect::origin().y + kBottomBarsHeight + available / 2};
    // A window taller than the shrunk design shares the height it has over between the gaps above and below
    // the room's name and the button, instead of leaving it in two bands at the bars.
    const float spare =
        std::max(0.0f, available - (design.height - kTopBarsHeight - kBottomBarsHeight) * scale);
    // In a design 640 high the bars leave 380. Where the scale is 0.5 and 590 is available, the
    // parts need 190 and 400 is spare, so each of the four gaps gains 100: the name moves up by
    // 100, the button down by 100, and the cards stay.
    const float spread = spare / kMiddleGaps;
    for (const char* name : kMiddleParts) {
        const engine::NodePtr part = m_layout->child(name);
        // Scaling the distance from the centre as well as the part keeps the arrangement in
        // proportion.
        part->setPosition(target + (part->position() - middle) * scale);
        part->setScale(part->scale() * scale);
        keepTextReadable(*part);
    }
    m_layout->child("bundry_panal")
        ->setPosition(m_layout->child("bundry_panal")->position() + engine::Vec2{0, spread});
    for (const char* name : kBelowCards) {
        const engine::NodePtr part = m_layout->child(name);
        part->setPosition(part->position() - engine::Vec2{0, spread});
    }
}

// Sets up the screen for the present state and resets the flags that guard leaving, so that a
// layer can be left again after a new setup. The timers it starts carry on the work once the
// screen has come in.
void LoadingLayer::Loading() {
    GameSession& session = GameSession::sharedInstance();
    session.setEnabledGameFromToss(false);
    const bool lobby = m_state == MenuState::Lobby;

    m_lobbyActive = false;
    if (lobby) {
        // The lobby takes the back key at once; a result screen has to wait for
        // onEnterTransitionDidFinish.
        setBackKeyEnabled(true);
        m_lobbyActive = true;
        scheduleOnce(kLeaveRoomTimer, kLeaveRoomDelay, [this] { scheduleLeaveRoom(); });
        session.resetSessionStartData();
    }
    initPlayerUI();
    initOpponentUI();

    LoadingScreenUI();
    if (lobby) {
        LoadingScreenUI();
        shortenLobbyCards();
        m_resultEntered = false;
        showHandTutorail(false);
    } else {
        checkAIRematchProb();
        ResultScreenUI();
        // Tells backKeyEvent that a result was shown, so that it sets the save callback on the way
        // out.
        m_resultEntered = true;
        showHandTutorail(true);
        // A tournament's result runs its own countdown in the top-left panel.
        m_topLeft->setVisible(inTournament());
        if (inTournament()) {
            startTournamentCountdown();
        }
    }
    updatacoinBank();
    initProfilePanel();
    // Opens the way for backKeyEvent, which lets one departure through and then refuses more.
    m_leaving = false;

    m_matchmakingPending = false;
    // A rematch already has its opponent, so it starts neither the search nor the opponents'
    // scroll.
    if (session.startKind != StartKind::Rematch && lobby) {
        // Covers counts of 0 to 3. Such a player in the random mode gets the scroll without
        // pending matchmaking. In the other modes a beginner is treated like anyone else: a
        // tournament waits two seconds, the rest set the pending flag.
        const bool beginner = UserProfile::sharedInstance().matchesPlayed <= 3;
        if (!beginner || session.gameMode != GameMode::RandomPlayer) {
            if (session.gameMode == GameMode::Tournament) {
                scheduleOnce(kTournamentWaitTimer, 2.0f, [this] { tournamentWaitEnded(); });
            } else {
                m_matchmakingPending = true;
            }
        }
        initopponentScrollView();
        // Runs once a second, apart from the per-update polling of updateLobby.
        schedule(kSearchTimer, 1.0f, [this] { updateScroll(); });
    }
    setLabelText(*m_layout->find("bundry_panal"), "roomname", session.room.roomName);

    session.sceneState = SceneState::Lobby;
    scheduleOnce(kTransitionTimer, kTransitionDelay, [this] { layerTransitionEnded(); });

    // An ordinary result gets the ability popup and the best score panel; a tournament result goes
    // without them.
    if (!lobby && !inTournament()) {
        showAbilityPOpUp();
        enableBestScorePanel(true);
    }
    m_removing = false;
    if (session.startKind != StartKind::Rematch && inTournament()) {
        const auto close = m_layout->find<engine::Widget>("cancal_btn");
        close->setTouchable(false);
        // The callback holds the button itself and not the layer, so the button still exists when
        // the three seconds are over.
        scheduleOnce(kEnableBackTimer, 3.0f, [close] { close->setTouchable(true); });
    }
}

void LoadingLayer::layerTransitionEnded() {
    // Done before the polling starts, so the first updateLobby runs after the reset. The lobby has
    // had this reset in Loading too; for a result screen this is the first one here.
    GameSession::sharedInstance().resetSessionStartData();
    schedule(kUpdateTimer, 0, [this] { updateLobby(engine::kUpdateSeconds); });
    const float top = VisibleRect::top().y;
    // Moves each panel in height alone, from the offset that alignUI gave it to the top edge;
    // raiseTopPanels is the way back.
    m_topLeft->runAction(engine::backOut(engine::moveTo(kPanelSeconds, {m_topLeft->position().x, top})));
    m_topRight->runAction(engine::backOut(engine::moveTo(kPanelSeconds, {m_topRight->position().x, top})));
}

void LoadingLayer::onTransitionDone() {
    addTouchDelegate(true);
    // The group is there once initUILayer has run; a layer made by create alone has none.
    if (m_touchGroup) {
        m_touchGroup->enableTouch();
    }
}

void LoadingLayer::updateLobby(float /*seconds*/) {
    updatacoinBank();
    // m_lobbyActive is set by Loading for the lobby, and while it holds the lobby's work goes on
    // even if the state has changed.
    if (m_state == MenuState::Lobby || m_lobbyActive) {
        manageRelayConnection();
        loadOppInfo();
    } else {
        GameSession& session = GameSession::sharedInstance();
        // Comes before the three refreshes below, so they already run with the rematch marked as
        // possible in the same update.
        if (computerWillRematch()) {
            session.rematchState = RematchState::Possible;
        }
        updatetResultOppStatus();
        updateResultpLayerStaus();
        updateMatchBtnText();
    }
    updateSlideRequest();
    updateEnergyPopup();
}

// All three conditions must hold: a computer opponent, an active AI rematch and at least five
// matches played.
bool LoadingLayer::computerWillRematch() const {
    const GameSession& session = GameSession::sharedInstance();
    return session.opponentKind == OpponentKind::Computer && session.getIsAIRematchActive() &&
           UserProfile::sharedInstance().matchesPlayed > 4;
}

// Called at each update, so the label follows the balance without any notice of a change.
void LoadingLayer::updatacoinBank() {
    setLabelText(*m_topRight, "coinBtn/totalcoinlabel",
                 lobby_rules::coinText(GameEconomyInfo::sharedEconomyinfo().coins().getCurrencyValue()));
}

// Treats the menu's slide state as a request to be served once. Each branch sets it back to Idle,
// since otherwise every update would start the same slide again.
void LoadingLayer::updateSlideRequest() {
    MenuDataManager& menu = MenuDataManager::sharedInstance();
    if (menu.hubSlideState == SlideState::EnteredFromRight) {
        // Moves the whole layout off to the left and takes its touch away while the hub's layer is
        // in front.
        m_layout->runAction(engine::backOut(engine::moveTo(kPanelSeconds, {-VisibleRect::right().x, 0})));
        m_touchGroup->disableTouch();
        menu.hubSlideState = SlideState::Idle;
    } else if (menu.hubSlideState == SlideState::Closed) {
        m_layout->runAction(engine::backOut(engine::moveTo(kPanelSeconds, {0, 0})));
        menu.hubSlideState = SlideState::Idle;
        // Touch comes back when the return slide has had its time, so that buttons can't be
        // pressed while they move.
        scheduleOnce(kTouchAgainTimer, kPanelSeconds, [this] { m_touchGroup->enableTouch(); });
    }
}

void LoadingLayer::updateEnergyPopup() {
    const auto popup = childByTag<engine::Node>(node_tag::kEnergyPopup);
    if (!popup || !m_energyPanel) {
        // With no popup on the layer, or no panel stored for it, there is nothing to refresh.
        return;
    }
    const float fill = GameSession::sharedInstance().getFilledEnergyPercent();
    if (const auto bar =
            std::dynamic_pointer_cast<engine::LoadingBar>(m_energyPanel->findOrNull("team_energy"))) {
        // The bar takes whole percents while the countdown tests the exact fill: at 99.6 the bar
        // is set to 99 and the timer still shows, and at 100 it goes.
        bar->setPercent(static_cast<int>(fill));
    }
    if (const auto timer = std::dynamic_pointer_cast<engine::Label>(m_energyPanel->findOrNull("timer"))) {
        timer->setText(UtilHelper::countdownText(MenuDataManager::sharedInstance().energyCountdown));
        timer->setVisible(fill < 100);
    }
}

void LoadingLayer::setRematchBtnText(const std::string& text) {
    m_statusLine->setText(text);
}

const std::string& LoadingLayer::statusText() const {
    return m_statusLine->text();
}

// The hand appears for a player with exactly one match played, and only when asked for; any other
// call hides it. A layout without a hand is left alone.
void LoadingLayer::showHandTutorail(bool on) {
    const auto hand = m_layout->findOrNull("hand");
    if (!hand) {
        return;
    }
    // The earlier bobbing has to end first, or a repeated call would run a second one on top of
    // it.
    hand->stopAllActions();
    const bool first = on && UserProfile::sharedInstance().matchesPlayed == 1;
    hand->setVisible(first);
    if (first) {
        bobForever(*hand, {0, kHandRise}, kHandSeconds);
    }
}

void LoadingLayer::chatBtnCallBack() {
    // The tag marks the open chat, so a second press adds no other; onBackKey finds the chat by
    // the same tag to close it.
    if (childByTag<engine::Node>(kChatTag)) {
        return;
    }
    addChild(ChatLayer::create(), kChatOrder, kChatTag);
    // Slides the bottom left panel out past the left edge while the chat is open; chatpopupRemoved
    // brings it back.
    m_bottomLeft->runAction(engine::backOut(
        engine::moveTo(kChatSlideSeconds, {-VisibleRect::center().x / 2, m_bottomLeft->position().y})));
}

void LoadingLayer::chatpopupRemoved() {
    m_bottomLeft->runAction(engine::backOut(
        engine::moveTo(kChatSlideSeconds, {VisibleRect::left().x, m_bottomLeft->position().y})));
}

// Shows a status text in place of the rematch button's coins and images. Most texts end there; the
// text for an expired invitation also closes the screen.
void LoadingLayer::notifyUpdateMessage(const std::string& text) {
    setRematchBtnText(text);
    for (const char* name : {"rematch_coins", "remtch_img_normal", "remtch_img_select"}) {
        setChildVisible(*m_rematchButton, name, false);
    }
    if (text != texts::kInvitationExpired) {
        return;
    }
    m_statusLine->runAction(engine::sequence({engine::scaleTo(0.3f, 1.2f), engine::scaleTo(0.3f, 0.5f),
                                              engine::scaleTo(0.3f, 1.2f), engine::scaleTo(0.3f, 0.8f)}));
    // The four scalings take 1.2 seconds and half a second is added, so the layer leaves after 1.7
    // seconds, when the pulse is over and the text could be read.
    scheduleOnce(kExpiredTimer, 4 * 0.3f + 0.5f, [this] { session_removeLayer(); });
    // Keeps the buttons from starting anything else while the departure is pending.
    m_touchGroup->disableTouch();
}

// Pairs with stopObservingNotifications: a notification added here has to be stopped there too.
// The ways out of the screen stop the first two earlier, so that no request to leave or new text
// arrives during the closing slide.
void LoadingLayer::observeNotifications() {
    observe(notification::kRemoveLayer, [this](const engine::Value&) { removeLayer(); });
    observe(notification::kChangeScene,
            [this](const engine::Value& text) { notifyUpdateMessage(text.asString()); });
    observe(notification::kChatPopupRemoved, [this](const engine::Value&) { chatpopupRemoved(); });
}

void LoadingLayer::stopObservingNotifications() {
    stopObserving(notification::kRemoveLayer);
    stopObserving(notification::kChangeScene);
    stopObserving(notification::kChatPopupRemoved);
}

// Observing starts on each entry and not in init, as onExit ends it and a layer that enters again
// needs it back.
void LoadingLayer::onEnter() {
    CricketLayer::onEnter();
    observeNotifications();
}

void LoadingLayer::onEnterTransitionDidFinish() {
    CricketLayer::onEnterTransitionDidFinish();
    if (m_state == MenuState::Result) {
        // Waiting for the end of the transition keeps a back press from leaving a result screen
        // that is still coming in.
        setBackKeyEnabled(true);
    }
}

void LoadingLayer::onExit() {
    stopObservingNotifications();
    CricketLayer::onExit();
}
