/*
 * Draws the start-up screen and carries out what the step machine asks for. init builds the
 * widgets, starts the machine and then listens for the social network's notifications, passing
 * each to the matching machine callback. The machine calls back through the StartupDoors
 * overrides, which change the widgets, add popups or hand the request on to the social, relay and
 * device services. update drives the machine until it calls stopUpdates. The next scene is built
 * by prepareScene, kept in m_next and given away by replaceScene, so these must be called in that
 * order.
 */
#include "hub/startup/splash_layer.h"

#include "backend/parse_manager.h"
#include "backend/screens/login_layer.h"
#include "backend/screens/phone_number_layer.h"
#include "backend/social/facebook.h"
#include "backend/social/photo_loader.h"
#include "core/bridges/helper_and.h"
#include "core/constants/node_tags.h"
#include "core/constants/texts.h"
#include "core/menu/menu_data_manager.h"
#include "core/menu/scene_doors.h"
#include "core/profile/economy.h"
#include "core/profile/user_profile.h"
#include "core/save/game_data_util.h"
#include "core/session/game_session.h"
#include "core/tables/data_manager.h"
#include "core/tables/table_managers.h"
#include "core/ui/screen_fit.h"
#include "core/util/visible_rect.h"
#include "engine/armature.h"
#include "engine/texture.h"
#include "hub/popups/update_now_layer.h"
#include "hub/room/game_room_layer.h"
#include "multiplayer/relay_manager.h"
#include "multiplayer/screens/connection.h"
#include "multiplayer/screens/invite_fb_friends_layer.h"
#include "tutorial/tutorial_variants.h"

namespace {

namespace fb = social::facebook;

constexpr char kLayout[] = "splash.ExportJson";
// This picture and the two logos below are set by alignUI and removed from the texture store by
// the destructor, so a new one belongs in both places.
constexpr char kSplashPicture[] = "splash_bg.png";
constexpr char kGameLogo[] = "kovalta_logo.png";
constexpr char kPartnerLogo[] = "brelmo_logo.png";
constexpr float kSceneFadeSeconds = 1;
constexpr float kSpinnerTurnSeconds = 1;
constexpr int kPopupZOrder = 10;
constexpr int kOwnPictureSize = 160;

// The braces fill SocialPerson by position: id, full name, first name, picture address. Reordering
// its fields would mix these up without a compile error, since they are all texts.
SocialPerson personOf(const fb::GraphUser& user) {
    return {user.getId(), user.getName(), user.getFirstName(), user.getPictureUrl()};
}

std::vector<SocialPerson> peopleOf(const std::vector<fb::GraphUser>& users) {
    std::vector<SocialPerson> people;
    people.reserve(users.size());
    for (const fb::GraphUser& user : users) {
        people.push_back(personOf(user));
    }
    return people;
}

// Every shared manager, in the order in which each may rely on the ones before.
void initInstance() {
    DataManager::sharedDataManager();
    ChatDataManager::sharedDataManager();
    CRoomDataManager::sharedDataManager();
    CRewardDataManager::sharedDataManager();
    CIAPDataManager::sharedDataManager();
    GameEconomyInfo::sharedEconomyinfo();
    MenuDataManager::sharedInstance();
    GameSession::sharedInstance();
    ParseManager::sharedInstance();
    GameDataUtil::sharedInstance();
    UserProfile::sharedInstance();
}

} // namespace

namespace {

// The constant exists for its initialiser, which registers this scene under Door::StartUp during
// static initialisation. Other code can then open the start-up screen through scene_doors without
// including this class.
const bool kOpensTheStartUpDoor = scene_doors::provide(Door::StartUp, &SplashLayer::scene);

} // namespace

std::shared_ptr<engine::Scene> SplashLayer::scene() {
    auto scene = engine::make<engine::Scene>();
    scene->addChild(create());
    return scene;
}

std::shared_ptr<SplashLayer> SplashLayer::create() {
    return engine::make<SplashLayer>();
}

