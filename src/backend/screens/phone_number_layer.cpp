/*
 * Takes a display name from a text field, checks its length, saves it and leaves by the way that
 * suits how the popup was opened. The session's from-settings flag steers this: init() reads it
 * for the opening move, the go button to tell a rename from a first name, and the back key to
 * choose where to return. The exits back to the profile or the hub clear the flag, so it has to be
 * read before they run.
 */
#include "backend/screens/phone_number_layer.h"

#include "backend/parse_manager.h"
#include "backend/screens/startup_steps.h"
#include "core/bridges/helper_and.h"
#include "core/menu/menu_data_manager.h"
#include "core/profile/user_profile.h"
#include "core/save/game_data_util.h"
#include "core/session/game_session.h"
#include "core/ui/widgets.h"
#include "core/util/text.h"
#include "core/util/visible_rect.h"
#include "hub/profile/user_profile_layer.h"
#include "hub/screen_fit.h"

using namespace engine;

namespace {

constexpr int kLongestName = 13;
constexpr std::size_t kFewestLetters = 3;
constexpr float kKeyboardLift = 0.16f; // of the visible height

// Counts characters without blanks, while kLongestName limits the field with blanks included. "a
// b" counts as 2 and is refused; "a bc" counts as 3 and passes.
bool isAcceptable(const std::string& name) {
    return UtilHelper::utf8Length(ParseManager::removeCharFromString(name, " \t\n\v\f\r")) >= kFewestLetters;
}

// Under the field: how long a name may be, and, once a short one is refused, why.
constexpr char kHint[] = "3 to 13 characters";
constexpr char kTooShort[] = "At least 3 characters, not counting spaces";
const Color kHintColour{143, 208, 255, 255};
const Color kRefusalColour{255, 120, 100, 255};
constexpr float kShakeStep = 8;
constexpr float kShakeSeconds = 0.05f;

} // namespace

bool PhoneNumberLayer::init() {
    m_layout = addLayoutLayer(*this, "numberentry.ExportJson");
    m_root = m_layout->child("rootpanel");
    fitToScreen(*m_root);
    initWithPopup(MenuState::NameEntry,
                  GameSession::sharedInstance().getFromSetting() ? OpenKind::None : OpenKind::Drop, m_layout);
    setBackKeyEnabled(true);

    m_go = bindButton(*m_root, "go", [this] { goBtnCallBack(); });
    // Skip does what the back key does, but only while this popup's state is the current one; once
    // leaving has changed the state, a press is ignored.
    const WidgetPtr skip = bindButton(*m_root, "skip", [this] {
        if (MenuDataManager::sharedInstance().getCurrentState() == MenuState::NameEntry)
            backKeyEvent();
    });
    setActive(*skip, MenuDataManager::sharedInstance().getLoginTutorialValue() != 0);

    // Read before any shake can move the hint; refuseShortName() puts it back here.
    m_hintHome = m_root->child("hint")->position();
    m_field = m_root->child<TextField>("TextField_addbyid");
    m_field->setMaxLength(kLongestName);
    // A saved name may be longer than the field allows, so it is cut to its first 13 characters.
    m_field->setText(UtilHelper::utf8Prefix(UserProfile::sharedInstance().user.name, kLongestName));
    m_field->onEvent([this](TextField&, TextField::Event event) { textFieldEvent(event); });
    bindButton(*m_root, "white_Blue_pannel", [this] { m_field->open(); });
    return true;
}

void PhoneNumberLayer::textFieldEvent(TextField::Event event) {
    // The two moves are relative and equal, so closing undoes opening: at a visible height of 1000
    // the panel goes up 160 and later down 160.
    const Vec2 lift{0, kKeyboardLift * VisibleRect::height()};
    if (event == TextField::Event::Opened || event == TextField::Event::Closed)
        m_root->runAction(backOut(moveBy(0.5f, event == TextField::Event::Opened ? lift : -lift)));
    else if (event == TextField::Event::Inserted && !m_field->text().empty()) {
        // Typing brings the go button into view, and goBtnCallBack() takes that visibility as
        // leave to proceed. It also replaces a refusal with the plain hint.
        m_go->setVisible(true);
        showHint(kHint, kHintColour);
    }
}

