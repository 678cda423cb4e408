/*
 * Runs the window in which extra players are hired before the countdown ends. openHiringWindow
 * fills the room pools, starts a fresh Hire and fits the panels to the offer; with nothing on
 * offer it goes on to the versus panel after a short wait. A tap goes through choosePanel to
 * Hire::choose, and a change of choice or coins redraws the panels from the state of Hire and the
 * economy. countdownTick runs beside this on its own timer and closes the window. A panel, its
 * pool entry and its index in Hire share one number, counted from 0.
 */
#include <algorithm>

#include <fmt/format.h>

#include "core/bridges/helper_and.h"
#include "core/constants/texts.h"
#include "core/media_player.h"
#include "core/menu/menu_data_manager.h"
#include "core/profile/economy.h"
#include "core/session/game_session.h"
#include "match/lobby/lobby_rules.h"
#include "match/team/player_selection_layer.h"

namespace {

// The keys of its timers.
constexpr char kSkipHiringTimer[] = "skip hiring";
constexpr char kCountdownTimer[] = "countdown";

constexpr float kSkipSeconds = 1.2f;
constexpr float kTickSeconds = 1.0f;
constexpr float kRingSeconds = 5.0f;
constexpr float kChosenScale = 1.1f;

// The layout counts from 1 and the index from 0: batsman 4 is "batsman_selection/batsman_05". The
// fixed 0 before the number fits single digits, enough for the five panels of a role.
std::string panelName(PlayerRole role, int index) {
    return role == PlayerRole::Batsman ? fmt::format("batsman_selection/batsman_0{}", index + 1)
                                       : fmt::format("Bowlers_selection/Bowler_0{}", index + 1);
}

// Returns null past the end of the pool. A negative index becomes a huge unsigned number in the
// cast and ends up there too.
const TablePlayer* poolRow(PlayerRole role, int index) {
    const GameSession& session = GameSession::sharedInstance();
    const auto at = static_cast<std::size_t>(index);
    if (role == PlayerRole::Batsman) {
        return at < session.roomBatsmanPool.size() ? session.roomBatsmanPool[at] : nullptr;
    }
    return at < session.roomBowlerPool.size() ? session.roomBowlerPool[at] : nullptr;
}
} // namespace

void PlayerSelectionLayer::openHiringWindow() {
    GameSession& session = GameSession::sharedInstance();
    hiring::fillRoomPools(session.room.roomId);
    // Outside a tournament one place is held back, so at least one bowler comes from the squad:
    // with 3 allowed, 2 can be hired. MAX_BOWLER_ALLOWED has to be set for this room before the
    // window opens; init does so.
    const int limit = session.gameMode == GameMode::Tournament ? 1 : GameSession::MAX_BOWLER_ALLOWED - 1;
    m_hire.emplace(session.room.roomId, limit);
    // Both pools must be empty to skip the window. If just one is, the loop below hides all five
    // panels of that role and the other role is still offered.
    if (session.roomBatsmanPool.empty() && session.roomBowlerPool.empty()) {
        setActive(*m_rootPanel, false);
        m_bottomCenter->setVisible(false);
        m_topRight->setVisible(false);
        m_ring->setVisible(true);
        scheduleOnce(kSkipHiringTimer, kSkipSeconds, [this] { showVersusPanel(); });
        return;
    }
    m_ring->setVisible(false);
    m_rootPanel->setTouchable(true);
    setActive(*m_loadingPanel, false);
    m_countdown = kCountdownStart;
    // A room offers at most five of each; the panels beyond its pool stay empty and out of sight.
    for (const PlayerRole role : {PlayerRole::Batsman, PlayerRole::Bowler}) {
        const auto size =
            role == PlayerRole::Batsman ? session.roomBatsmanPool.size() : session.roomBowlerPool.size();
        const int shown = std::min(static_cast<int>(size), hiring::kPanelsPerRole);
        for (int i = shown; i < hiring::kPanelsPerRole; ++i) {
            if (const auto panel =
                    std::dynamic_pointer_cast<engine::Widget>(m_rootPanel->childOrNull(panelName(role, i)))) {
                setActive(*panel, false);
            }
        }
        centreShownPanels(role, shown);
    }
    // Set before buildPanels, which attaches the touch handlers and loads the pictures only while
    // this flag is true.
    m_firstBuild = true;
    buildPanels();
    schedule(
        kCountdownTimer, kTickSeconds, [this] { countdownTick(); }, engine::kForever, kTickSeconds);
}

// Moves the shown panels by half the gap between the last shown panel and the last of the full
// row. With panels at x 0, 100, 200, 300 and 400 and three shown, the shift is 0.5 * (400 - 200) =
// 100, giving 100, 200 and 300 around the same middle. The shift is added to the current position,
// so a second call on the same layout would move them again.
void PlayerSelectionLayer::centreShownPanels(PlayerRole role, int shown) {
    const auto first = m_rootPanel->childOrNull(panelName(role, 0));
    const auto last = m_rootPanel->childOrNull(panelName(role, hiring::kPanelsPerRole - 1));
    // An empty offer has no last shown panel to measure from, and a full one needs no shift.
    if (shown <= 0 || shown >= hiring::kPanelsPerRole || !first || !last) {
        return;
    }
    // The row is laid out for a full offer; a shorter one moves under the middle of it.
    const auto lastShown = m_rootPanel->childOrNull(panelName(role, shown - 1));
    const float shift = 0.5f * (last->position().x - lastShown->position().x);
    for (int i = 0; i < shown; ++i) {
        if (const auto panel = m_rootPanel->childOrNull(panelName(role, i))) {
            panel->setX(panel->position().x + shift);
        }
    }
}

