/*
 * Lists the challenges received from others in a popup, where each can be accepted or dropped. The
 * session's received records are the source: initListView() makes a row for each and gathers the
 * room ids, m_rooms checks these step by step from update(), and markRows() then opens either the
 * accept button or the row itself to touches. Handlers carry the text of their record, not its
 * index. A repeating action rebuilds the rows when more challenges have come in, and the popup
 * closes itself once none are left.
 */
#include "multiplayer/screens/invitation_recived_layer.h"

#include <fmt/format.h>
#include <fmt/printf.h>
#include <algorithm>

#include "core/menu/menu_data_manager.h"
#include "core/profile/economy.h"
#include "core/session/game_session.h"
#include "core/tables/table_managers.h"
#include "core/ui/screen_fit.h"
#include "core/ui/widgets.h"
#include "core/util/visible_rect.h"
#include "hub/popups/energy_popup.h"
#include "match/lobby/loading_layer.h"
#include "multiplayer/rules/challenge.h"
#include "multiplayer/screens/friend_list.h"

namespace {
constexpr char kLayout[] = "notification.ExportJson";
constexpr char kRowLayout[] = "notification_panel.ExportJson";
constexpr char kVersion[] = "v3"; // rooms of this game's version can be joined
constexpr float kRefreshSeconds = 2.0f;
// The tag by which close() finds the repeating refresh and stops it.
constexpr int kRefreshAction = 61;

// Empty when the record cannot be read; such a row gets blank texts and a reward of 0, and its
// accept button does nothing.
std::optional<Challenge> challengeOf(const std::string& record) {
    return Challenge::parse(record);
}

// Moves the challenge to the expired ones; found by its text, since the list may have changed.
void removeRecord(const std::string& record) {
    auto& session = GameSession::sharedInstance();
    const auto& received = session.challenges.received;
    const auto found = std::find(received.begin(), received.end(), record);
    if (found != received.end()) {
        session.removeFromChallengesReceived(static_cast<int>(found - received.begin()));
    }
}
} // namespace

void InvitationRecivedLayer::Loading(engine::Vec2 point) {
    m_point = point;
    m_layout = addLayoutLayer(*this, kLayout);
    m_panel = m_layout->child<engine::Widget>("rootpanel");
    fitToScreen(*m_panel);
    initWithPopup(MenuState::Challenges, OpenKind::Slide, m_panel, m_point);
    bindButton(*m_panel, "back_btn_0", [this] { close(); });
    m_list = m_panel->find<engine::ListView>("invitaionlist");
    runAction(engine::repeatForever(
                  engine::sequence({engine::delay(kRefreshSeconds), engine::call([this] { refresh(); })})),
              kRefreshAction);
    initLabelData();
    initListView();
    // The popup keeps touches from the hub beneath, and its widgets come first.
    addTouchDelegate(kMenuTouchPriority, true);
    static_cast<engine::Layer*>(m_layout->parent())->enableTouch(kMenuTouchPriority - 1);
    setBackKeyEnabled(true);
}

void InvitationRecivedLayer::initLabelData() {
    const auto& received = GameSession::sharedInstance().challenges.received;
    setLabelText(*m_panel->find("challenge_panel"), "no", fmt::format("{}", received.size()));
    // Closes on an empty list only while this popup's own state is the current one, so that a late
    // call does not disturb a menu that has moved on.
    if (received.empty() && MenuDataManager::sharedInstance().getCurrentState() == MenuState::Challenges) {
        close();
    }
}

void InvitationRecivedLayer::initListView() {
    auto& session = GameSession::sharedInstance();
    // A copy, so the loop does not depend on the session's own list while it works on the session.
    const TextList received = session.challenges.received;
    m_shown = received.size();
    m_rows.clear();
    m_list->removeAllItems();
    session.removeAllChallengesRoomInfo();
    const auto& rooms = CRoomDataManager::sharedDataManager().getRoomDataMgrVector();
    for (std::size_t i = 0; i < received.size(); ++i) {
        const std::string& record = received[i];
        const auto row = engine::loadLayout(kRowLayout);
        row->setTag(static_cast<int>(i));
        // The row itself answers touches only once its room is found to be gone; until the check
        // ends, neither the row nor its accept button does.
        row->setTouchable(false);
        m_list->pushItem(row);
        m_rows.push_back(row);
        const auto body = row->child<engine::Widget>("rootpanel");
        // Handlers hold what lies inside their own widget by plain pointer, or the two would keep each other.
        row->onTouch([this, record, body = body.get()](engine::Widget&, engine::TouchPhase phase) {
            invitePanelSelect(record, *body, phase);
        });
        const auto accept = body->child<engine::Widget>("selcet_btn");
        accept->setTag(static_cast<int>(i));
        bindButton(accept, [this, record, button = accept.get()] { invitationBtn(record, *button); });
        accept->setTouchable(false); // until the room is known to be there
        bindButton(*body, "cancel_btn", [this, record] { cancelBtn(record); });

        const auto challenge = challengeOf(record);
        // Records that cannot be read add an empty id and are not skipped. Rooms and rows thus
        // keep the same length and order, which markRows() needs, as it pairs them by index.
        session.addToChallengesRoomInfo(challenge ? challenge->roomId : std::string());
        setLabelText(*body, "usename", challenge ? challenge->challengerName : std::string());
        const int reward = challenge ? rooms[static_cast<std::size_t>(challenge->roomNumber)].reward : 0;
        setLabelText(*body, "prize", fmt::sprintf("^ %d", reward));
        // The id comes from the challenger: friendPicturePath keeps it inside the picture folder.
        showPicture(*body->find("img"),
                    friendPicturePath(challenge ? challenge->challengerId : std::string()), 0, true);
        setChildVisible(*body, "invite_expired", false);
    }
    m_list->refresh();
    // Started only after the loop, when the room ids of all rows are gathered. update() then calls
    // step() until it reports the end.
    m_rooms.start(session.challenges.roomInfo);
    m_checking = true;
    scheduleUpdate();
}

