/*
 * Builds one row for each listed event and leads on to the code entry, the event's room or the
 * hub. A row's two buttons hand the event on by writing its id to EventManger's currentEventId,
 * which the next screen reads while it loads. The rows are made once in Loading, so their buttons
 * show what was joined at that moment.
 */
#include "tournament/events/event_list_layer.h"

#include "core/ui/screen_fit.h"
#include "core/ui/widgets.h"
#include "hub/room/game_room_layer.h"
#include "tournament/event_manger.h"
#include "tournament/events/enter_code_layer.h"
#include "tournament/events/event_picture.h"
#include "tournament/events/event_room_layer.h"

using namespace engine;

std::shared_ptr<EventListLayer> EventListLayer::build() {
    auto layer = create();
    layer->Loading();
    return layer;
}

void EventListLayer::Loading(Vec2 from) {
    m_layout = addLayoutLayer(*this, "event_select.ExportJson");
    const NodePtr root = m_layout->child("rootpanel");
    initWithPopup(MenuState::EventList, OpenKind::None, root, from);
    bindButton(*root, "event_panel/backbtn", [this] { backBtn(); });
    // Fitted before the rows come in: the list shows what its window holds, whatever their number.
    fitToScreen(*root);

    const auto& events = EventManger::sharedInstance().events;
    setChildVisible(*root, "no_event", events.empty());
    for (const TimedEvent& event : events) {
        const WidgetPtr row = makeRow(event);
        root->child<ListView>("event_panel/listview")->pushItem(row);
        keepTextReadable(*row);
    }
}

WidgetPtr EventListLayer::makeRow(const TimedEvent& event) {
    WidgetPtr item = loadLayout("event_panel.ExportJson");
    const NodePtr row = item->child("rootpanel");
    const bool joined = EventManger::sharedInstance().isUserAlreadyJoinedEvent(event.id);
    // The id is copied into the callbacks, since the event belongs to the store's vector, which
    // may change while the row is shown. Of the two buttons, exactly one is active: join before
    // the player has joined, enter afterwards.
    setActive(*bindButton(*row, "join_btn", [this, id = event.id] { joinBtnSelect(id); }), !joined);
    setActive(*bindButton(*row, "enter_btn", [this, id = event.id] { enterBtnSelect(id); }), joined);
    setLabelText(*row, "event_name", event.name);
    setChildVisible(*row, "back_line", true);
    showEventPicture(*row, "event_img", event.imagePath);
    return item;
}

void EventListLayer::joinBtnSelect(const std::string& eventId) {
    // Set before Loading, which looks up the event's name and pictures by this id.
    EventManger::sharedInstance().currentEventId = eventId;
    const auto codeEntry = EnterCodeLayer::create();
    codeEntry->Loading();
    removeWithAction(MenuState::EventRoom, CloseKind::PushLeft, m_layout, codeEntry);
}

void EventListLayer::enterBtnSelect(const std::string& eventId) {
    // Set before EventRoomLayer::build runs, because chooseEvent starts from this id.
    EventManger::sharedInstance().currentEventId = eventId;
    removeWithAction(MenuState::EventRoom, CloseKind::PushLeft, m_layout, EventRoomLayer::build());
}

void EventListLayer::backBtn() {
    removeWithAction(MenuState::Hub, CloseKind::PushLeft, m_layout, GameRoomLayer::create());
    // Back in the hub, the next match no longer belongs to an event.
    EventManger::sharedInstance().eventMatch = false;
}
