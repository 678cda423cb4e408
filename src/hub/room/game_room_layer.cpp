/*
 * Builds the hub and keeps its displays up to date: the corner bars, the mode buttons, the room
 * list, the free coins and the news mark. Loading runs in a fixed order, with the layout first
 * because the later steps look up their widgets in it; then come placing, binding and filling, and
 * finishLoading starts the timers for what happens after the hub appears. Much of the state lies
 * in the shared menu data, session and profile, so it outlives the layer. Two constants register
 * the hub's scene and its part in the countdown tick.
 */
#include "hub/room/game_room_layer.h"

#include <filesystem>

#include "backend/social/facebook.h"
#include "core/bridges/ads.h"
#include "core/bridges/kestro_helper.h"
#include "core/color_changer.h"
#include "core/constants/node_tags.h"
#include "core/media_player.h"
#include "core/menu/countdown_screens.h"
#include "core/menu/menu_data_manager.h"
#include "core/menu/scene_doors.h"
#include "core/profile/economy.h"
#include "core/profile/user_profile.h"
#include "core/session/game_session.h"
#include "core/ui/bg_layer.h"
#include "core/ui/screen_fit.h"
#include "core/ui/widgets.h"
#include "core/util/visible_rect.h"
#include "engine/armature.h"
#include "engine/director.h"
#include "engine/files.h"
#include "engine/texture.h"
#include "hub/room/room_rules.h"
#include "hub/shop/shop_layer.h"
#include "hub/squad/team_layer.h"
#include "hub/startup/step_machine.h"
#include "multiplayer/screens/global_layer.h"

namespace {

// The keys of its timers.
constexpr char kRatingTimer[] = "rating";
constexpr char kButtonsInTimer[] = "buttons in";

constexpr char kFirstPageTimer[] = "first page";

constexpr char kLayout[] = "gameroom_noevent.ExportJson";
constexpr char kSharePicture[] = "FBSharePic.jpg";
constexpr float kScrollDelay = 1;
constexpr float kRockDegrees = 30;
constexpr float kRockSeconds = 0.3f;

MenuDataManager& menu() {
    return MenuDataManager::sharedInstance();
}

} // namespace

namespace {

// The registration happens while the constant is initialised, so the hub can be opened through
// Door::Hub by code that does not know this class.
const bool kOpensTheHubDoor = scene_doors::provide(Door::Hub, &GameRoomLayer::scene);

// The hub, when it is on screen, and its squad screen follow the menu's one-second tick.
const bool kFollowsTheCountdowns = countdown_screens::provide([] {
    // The hub is looked up at each tick and no pointer is kept, so a tick that comes while another
    // scene runs does nothing. The squad screen is sought only as a child of the hub found.
    if (auto hub = engine::director::runningScene().childByTag<GameRoomLayer>(node_tag::kHub)) {
        hub->updateEnergyFiller();
        if (auto squad = hub->childByTag<TeamLayer>(node_tag::kSquad)) {
            squad->updateEnergyFillers();
            squad->scheduleNormalPlayerSearch();
            squad->scheduleStarPlayerSearch();
        }
    }
});

} // namespace

std::shared_ptr<engine::Scene> GameRoomLayer::scene() {
    auto scene = engine::make<engine::Scene>();
    scene->addChild(BgLayer::create());
    scene->addChild(create());
    return scene;
}

std::shared_ptr<GameRoomLayer> GameRoomLayer::create() {
    return engine::make<GameRoomLayer>();
}

GameRoomLayer::~GameRoomLayer() {
    // Leaves no listener behind that could be called for a layer that is gone.
    POKKTVideoHelper::SetAdListener(nullptr);
    ShopLayer::dropStadiumPictures();
    // The grounds stay: the rooms' previews show the match's own grounds, and the match that follows would
    // only read its ground again, at every match, growing the process each time.
}

