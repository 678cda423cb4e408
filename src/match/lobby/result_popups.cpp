/*
 * Builds the two popups that follow a match: the best performances with their reward items, and
 * the squad members whose ability rose. Both load a layout through addPopup, are known by a tag,
 * and are filled from GameSession. Opening them is more than display, since the ability popup pays
 * out coins and empties its list of ids, and the reward row empties the claimed rewards once it
 * has drawn them. Their team buttons share one handler that asks for the team screen and then
 * leaves through the chat layer or the back key.
 */
#include <fmt/format.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "core/bridges/analytics.h"
#include "core/constants/asset_names.h"
#include "core/media_player.h"
#include "core/menu/menu_data_manager.h"
#include "core/profile/economy.h"
#include "core/session/game_session.h"
#include "core/tables/data_manager.h"
#include "core/ui/screen_fit.h"
#include "match/lobby/loading_layer.h"
#include "multiplayer/screens/chat_layer.h"

namespace {
constexpr char kBestScoreFile[] = "my_best_score.ExportJson";
constexpr char kBestScoreRowFile[] = "my_best_score_panel.ExportJson";
constexpr char kAbilityFile[] = "ability_increase.ExportJson";
constexpr char kAbilityRowFile[] = "ability_increase_scroll.ExportJson";
constexpr int kPopupOrder = 3;
constexpr int kRewardPictureTag = 123;
constexpr int kRewardCountTag = 124;
constexpr float kRewardGap = 8;
// The count stands on the tab at the upper right of its item's token.
constexpr engine::Vec2 kCountBesideItem{26, 16};
// The places of the best-score row, one for each item of the shop.
constexpr int kRewardPlaces = 8;
constexpr int kRewardBackingTag = 126;
constexpr float kBob = 8;
constexpr float kBobSeconds = 0.5f;

std::string bowlerKindText(const TeamStruct& member) {
    switch (member.type) {
        case BowlerType::Fast: return fmt::format("{}  Fast Bowler", member.hand);
        case BowlerType::Medium: return fmt::format("{} Medium Bowler", member.hand);
        case BowlerType::LegSpin: return fmt::format("{}  Spinner Leg Bowler", member.hand);
        case BowlerType::OffBreak: return fmt::format("{} Spinner Off Bowler", member.hand);
    }
    // Reached when the type is none of the four cases; the label then gets an empty text.
    return {};
}

// The folder names differ in their capitals, which matters on file systems that tell case apart.
std::string portrait(const TeamStruct& member) {
    return member.isBowler() ? fmt::format("Bowlers/{}.png", member.image)
                             : fmt::format("batsman/{}.png", member.image);
}

// Fills one performer's card. The same child names must exist in the popup's own player_1 and in
// both halves of a list row, because this serves all of them.
void initBestScoreDataPanels(engine::Node& widget, const TeamStruct& member) {
    setLabelText(widget, "name", member.name);
    setChildVisible(widget, "name", true);
    setLabelText(widget, "hs_txt", member.isBowler() ? "BB" : "HS");
    showPicture(*widget.child("tshirt_img"), fmt::format("t_shirt_{}.png", member.costume));
    showPicture(*widget.child("img"), portrait(member));
    // A bowler with 5 wickets for 20 runs reads "5/20", and a batsman with a best of 87 reads "87
    // Runs".
    setLabelText(widget, "no_of_runs",
                 member.isBowler() ? fmt::format("{}/{}", member.bestBowlingWickets, member.bestBowlingRuns)
                                   : fmt::format("{} Runs", member.bestScore));
    setLabelText(widget, "type",
                 member.isBowler() ? bowlerKindText(member) : fmt::format("{} BatsMan", member.hand));
}

// Hands the loaded layout back through `layout`, because callers look up their widgets there and
// not in the returned group. The tag is what later finds and removes the popup.
std::shared_ptr<engine::WidgetLayer> addPopup(engine::Node& screen, const char* file, int tag,
                                              engine::WidgetPtr& layout) {
    auto group = std::make_shared<engine::WidgetLayer>();
    layout = engine::loadLayout(file);
    if (const engine::NodePtr panel = layout->childOrNull("Panel")) {
        fitToScreen(*panel);
    }
    group->addChild(layout);
    screen.addChild(group, kPopupOrder, tag);
    return group;
}
} // namespace