// The machine is handed this object as its StartupDoors while the widgets do not exist yet, so
// nothing may be asked of the doors before initUI has run.
SplashLayer::SplashLayer() : m_machine(*this) {}

SplashLayer::~SplashLayer() {
    engine::textures::remove(kSplashPicture);
    engine::textures::remove(kGameLogo);
    engine::textures::remove(kPartnerLogo);
}

// Loading comes first: the notification handlers lead to calls such as showStatusPanel, which use
// the widgets it creates.
bool SplashLayer::init() {
    Loading();
    observeSocialNetwork();
    return true;
}

void SplashLayer::Loading() {
    // Read before initUI, which lays the screen out by it. The copy is kept because the machine
    // clears the manager's flag in processData while this screen must go on using the in-game
    // panel.
    m_inGame = MenuDataManager::sharedInstance().getCalledFromInGame();
    initUI();
    // When the screen is opened from inside the game, the managers were already set up by the
    // launch, so this is skipped.
    if (!m_inGame) {
        initInstance();
    }
    // start returns false when there is no network. Then no update is scheduled and the machine
    // does not step; the no-network message stays as the only result.
    if (m_machine.start()) {
        scheduleUpdate();
    }
    // Only the splash's own widgets are switched off. The popups are added to this layer beside
    // m_ui, not inside it.
    m_ui->disableTouch();
}

void SplashLayer::initUI() {
    m_ui = engine::make<engine::WidgetLayer>();
    m_ui->scheduleUpdate();
    addChild(m_ui);
    m_layout = m_ui->addLayout(kLayout);
    m_splashBar = m_layout->child<engine::Widget>("splash_bar");
    m_overlay = m_layout->child<engine::Widget>("loding_bar");
    engine::playLayoutAction(m_layout, "live_anim");
    m_splashBar->setVisible(true);
    m_overlay->setVisible(m_inGame);
    alignUI();

    const auto bottom = m_splashBar->child<engine::Widget>("bottom_center");
    // The bar and its background are looked up in both modes, though in-game their panel is
    // hidden, because the machine calls addLoadingBar and updateLoadingBar either way.
    m_bar = bottom->child<engine::LoadingBar>("loadingbar");
    m_barBackground = bottom->child<engine::Widget>("loadingbg");
    // In-game the corner parts give way to the overlay with its spinner, and the status text goes
    // to the overlay's label. At launch the label of the same name under the loading bar is used
    // instead.
    if (m_inGame) {
        for (const char* corner : {"top_right", "bottom_left", "bottom_center"}) {
            m_splashBar->child(corner)->setVisible(false);
        }
        const auto center = m_overlay->child("center");
        center->child("lodingimg")
            ->runAction(engine::repeatForever(engine::rotateBy(kSpinnerTurnSeconds, 360)));
        m_status = center->child<engine::Label>("test");
        m_status->setVisible(true);
    } else {
        m_status = bottom->child<engine::Label>("test");
    }
    engine::Armature::preload("TournamentAnim/liveUser_anim/liveUser_anim.ExportJson");
    engine::Armature::preload("TournamentAnim/joint_player_loading/joint_player_loading.ExportJson");
}

void SplashLayer::alignUI() {
    // The title belongs with the name panel under it: both shrink together about the middle of the screen,
    // so that neither is cut at the sides of a narrow window nor runs into the other in a squarer one.
    const float scale = screenFitScale();
    const engine::Size design = engine::director::windowSize();
    const auto title = m_splashBar->child("top_right");
    title->setScale(scale);
    // The offset of half the window is scaled like the title, which keeps the title's place
    // relative to the centre. With a 600 by 900 window and a scale of 0.5 it lies 150 right of and
    // 225 above the middle instead of 300 and 450.
    title->setPosition(VisibleRect::center() + engine::Vec2{design.width / 2, design.height / 2} * scale);
    m_splashBar->child("bottom_left")->setPosition(VisibleRect::leftBottom());
    const auto bottom = m_splashBar->child("bottom_center");
    bottom->setPosition(VisibleRect::bottom());
    // The loading bar is wider than a long narrow phone shows: it shrinks to stay whole.
    bottom->setScale(1);
    // Measured only after the scale was put back to 1, so that an earlier scale cannot enter into
    // the result.
    bottom->setScale(partWidthFitScale(*bottom));
    m_splashBar->child("center")->setPosition(VisibleRect::center());
    m_overlay->child("center")->setPosition(VisibleRect::center());
    m_splashBar->child<engine::Sprite>("center/splash_bg")->setImage(kSplashPicture);
    m_splashBar->child<engine::Sprite>("bottom_left/brelmo_logo")->setImage(kPartnerLogo);
    m_splashBar->child<engine::Sprite>("top_right/kovalta_logo")->setImage(kGameLogo);
}