bool GameRoomLayer::init() {
    engine::Armature::preload("TournamentAnim/timeanimation/timeanimation.ExportJson");
    Loading();
    observe(social::facebook::FacebookLoginStatusChangedNotification,
            [this](const engine::Value&) { onSessionStateChanged(); });
    GameSession::ALLOW_NETWORK_CHECK = true;
    GameSession::sharedInstance().sceneState = SceneState::Hub;
    displayShopItems();
    ColorChanger::Instance().recolorOwnShirts(
        repairedShirtId(UserProfile::sharedInstance().user.getTShirtID()));
    UserProfile& profile = UserProfile::sharedInstance();
    // The floor of 0 is written into the profile itself, so whatever reads the counts later gets
    // it too.
    profile.tournamentsWon4P = std::max(profile.tournamentsWon4P, 0);
    profile.tournamentsWon8P = std::max(profile.tournamentsWon8P, 0);
    return true;
}

void GameRoomLayer::onExit() {
    // Pairs with observe in init, whose callback captures this: after the layer has left the
    // scene, no login change may reach it.
    stopObserving(social::facebook::FacebookLoginStatusChangedNotification);
    CricketLayer::onExit();
}

// Works only once initUILayer has set m_layout, which is why Loading calls that before anything
// that places or fills a bar.
engine::WidgetPtr GameRoomLayer::panel(std::string_view name) const {
    return m_layout->child<engine::Widget>("game room_0")->child<engine::Widget>(name);
}

void GameRoomLayer::Loading() {
    // Lowered before initView, which reads it to choose between the room list and the mode buttons
    // and raises it itself on a first launch.
    menu().roomListShown = false;
    initUILayer();
    alignUI();
    initBtnData();
    initLabelData();
    initPageView();
    initView();
    menu().setCurrentState(MenuState::Hub);
    viewTutorail();
    addTouchDelegate(kMenuTouchPriority, false);
    scheduleUpdate();
    menu().hubSlideState = SlideState::Idle;
    finishLoading();
}

void GameRoomLayer::initUILayer() {
    m_ui = engine::make<engine::WidgetLayer>();
    m_ui->scheduleUpdate();
    addChild(m_ui);
    m_layout = m_ui->addLayout(kLayout);
    m_gameSelection = m_layout->child<engine::Widget>("gameselection");
    m_roomPanel = m_layout->child<engine::Widget>("roompanel");
    m_tournamentPanel = m_layout->child<engine::Widget>("tournament_panel");
    MediaPlayer::sharedInstance().playMusic(Music::Title, true);
    initWithPopup(MenuState::Hub, OpenKind::None, m_layout);
    menu().hidePanelsForTutorial = false;
}

void GameRoomLayer::alignUI() {
    const float offset = VisibleRect::center().y;
    if (menu().panelOffset != offset) {
        menu().panelOffset = offset;
    }
    const engine::Vec2 origin = VisibleRect::origin();
    const engine::Size size = VisibleRect::size();
    const float left = origin.x;
    const float right = origin.x + size.width;
    const float bottom = origin.y;
    const float top = origin.y + size.height;
    // The bars start beyond the window's edges by half its height. With the origin at 0 and a
    // height of 960, the top ones stand at 1440 and the bottom ones at -480, until
    // moveButtonsInSide, which finishLoading schedules.
    panel("top_left")->setPosition({left, top + offset});
    panel("top_right")->setPosition({right, top + offset});
    panel("bottom_left")->setPosition({left, bottom - offset});
    panel("bottom_right")->setPosition({right, bottom - offset});
    panel("bottom_center")->setPosition({VisibleRect::center().x, bottom - offset});
    // A narrow window shows less than the bars' width: they shrink about the corners they are pinned to.
    const float barScale = screenWidthFitScale();
    for (const char* name : {"top_left", "top_right", "bottom_left", "bottom_right", "bottom_center"}) {
        panel(name)->setScale(barScale);
        keepTextReadable(*panel(name));
    }
    fitBetweenBars({m_gameSelection});

    const auto upper = m_roomPanel->child<engine::Widget>("uper_side");
    const auto gradient = m_roomPanel->child<engine::Widget>("black_gradient_screen_0_0");
    // The children of the room panel are placed in its own coordinates, so the window's middle and
    // edges are converted first.
    const float centreX = m_roomPanel->toNodeSpace(VisibleRect::center()).x;
    const float roomTop = m_roomPanel->toNodeSpace({0, top}).y;
    const float roomBottom = m_roomPanel->toNodeSpace({0, bottom}).y;
    upper->setScale(barScale);
    // Lowers the anchor by the part of the scaled height above it, so that the upper edge meets
    // the top of the window: a height of 200, an anchor of 0.5 and a scale of 0.8 put it 80 below.
    upper->setPosition({centreX, roomTop - upper->size().height * (1 - upper->anchor().y) * barScale});
    gradient->setPosition({centreX, roomBottom + gradient->size().height * gradient->anchor().y});
    upper->setZOrder(gradient->zOrder());
}