void LoadingLayer::enableBestScorePanel(bool on) {
    GameSession& session = GameSession::sharedInstance();
    if (!on) {
        removeChildByTag(kBestScoreTag);
        return;
    }
    // With nothing to show, or with the popup already open, the call ends before the event is
    // logged, so the log counts real openings.
    if (session.bestList.empty() || childByTag<engine::Node>(kBestScoreTag)) {
        return;
    }
    AnalyticX::logEvent(analytics::kBestReward);
    engine::WidgetPtr layout;
    addPopup(*this, kBestScoreFile, kBestScoreTag, layout);
    const auto panel = layout->child<engine::Widget>("Panel");
    bindButton(*panel, "cancel_btn", [this] { enableBestScorePanel(false); });
    // Silent, because TeamBtntouchEvent plays the button sound itself and a second one would
    // double it.
    const auto team = bindButton(
        *panel, "my_team_btn", [this] { TeamBtntouchEvent(); }, ButtonSound::Silent);
    setActive(*team, !inTournament());
    const auto header = panel->find("text_header_0");
    // One blink takes 1.4 seconds: 0.1 to fade out, 0.1 hidden, 0.2 to fade in and 1.0 in full
    // view.
    header->runAction(engine::repeatForever(engine::sequence(
        {engine::fadeTo(0.1f, 0), engine::delay(0.1f), engine::fadeTo(0.2f, 255), engine::delay(1.0f)})));

    // A single performance uses the card built into the panel; two or more go into the list, two
    // to a row.
    if (session.bestList.size() == 1) {
        initBestScoreDataPanels(*panel->find("player_1"), session.bestList.front());
    } else {
        setChildVisible(*panel, "player_1", false);
        const auto list = panel->find<engine::ListView>("ListView_76");
        // With three entries, i takes 0 and 2, giving rows tagged 0 and 1; the second row has no
        // partner for its card, so player_2 is hidden there.
        for (std::size_t i = 0; i < session.bestList.size(); i += 2) {
            const auto row = engine::loadLayout(kBestScoreRowFile);
            row->setTag(static_cast<int>(i / 2));
            const auto pair = row->find("player_panel");
            initBestScoreDataPanels(*pair->child("player_1"), session.bestList[i]);
            if (i + 1 < session.bestList.size()) {
                initBestScoreDataPanels(*pair->child("player_2"), session.bestList[i + 1]);
                list->pushItem(row);
                keepTextReadable(*row);
            } else {
                setChildVisible(*pair, "player_2", false);
                list->pushItem(row);
                keepTextReadable(*row);
                break;
            }
        }
    }
    const std::vector<RewardItem> rewards = session.calculateBestScoreReward();
    const auto rewardPanel = panel->find("reward_panel");
    // Each item has a place of its own in the row; those shown close up around its middle.
    const auto firstPlace = rewardPanel->childOrNull("item0");
    const auto secondPlace = rewardPanel->childOrNull("item1");
    const auto lastPlace = rewardPanel->childOrNull(fmt::format("item{}", kRewardPlaces - 1));
    // The row is rearranged if all three reference places exist; otherwise the items stay where
    // the layout put them. The places are read into plain numbers here, before the loop below
    // moves the items they came from.
    const bool placed = firstPlace && secondPlace && lastPlace;
    const float middle = placed ? (firstPlace->position().x + lastPlace->position().x) / 2 : 0;
    const float step = placed ? secondPlace->position().x - firstPlace->position().x : 0;
    std::vector<std::pair<engine::NodePtr, engine::NodePtr>> shown;
    // Numbers the count labels from 1 in the order of the rewards, while the item nodes are named
    // by the reward's own index. A reward marked -1 is skipped and uses up no label.
    int k = 1;
    for (const RewardItem& reward : rewards) {
        if (reward.item == -1) {
            continue;
        }
        const std::string countName = fmt::format("text{}", k);
        setLabelText(*rewardPanel, countName, std::to_string(reward.count));
        if (const auto item = rewardPanel->childOrNull(fmt::format("item{}", reward.item))) {
            item->setVisible(true);
            item->setScale(1.2f);
            item->setColor({0, 0, 0, 255});
            // The k-th count belongs to this item, wherever the item stands in the row.
            shown.emplace_back(item, rewardPanel->childOrNull(countName));
        }
        k += 1;
    }
    // Centres the shown items. With places 40 apart from 50 to 330 the middle is 190, so three
    // items stand at 150, 190 and 230. With none shown, x is not used.
    float x = middle - step * (static_cast<float>(shown.size()) - 1) / 2;
    for (const auto& [item, count] : shown) {
        if (placed) {
            item->setX(x);
            x += step;
        }
        if (count) {
            // Must come after the item's move, since the count is placed relative to where the
            // item now stands.
            count->setPosition(item->position() + kCountBesideItem);
            count->setVisible(true);
        }
    }
    DisplayRewardItems(*panel);
}

