// The statistics row that opens under a tapped card, and the swapping of two members of one role.
#include <fmt/format.h>

#include <cmath>
#include <cstdlib>

#include "core/save/game_data_util.h"
#include "core/session/game_session.h"
#include "core/ui/widgets.h"
#include "engine/armature.h"
#include "hub/screen_fit.h"
#include "hub/squad/squad_texts.h"
#include "hub/squad/team_layer.h"

namespace {
constexpr char kRowLayout[] = "my_players_info.ExportJson";
constexpr char kSwapArmature[] = "player_replace_anim/player_replace_anim.ExportJson";
// The share of full height gained or lost per call of growRow or shrinkRow, so a row takes about
// ten calls to open or close.
constexpr float kScaleStep = 0.1f;
constexpr float kSwapArrowsInset = 40;
constexpr float kSwapSecondsPerPlace = 0.2f;
constexpr float kScrollSeconds = 0.2f;
constexpr int kLastMember = kSquadSize - 1;

void setNumber(const engine::Node& info, std::string_view name, int value) {
    setLabelText(info, name, std::to_string(value));
}
} // namespace

// A tap on a card means one of three things: the second choice of a swap, closing the open row, or
// opening a row. Taps are dropped while a row or a swap is moving, because list indices are
// changing then.
void TeamLayer::onlistViewBtnAdded(int position) {
    if (m_growing || m_shrinking || m_swapping) {
        return;
    }
    if (m_swapMode) {
        swapMembers(m_swapFirst, position);
        return;
    }
    // The row goes directly after its card: card 2 gets its row at list index 3.
    const int p = position + 1;
    if (m_row) {
        const bool owner = m_rowOwner == position;
        // One row is open at a time. With the row under card 2, a tap on card 5 stores 6 and
        // starts the shrinking; shrinkRow inserts there once the old row is out, so 6 needs no
        // correction for it. A tap on card 2 itself stores -1 and just closes.
        m_pendingRow = owner ? -1 : p;
        m_shrinking = true;
        m_rowOwner = owner ? -1 : position;
        return;
    }
    m_rowOwner = position;
    insertRow(p);
}

void TeamLayer::insertRow(int p) {
    const int member = p - 1;
    m_row = engine::loadLayout(kRowLayout);
    m_row->setTag(kRowTag);
    // Starts with no height and a flat panel; growRow opens both together once m_growing is set.
    m_row->setSize({m_row->size().width, 0});
    m_rowAt = p;
    m_rowOwner = member;
    m_list->insertItem(m_row, static_cast<std::size_t>(p));
    auto info = m_row->child<engine::Widget>("player_info");
    info->setScale(1, 0);
    fillRow(*m_row, member);
    keepTextReadable(*m_row);
    // The member's index is captured when the row is made, so the row must not outlive a change of
    // order; swapMembers closes it for that reason.
    auto remove = bindButton(*info, "remove_player", [this, member] { removePlayerBtnCallback(member); });
    remove->setTag(member);
    auto swap = bindButton(*info, "Button_261", [this, member] { onSwapTapped(member); });
    swap->setTag(member);
    if (auto glow = info->childOrNull("replace_anim")) {
        glow->setZOrder(3);
        engine::playLayoutAction(m_row, "replace_anim");
    }
    auto arrows = engine::make<engine::Armature>(kSwapArmature);
    // The turning arrows stand inside the button, before its word.
    arrows->setPosition({kSwapArrowsInset, swap->size().height / 2});
    arrows->setVisible(true);
    arrows->play("Animation1");
    swap->addChild(arrows);
    m_growing = true;
    // A row under the last card opens beyond the end of the list, so the list is scrolled down
    // after a short wait. The weak pointer covers a list that is gone by then.
    if (member == kLastMember) {
        const std::weak_ptr<engine::ListView> list = m_list;
        scheduleOnce("row_scroll", kScrollSeconds, [list] {
            if (auto shown = list.lock()) {
                shown->scrollToBottom(kScrollSeconds, true);
            }
        });
    }
}

void TeamLayer::fillRow(const engine::Widget& row, int member) {
    const TeamList& squad = GameSession::sharedInstance().squad;
    if (member < 0 || member >= std::ssize(squad)) {
        return;
    }
    const TeamStruct& m = squad[member];
    const auto info = row.child("player_info");
    setNumber(*info, "matches_no", m.matches);
    // Bowlers reuse the batsmen's fields, so the captions must be rewritten with the numbers:
    // "runs" shows W, and a best of 4 wickets for 23 runs reads 4/23.
    if (member >= kSquadBatsmen) {
        setLabelText(*info, "runs", "W");
        setNumber(*info, "no_of_runs", m.wickets);
        setLabelText(*info, "best", "BB");
        setLabelText(*info, "best_no", fmt::format("{}/{}", m.bestBowlingWickets, m.bestBowlingRuns));
        setLabelText(*info, "50", "3W");
        setLabelText(*info, "100", "5W");
        setNumber(*info, "50_no", m.threeWicketMatches);
        setNumber(*info, "100_no", m.fiveWicketMatches);
    } else {
        setLabelText(*info, "runs", "R");
        setNumber(*info, "no_of_runs", m.runs);
        setLabelText(*info, "best", "HS");
        setNumber(*info, "best_no", m.bestScore);
        setLabelText(*info, "50", "50");
        setLabelText(*info, "100", "100");
        setNumber(*info, "50_no", m.fifties);
        setNumber(*info, "100_no", m.hundreds);
    }
}