// Each result has a pair of notifications, fetched and not fetched. Both must reach the machine:
// it sits in its Wait step during a fetch, and only these callbacks move it on or ask again.
void SplashLayer::observeSocialNetwork() {
    observe(fb::FacebookLoginStatusChangedNotification,
            [this](const engine::Value&) { m_machine.onSessionStateChanged(); });
    observe(fb::FacebookUserDetailDidFetchNotification,
            [this](const engine::Value&) { m_machine.onUserDetailFetched(); });
    observe(fb::FacebookUserDetailNotFetchNotification,
            [this](const engine::Value&) { m_machine.onUserDetailNotFetched(); });
    observe(fb::FacebookFriendsDidFetchNotification,
            [this](const engine::Value&) { m_machine.onFriendsFetched(); });
    observe(fb::FacebookFriendsNotFetchNotification,
            [this](const engine::Value&) { m_machine.onFriendsNotFetched(); });
    observe(fb::FacebookInvFriendsDidFetchNotification,
            [this](const engine::Value&) { m_machine.onInvitableFriendsFetched(); });
    observe(fb::FacebookInvFriendsNotFetchNotification,
            [this](const engine::Value&) { m_machine.onInvitableFriendsNotFetched(); });
}

void SplashLayer::update(float seconds) {
    m_machine.update(seconds);
}

void SplashLayer::onExit() {
    // The handlers hold a bare this, so they are taken away as soon as the layer leaves the stage,
    // not when it is destroyed.
    stopObservingAll();
    Layer::onExit();
}

void SplashLayer::showStatus(std::string_view text) {
    m_status->setText(text);
}

void SplashLayer::updateLoadingBar(int percent) {
    m_bar->setPercent(percent);
}

// At most one of the two panels is visible: in-game it is the overlay's centre, at launch the
// bottom bar. Passing false hides both, as the machine does before it asks for a name or a login.
void SplashLayer::showStatusPanel(bool shown) {
    m_overlay->child("center")->setVisible(shown && m_inGame);
    m_splashBar->child("bottom_center")->setVisible(shown && !m_inGame);
}

// May be called repeatedly; the machine does so from several steps, and once both parts are
// visible it changes nothing.
void SplashLayer::addLoadingBar() {
    if (!m_barBackground->isVisible() || !m_bar->isVisible()) {
        m_barBackground->setVisible(true);
        m_bar->setVisible(true);
    }
}

void SplashLayer::addLoginPopup() {
    addChild(LoginLayer::create(), kPopupZOrder);
}

void SplashLayer::addNamePopup() {
    addChild(PhoneNumberLayer::create(), kPopupZOrder);
}

void SplashLayer::addUpdatePopup() {
    addChild(UpDateNowLayer::create(), kPopupZOrder);
}

void SplashLayer::showNoNetwork() {
    Connection::sharedInstance().addConnectionNode(texts::kNoNetwork, ConnectionType::NoNetwork);
}

void SplashLayer::stopUpdates() {
    unscheduleUpdate();
}

void SplashLayer::prepareInvitePanel() {
    InviteFBFriendsLayer::sharedInstance().Loading(VisibleRect::right());
}