// Draws the claimed rewards around the layout's template item, which is hidden and lends its
// position and least width. The list is emptied on either way out, so the same rewards are not
// drawn at a later opening.
void LoadingLayer::DisplayRewardItems(engine::Node& panel) {
    GameSession& session = GameSession::sharedInstance();
    const auto row = panel.findOrNull("row_up");
    if (!row) {
        session.lastClaimRewards.clear();
        return;
    }
    const auto templateItem = row->child("active_item");
    templateItem->setVisible(false);
    setChildVisible(*row, "matches_no", false);
    const auto& shop = DataManager::sharedDataManager().getShopDataMgrVector();
    std::vector<std::shared_ptr<engine::Sprite>> pictures;
    std::vector<int> counts;
    // The pictures stand side by side, as far apart as the widest of them, so that none covers another.
    float width = templateItem->size().width;
    for (const RewardItem& reward : session.lastClaimRewards) {
        // Rewards outside the shop list are left out before the index is used, which also covers
        // -1.
        if (reward.item < 0 || reward.item >= static_cast<int>(shop.size())) {
            continue;
        }
        pictures.push_back(std::make_shared<engine::Sprite>(
            fmt::format("small_item/{}.png", shop[static_cast<std::size_t>(reward.item)].name)));
        counts.push_back(reward.count);
        // The spacing has to be final before the first picture is placed, which is why loading and
        // placing are two separate loops.
        width = std::max(width, pictures.back()->size().width + kRewardGap);
    }
    // With the template at 100, three pictures and a width of 40, the row starts at 60 and goes on
    // to 100 and 140.
    float x = templateItem->position().x - (static_cast<float>(pictures.size()) - 1) * width / 2;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const engine::Vec2 at{x, templateItem->position().y};
        pictures[i]->setPosition(at);
        row->addChild(pictures[i], 2, kRewardPictureTag);
        auto backing = std::make_shared<engine::Sprite>("white.png");
        backing->setPosition(at);
        backing->setScale(0.2f);
        // Picture, backing and count share one point; the rising orders 2, 3 and 4 keep the count
        // on top.
        row->addChild(backing, 3, kRewardBackingTag);
        auto label = std::make_shared<engine::Label>(std::to_string(counts[i]), font_file::kSmall);
        label->setPosition(at);
        // The game's small fonts are drawn at their own size, so that the count stays readable.
        row->addChild(label, 4, kRewardCountTag);
        x += width;
    }
    session.lastClaimRewards.clear();
}

// The way in that checks for work first; showAbilityIncreasePopUp(true) makes no such check and
// would open an empty popup with a total of 0.
void LoadingLayer::showAbilityPOpUp() {
    if (!GameSession::sharedInstance().abilityUpIdsThisMatch.empty()) {
        showAbilityIncreasePopUp(true);
    }
}