// Rebuilds only when the list has grown: with 3 shown, a fourth record does it, while 3 or fewer
// change nothing. A rebuild also restarts the room check, so the accept buttons are locked again
// until it ends.
void InvitationRecivedLayer::refresh() {
    if (GameSession::sharedInstance().challenges.received.size() > m_shown) {
        initListView();
        initLabelData();
    }
}

void InvitationRecivedLayer::update(float seconds) {
    CricketLayer::update(seconds);
    // Once the check is over m_checking goes false, so step() is not called again and the rows are
    // marked once per check.
    if (m_checking && m_rooms.step()) {
        m_checking = false;
        markRows();
    }
}

void InvitationRecivedLayer::markRows() {
    const auto& live = m_rooms.results();
    // A list that changed meanwhile keeps its marks.
    if (live.size() != m_rows.size()) {
        return;
    }
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        // Just one of the two takes touches: the accept button for a live room, or the row for a
        // gone one, where a tap drops the challenge.
        m_rows[i]->setTouchable(!live[i]);
        const auto accept = m_rows[i]->find<engine::Widget>("selcet_btn");
        accept->setTouchable(live[i]);
        accept->setBright(live[i]); // a gone room's button looks disabled
    }
}

void InvitationRecivedLayer::invitePanelSelect(const std::string& record, engine::Widget& body,
                                               engine::TouchPhase phase) {
    if (phase == engine::TouchPhase::Began) {
        setChildVisible(body, "invite_expired", true);
    } else if (phase == engine::TouchPhase::Ended) {
        // Must come before cancelBtn(), which rebuilds the list and may free the row that body
        // belongs to.
        setChildVisible(body, "invite_expired", false);
        cancelBtn(record);
    }
}

void InvitationRecivedLayer::addEnergyPopup() {
    EnergyPopup::showOn(*this);
}

void InvitationRecivedLayer::cancelBtn(const std::string& record) {
    // The text may be the copy held by a row's own handler, and initListView() lets go of the
    // rows, so it must not be read after this line.
    removeRecord(record);
    initListView();
    initLabelData();
}

void InvitationRecivedLayer::invitationBtn(const std::string& record, engine::Widget& button) {
    const auto challenge = challengeOf(record);
    if (!challenge || isClosing()) {
        return;
    }
    auto& session = GameSession::sharedInstance();
    // The challenge's own room decides both the energy and the fee, and nothing is spent before both pass.
    if (!session.consumeEnergyCheck(challenge->roomNumber)) {
        addEnergyPopup();
        return;
    }
    // With too few coins it stops here; the energy was only checked so far, and the challenge
    // stays in the list.
    if (!GameEconomyInfo::sharedEconomyinfo().isAvailable(Currency::Coins, session.room.entryFees)) {
        return;
    }
    session.consumeEnergyNew(challenge->roomNumber);
    // Locks the button so that a second tap cannot spend the energy again while the screens
    // change.
    button.setTouchable(false);
    // A challenge made by another version, say "v2", leaves the room id empty, yet it is still
    // used up and the lobby still opens.
    session.invitedRoomId = challenge->version == kVersion ? challenge->roomId : std::string();
    // The rows are not rebuilt here, as the lobby takes over. refresh() leaves them too, since the
    // list is now shorter than m_shown.
    removeRecord(record);
    session.gameMode = GameMode::Friend;
    session.startKind = StartKind::AcceptedChallenge;
    session.opponent.userId = challenge->challengerId;
    const auto lobby = LoadingLayer::build(MenuState::Lobby);
    // The hub is sent away as a whole, not just this popup, because close() would lead back to the
    // hub.
    if (auto* hub = dynamic_cast<CricketLayer*>(parent())) {
        hub->removeWithAction(MenuState::Lobby, CloseKind::PushRight, m_layout, lobby,
                              {VisibleRect::right().x, 0});
    }
}

void InvitationRecivedLayer::onBackKey() {
    // Turned off first, so further presses during the closing slide do not come here.
    setBackKeyEnabled(false);
    close();
}

void InvitationRecivedLayer::close() {
    if (isClosing()) {
        return;
    }
    // Stopped before the slide begins, or a refresh could rebuild the rows while the popup is
    // leaving. The test above is needed because the button, the back key and an emptied list can
    // each ask to close.
    stopAction(kRefreshAction);
    removeWithAction(MenuState::Hub, CloseKind::Slide, m_panel, nullptr, m_point);
}
