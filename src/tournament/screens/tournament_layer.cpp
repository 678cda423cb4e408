/*
 * Runs the tournament screen around the shared Tournament object. init() builds the interface,
 * applies the theme and starts the timers; initDataLayer() then chooses between the bracket, the
 * joining panel and the entry card. Paying or unlocking leads through enterTournament() back into
 * initDataLayer(). hideLobbyLockingState() swaps the waiting panel for the bracket, and
 * proceedToGamePlay() detaches the screen from the Tournament, loads the match data and leaves for
 * the loading layer.
 */
#include "tournament/screens/tournament_layer.h"

#include <algorithm>

#include "backend/social/facebook.h"
#include "core/bridges/helper_and.h"
#include "core/bridges/kestro_helper.h"
#include "core/media_player.h"
#include "core/profile/economy.h"
#include "core/profile/user_profile.h"
#include "core/save/game_data_util.h"
#include "core/session/game_session.h"
#include "core/ui/bg_layer.h"
#include "core/ui/widgets.h"
#include "core/util/visible_rect.h"
#include "match/lobby/loading_layer.h"
#include "multiplayer/relay_manager.h"
#include "multiplayer/screens/chat_layer.h"
#include "tournament/screens/bottom_bar.h"
#include "tournament/screens/bracket_view.h"
#include "tournament/screens/scoreboard_popup.h"
#include "tournament/screens/theme.h"
#include "tournament/screens/tournament_info_layer.h"
#include "tournament/screens/tournament_popup_layer.h"
#include "tournament/screens/waiting_panel.h"
#include "tournament/tournament.h"

using namespace engine;

namespace {

// The keys of its timers.
constexpr char kChangeThemeTimer[] = "changeTheme";
constexpr char kNetworkCheckInUpdateTimer[] = "networkCheckInUpdate";

constexpr char kUpdateSBTimer[] = "updateSB";

constexpr int kWaitingPanelTag = 934;
constexpr int kChatTag = 9;
// Between the corner buttons and the bottom panel raised above them.
constexpr float kBottomPanelGap = 8;

// Tells the player about a failed payment itself, so callers only have to stop on false.
bool spendCoins(int amount) {
    if (GameEconomyInfo::sharedEconomyinfo().trySpend(Currency::Coins, amount)) {
        return true;
    }
    HelperAnd::showMessage("Not enough coins");
    return false;
}

} // namespace

ScenePtr TournamentLayer::scene() {
    auto scene = make<Scene>();
    const auto background = BgLayer::create();
    const auto screen = create();
    // Handed over before changeStadium(), which does nothing without a background.
    screen->m_backgroundLayer = background;
    screen->changeStadium();
    scene->addChild(background);
    scene->addChild(screen);
    return scene;
}

std::shared_ptr<TournamentLayer> TournamentLayer::create() {
    return make<TournamentLayer>();
}

TournamentLayer::TournamentLayer() : m_cup(Tournament::sharedInstance()) {}

TournamentLayer::~TournamentLayer() {
    // Another screen may have registered itself by now. Clearing only its own registration leaves
    // that one in place, and no pointer to this destroyed layer stays behind.
    if (m_cup.getParentScene() == this) {
        m_cup.setParentScene(nullptr);
    }
}

bool TournamentLayer::init() {
    KestroHelper::sharedInstance().hideDiscoveryItem();
    observe(social::facebook::FacebookLoginStatusChangedNotification,
            [this](const Value&) { onSessionStateChanged(); });
    RelayManager::sharedInstance().setIsTournamentEnable(true);
    RelayManager::sharedInstance().setIsTournamentGameplayEnable(false);
    GameSession::sharedInstance().sceneState = SceneState::Tournament;
    m_cup.setInitialValues();
    // Must come before changeTheme() and initDataLayer(), which use the layout, bracket, card and
    // waiting panel created here.
    loadUI();
    changeTheme();
    m_cup.setParentScene(this);
    initDataLayer();

    // Theme and stadium are polled once a second; both methods do their work only when the id
    // differs from the one last applied.
    schedule(kChangeThemeTimer, 1, [this] {
        changeTheme();
        changeStadium();
    });
    schedule(kNetworkCheckInUpdateTimer, 4, [this] {
        if (!HelperAnd::IsNetworkAvailable()) {
            m_cup.addTimeOutPopup(TournamentMessage::NoNetwork);
        }
    });
    schedule(kUpdateSBTimer, 6, [this] { updateSB(); });
    addTouchDelegate(kMenuTouchPriority, false);
    setBackKeyEnabled(true);
    return true;
}