void PhoneNumberLayer::showHint(const char* text, Color colour) {
    auto hint = m_root->child<Label>("hint");
    hint->setText(text);
    hint->setColor(colour);
}

void PhoneNumberLayer::refuseShortName() {
    showHint(kTooShort, kRefusalColour);
    auto hint = m_root->child("hint");
    // A refusal during the last one's shake starts from where the hint rests.
    hint->stopAllActions();
    hint->setPosition(m_hintHome);
    // The offsets from rest are 8, -8, 8 and 0, so the hint ends where it began, after 4 steps of
    // 0.05 s.
    hint->runAction(
        sequence({moveBy(kShakeSeconds, {kShakeStep, 0}), moveBy(kShakeSeconds, {-2 * kShakeStep, 0}),
                  moveBy(kShakeSeconds, {2 * kShakeStep, 0}), moveBy(kShakeSeconds, {-kShakeStep, 0})}));
}

void PhoneNumberLayer::goBtnCallBack() {
    if (!m_go->isVisible())
        return;
    if (!isAcceptable(m_field->text())) {
        refuseShortName();
        return;
    }
    m_field->close();
    // The name is kept as typed; blanks were left out for the count alone.
    UserProfile::sharedInstance().user.name = m_field->text();
    GameDataUtil::sharedInstance().saveData();
    if (GameSession::sharedInstance().getFromSetting())
        finishRename();
    else
        finishFirstName();
}

void PhoneNumberLayer::finishRename() {
    HelperAnd::resetKeyPressPrevTime();
    returnToProfile();
    GameSession::sharedInstance().resetLeaderboard();
    ParseManager::sharedInstance().saveUsereDataToParse(ParseManager::kRenameSave);
    ParseManager::sharedInstance().updateJoinedEvents();
}

void PhoneNumberLayer::finishFirstName() {
    // A second tap on the way out would send the start-up back a few steps.
    m_go->setTouchable(false);
    setBackKeyEnabled(false);
    // The move and fade take 0.3 s and the pause 0.4 s, so the start-up step changes about 0.7 s
    // after the tap, when the popup is out of sight.
    runAction(sequence({spawn({moveTo(0.3f, {0, VisibleRect::center().y}), fadeOut(0.3f)}), delay(0.4f),
                        call([this] { onDelayEnded(); })}));
}

void PhoneNumberLayer::onDelayEnded() {
    // Set before removeFromParent(), which may release this layer and so comes last.
    MenuDataManager::sharedInstance().startupStep = kLoadDataStep;
    removeFromParent();
}

void PhoneNumberLayer::returnToProfile() {
    GameSession::sharedInstance().setFromSetting(false);
    removeWithAction(MenuState::Profile, CloseKind::PushLeft, m_layout, UserProfileLayer::createAfterEdit());
}

void PhoneNumberLayer::onBackKey() {
    backKeyEvent();
}

// Leaves without saving what was typed. There are three ways out: to the profile if a second layer
// is up, to the hub if opened from the settings, and otherwise, at the first start, on to
// appClose().
void PhoneNumberLayer::backKeyEvent() {
    MenuDataManager& menu = MenuDataManager::sharedInstance();
    GameSession& session = GameSession::sharedInstance();
    m_field->close();
    if (menu.getIsSecondLayerAdded()) {
        returnToProfile();
        return;
    }
    menu.hubSlideState = SlideState::Closed;
    if (session.getFromSetting()) {
        session.setFromSetting(false);
        removeWithAction(MenuState::Hub, CloseKind::Lift, m_layout);
        return;
    }
    removeWithAction(MenuState::StartUp, CloseKind::Lift, m_layout);
    // Set before appClose(), so the start-up has its next step for as long as the app goes on
    // running.
    menu.startupStep = kLoadDataStep;
    HelperAnd::appClose();
}