// Goes over both roles after each change, not just the tapped panel, because spending or regaining
// coins can change what the other panels can offer.
void PlayerSelectionLayer::buildPanels() {
    const GameSession& session = GameSession::sharedInstance();
    const auto rows = [](std::size_t size) {
        return std::min<int>(static_cast<int>(size), hiring::kPanelsPerRole);
    };
    for (int i = 0; i < rows(session.roomBatsmanPool.size()); ++i) {
        buildPanel(PlayerRole::Batsman, i);
    }
    for (int i = 0; i < rows(session.roomBowlerPool.size()); ++i) {
        buildPanel(PlayerRole::Bowler, i);
    }
    // Cleared after both loops, so that the bowlers get their first build as well as the batsmen.
    m_firstBuild = false;
}

void PlayerSelectionLayer::buildPanel(PlayerRole role, int index) {
    const TablePlayer* row = poolRow(role, index);
    if (!row) {
        return;
    }
    const auto panel = m_rootPanel->child<engine::Widget>(panelName(role, index));
    const auto touchPanel = panel->child<engine::Widget>("selection_panel");
    touchPanel->setTouchable(true);
    touchPanel->setTag(index);
    panel->child("lock_panel")->setVisible(false);
    const auto disabled = panel->child("disabled");
    const auto selection = panel->child("selection");
    selection->setTag(index);
    const auto price = panel->child<engine::Label>("BitmapLabel_36");
    const int cost = m_hire->cost(role, index);
    // Written on each build, so the price comes back in place of the hired text when a choice is
    // undone.
    price->setText(fmt::format("^ {}", cost));

    // Things that stay the same while the window is open are set up once; repeating them on each
    // redraw would load the pictures again for nothing.
    if (m_firstBuild) {
        touchPanel->onTouch([this, role, index](engine::Widget&, engine::TouchPhase phase) {
            // Reacts to the end of the touch alone, so that one tap is not taken as a choice
            // followed by its undoing.
            if (phase == engine::TouchPhase::Ended) {
                choosePanel(role, index);
            }
        });
        setActive(*touchPanel, true);
        selection->setVisible(false);
        const std::string picture = role == PlayerRole::Batsman ? fmt::format("batsman/{}.png", row->id)
                                                                : fmt::format("Bowlers/{}.png", row->id);
        showPicture(*panel->child("player_img"), picture);
        showPicture(*panel->child("tshirt_img"), fmt::format("t_shirt_{}.png", row->costumeId));
        MenuDataManager::progressRatingStars(*panel->child("starpanel"),
                                             static_cast<int>(row->skill * MenuDataManager::kPointsPerStar));
    }

    const bool affordable = GameEconomyInfo::sharedEconomyinfo().isAvailable(Currency::Coins, cost);
    const bool chosen = m_hire->isChosen(role, index);
    // A chosen player is already paid for, so the coins left don't matter to him. With 100 coins
    // and a price of 80, hiring leaves 20, less than the price, yet the panel must not look
    // disabled.
    disabled->setVisible(!affordable && !chosen);
    selection->setVisible(chosen);
    if (chosen) {
        price->setText(texts::kHired);
    }
}

void PlayerSelectionLayer::choosePanel(PlayerRole role, int index) {
    MediaPlayer::playSFXButton();
    const auto panel = m_rootPanel->child<engine::Widget>(panelName(role, index));
    // Chosen and Unchosen go on to refresh the coin label and the panels. The two refusals return
    // early because neither coins nor choices have changed; CoinsShort does so without a message.
    switch (m_hire->choose(role, index)) {
        case hiring::Choice::Chosen: panel->setScale(kChosenScale); break;
        case hiring::Choice::Unchosen:
            panel->child("selection")->setVisible(false);
            panel->setScale(1.0f);
            break;
        case hiring::Choice::LimitReached:
            HelperAnd::showMessage(hiring::bowlerLimitText(m_hire->bowlerLimit()));
            return;
        case hiring::Choice::CoinsShort: return;
    }
    m_coinLabel->setText(
        lobby_rules::coinText(GameEconomyInfo::sharedEconomyinfo().coins().getCurrencyValue()));
    buildPanels();
}

void PlayerSelectionLayer::countdownTick() {
    m_ring->setVisible(true);
    // True on the first tick only, since each tick that stays open lowers m_countdown. The ring is
    // therefore started once and then fills by itself.
    if (m_countdown == kCountdownStart) {
        m_ring->setPercent(0);
        // The animation holds the ring weakly, so that a ring running it is not kept alive by its
        // own callback.
        m_ring->runAction(engine::tween(kRingSeconds, 0, 100, [ring = std::weak_ptr(m_ring)](float percent) {
            if (const auto shown = ring.lock()) {
                shown->setPercent(percent);
            }
        }));
    }
    // Tested below zero, so 0 is still shown for a whole tick: a start of 5 shows 5, 4, 3, 2, 1, 0
    // and closes on the seventh tick. Touch goes off first, so no hire can change once the versus
    // panel takes over.
    if (m_countdown < 0) {
        m_touchGroup->disableTouch();
        unschedule(kCountdownTimer);
        m_ring->setVisible(false);
        showVersusPanel();
        return;
    }
    m_countdownLabel->setText(std::to_string(m_countdown));
    m_countdown -= 1;
}
