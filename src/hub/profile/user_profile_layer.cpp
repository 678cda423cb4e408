/*
 * Builds the player's card from the saved profile and drives the sheet that leads to the flag,
 * shirt and name screens. Loading lays out and fills the card, then builds the sheet and leaves it
 * closed; createAfterEdit does the same and opens the sheet, for the return from an edit screen.
 * Those screens take this layer's place through goToEditScreen, so a change shows because a new
 * card is built, not because this one is refreshed.
 */
#include "hub/profile/user_profile_layer.h"

#include <array>

#include "backend/screens/phone_number_layer.h"
#include "core/bridges/helper_and.h"
#include "core/menu/menu_data_manager.h"
#include "core/profile/economy.h"
#include "core/profile/user_profile.h"
#include "core/session/game_session.h"
#include "core/ui/widgets.h"
#include "core/util/visible_rect.h"
#include "engine/ui.h"
#include "hub/profile/flag_selection_layer.h"
#include "hub/profile/tshirt_selection_layer.h"
#include "hub/screen_fit.h"

namespace {

constexpr char kProfileLayout[] = "player profile.ExportJson";
constexpr char kEditLayout[] = "profile_edit.ExportJson";
constexpr float kEditPanelSeconds = 0.25f;
// Between a row of figures and the top of the sheet raised above it.
constexpr float kSheetClearance = 4;
constexpr int kPointsPerStar = 20;
// Has to agree with the texts in fillCard and with the layout, where valuelabel0 to valuelabel6
// and row0 to row6 are looked up by number.
constexpr int kStatistics = 7;

MenuDataManager& menu() {
    return MenuDataManager::sharedInstance();
}

// Negative tournament win counts, which older saves can hold, count as none.
void clampTournamentWins() {
    // Changes the profile itself, not just the text shown. fillCard prints the tournaments won, so
    // a call has to come before it.
    UserProfile& profile = UserProfile::sharedInstance();
    profile.tournamentsWon4P = std::max(profile.tournamentsWon4P, 0);
    profile.tournamentsWon8P = std::max(profile.tournamentsWon8P, 0);
}

} // namespace

std::shared_ptr<UserProfileLayer> UserProfileLayer::createAfterEdit() {
    auto profile = create();
    // Set before Loading, which passes it to initWithPopup; set later, it would not affect this
    // opening.
    profile->setMoveDirection(OpenKind::Pushed);
    profile->Loading({0, 0});
    profile->enableEditPanel(true);
    return profile;
}

void UserProfileLayer::Loading(engine::Vec2 point) {
    UserProfile& profile = UserProfile::sharedInstance();
    // Brings successPercent up to date before fillCard prints it.
    profile.updateSuccessPercent();
    clampTournamentWins();
    addTouchDelegate(kMenuTouchPriority, false);
    // Kept for close, which gives the closing slide the same point as the opening.
    m_point = point;
    m_layout = addLayoutLayer(*this, kProfileLayout);
    m_rootPanel = m_layout->child<engine::Widget>("rootpanel");
    fitToScreen(*m_rootPanel);
    initWithPopup(MenuState::Profile, m_moveDirection, m_layout, point);
    clampTournamentWins();
    fillCard();
    buildEditPanel();
    enableEditPanel(false);
    setBackKeyEnabled(true);
    clampTournamentWins();
}

void UserProfileLayer::fillCard() {
    const UserProfile& profile = UserProfile::sharedInstance();
    const User& user = profile.user;
    setLabelText(*m_rootPanel, "playernamelabel", user.name);
    // Without a photo path the layout's own picture stays.
    if (!user.getPhotoPath().empty()) {
        showPicture(*m_rootPanel->child("playerimg"), user.getPhotoPath(), 0, true);
    }
    setLabelText(*m_rootPanel, "totalcoins",
                 "^" + std::to_string(GameEconomyInfo::sharedEconomyinfo().coins().getCurrencyValue()));
    keepTouchable(*bindButton(*m_rootPanel, "backbutton", [this] { backBtnCallBack(); }));
    keepTouchable(*bindButton(*m_rootPanel, "Button_94", [this] { editBtnCallBack(); }));
    MenuDataManager::initFlag(*m_rootPanel->child("flag_img"), user.getflagPath());

    // The place in this array is the number of the label: the success percent, at index 3, goes to
    // valuelabel3.
    const std::array<std::string, kStatistics> texts = {
        std::to_string(profile.gamePoints),
        std::to_string(profile.getNumberOFTournamentsWon()) + "/" + std::to_string(profile.tournamentsPlayed),
        std::to_string(profile.matchesWon) + "/" + std::to_string(profile.matchesPlayed),
        std::to_string(profile.successPercent) + "%",
        std::to_string(profile.winStreak),
        std::to_string(profile.totalRuns),
        std::to_string(profile.wickets),
    };
    for (int i = 0; i < kStatistics; ++i) {
        setLabelText(*m_rootPanel, "valuelabel" + std::to_string(i), texts[static_cast<std::size_t>(i)]);
    }
    // The cast drops the fraction: an average ability of 3.47 gives 69.4 and is passed on as 69.
    MenuDataManager::progressRatingStars(*m_rootPanel->child("starpanel"),
                                         static_cast<int>(profile.getAvgTeamAbility() * kPointsPerStar));
}