// Builds the scene at once but does not show it. The machine calls this while the relay connection
// is still to come, so that the scene is ready when the last step runs.
void SplashLayer::prepareScene(FirstScene scene) {
    m_next = scene == FirstScene::Hub ? GameRoomLayer::scene() : TutorialSwipe::scene();
}

void SplashLayer::welcomeToHub() {
    if (!m_next) {
        return;
    }
    // Only the hub scene holds a child with this tag. When the tutorial comes next the lookup
    // gives null and there is nothing to welcome.
    if (auto hub = m_next->childByTag<GameRoomLayer>(node_tag::kHub)) {
        hub->showFBReward();
        hub->viewTutorail();
    }
}

// Moving m_next out leaves it empty, so a second call does nothing, and welcomeToHub finds no
// scene after this one.
void SplashLayer::replaceScene() {
    if (m_next) {
        engine::director::replaceScene(std::move(m_next), engine::Transition::Fade, kSceneFadeSeconds);
    }
}

bool SplashLayer::networkAvailable() {
    return HelperAnd::IsNetworkAvailable();
}

int SplashLayer::networkType() {
    return HelperAnd::getNetworkType();
}

bool SplashLayer::sessionOpen() {
    return fb::isSessionOpen();
}

bool SplashLayer::sessionClosed() {
    return fb::isSessionClosed();
}

// There are three cases: a session that exists but is not open is opened with the friends
// permission, one already open is left alone, and with no session at all a login creates one. The
// outcome arrives later through the login status notification.
void SplashLayer::openSession() {
    if (fb::Session* session = fb::Session::getActiveSession()) {
        if (!session->isOpened()) {
            session->open(true, {fb::kFriendsPermission}, fb::DefaultAudience::Everyone,
                          fb::LoginBehavior::Interactive);
        }
    } else {
        fb::openSessionWithLogin();
    }
}

void SplashLayer::fetchUserDetail() {
    fb::Facebook::getInstance().fetchUserDetails();
}

void SplashLayer::fetchFriends() {
    fb::Facebook::getInstance().fetchFriends();
}

void SplashLayer::fetchInvitableFriends() {
    fb::Facebook::getInstance().fetchInvitableFriends();
}

// Empty until the network has delivered the player's details, so callers must test the result
// before using it.
std::optional<SocialPerson> SplashLayer::socialUser() {
    if (const auto user = fb::Facebook::getInstance().getUser()) {
        return personOf(*user);
    }
    return std::nullopt;
}

std::vector<SocialPerson> SplashLayer::friends() {
    return peopleOf(fb::Facebook::getInstance().getFriends());
}

std::vector<SocialPerson> SplashLayer::invitableFriends() {
    return peopleOf(fb::Facebook::getInstance().getInvitableFriends());
}

// The player's own picture is fetched by id and size, while the overload used by downloadPicture
// takes a ready address.
void SplashLayer::downloadOwnPicture(const std::string& id) {
    fb::PhotoLoader::getInstance().download(id, kOwnPictureSize);
}

void SplashLayer::downloadPicture(const std::string& key, const std::string& address) {
    fb::PhotoLoader::getInstance().download(key, address);
}

int SplashLayer::pictureDownloads() {
    return fb::PhotoLoader::getInstance().getPhotoDownloadCount();
}

void SplashLayer::connect(const std::string& userId) {
    RelayManager::sharedInstance().ConnectClient(userId);
}

// The machine polls this each frame during its ConnectServer step; no notification reports the
// relay's connection here.
bool SplashLayer::connected() {
    return RelayManager::sharedInstance().connected;
}

int SplashLayer::connectionCode() {
    return RelayManager::sharedInstance().getCurrentConnectionCode();
}

void SplashLayer::askOwnLiveInfo(const std::string& userId) {
    RelayManager::sharedInstance().getliveUserInfo(userId);
}

void SplashLayer::sendPrivateChat(const std::string& userId, const std::string& text) {
    RelayManager::sharedInstance().sendPrivateChat(userId, text);
}
