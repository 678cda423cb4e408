// The three small screens that lead into the tutorial scenes or set the batting control.
#include "core/menu/menu_data_manager.h"
#include "core/save/game_data_util.h"
#include "core/session/game_session.h"
#include "core/ui/widgets.h"
#include "core/util/visible_rect.h"
#include "engine/director.h"
#include "hub/settings/settings_layer.h"
#include "tutorial/confirm_tutorial_layer.h"
#include "tutorial/controls_select_layer.h"
#include "tutorial/tutorial_layer.h"
#include "tutorial/tutorial_singleton.h"
#include "tutorial/tutorial_variants.h"

namespace {

constexpr char kPracticeLayout[] = "tutorial_mode.ExportJson";
constexpr char kOfferLayout[] = "tutorial_panel.ExportJson";
constexpr char kControlsLayout[] = "control_option.ExportJson";
constexpr float kSlideSeconds = 0.5f;
// Height divided by width, from which a frame counts as tall: 640 by 960 gives exactly 1.5 and
// does, 1280 by 720 gives about 0.56 and does not.
constexpr float kTallFrame = 1.5f;
constexpr int kPracticeDelivered = 6;
constexpr int kPracticeReceived = 12;
// The two lesson counts add up to 5, the total that TutorialScene::endBollingSession tests before
// it logs the finished tutorial, so a change here has to be matched there.
constexpr int kLessonDelivered = 2;
constexpr int kLessonReceived = 3;

void openTutorialScene(std::shared_ptr<engine::Scene> scene) {
    engine::director::replaceScene(std::move(scene), engine::Transition::SlideInFromLeft, kSlideSeconds);
}

// Middle of the visible right edge: origin (0, 0) and size 960 by 640 give (960, 320). The
// tutorial offer uses this point both to open and to close.
engine::Vec2 visibleRightEdge() {
    return {VisibleRect::origin().x + VisibleRect::size().width,
            VisibleRect::origin().y + 0.5f * VisibleRect::size().height};
}

} // namespace

// ---- The practice popup

std::shared_ptr<TutorialLayer> TutorialLayer::create() {
    return engine::make<TutorialLayer>();
}

// The order matters: the layout must be loaded before its panel can be found, and the panel must
// be set before the popup and the button bindings use it. The point is also kept in m_openedFrom.
void TutorialLayer::Loading(engine::Vec2 point) {
    m_openedFrom = point;
    addTouchDelegate(kMenuTouchPriority, true);
    m_ui = engine::make<engine::WidgetLayer>();
    addChild(m_ui);
    // The buttons come before the popup, which swallows every other touch.
    m_ui->enableTouch(kMenuTouchPriority - 1);
    m_layout = m_ui->addLayout(kPracticeLayout);
    m_panel = m_layout->find<engine::Widget>("rootpanel");
    initWithPopup(MenuState::Practice, OpenKind::Slide, m_panel, point);
    if (auto corner = m_panel->findOrNull("bottom_right_0")) {
        const engine::Vec2 origin = VisibleRect::origin();
        const engine::Size frame = engine::director::frameSize();
        // The width is tested first so that a frame of zero width is not divided by. With a
        // visible width of 640 and an origin of 20, the corner goes to 620 on a tall frame and to
        // 660 on any other.
        const bool tall = frame.width > 0 && frame.height / frame.width >= kTallFrame;
        corner->setPosition({VisibleRect::size().width + (tall ? -origin.x : origin.x), origin.y});
    }
    bindButton(*m_panel, "batting_panel/button", [this] { startPractice(Role::Batting); });
    bindButton(*m_panel, "bowling_panel/button", [this] { startPractice(Role::Bowling); });
    bindButton(*m_panel, "bottom_right_0/back_btn", [this] { close(); });
    setBackKeyEnabled(true);
}

// Writes the whole plan into the shared TutorialSingleton before a scene is opened. Clearing the
// first-launch flag matters, as TutorialScene::startBollingSession starts the marker lesson while
// it is set. Only one of the two role flags ends up true.
void TutorialLayer::startPractice(Role role) {
    TutorialSingleton& settings = TutorialSingleton::Instance();
    settings.setNumberOfBallsDelInTute(kPracticeDelivered);
    settings.setNumberOfBallsRecInTute(kPracticeReceived);
    settings.setIsFirstLaunch(false);
    settings.setIsBowlerOnly(role == Role::Bowling);
    settings.setIsBatsmanOnly(role == Role::Batting);
    switch (settings.getTuteControl()) {
        case BattingControl::Swipe: openTutorialScene(TutorialSwipe::scene()); break;
        case BattingControl::Tap: openTutorialScene(TutorialTap::scene()); break;
    }
}

void TutorialLayer::close() {
    removeWithAction(MenuState::Hub, CloseKind::AtOnce, m_panel);
    MenuDataManager::sharedInstance().hubSlideState = SlideState::Closed;
}

void TutorialLayer::onBackKey() {
    // The key is switched off before closing, so that a second press does not close the popup
    // again.
    setBackKeyEnabled(false);
    close();
}

// ---- The hub's tutorial offer

std::shared_ptr<ConfirmTutorialLayer> ConfirmTutorialLayer::create() {
    return engine::make<ConfirmTutorialLayer>();
}

