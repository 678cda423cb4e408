/*
 * Fills the trophy room from the trophy table and the profile's win counts, then claims rewards
 * that are waiting. A trophy's index ties everything together: its row in the table, its stand in
 * the layout, its picture and the kind of tournament it counts. Claiming and tapping a stand both
 * end in enableTrophyInfoPanel, which differs by the standing it is given. The info panels share
 * one tag, by which leaving the room clears them.
 */
#include "tournament/screens/trophy_layer.h"

#include <fmt/core.h>

#include "core/profile/economy.h"
#include "core/profile/user_profile.h"
#include "core/save/game_data_util.h"
#include "core/session/game_session.h"
#include "core/tables/data_manager.h"
#include "core/ui/screen_fit.h"
#include "core/ui/widgets.h"
#include "core/util/lists.h"
#include "core/util/visible_rect.h"
#include "tournament/screens/theme.h"

using namespace engine;

namespace {

constexpr int kFourPlayerTrophies = 6;
constexpr int kInfoPanelTag = 943;

const std::vector<TrophyStruct>& trophyTable() {
    return DataManager::sharedDataManager().getTrophyDataMgrVector();
}

// Trophies 0 to 5 count four-player wins and those from 6 on count eight-player wins. A negative
// counter reads as zero.
int winsFor(int trophy) {
    const UserProfile& profile = UserProfile::sharedInstance();
    return std::max(trophy < kFourPlayerTrophies ? profile.tournamentsWon4P : profile.tournamentsWon8P, 0);
}

} // namespace

bool TrophyLayer::init() {
    m_layout = addLayoutLayer(*this, "trophy_room.ExportJson");
    const auto panel = m_layout->child("root_panel");
    initWithPopup(MenuState::Popup, OpenKind::Slide, m_layout, VisibleRect::right());
    setBackKeyEnabled(true);
    panel->child("trophy_panel")->setPosition(VisibleRect::leftTop());
    bindButton(*panel, "trophyroom/exit_btn", [this] { backKeyEvent(); });
    fitToScreen(*panel->child("trophyroom"));

    for (int trophy = 0; trophy < std::ssize(trophyTable()); ++trophy) {
        const auto stand = panel->child(fmt::format("trophyroom/{}", trophy));
        const int needed = trophyTable()[trophy].unlock;
        const bool earned = winsFor(trophy) >= needed;
        const auto open = [this, trophy] { onTropyBtnCallBack(trophy); };
        // Both looks of a stand get the same handler and one of them is active, so a trophy not
        // yet earned can be opened too.
        setActive(*bindButton(*stand, "active", open), earned);
        setActive(*bindButton(*stand, "grey", open), !earned);
        // Wins beyond the goal are capped: 12 wins towards 10 read 10/10.
        setLabelText(*stand, "wins", fmt::format("{}/{}", std::min(winsFor(trophy), needed), needed));
    }
    // Claims come before the label below, which is set once and would not follow a later change in
    // the points.
    claimNewTrophies();
    setLabelText(*panel, "trophy_panel/no_of_trophy",
                 std::to_string(GameEconomyInfo::sharedEconomyinfo().trophyPoints().getCurrencyValue()));
    return true;
}

void TrophyLayer::claimNewTrophies() {
    for (const TrophyKind kind : {TrophyKind::EightPlayer, TrophyKind::FourPlayer}) {
        for (IntList& entry : GameSession::sharedInstance().trophies(kind)) {
            // An entry holds a trophy's index and its claimed mark: {2, 0} is still to be claimed,
            // {2, 1} is passed over. The index is checked here because enableTrophyInfoPanel uses
            // it on the table unchecked.
            if (entry.size() < 2 || entry[1] != 0 || !isIndexOf(trophyTable(), entry[0])) {
                continue;
            }
            entry[1] = 1;
            GameSession::calculateTrophyRewardItems(entry[0]);
            // The reward is saved as it is earned, so the claim must be too, or it could be paid again.
            GameDataUtil::sharedInstance().saveData();
            enableTrophyInfoPanel(entry[0], Standing::Claimed);
            // Leaves the inner loop only: one opening claims at most one trophy of each kind, and
            // the rest keep their 0 for the next opening.
            break;
        }
    }
}

void TrophyLayer::onTropyBtnCallBack(int trophy) {
    const GameSession& session = GameSession::sharedInstance();
    const int highest =
        trophy < kFourPlayerTrophies ? session.getUnlocked4TrophyID() : session.getUnlocked8TrophyID();
    // Compares with the highest unlocked trophy of the same kind, so with 3 unlocked, trophy 2 is
    // Reached and trophy 4 is Ahead.
    enableTrophyInfoPanel(trophy, trophy <= highest ? Standing::Reached : Standing::Ahead);
}

void TrophyLayer::enableTrophyInfoPanel(int trophy, Standing standing) {
    const TrophyStruct& row = trophyTable()[trophy];
    const auto layout = addLayoutLayer(*this, "trophy_info.ExportJson", 2, kInfoPanelTag);
    const auto panel = layout->child("rootpanel");
    setLabelText(*panel, "trophy_name", row.name);
    // With 4 wins towards 10, Ahead reads 4/10; the other standings read 10/10 without looking at
    // the wins.
    setLabelText(
        *panel, "trophy_no",
        fmt::format("{}/{}", standing == Standing::Ahead ? winsFor(trophy) : row.unlock, row.unlock));
    setLabelText(*panel, "text2",
                 trophy < kFourPlayerTrophies ? "4 player tournaments" : "8 player tournaments");
    setLabelText(*panel, "reward_panel/trophy_point",
                 fmt::format("{} {}", row.reward, row.rewardCurrency == Currency::Coins ? '^' : '}'));
    setChildVisible(*panel, std::to_string(trophy), true);
    // Removes this layout's own parent and not a child by tag, since two claims can leave two
    // panels with the same tag.
    bindButton(*panel, "clame_btn", [layer = layout->parent()] { layer->removeFromParent(); });
    fitToScreen(*panel);
    // A trophy reached earlier is recoloured and shows no reward; one claimed just now keeps its
    // reward in view.
    if (standing == Standing::Reached) {
        for (const char* label : {"text1", "text2", "trophy_no"}) {
            panel->child(label)->setColor(kBetterColor);
        }
        setChildVisible(*panel, "reward_panel", false);
    }
}

void TrophyLayer::backKeyEvent() {
    // Loops because one opening can stack a panel for each kind.
    while (childByTag(kInfoPanelTag)) {
        removeChildByTag(kInfoPanelTag);
    }
    removeWithAction(MenuState::Hub, CloseKind::Slide, m_layout, nullptr, VisibleRect::right());
}
