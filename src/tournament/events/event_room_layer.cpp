/*
 * Shows one event's room with its fee, leaderboard and play button, and starts the match. Loading
 * settles which event is meant, places the bottom row and fills the single page. From then on
 * update refreshes the coin balance and slides the layout aside for popups. Pressing play loads
 * the room into the shared GameSession and checks the fee, then hands over to the loading screen.
 */
#include "tournament/events/event_room_layer.h"

#include <algorithm>

#include "backend/parse_manager.h"
#include "core/bridges/helper_and.h"
#include "core/media_player.h"
#include "core/menu/menu_data_manager.h"
#include "core/profile/economy.h"
#include "core/session/game_session.h"
#include "core/tables/table_managers.h"
#include "core/ui/screen_fit.h"
#include "core/ui/widgets.h"
#include "core/util/lists.h"
#include "core/util/text.h"
#include "core/util/visible_rect.h"
#include "engine/settings.h"
#include "match/lobby/loading_layer.h"
#include "tournament/event_manger.h"
#include "tournament/events/event_list_layer.h"
#include "tournament/events/event_picture.h"

using namespace engine;

namespace {

// The keys of its timers.
constexpr char kShowListTimer[] = "showList";

constexpr float kSlideSeconds = 0.5f;
// Kept clear between the bottom row's parts, and between them and the window's edges.
constexpr float kRowMargin = 8;

// An event that is not joined gives way to the first joined one. If nothing is joined, the current
// id stays, and the result is null when that event is not listed.
const TimedEvent* chooseEvent() {
    EventManger& store = EventManger::sharedInstance();
    if (!store.isUserAlreadyJoinedEvent(store.currentEventId) && !store.joined.empty())
        store.currentEventId = store.joined.front().eventId;
    return store.geteventdata(store.currentEventId);
}

void EventLeaderBoardBtnCallBack() {
    // Reset before the fetch, so that it cannot wipe what the fetch brings.
    GameSession::sharedInstance().resetELeaderboard();
    ParseManager::sharedInstance().fetchEDailyTopUsers();
    HelperAnd::OpeUri(deployment()["events_url"].asString() +
                      "eventRuntimeList.html?eventId=" + EventManger::sharedInstance().currentEventId);
}

void EventPanelBtnCallBack(Widget& panel, TouchPhase phase) {
    // Lit while the finger is down or moving; the other phases put it out, and only Ended plays
    // the sound.
    setChildVisible(panel, "selection", phase == TouchPhase::Began || phase == TouchPhase::Moved);
    if (phase == TouchPhase::Ended)
        MediaPlayer::playSFXButton();
}

} // namespace

std::shared_ptr<EventRoomLayer> EventRoomLayer::build() {
    auto layer = create();
    layer->Loading();
    return layer;
}

void EventRoomLayer::Loading() {
    const TimedEvent* event = chooseEvent();
    if (!event) {
        // Loading runs inside build, before the caller has received the layer, so the change to
        // the list is put off to a timer. m_layout stays null on this path, and returning here
        // keeps scheduleUpdate from starting an update that would use it.
        scheduleOnce(kShowListTimer, 0, [this] {
            removeWithAction(MenuState::EventList, CloseKind::AtOnce, nullptr, EventListLayer::build());
        });
        return;
    }
    m_layout = addLayoutLayer(*this, "event_screen.ExportJson");
    initWithPopup(MenuState::EventRoom, OpenKind::None, m_layout);
    alignUI();
    for (const char* button :
         {"event_gameroom/bottom_right/back_btn", "event_gameroom/bottom_center/add_event_btn"})
        bindButton(*m_layout, button, [this] { backBtnCallBack(); });
    showEventPicture(*m_layout, "event_gameroom/bottom_center/eventappicon", event->iconPath);
    initPageView(*event);
    showBalance();
    scheduleUpdate();
}