void ConfirmTutorialLayer::Loading(int kind) {
    addTouchDelegate(kMenuTouchPriority, true);
    m_ui = engine::make<engine::WidgetLayer>();
    addChild(m_ui);
    // The buttons come before the popup, which swallows every other touch.
    m_ui->enableTouch(kMenuTouchPriority - 1);
    m_layout = m_ui->addLayout(kOfferLayout);
    m_panel = m_layout->find<engine::Widget>("rootpanel");
    initWithPopup(MenuState::Popup, kind == 0 ? OpenKind::Slide : OpenKind::Pushed, m_panel,
                  visibleRightEdge());
    bindButton(*m_panel, "start_btn", [this] { start(); });
    bindButton(*m_panel, "cancel_btn", [this] { cancel(); });
    setBackKeyEnabled(true);
}

void ConfirmTutorialLayer::start() {
    MenuDataManager& menu = MenuDataManager::sharedInstance();
    // Saves only when the value really changes, so starting the lesson again does not write the
    // file once more.
    if (menu.getLoginTutorialValue() != 1) {
        menu.setLoginTutorialValue(1);
        GameDataUtil::sharedInstance().saveVersionDataPlist();
    }
    menu.setIsFirstLauch(1);
    // Begun: the squad's practice button now opens the practice popup, and the hub stops offering.
    menu.setbtnTutorialStatus(1);
    menu.hidePanelsForTutorial = true;
    TutorialSingleton& settings = TutorialSingleton::Instance();
    // This flag is separate from the one set on the menu manager above: the tutorial scene reads
    // this one to run the bowling guidance and to log the finish.
    settings.setIsFirstLaunch(true);
    settings.setNumberOfBallsDelInTute(kLessonDelivered);
    settings.setNumberOfBallsRecInTute(kLessonReceived);
    // The lesson is opened in its tap form whatever control is stored, whereas startPractice
    // chooses the scene by getTuteControl.
    openTutorialScene(TutorialTap::scene());
}

// Sets the same two menu values as start, but leaves the login value, the ball counts and the
// singleton's flag alone, since no scene is opened.
void ConfirmTutorialLayer::cancel() {
    MenuDataManager::sharedInstance().setIsFirstLauch(1);
    // Turned down: not offered again; the squad screen still leads to the lesson's practice.
    MenuDataManager::sharedInstance().setbtnTutorialStatus(1);
    close();
}

void ConfirmTutorialLayer::close() {
    removeWithAction(MenuState::Hub, CloseKind::Slide, m_panel, nullptr, visibleRightEdge());
}

void ConfirmTutorialLayer::onBackKey() {
    close();
}

// ---- The batting-control choice

std::shared_ptr<ControlsSelectLayer> ControlsSelectLayer::create() {
    return engine::make<ControlsSelectLayer>();
}

bool ControlsSelectLayer::init() {
    if (!CricketLayer::init()) {
        return false;
    }
    // Building happens here, so a caller must not call Loading again: that would add a second
    // widget layer over the first.
    Loading(0);
    return true;
}

void ControlsSelectLayer::Loading(int /*kind*/) {
    addTouchDelegate(kMenuTouchPriority, true);
    m_ui = engine::make<engine::WidgetLayer>();
    addChild(m_ui);
    // The buttons come before the popup, which swallows every other touch.
    m_ui->enableTouch(kMenuTouchPriority - 1);
    m_layout = m_ui->addLayout(kControlsLayout);
    m_panel = m_layout->find<engine::Widget>("center_Panel");
    // The whole layout drops in, and leave pushes the whole layout out, while m_panel serves only
    // to find the buttons and their marks.
    initWithPopup(MenuState::Choice, OpenKind::Drop, m_layout, {});
    // Shows the control already stored in the session. It has to follow the lookup of m_panel,
    // which enableControl dereferences.
    enableControl(static_cast<int>(GameSession::sharedInstance().getPlayerControl()));
    bindButton(*m_panel, "swip_btn", [this] { enableControl(static_cast<int>(BattingControl::Swipe)); });
    bindButton(*m_panel, "tuch_btn", [this] { enableControl(static_cast<int>(BattingControl::Tap)); });
    bindButton(*m_panel, "exit_btn", [this] { leave(); });
    setBackKeyEnabled(true);
}

void ControlsSelectLayer::enableControl(int control) {
    if (control != static_cast<int>(BattingControl::Swipe) &&
        control != static_cast<int>(BattingControl::Tap)) {
        return;
    }
    // One flag drives both marks, so exactly one is visible: for Swipe the swip_btn_select mark
    // shows and the tuch_btn_select mark hides.
    const bool swipe = control == static_cast<int>(BattingControl::Swipe);
    setChildVisible(*m_panel, "swip_btn_select", swipe);
    setChildVisible(*m_panel, "tuch_btn_select", !swipe);
    GameSession::sharedInstance().setPlayerControl(swipe ? BattingControl::Swipe : BattingControl::Tap);
}

// The settings screen opened the choice, and it comes back in its place: leaving with nothing after it left
// the hub's panels pushed aside with no way back.
void ControlsSelectLayer::leave() {
    auto settings = SettingsLayer::create();
    // The settings are loaded before they are handed over as the screen that follows this one.
    settings->Loading({});
    removeWithAction(MenuState::Profile, CloseKind::PushRight, m_layout, settings, {});
}

void ControlsSelectLayer::onBackKey() {
    // Without this a second press could run leave again and create another settings layer.
    setBackKeyEnabled(false);
    leave();
}