void GameRoomLayer::fitBetweenBars(const std::vector<engine::NodePtr>& parts) const {
    // The logo, the mode buttons and the cup buttons fill the design between the bars; where the window shows
    // less of it, they shrink together, as far as the part left between the (shrunk) bars and their own width
    // need, and stand in its middle.
    const float bars = screenWidthFitScale();
    const float reserved = (kTopBarsHeight + kBottomBarsHeight) * bars;
    const float designHeight = engine::director::windowSize().height;
    // The space left between the bars is compared with the same space in the design. With 200
    // reserved and a design height of 1000, a visible height of 800 gives 600 / 800, or 0.75, and
    // the full 1000 gives 1, which is also the upper limit.
    float scale = std::min(1.0f, (VisibleRect::height() - reserved) / (designHeight - reserved));
    for (const engine::NodePtr& part : parts) {
        scale = std::min(scale, partWidthFitScale(*part));
    }
    // The middle of the space between the unshrunk bars, which is off the window's middle when
    // they differ in height: 120 above and 80 below in a height of 1000 give 480, not 500.
    const float designMiddle = (kBottomBarsHeight + designHeight - kTopBarsHeight) / 2;
    const float bottom = VisibleRect::origin().y + kBottomBarsHeight * bars;
    const float top = VisibleRect::origin().y + VisibleRect::height() - kTopBarsHeight * bars;
    for (const engine::NodePtr& part : parts) {
        const engine::Vec2 at = part->position();
        part->setScale(scale);
        // A part keeps its distance from the middle, scaled: 100 above it becomes 75 at a scale of
        // 0.75. The position read here is taken for the design's own, so a second call on the same
        // part would scale the distance again.
        part->setPosition({at.x, (bottom + top) / 2 + (at.y - designMiddle) * scale});
    }
}

void GameRoomLayer::initBtnData() {
    bindButton(*m_gameSelection, "randomplayerbtn/button", [this] { randomplayerBtn(); });
    bindButton(
        *m_gameSelection, "fbfriendbtn/button", [this] { friendsplayBtn(); }, ButtonSound::Silent);
    bindButton(*m_gameSelection, "tournament_panel/tournament_panel/btn",
               [this] { tournamentBtnTouchEvent(); });
    const auto corner = panel("bottom_right");
    // Both buttons do the same, so it does not matter to the action which of them is shown.
    bindButton(*corner, "back_btn", [this] { backKeyEvent(); });
    bindButton(*corner, "exitBtn", [this] { backKeyEvent(); });
    const auto more = corner->child<engine::Widget>("more_btn");
    more->setVisible(false);
    more->setTouchable(false);
    bindSideButtons();
    initTournamentButtons();
    switchBtWExitandBackBTn();
}

void GameRoomLayer::initLabelData() {
    const auto freeCoins = panel("top_left");
    const auto glow = freeCoins->child<engine::Widget>("outerglow");
    const int countdown = menu().bonusCountdown;
    const auto button = freeCoins->child<engine::Widget>("freeCoinBtn");
    const auto label = button->child<engine::Label>("freecoinlabel");
    // During the countdown the text is written anew at each call. At 0 or below, the change to
    // Collect is made once, since m_freeCoinLabel remembers it, and later calls leave the glow and
    // the button alone. The coin total below is refreshed in either case.
    if (countdown > 0) {
        m_freeCoinLabel = FreeCoinLabel::Countdown;
        label->setText(freeCoinCountdownText(countdown));
        glow->stopAllActions();
        glow->setVisible(false);
        button->setVisible(true);
    } else if (m_freeCoinLabel != FreeCoinLabel::Collect) {
        m_freeCoinLabel = FreeCoinLabel::Collect;
        label->setText("Collect");
        glow->setVisible(true);
        // The collect art lies behind the button, which stays touchable while hidden.
        button->setVisible(false);
    }
    setLabelText(*panel("top_right"), "totalcoinlabel",
                 "^" + std::to_string(GameEconomyInfo::sharedEconomyinfo().coins().getCurrencyValue()));
}

