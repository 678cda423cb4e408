/*
 * Fills the two-sided versus panel, slides it in and starts the match loading. showVersusPanel
 * works from the hire made in the window, so m_hire must be set; it builds the line-up from it and
 * passes the chosen ids to showHiredPlayers. That call raises the shown flag, which layOutItems
 * then reads to place the item rows, so the two must run in this order. Both helpers look up the
 * parts of a side by name and skip a group or row that the layout lacks.
 */
#include <fmt/format.h>

#include "core/bridges/analytics.h"
#include "core/constants/asset_names.h"
#include "core/menu/menu_data_manager.h"
#include "core/profile/user_profile.h"
#include "core/session/game_session.h"
#include "core/util/text.h"
#include "core/util/visible_rect.h"
#include "hub/screen_fit.h"
#include "match/rules/game_engine.h"
#include "match/team/player_selection_layer.h"

namespace {
constexpr std::size_t kNameCharacters = 10;
constexpr float kSlideDelay = 0.5f;
constexpr float kSlideSeconds = 0.5f;
constexpr float kVersusRise = 100;
// The cards wait 0.5 s and slide for 0.5 s, so they rest at 1.0 s and loading starts 0.1 s later.
// Change the three times together, or the loading work overlaps the slide.
constexpr float kLoadingDelay = 1.1f;
constexpr std::size_t kItemsInTopRow = 4;
constexpr float kRowsRise = 100;
constexpr int kItemCountTag = 124;
constexpr int kItemGlowTag = 125;
constexpr int kItemBackingTag = 126;
constexpr int kGlowOpacity = 220;
constexpr float kGlowTurn = 30;
constexpr float kGlowSeconds = 0.6f;

void showSide(engine::Node& side, const User& user) {
    setLabelText(side, "name", UtilHelper::utf8Prefix(user.name, kNameCharacters));
    if (!user.getPhotoPath().empty()) {
        // Fitted into the holder, which stands for the half-size picture, and cut round to sit in its ring.
        showPicture(*side.child("img"), user.getPhotoPath(), 0, true);
    }
}
} // namespace

void PlayerSelectionLayer::showVersusPanel() {
    GameSession& session = GameSession::sharedInstance();
    m_teamInfo->setVisible(true);
    m_bottomCenter->setVisible(false);

    const int roomId = session.room.roomId;
    const auto& hiredBowlers = m_hire->chosen(PlayerRole::Bowler);
    const auto& hiredBatsmen = m_hire->chosen(PlayerRole::Batsman);
    for (const int index : hiredBowlers) {
        AnalyticX::logEvent(analytics::kBowlerNBought, index);
    }
    if (!hiredBowlers.empty()) {
        AnalyticX::logEvent(analytics::kRoomNBowlerBought, roomId);
    }
    for (const int index : hiredBatsmen) {
        AnalyticX::logEvent(analytics::kBatsmanNBought, index);
    }
    if (!hiredBatsmen.empty()) {
        AnalyticX::logEvent(analytics::kRoomNBatsmanBought, roomId);
    }
    hiring::buildMyLineUp(hiredBowlers, hiredBatsmen);
    session.TeamBridgeID();
    session.MangeStdiumUI();

    // The player's hired players are those chosen in the window. (Telling them by a table id that no squad
    // member has would also count the bowlers who bat, who all take the default id.)
    const auto player = m_versusPanel->child<engine::Widget>("Player");
    std::vector<int> batsmen;
    std::vector<int> bowlers;
    for (const int index : hiredBatsmen) {
        // The chosen entries are positions in the room's pool, but the pictures are named by
        // player id: position 2 becomes the id of the pool's third batsman, whatever its number.
        batsmen.push_back(session.roomBatsmanPool[static_cast<std::size_t>(index)]->id);
    }
    for (const int index : hiredBowlers) {
        bowlers.push_back(session.roomBowlerPool[static_cast<std::size_t>(index)]->id);
    }
    showHiredPlayers(*player, batsmen, bowlers, m_myHiredShown);

    setActive(*m_rootPanel, false);
    m_versusPanel->setVisible(true);
    const auto opponents = m_versusPanel->child<engine::Widget>("opponents");
    const auto versus = m_versusPanel->child<engine::Widget>("vs_img");
    showSide(*player, UserProfile::sharedInstance().user);
    showSide(*opponents, session.opponent);
    // Any role but Batting shows the player as the bowler. The opponent gets the opposite picture,
    // so the two sides never match.
    const bool batting = GameEngine::Instance().GetCurrentRole() == Role::Batting;
    setChildVisible(*player, "batsman", batting);
    setChildVisible(*player, "bowler", !batting);
    setChildVisible(*opponents, "batsman", !batting);
    setChildVisible(*opponents, "bowler", batting);

    // Each card takes half of the design's width: on a longer window both shrink about their outer edges,
    // so that they still meet in the middle rather than cover each other.
    const float fit = screenWidthFitScale();
    for (const auto& side : {player, opponents}) {
        side->setScale(fit);
        keepTextReadable(*side);
    }
    const engine::Vec2 centre = VisibleRect::center();
    // Both cards begin half a screen outside their resting edges. In a window running from 0 to
    // 800, the player goes from -400 to 0 and the opponent from 1200 to 800, while the sign drops
    // from the top to 100 above the centre.
    player->setX(-centre.x);
    opponents->setX(VisibleRect::right().x + centre.x);
    versus->setY(VisibleRect::top().y);
    const auto slideTo = [](const engine::WidgetPtr& node, engine::Vec2 to, float wait) {
        node->runAction(
            engine::sequence({engine::delay(wait), engine::backOut(engine::moveTo(kSlideSeconds, to))}));
    };
    slideTo(player, {VisibleRect::left().x, player->position().y}, kSlideDelay);
    slideTo(opponents, {VisibleRect::right().x, opponents->position().y}, kSlideDelay);
    slideTo(versus, {versus->position().x, centre.y + kVersusRise}, 0);
    layOutItems(*player, session.getGamePlayInventoryData(), true, m_myHiredShown);
    scheduleOnce("loading", kLoadingDelay, [this] { startLoading(); });
    // Comes after layOutItems, whose labels have already turned the session counts into text, so
    // the panel shows the counts as they stood before this call.
    session.updateGamePlayInventoryData(ItemUse::SpendSession);
}

