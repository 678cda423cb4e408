/*
 * Shows two pictures one after the other on timers, then fades to SplashLayer's scene. init builds
 * both at once: the widget layout holding the logo, hidden, and above it the partner's sprite.
 * Each timer callback starts the next stage, so control runs from initUILayer to
 * showPublisherSplash to delayEnded. init also clears the called-from-in-game flag, which makes
 * the start-up that follows take its launch path.
 */
#include "hub/startup/logo_layer.h"

#include "core/media_player.h"
#include "core/menu/menu_data_manager.h"
#include "engine/texture.h"
#include "engine/ui.h"
#include "hub/startup/splash_layer.h"

namespace {

// The keys of its timers.
constexpr char kPublisherTimer[] = "publisher";
constexpr char kLogoTimer[] = "logo";
constexpr char kLayout[] = "logo.ExportJson";
constexpr char kLogoPicture[] = "logo_640x960.png";
constexpr char kPartnerPicture[] = "kestros.png";

constexpr int kPartnerZOrder = 10;
} // namespace

std::shared_ptr<engine::Scene> LogoLayer::scene() {
    auto scene = engine::make<engine::Scene>();
    scene->addChild(create());
    return scene;
}

void LogoLayer::readFirstPicture() {
    engine::textures::load(kPartnerPicture);
}

std::shared_ptr<LogoLayer> LogoLayer::create() {
    return engine::make<LogoLayer>();
}

LogoLayer::~LogoLayer() {
    engine::textures::remove(kLogoPicture);
}

bool LogoLayer::init() {
    Loading();
    MenuDataManager::sharedInstance().setCalledFromInGame(false);
    return true;
}

void LogoLayer::Loading() {
    initUILayer();
    MenuDataManager::sharedInstance().setCurrentState(MenuState::StartUp);
}

void LogoLayer::initUILayer() {
    m_ui = engine::make<engine::WidgetLayer>();
    m_ui->scheduleUpdate();
    addChild(m_ui);
    m_layout = m_ui->addLayout(kLayout);
    m_layout->child<engine::Sprite>("Image_4")->setImage(kLogoPicture);
    // Hidden until showPublisherSplash, which swaps the two pictures by visibility alone.
    m_layout->setVisible(false);

    const engine::Size window = engine::director::windowSize();
    m_partner = std::make_shared<engine::Sprite>(kPartnerPicture);
    m_partner->setPosition({window.width / 2, window.height / 2});
    addChild(m_partner, kPartnerZOrder);

    // With the times in the header the logo appears after 2 seconds and the fade begins 0.1 second
    // later.
    scheduleOnce(kPublisherTimer, kPartnerSeconds, [this] { showPublisherSplash(); });
}

void LogoLayer::showPublisherSplash() {
    m_layout->setVisible(true);
    m_partner->setVisible(false);
    scheduleOnce(kLogoTimer, kLogoSeconds, [this] { delayEnded(); });
}

void LogoLayer::delayEnded() {
    // The result is dropped: the call only makes sure that the player is asked for before the
    // start-up scene is built.
    MediaPlayer::sharedInstance();
    engine::director::replaceScene(SplashLayer::scene(), engine::Transition::Fade, kFadeSeconds);
}