void GameRoomLayer::initView() {
    GameSession& session = GameSession::sharedInstance();
    // The value -1 marks a first launch. Setting it to 1 keeps the next hub from coming here
    // again, and the player starts in the room list with a random opponent as the mode.
    if (menu().getIsFirstLauch() == -1) {
        menu().setIsFirstLauch(1);
        menu().roomListShown = true;
        session.gameMode = GameMode::RandomPlayer;
    }
    if (menu().roomListShown) {
        m_roomPanel->setVisible(true);
        m_roomPanel->setX(0);
        m_gameSelection->setVisible(false);
        // Besides being hidden, the mode buttons are moved left by half the window: to -320 at a
        // width of 640.
        m_gameSelection->setX(-engine::director::windowSize().width / 2);
    } else {
        m_roomPanel->setVisible(false);
    }
    const auto friends = m_gameSelection->child<engine::Widget>("fbfriendbtn");
    const bool social = session.getFBUser();
    friends->child("facebook_connect")->setVisible(!social);
    if (social) {
        initUserData();
        friends->child("opponent_img_0")->setVisible(false);
    } else {
        friends->child("opponent_img_0")->setVisible(true);
    }
}

void GameRoomLayer::initUserData() {
    const auto base =
        m_gameSelection->child<engine::Widget>("fbfriendbtn")->child<engine::Widget>("player_img_base");
    showPicture(*base, UserProfile::sharedInstance().user.getPhotoPath(), 0, true);
    base->setVisible(true);
}

void GameRoomLayer::finishLoading() {
    GameSession& session = GameSession::sharedInstance();
    // The timer is left out only when rated is 1 and neither getOpenMyTeam nor getCheckForReward
    // holds. With rated at 1 and either of them set, showRatingScreen is still called after a
    // second.
    if (!(menu().rated == 1 && !menu().getOpenMyTeam() && !menu().getCheckForReward())) {
        scheduleOnce(kRatingTimer, 1, [this] { showRatingScreen(); });
    }
    scheduleOnce(kButtonsInTimer, kPanelSeconds, [this] { moveButtonsInSide(); });
    scheduleOnce(kFirstPageTimer, kScrollDelay, [this] { tempScrollManualy(); });
    if (!POKKTVideoHelper::getIsAdavailable()) {
        scheduleVedioAddCheck();
    }
    // From here on the countdown tick can find this layer, and the bar and label it updates are
    // already loaded.
    setTag(node_tag::kHub);
    addForceLoadingScreen(false);
    engine::playLayoutAction(m_layout, "collect_anim");

    const auto news = panel("bottom_center")->child<engine::Widget>("!_anmi");
    if (!session.abilityUpIds.empty() || !session.bestList.empty()) {
        // Each round turns 30 degrees one way and 30 back, 0.3 seconds apiece, so it ends at the
        // angle where it began and the rocking never drifts.
        news->runAction(engine::repeatForever(engine::sequence(
            {engine::rotateBy(kRockSeconds, kRockDegrees), engine::rotateBy(kRockSeconds, -kRockDegrees)})));
    } else {
        news->setVisible(false);
    }
    menu().setISManiMenuActive(true);
    // Posting needs both the saved picture and the raised flag. The flag is lowered afterwards, so
    // that a later hub does not post again just because the file is still there.
    if (std::filesystem::exists(engine::files::writablePath() + kSharePicture) &&
        menu().getpostguestFbImge()) {
        GlobalLayer::postSavedPicture();
        menu().setpostguestFbImge(false);
    }
    KestroHelper::sharedInstance().setDiscoveryItemPos();
    KestroHelper::sharedInstance().showDiscoveryItem();
    // For a player without a finished match the countdown is cleared and the session's bars are
    // updated first; updateEnergyFiller comes last, so that the hub shows the result.
    if (UserProfile::sharedInstance().matchesPlayed == 0) {
        menu().energyCountdown = 0;
        session.updateEnergyBars(true);
        updateEnergyFiller();
    }
}

void GameRoomLayer::tempScrollManualy() {
    m_pages->scrollToPage(0);
    // The back key is switched on here, a second after finishLoading, together with the jump to
    // the first page.
    setBackKeyEnabled(true);
}
