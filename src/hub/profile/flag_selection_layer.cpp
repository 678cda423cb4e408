/*
 * Lets the player pick a nationality from a grid of flags and confirm it before anything changes.
 * A tap stores the chosen code and opens a confirmation over the grid, showing the present flag
 * and the new one. Accepting writes the code to the profile, redraws the grid and resets the
 * selected players and the team; declining just removes the confirmation.
 */
#include "hub/profile/flag_selection_layer.h"

#include "core/profile/user_profile.h"
#include "core/session/game_session.h"
#include "core/tables/data_manager.h"
#include "core/ui/screen_fit.h"
#include "core/ui/widgets.h"
#include "engine/ui.h"

namespace {

constexpr char kLayout[] = "flag_panel.ExportJson";
constexpr char kConfirmationLayout[] = "exit screen.ExportJson";
// The flags of the confirmation, for an exit confirmation that has none of its own.
constexpr char kConfirmationParts[] = "flag_confirmation_parts.ExportJson";
constexpr int kConfirmationTag = 944;
constexpr int kConfirmationZOrder = 2;
constexpr float kArrowSeconds = 0.5f;
constexpr float kArrowStep = 8;

const std::vector<flagStruct>& flags() {
    return DataManager::sharedDataManager().getflagDataMgrVector();
}

// The code doubles as the file name: a code of "abc" gives "flags/abc.png".
std::string flagPicture(const std::string& code) {
    return "flags/" + code + ".png";
}

void addMissingParts(engine::Widget& root) {
    const engine::WidgetPtr parts =
        engine::loadLayout(kConfirmationParts)->child<engine::Widget>("rootpanel");
    // A copy of the list, because the loop takes parts out of their parent and would otherwise
    // change what it walks over.
    const auto children = parts->children();
    for (const engine::NodePtr& part : children) {
        if (!root.childOrNull(part->name())) {
            // A part has to leave its old parent before it gets a new one; the loop's copy keeps
            // it alive in between.
            part->removeFromParent(false);
            root.addChild(part);
        }
    }
}

} // namespace

bool FlagSelectionLayer::init() {
    Loading();
    return true;
}

void FlagSelectionLayer::Loading() {
    m_chosenFlag.clear();
    // Comes before the two grid methods, which look up their tiles in the panel of the opened
    // layout.
    openChoice(kLayout);
    setBackKeyEnabled(true);
    initflagTouchEvent();
    initflagTouchImg();
}

void FlagSelectionLayer::initflagTouchEvent() {
    const auto grid = m_rootPanel->child<engine::Widget>("flags");
    grid->setTouchable(true);
    for (const flagStruct& row : flags()) {
        const auto tile = grid->child<engine::Widget>(row.code);
        tile->setTouchable(true);
        // Copied into the handler, which runs long after the loop's row is out of scope.
        const std::string code = row.code;
        bindButton(*tile, row.code, [this, code] { flagBtnCallBack(code); });
    }
}

// Marks the flag saved in the profile, not the one just tapped, so it has to run again after a
// change is accepted. A tile shows either its selection mark or its plain background.
void FlagSelectionLayer::initflagTouchImg() {
    const std::string& current = UserProfile::sharedInstance().user.getflagPath();
    const auto grid = m_rootPanel->child<engine::Widget>("flags");
    for (const flagStruct& row : flags()) {
        const auto tile = grid->child<engine::Widget>(row.code);
        const bool chosen = row.code == current;
        setChildVisible(*tile, "select_flag", chosen);
        setChildVisible(*tile, "bg", !chosen);
    }
}

void FlagSelectionLayer::flagBtnCallBack(const std::string& code) {
    // Stored first, because the confirmation reads it for the picture of the new flag.
    m_chosenFlag = code;
    enableChangTeamConfirmation(true);
}

void FlagSelectionLayer::enableChangTeamConfirmation(bool shown) {
    if (!shown) {
        if (childByTag(kConfirmationTag)) {
            removeChildByTag(kConfirmationTag);
        }
        return;
    }
    if (childByTag(kConfirmationTag)) {
        return; // one confirmation at a time
    }
    const engine::WidgetPtr confirmation =
        addLayoutLayer(*this, kConfirmationLayout, kConfirmationZOrder, kConfirmationTag);
    const auto root = confirmation->child<engine::Widget>("rootpanel");
    fitToScreen(*root);
    // Has to precede the lookups below, since flag_replace and its pictures may come from the
    // added parts.
    addMissingParts(*root);
    bindButton(*root, "yes_button", [this] { Conf_yesBtnCallBack(); });
    bindButton(*root, "cancel_button", [this] { Conf_cancelBtnCallBack(); });
    setLabelText(*root, "label", "Nationality");
    setLabelText(*root, "label_0_0", "change Nationality");
    setLabelText(*root, "leav_test", "Changing Nationality will reset your Current Team");
    setChildVisible(*root, "Panel_225_0", true);
    setChildVisible(*root, "leav_test", true);

    const GameSession& session = GameSession::sharedInstance();
    // Outside a match the confirmation uses variant 0.
    const int theme = session.sceneState == SceneState::Match ? session.getCurrentUID() : 0;
    showThemeVariant(*root, "img_", theme);
    // The themed buttons get the same handlers as the plain ones above, so either pair works.
    bindButton(showThemeVariant(*root, "cancel_button_", theme), [this] { Conf_cancelBtnCallBack(); });
    bindButton(showThemeVariant(*root, "yes_button_", theme), [this] { Conf_yesBtnCallBack(); });

    const auto replace = root->child<engine::Widget>("flag_replace");
    replace->setVisible(true);
    showPicture(*replace->child("live_flag"), flagPicture(UserProfile::sharedInstance().user.getflagPath()));
    showPicture(*replace->child("replace_flag"), flagPicture(m_chosenFlag));
    bobForever(*replace->child("Image_296"), {kArrowStep, 0}, kArrowSeconds);
}

void FlagSelectionLayer::Conf_yesBtnCallBack() {
    // Empty until a flag has been tapped, as Loading clears it.
    if (m_chosenFlag.empty()) {
        return;
    }
    // The profile changes before the redraw, which reads the flag back from it.
    UserProfile::sharedInstance().user.setflagPath(m_chosenFlag);
    initflagTouchImg();
    GameSession& session = GameSession::sharedInstance();
    // The reset follows any accepted choice, even when the chosen flag is the one already in use.
    session.resetSelectedPlayersList();
    session.resetTeamData();
    enableChangTeamConfirmation(false);
}

void FlagSelectionLayer::Conf_cancelBtnCallBack() {
    // The profile and the team stay untouched; the next tap overwrites the stored code.
    enableChangTeamConfirmation(false);
}