// The layout shrinks to fit the display, and its corner panels go to the visible corners.
WidgetPtr TournamentLayer::addScaledLayout(std::string_view file, int zOrder, int tag) {
    WidgetPtr layout = addLayoutLayer(*this, file, zOrder, tag);
    // The scale is set before toNodeSpace() converts the world corners below; with any scale but
    // 1, the other order would put the panels away from the corners.
    layout->parent()->setScale(getDeviceScaleFactor(director::windowSize(), director::frameSize()));
    const std::pair<const char*, Vec2> corners[] = {{"left_bottom", VisibleRect::leftBottom()},
                                                    {"right_bottom", VisibleRect::rightBottom()},
                                                    {"center_bottm", VisibleRect::bottom()},
                                                    {"trophy_panel", VisibleRect::leftTop()},
                                                    {"top_right", VisibleRect::rightTop()}};
    for (const auto& [name, corner] : corners) {
        // A layout need not have all five panels; an absent one is skipped.
        if (const auto panel = layout->childOrNull(name)) {
            panel->setPosition(layout->toNodeSpace(corner));
        }
    }
    bindButton(*layout, "top_right/tinfo0", [this] { addChild(TournamentInfoLayer::create(), 2000); });
    for (int theme = 0; theme < kThemeCount; ++theme) {
        bindButton(*layout, "right_bottom/back_btn" + std::to_string(theme), [this] { backBtnCallBack(); });
    }
    return layout;
}

// On a narrow window the corner buttons would stand over the ends of the bottom panel: its parts then stand
// above the buttons, the panel itself staying at the bottom edge.
void TournamentLayer::liftBottomPanelClearOfCorners() {
    const auto panel = m_layout->child("center_bottm");
    const Rect board = panel->child("live_score/liveScore_board")->worldBox();
    float top = 0;
    for (const char* corner : {"left_bottom/chat_btn0", "right_bottom/back_btn0"}) {
        const Rect button = m_layout->child(corner)->worldBox();
        // Tests whether button and board overlap horizontally; boxes that merely touch at an edge
        // do not count.
        if (button.minX() < board.maxX() && board.minX() < button.maxX()) {
            top = std::max(top, button.maxY());
        }
    }
    if (top <= board.minY()) {
        return;
    }
    const float scale = panel->toWorld().a;
    // The distance is measured in world units but the parts move in the panel's own, hence the
    // division. With a button top at 100, a board bottom at 20 and a scale of 0.5, the lift is
    // (100 + 8 - 20) / 0.5 = 176.
    const float lift = (top + kBottomPanelGap - board.minY()) / (scale > 0 ? scale : 1);
    for (const NodePtr& part : panel->children()) {
        part->setY(part->position().y + lift);
    }
}