void LoadingLayer::showAbilityIncreasePopUp(bool on) {
    if (!on) {
        removeChildByTag(kAbilityTag);
        return;
    }
    GameSession& session = GameSession::sharedInstance();
    AnalyticX::logEvent(analytics::kTeamAbility);
    engine::WidgetPtr layout;
    addPopup(*this, kAbilityFile, kAbilityTag, layout);
    const auto panel = layout->child<engine::Widget>("Panel");
    bindButton(*panel, "cancel_btn", [this] { showAbilityIncreasePopUp(false); });
    const auto team = bindButton(
        *panel, "my_team_btn", [this] { TeamBtntouchEvent(); }, ButtonSound::Silent);
    setActive(*team, !inTournament());

    // In id order, then squad order.
    IntList ids = session.abilityUpIdsThisMatch;
    std::sort(ids.begin(), ids.end());
    // Pointers into session.squad, valid as long as the squad is neither resized nor replaced
    // while the popup is being built.
    std::vector<const TeamStruct*> members;
    for (const int id : ids) {
        for (const TeamStruct& member : session.squad) {
            // Ids {7, 3, 7} sort to {3, 7, 7}, yet the member with id 7 is taken once, so he gets
            // one row and one payment. The check compares addresses, so two squad members sharing
            // an id would both be taken.
            if (member.playerNameId == id &&
                std::find(members.begin(), members.end(), &member) == members.end()) {
                members.push_back(&member);
            }
        }
    }
    int coins = 0;
    for (const TeamStruct* member : members) {
        coins += lobby_rules::abilityRewardCoins(member->ability);
    }
    setLabelText(*panel, "coin_txt", fmt::format("{}  ^", coins));
    // The sum credited is the one just written on the label. It is paid as the popup opens, not
    // when it is closed.
    GameEconomyInfo::sharedEconomyinfo().coins().EarnCurrency(coins);

    const auto list = panel->find<engine::ListView>("ListView_106");
    int index = 0;
    for (const TeamStruct* member : members) {
        const auto row = engine::loadLayout(kAbilityRowFile);
        row->setTag(index);
        // Each step is paid once: the first row built empties the list.
        session.abilityUpIdsThisMatch.clear();
        const auto card = row->find("Panel_207_0")->find("center_left_0")->child("bowler_panel");
        setLabelText(*card, "type", member->name);
        showPicture(*card->child("tshirt_img"), fmt::format("t_shirt_{}.png", member->costume));
        showPicture(*card->child("img"), portrait(*member));
        setChildVisible(*card, "text_header_Stamina", true);
        // Exactly one of the three headings below is shown; a medium bowler counts as fast.
        const bool spin = member->type == BowlerType::LegSpin || member->type == BowlerType::OffBreak;
        setChildVisible(*card, "text_header_batsman", !member->isBowler());
        setChildVisible(*card, "text_header_fast", member->isBowler() && !spin);
        setChildVisible(*card, "text_header_spin", member->isBowler() && spin);
        MenuDataManager::progressRatingStars(
            *card->child("starpanel"), static_cast<int>(member->ability * MenuDataManager::kPointsPerStar));
        for (const char* arrow : {"Image_131", "Image_131_0"}) {
            if (const auto image = card->findOrNull(arrow)) {
                bobForever(*image, {0, kBob}, kBobSeconds);
            }
        }
        list->pushItem(row);
        index += 1;
    }
    // Needed as well as the clear in the loop: when no id matches a squad member, no row is built
    // and the ids would remain.
    session.abilityUpIdsThisMatch.clear();
    // The same two steps that end a paid refill in energyYesBtnCallBack.
    MenuDataManager::sharedInstance().energyCountdown = 0;
    session.updateEnergyBars(true);
}

// The wish to open the team is recorded first, since both ways out leave it to be acted on later.
// With the chat open, just the chat layer is asked to go; otherwise the key is disabled and its
// handler is called directly.
void LoadingLayer::TeamBtntouchEvent() {
    MediaPlayer::playSFXButton();
    MenuDataManager::sharedInstance().setOpenMyTeam(true);
    if (const auto chat = childByTag<ChatLayer>(kChatTag)) {
        chat->removeLayer();
        return;
    }
    setBackKeyEnabled(false);
    backKeyEvent();
}