void EventRoomLayer::alignUI() {
    const NodePtr room = m_layout->child("event_gameroom");
    room->child("top_right")->setPosition(VisibleRect::rightTop());
    const NodePtr centre = room->child("bottom_center");
    const NodePtr corner = room->child("bottom_right");
    // The event's icon and the list button stand in the middle of the bottom edge, the back button in its
    // corner. Where the window is too narrow for that, the row runs from the left edge to the back button,
    // shrunk no more than it must be to fit between them.
    float left = 0;
    float right = 0;
    // The boxes are measured from the panel's own origin. Both limits start at 0, so left is never
    // positive and right never negative.
    for (const NodePtr& part : centre->children()) {
        left = std::min(left, part->boundingBox().minX());
        right = std::max(right, part->boundingBox().maxX());
    }
    float cornerWidth = 0;
    for (const NodePtr& part : corner->children()) {
        // The corner's parts reach to the left of its origin, so the lowest x, negated, is the
        // width they take.
        cornerWidth = std::max(cornerWidth, -part->boundingBox().minX());
    }
    const float seen = VisibleRect::width() - 2 * kRowMargin;
    // With parts from -200 to 200 and a corner 100 wide, the row needs 508. A window of 1000
    // leaves 984, so the scale stays 1. A window of 270 leaves 254, and everything is halved.
    const float scale = std::min(1.0f, seen / (right - left + kRowMargin + cornerWidth));
    Vec2 middle = VisibleRect::bottom();
    middle.x = std::max(middle.x, VisibleRect::origin().x + kRowMargin - left * scale);
    // In that window of 270, starting at x 0, the middle at 135 lies above the left limit of 108
    // and is pulled to 116, clear of the back button. The scale keeps this limit to the right of
    // the left one, so the second step cannot undo the first.
    middle.x = std::min(middle.x, VisibleRect::right().x - (cornerWidth + kRowMargin + right) * scale);
    const Vec2 outOfSight{0, MenuDataManager::sharedInstance().panelOffset};
    for (const auto& [panel, place] : {std::pair{centre, middle}, {corner, VisibleRect::rightBottom()}}) {
        panel->setScale(scale);
        // Both panels start below their places by panelOffset, wait half a second and slide up.
        panel->setPosition(place - outOfSight);
        panel->runAction(sequence({delay(kSlideSeconds), backOut(moveTo(kSlideSeconds, place))}));
    }
}

void EventRoomLayer::initPageView(const TimedEvent& event) {
    const auto pages = m_layout->child<PageView>("event_penal/roomlist");
    const WidgetPtr page = loadLayout("event_room.ExportJson");
    // There is a single page, so there is nothing to swipe to.
    pages->setTouchable(false);
    page->setPosition(pages->size().center());
    pages->addPage(page);
    fitToScreen(*page);

    const int roomId = UtilHelper::toInt(event.roomId);
    const auto panel = page->child<Widget>("center_Panel");
    panel->onTouch(EventPanelBtnCallBack);
    // The callback keeps the number and not the event, which belongs to the store's vector.
    bindButton(*panel, "play_btn", [this, roomId] { EnterEventBtnCallBack(roomId); });
    bindButton(*panel, "leaderboardBtn", EventLeaderBoardBtnCallBack);

    const RoomStruct* room =
        findBy(CRoomDataManager::sharedDataManager().getRoomDataMgrVector(), &RoomStruct::roomId, roomId);
    // A room missing from the table shows a fee of 0, and the page still opens.
    setLabelText(*panel, "reward/fee_amaunt", std::to_string(room ? room->entryFees : 0));
    setLabelText(*panel, "eventnamelabel", "01");
    setLabelText(*panel, "event_name", event.name);
    showEventPicture(*panel, "reward/event_img", event.imagePath);
}

void EventRoomLayer::showBalance() {
    setLabelText(*m_layout, "event_gameroom/top_right/coinBtn/totalcoinlabel",
                 std::to_string(GameEconomyInfo::sharedEconomyinfo().coins().getCurrencyValue()));
}

void EventRoomLayer::update(float /*seconds*/) {
    showBalance();

    // Makes way for a popup, and comes back when it has gone.
    SlideState& slide = MenuDataManager::sharedInstance().hubSlideState;
    // A closing screen is left alone, because stopAllActions below would cut its own movement
    // short. Slide states other than these two ask nothing of this screen.
    if (isClosing() || (slide != SlideState::EnteredFromRight && slide != SlideState::Closed))
        return;
    // Closed brings the layout back to 0; EnteredFromRight sends it out to the left by the x of
    // the window's right edge.
    const float x = slide == SlideState::Closed ? 0 : -VisibleRect::right().x;
    m_layout->stopAllActions();
    m_layout->runAction(backOut(moveTo(kSlideSeconds, {x, 0})));
    // The state is shared and has to be used up here, or the slide would start afresh on each
    // frame.
    slide = SlideState::Idle;
}

void EventRoomLayer::EnterEventBtnCallBack(int roomIndex) {
    GameSession& session = GameSession::sharedInstance();
    // Loaded first, since the fee checked below is read from the session's room. A refusal for
    // lack of coins leaves that room loaded.
    if (!session.room.LoadAllData(roomIndex)) {
        HelperAnd::showMessage("This event cannot be played.");
        return;
    }
    if (!GameEconomyInfo::sharedEconomyinfo().isAvailable(Currency::Coins, session.room.entryFees)) {
        HelperAnd::showMessage("Not enough coins for the entry fee.");
        return;
    }
    // Set only after both checks, so a refused entry does not mark the next match as an event's.
    // The mode and the start kind are in place before LoadingLayer is built.
    EventManger::sharedInstance().eventMatch = true;
    session.gameMode = GameMode::RandomPlayer;
    session.startKind = StartKind::NewMatch;
    removeWithAction(MenuState::Lobby, CloseKind::PushRight, m_layout, LoadingLayer::build(MenuState::Lobby));
}

// Serves both the back button and the event button in the bottom row.
void EventRoomLayer::backBtnCallBack() {
    removeWithAction(MenuState::BackToEventList, CloseKind::PushLeft, m_layout, EventListLayer::build());
}