void TournamentLayer::loadUI() {
    m_layout = addScaledLayout("tournament_panel_8.ExportJson", 3, kNoTag);
    liftBottomPanelClearOfCorners();
    m_layout->setVisible(false);
    m_waitingPanel = std::make_unique<WaitingPanel>(
        addScaledLayout("waiting_for_player_panel.ExportJson", 4, kWaitingPanelTag), m_cup.bracket.players());
    m_bracket = std::make_unique<BracketView>(m_layout, m_cup, [this](int room) { showMatchStatus(room); });
    m_bottomBar = std::make_unique<BottomBar>(m_layout->child("center_bottm"));
    const auto card = m_layout->child("player_info_panel_left");
    // Remembered before the popup takes over the card, because open() and close() move it and its
    // position then no longer tells where it belongs.
    m_leftCardPlace = card->position();
    m_scoreboard = std::make_unique<ScoreboardPopup>(card, m_cup);

    // Each theme has its own chat button. All are bound here, and changeTheme() picks the variant
    // to show.
    for (int theme = 0; theme < kThemeCount; ++theme) {
        bindButton(*m_layout, "left_bottom/chat_btn" + std::to_string(theme),
                   [this] { parent()->addChild(ChatLayer::create(), 100, kChatTag); });
    }
    bindButton(*m_layout, "center_bottm/fb_share_btn", [this] { fbshare(); });
    setActive(*bindButton(*m_layout, "black_bg", [this] { tapToContinue(); }), false);
}

void TournamentLayer::changeTheme() {
    const int theme = m_cup.getThemeId();
    // exchange() stores the new id and returns the old one, so the recolouring below runs only on
    // a change.
    if (std::exchange(m_appliedThemeId, theme) == theme) {
        return;
    }
    const Color color = kThemeColors[theme];
    for (const char* board :
         {"center_bottm/live_score/liveScore_board", "center_bottm/match_stratTime/liveScore_board",
          "result_panel/reward_panel/Image_389"}) {
        m_layout->child(board)->setColor(color);
    }
    m_bracket->applyTheme(color);
    m_scoreboard->applyTheme(color);
    showThemeVariant(*m_layout->child("left_bottom"), "chat_btn", theme);
    showThemeVariant(*m_layout->child("right_bottom"), "back_btn", theme);
    // The waiting panel is destroyed once the bracket is shown, and the theme can still change
    // after that.
    if (m_waitingPanel) {
        m_waitingPanel->layout()->child("root_panel/Image_2")->setColor(color);
        showThemeVariant(*m_waitingPanel->layout()->child("right_bottom"), "back_btn", theme);
    }
}

void TournamentLayer::changeStadium() {
    const auto background = m_backgroundLayer.lock();
    if (background && m_appliedStadiumId != m_cup.getStadiumId()) {
        m_appliedStadiumId = m_cup.getStadiumId();
        background->changeStadium(m_appliedStadiumId);
    }
}

void TournamentLayer::initDataLayer() {
    GameSession& session = GameSession::sharedInstance();
    const int kind = static_cast<int>(m_cup.type);
    showTrophyPoints();
    // The order of the tests matters: a created tournament goes straight to the bracket even when
    // the fee is paid, and only an entry that is neither created nor paid gets the entry card.
    if (m_cup.getIsNewTournamentCreated()) {
        MediaPlayer::sharedInstance().playMusic(music_file::kLobby, true);
        hideLobbyLockingState();
        updateOverPanel();
        scheduleUpdate();
    } else if (m_cup.getIsTournamentFeePaid()) {
        session.tournamentData.LoadAllData(kind, 0);
        m_waitingPanel->showJoining();
        m_cup.joinTournamentLobby(m_cup.type, false);
        scheduleUpdate();
    } else {
        // The entry card loads the data of the last round, index rounds() - 1, whereas a paid
        // entry starts from round 0.
        session.tournamentData.LoadAllData(kind, m_cup.bracket.rounds() - 1);
        const bool unlocked = m_cup.type == TournamentType::FourPlayer ? session.getIsUnlokedTournament_4P()
                                                                       : session.getIsUnlokedTournament_8P();
        // The callback may run after this method has returned, so it holds `unlocked` by value and
        // keeps to the state the card was shown with.
        m_waitingPanel->showEntryCard(
            unlocked, [this, unlocked] { unlocked ? payFeeBtnCallBack() : unlockBtnCallBack(); });
    }
}

void TournamentLayer::showTrophyPoints() {
    setLabelText(*m_layout, "trophy_panel/no_of_trophy",
                 std::to_string(GameEconomyInfo::sharedEconomyinfo().trophyPoints().getCurrencyValue()));
}