void TeamLayer::growRow() {
    if (!m_growing || !m_row) {
        return;
    }
    auto info = m_row->child<engine::Widget>("player_info");
    // Capped at 1, since repeated float steps may not land on it exactly. The list is refreshed
    // after the height changes so that the cards below move along.
    float scale = std::min(1.0f, info->scaleY() + kScaleStep);
    info->setScale(1, scale);
    m_row->setSize({m_row->size().width, kRowHeight * scale});
    m_list->refresh();
    if (scale >= 1) {
        m_growing = false;
    }
}

void TeamLayer::shrinkRow() {
    if (!m_shrinking || !m_row) {
        return;
    }
    auto info = m_row->child<engine::Widget>("player_info");
    const float scale = std::max(0.0f, info->scaleY() - kScaleStep);
    info->setScale(1, scale);
    m_row->setSize({m_row->size().width, kRowHeight * scale});
    if (scale <= 0) {
        m_shrinking = false;
        // The row is looked up in the list again instead of trusting a stored index; a row no
        // longer there is skipped.
        const int index = m_list->indexOf(*m_row);
        if (index >= 0) {
            m_list->removeItem(static_cast<std::size_t>(index));
        }
        m_row = nullptr;
        m_rowAt = -1;
        // Copied and cleared before insertRow, so the waiting row opens once. A valid place is at
        // least 1, as it follows a card, and -1 means none.
        const int pending = m_pendingRow;
        m_pendingRow = -1;
        if (pending > 0) {
            insertRow(pending);
        }
    }
    m_list->refresh();
}

// The first tap starts swap mode with this member as the first choice, a second one cancels it.
// Cards of the other role stop taking taps, so the partner has to share the role.
void TeamLayer::onSwapTapped(int position) {
    if (m_swapping) {
        return;
    }
    if (m_swapMode) {
        endSwapMode();
        return;
    }
    m_swapMode = true;
    m_swapFirst = position;
    const PlayerRole role = roleAtPosition(position);
    for (std::size_t i = 0; i < m_cards.size(); ++i) {
        const bool same = roleAtPosition(static_cast<int>(i)) == role;
        const auto card = m_cards[i]->child("my_players");
        setChildVisible(*card, "reaplce_anim", same);
        card->child<engine::Widget>("player_1")->setTouchable(same);
    }
}

// Restores the cards of both roles, since swap mode had switched off those of the other one.
void TeamLayer::endSwapMode() {
    m_swapMode = false;
    m_swapFirst = -1;
    for (const auto& item : m_cards) {
        const auto card = item->child("my_players");
        setChildVisible(*card, "reaplce_anim", false);
        card->child<engine::Widget>("player_1")->setTouchable(true);
    }
}

void TeamLayer::swapMembers(int first, int second) {
    if (first < 0 || second < 0 || first >= std::ssize(m_cards) || second >= std::ssize(m_cards) ||
        roleAtPosition(first) != roleAtPosition(second)) {
        endSwapMode();
        return;
    }
    // The time grows with the distance: positions 2 and 5 are three places apart and take 0.6
    // seconds.
    const float seconds = static_cast<float>(std::abs(first - second)) * kSwapSecondsPerPlace;
    const auto a = m_cards[static_cast<std::size_t>(first)];
    const auto b = m_cards[static_cast<std::size_t>(second)];
    const engine::Vec2 at = a->position();
    const engine::Vec2 bt = b->position();
    // Raised so that the two pass above the cards between them; the timer puts them back to 0.
    a->setZOrder(5);
    b->setZOrder(6);
    a->runAction(engine::moveTo(seconds, bt));
    b->runAction(engine::moveTo(seconds, at));
    // Clears m_swapFirst, which does no harm here because first is a copy.
    endSwapMode();
    m_swapping = true;
    // The squad is changed once the cards have arrived, 0.1 seconds after the move. Until then
    // m_swapping holds back card and swap taps. The new order is saved before the list is rebuilt
    // from it.
    scheduleOnce("swap_done", seconds + 0.1f, [this, first, second] {
        TeamList& squad = GameSession::sharedInstance().squad;
        if (first < std::ssize(squad) && second < std::ssize(squad)) {
            std::swap(squad[static_cast<std::size_t>(first)], squad[static_cast<std::size_t>(second)]);
            GameDataUtil::sharedInstance().saveData();
        }
        m_cards[static_cast<std::size_t>(first)]->setZOrder(0);
        m_cards[static_cast<std::size_t>(second)]->setZOrder(0);
        m_list->refresh();
        initTeamList();
        // An open row still shows a member by the old order, so it is closed, with nothing pending
        // to open after it.
        if (m_row) {
            m_pendingRow = -1;
            m_rowOwner = -1;
            m_shrinking = true;
        }
        m_swapping = false;
    });
}