// Fills the numbered holders of each group from 0. Ids beyond the last holder get no picture. The
// flag is only ever raised, so the caller must pass it in as false to learn whether this call
// showed anyone.
void PlayerSelectionLayer::showHiredPlayers(engine::Node& side, const std::vector<int>& batsmen,
                                            const std::vector<int>& bowlers, bool& shown) {
    const auto fill = [&side, &shown](std::string_view group, const std::vector<int>& ids,
                                      const char* folder) {
        const auto holder = side.childOrNull(group);
        if (!holder) {
            return;
        }
        int slot = 0;
        for (const int id : ids) {
            const auto panel = holder->childOrNull(fmt::format("plyer_{}", slot));
            if (!panel) {
                break;
            }
            panel->setVisible(true);
            showPicture(*panel->child("img"), fmt::format("{}/{}.png", folder, id));
            shown = true;
            slot += 1;
        }
    };
    fill("batsman_player_img", batsmen, "batsman");
    fill("bowler_player_img", bowlers, "Bowlers");
}

// Adds new sprites at each call and moves the rows relative to where they stand, so it must run
// once per side: a second call would double the items and could lift the rows again.
void PlayerSelectionLayer::layOutItems(engine::Node& side, const std::vector<ShopStruct>& items, bool own,
                                       bool hiredShown) {
    const GameSession& session = GameSession::sharedInstance();
    const auto layRow = [&](std::string_view rowName, std::size_t first, std::size_t last) {
        const auto row = side.childOrNull(rowName);
        if (!row) {
            return;
        }
        const auto templateItem = row->child("active_item");
        templateItem->setVisible(false);
        setChildVisible(*row, "matches_no", false);
        const float width = templateItem->size().width;
        const int count = static_cast<int>(last - first);
        // Items stand two widths apart, centred on the hidden template. With a width of 50, a
        // template at 200 and four items, the first is at 200 - 3 * 50 = 50 and the rest at 150,
        // 250 and 350.
        float x = templateItem->position().x - static_cast<float>(count - 1) * width;
        for (std::size_t i = first; i < last; ++i) {
            const ShopStruct& item = items[i];
            const engine::Vec2 at{x, templateItem->position().y};
            auto glow = std::make_shared<engine::Sprite>("small_item/bg_amim.png");
            glow->setPosition(at);
            glow->setOpacity(kGlowOpacity);
            glow->runAction(engine::repeatForever(engine::rotateBy(kGlowSeconds, kGlowTurn)));
            row->addChild(glow, 0, kItemGlowTag);
            auto picture = std::make_shared<engine::Sprite>(fmt::format("small_item/{}.png", item.name));
            picture->setPosition(at);
            row->addChild(picture, 1);
            if (own) {
                auto backing = std::make_shared<engine::Sprite>("white.png");
                backing->setPosition(at);
                backing->setScale(0.2f);
                row->addChild(backing, 2, kItemBackingTag);
            }
            const int sessions =
                own ? session.getItemActiveSession(item.itemId, kMatchItemSlot, kMatchItemCategory)
                    : item.sessionCount;
            auto label = std::make_shared<engine::Label>(std::to_string(sessions),
                                                         own ? font_file::kSmall : "White_14/font.fnt");
            label->setPosition(at);
            // The game's small fonts are drawn at their own size, so that the count stays readable.
            row->addChild(label, 3, kItemCountTag);
            x += 2 * width;
        }
        // With no hired player pictured on this side, the row stands 100 higher.
        if (!hiredShown) {
            row->setY(row->position().y + kRowsRise);
        }
    };
    // Six items split into 0 to 3 above and 4 to 5 below. With three, the lower range runs from 3
    // to 3, so that row gets no items and only has its template and count hidden.
    const std::size_t split = std::min(items.size(), kItemsInTopRow);
    layRow("row_up", 0, split);
    layRow("row_down", split, items.size());
}