void TournamentLayer::payFeeBtnCallBack() {
    if (spendCoins(GameSession::sharedInstance().tournamentData.getFees())) {
        enterTournament();
    }
}

// Unlocking includes the first entry.
void TournamentLayer::unlockBtnCallBack() {
    GameSession& session = GameSession::sharedInstance();
    if (!spendCoins(session.tournamentData.getUnlockCurrency())) {
        return;
    }
    session.setUnLockedTournamentID(session.tournamentData.getID());
    if (m_cup.type == TournamentType::FourPlayer) {
        session.setIsUnlokedTournament_4P(true);
    } else {
        session.setIsUnlokedTournament_8P(true);
    }
    GameDataUtil::sharedInstance().saveTournamentData();
    enterTournament();
}

void TournamentLayer::enterTournament() {
    // Has to be set before initDataLayer(), which would otherwise show the entry card again.
    m_cup.setIsTournamentFeePaid(true);
    MediaPlayer::sharedInstance().playMusic(music_file::kLobby, true);
    initDataLayer();
    GameSession::sharedInstance().sendTournamentChat();
    ++UserProfile::sharedInstance().tournamentsPlayed;
}

void TournamentLayer::showLobbyLockingState() {
    if (m_waitingPanel && m_cup.shownEntrants > 0) {
        m_waitingPanel->showEntrants(m_cup.shownEntrants);
    }
}

void TournamentLayer::showAnimOnWaitingForPlayer() {
    if (m_waitingPanel) {
        m_waitingPanel->stepWaitingText();
    }
}

void TournamentLayer::hideLobbyLockingState() {
    // A second call does nothing, so the match feed is started only by the call that still finds
    // the panel.
    if (!m_waitingPanel) {
        return;
    }
    m_waitingPanel.reset();
    // The layer holding the panel's layout is a child of this screen, found by the tag it got in
    // loadUI().
    removeChildByTag(kWaitingPanelTag);
    m_layout->setVisible(true);
    m_cup.startMatchFeed();
}

void TournamentLayer::showTournamentTable() {
    m_bracket->refresh();
    m_bottomBar->update(m_cup);
}

void TournamentLayer::showChatPopup(int seat, const std::string& text) {
    m_bracket->showChat(seat, text);
}

void TournamentLayer::showMessage(TournamentMessage message) {
    // One message at a time: the previous popup is taken off before the new one replaces it, even
    // for the same message.
    if (m_messagePopup) {
        m_messagePopup->removeFromParent();
    }
    m_messagePopup = TournamentPopupLayer::create(message);
    addChild(m_messagePopup, 10);
}

void TournamentLayer::proceedToGamePlay() {
    // From here on the Tournament no longer points to this screen, and the destructor will leave
    // alone whatever screen registers next.
    m_cup.setParentScene(nullptr);
    m_cup.setIsTimeOutInConnectingScreen(false);
    RelayManager& relay = RelayManager::sharedInstance();
    relay.currentRoomId.clear();
    relay.setIsTournamentGameplayEnable(true);

    GameSession& session = GameSession::sharedInstance();
    session.setisConnectedTOAI(false);
    session.tournamentData.LoadAllData(static_cast<int>(m_cup.type), m_cup.ownRound);
    // The room ID comes from the tournament data, so that has to be loaded for the own round
    // first.
    session.room.LoadAllData(session.tournamentData.getRoomID());
    session.startKind = StartKind::NewMatch;
    session.opponentKind = m_cup.opponentRecord.computer ? OpponentKind::Computer : OpponentKind::Live;

    // The chat was added to the parent, not to this layer, so it has to be removed there.
    parent()->removeChildByTag(kChatTag);
    removeWithAction(MenuState::Lobby, CloseKind::PushRight, m_layout, LoadingLayer::build(MenuState::Lobby),
                     {VisibleRect::right().x, 0});
}