void UserProfileLayer::buildEditPanel() {
    auto* layer = dynamic_cast<engine::WidgetLayer*>(m_layout->parent());
    // The panel joins the card's WidgetLayer if there is one. Loaded on its own, it is not added
    // to a parent here, and without one fitSheetToRows returns at once.
    m_editPanel = layer ? layer->addLayout(kEditLayout) : engine::loadLayout(kEditLayout);
    m_editPanel->setY(-VisibleRect::center().y / 2);
    bindButton(*m_editPanel, "bg", [this] { bgBtnCallBack(); });
    // The sheet keeps to the visible width; the dimming behind it covers the window whatever its shape.
    const auto sheet = m_editPanel->child<engine::Widget>("sheet");
    sheet->setScale(screenWidthFitScale());
    keepTextReadable(*sheet);
    // Measured before fitSheetToRows can change the size of sheet_bg.
    m_sheetHeight = sheet->child("sheet_bg")->size().height;
    const auto buttons = sheet->child<engine::Widget>("Panel_2");
    bindButton(*buttons, "edit_btn", [this] { editnameBtnCallBack(); });
    bindButton(*buttons, "tshirt_btn", [this] { tshirtBtnCallBack(); });
    bindButton(*buttons, "flag_btn", [this] { flagSelectionBtnCallBack(); });
}

void UserProfileLayer::editBtnCallBack() {
    enableEditPanel(true);
}

void UserProfileLayer::bgBtnCallBack() {
    enableEditPanel(false);
}

void UserProfileLayer::backBtnCallBack() {
    enableEditPanel(false);
    menu().setIsSecondLayerAdded(false);
    close();
}

void UserProfileLayer::flagSelectionBtnCallBack() {
    goToEditScreen(MenuState::ToChoice, [] { return FlagSelectionLayer::create(); });
}

void UserProfileLayer::tshirtBtnCallBack() {
    goToEditScreen(MenuState::ToChoice, [] { return TShirtSelectionLayer::create(); });
}

void UserProfileLayer::editnameBtnCallBack() {
    goToEditScreen(MenuState::NameEntry, [] {
        // Set inside the callback, so it is up by the time PhoneNumberLayer is created.
        GameSession::sharedInstance().setFromSetting(true);
        return PhoneNumberLayer::create();
    });
}

// Where the sheet, come to rest on the bottom edge, would cut a row of figures in two, its top rises just
// above that row: each row shows whole or not at all, whatever the window's shape.
void UserProfileLayer::fitSheetToRows() {
    engine::Node* space = m_editPanel->parent();
    if (space == nullptr) {
        return;
    }
    const auto sheet = m_editPanel->child("sheet");
    const auto body = sheet->child("sheet_bg");
    const float scale = sheet->scale();
    // The fit is worked out for the place where the sheet will rest, since the panel is not there
    // yet when enableEditPanel asks for it.
    const float rest = VisibleRect::bottom().y;
    const float bottom = body->position().y - m_sheetHeight / 2;
    float top = rest + scale * (bottom + m_sheetHeight);
    // From the lowest row up, so that a rise never cuts the row above.
    for (int row = kStatistics - 1; row >= 0; --row) {
        const engine::Rect box = m_rootPanel->child("row" + std::to_string(row))->worldBox();
        const float rowBottom = space->toNodeSpace(box.origin).y;
        const float rowTop = space->toNodeSpace({box.minX(), box.maxY()}).y;
        // A row that only touches the edge is not cut. With top at 100, a row from 90 to 110 lifts
        // it to 114; the next row, from 112 to 132, is then held against 114 and lifts it to 136.
        if (rowBottom < top && top < rowTop) {
            top = rowTop + kSheetClearance;
        }
    }
    // Turns top back into the sheet's unscaled units: with rest 0, scale 0.5, bottom 0 and top
    // 120, the height is 240.
    const float height = (top - rest) / scale - bottom;
    body->setSize({body->size().width, height});
    body->setY(bottom + height / 2);
}

void UserProfileLayer::enableEditPanel(bool open) {
    // Until Loading has built the panel there is nothing to move, and the call does nothing.
    if (!m_editPanel) {
        return;
    }
    // Ends a slide still under way, so that a quick open and close do not pull the panel two ways.
    m_editPanel->stopAllActions();
    const auto editButton = m_rootPanel->child<engine::Widget>("Button_94");
    const float centre = VisibleRect::center().y;
    // With the panel open only the panel takes touches.
    m_rootPanel->child<engine::Widget>("backbutton")->setTouchable(!open);
    if (open) {
        fitSheetToRows();
        setActive(*editButton, false);
        setActive(*m_editPanel, true);
        m_editPanel->runAction(engine::backOut(
            engine::moveTo(kEditPanelSeconds, {m_editPanel->position().x, VisibleRect::bottom().y})));
    } else {
        setActive(*editButton, true);
        setActive(*m_editPanel, false);
        // The closed panel goes one and a third times the centre's height below zero: with the
        // centre at 480, to -640.
        m_editPanel->runAction(engine::backOut(
            engine::moveTo(kEditPanelSeconds, {m_editPanel->position().x, -(centre + centre / 3)})));
    }
}

// The screen comes as a callback so that it is built only after the flag is up and the key time is
// reset, just before the card leaves.
void UserProfileLayer::goToEditScreen(MenuState state, const std::function<engine::NodePtr()>& makeScreen) {
    menu().setIsSecondLayerAdded(true);
    HelperAnd::resetKeyPressPrevTime();
    removeWithAction(state, CloseKind::PushRight, m_layout, makeScreen(), {0, 0});
}

void UserProfileLayer::close() {
    // With nullptr for the next screen, nothing is put in the card's place. Only the root panel
    // slides out, where goToEditScreen moves the whole layout.
    removeWithAction(MenuState::Hub, CloseKind::Slide, m_rootPanel, nullptr, m_point);
}

void UserProfileLayer::onBackKey() {
    // Switched off first, so that a second press cannot start the closing again.
    setBackKeyEnabled(false);
    enableEditPanel(false);
    menu().setIsSecondLayerAdded(false);
    close();
}
