/*
 * Shows the chosen event and checks the typed code against the one listed for it. The event is
 * passed in through EventManger's currentEventId, which must be set before Loading. Events of the
 * text field move the layout and reveal the go button, whose callback either flashes the
 * wrong-code notice or records the join and opens the event's room. The join is recorded locally
 * at once, without waiting for the backend.
 */
#include "tournament/events/enter_code_layer.h"

#include "backend/parse_manager.h"
#include "backend/player_identity.h"
#include "core/bridges/helper_and.h"
#include "core/save/game_data_util.h"
#include "core/ui/screen_fit.h"
#include "core/ui/widgets.h"
#include "engine/settings.h"
#include "tournament/event_manger.h"
#include "tournament/events/event_list_layer.h"
#include "tournament/events/event_picture.h"
#include "tournament/events/event_room_layer.h"

using namespace engine;

namespace {

constexpr Vec2 kKeyboardLift{0, 150};

void joinChosenEvent() {
    EventManger& store = EventManger::sharedInstance();
    // Keeps an event from being listed and uploaded twice.
    if (store.isUserAlreadyJoinedEvent(store.currentEventId))
        return;
    // The string is built before the new entry is added, so it holds the earlier events only; the
    // new one goes along as an argument of its own.
    ParseManager::sharedInstance().uploadEventData(store.getUserJoinedEventDataString(), store.currentEventId,
                                                   player_identity::objectId());
    // The entry id comes with the backend's answer.
    store.joined.push_back({store.currentEventId, ""});
    // Saved with the entry id still empty, so the join is kept even before the answer.
    GameDataUtil::sharedInstance().saveEventlistData();
}

} // namespace

void EnterCodeLayer::Loading() {
    m_layout = addLayoutLayer(*this, "enter_code.ExportJson");
    const NodePtr root = m_layout->child("rootpanel");
    initWithPopup(MenuState::EventCode, OpenKind::None, root);
    fitToScreen(*root);

    m_go = bindButton(*root, "go", [this] { goBtnCallBack(); });
    bindButton(*root, "skip", [this] { leave(MenuState::EventList, EventListLayer::build()); });
    bindButton(*root, "white_Blue_pannel", [this] { m_field->open(); });
    bindButton(*root, "eventappicon", [] { HelperAnd::OpeUri(deployment()["events_url"].asString()); });
    m_wrongCode = root->child("instraction");
    m_wrongCode->setVisible(false);
    m_field = root->child<TextField>("TextField_addbyid");
    m_field->onEvent([this](TextField&, TextField::Event event) { textFieldEvent(event); });

    const EventManger& store = EventManger::sharedInstance();
    // For an event that is not listed, the layout's own texts and pictures stay.
    if (const TimedEvent* event = store.geteventdata(store.currentEventId)) {
        setLabelText(*root, "event_name", event->name);
        showEventPicture(*root, "eventappicon", event->iconPath);
        showEventPicture(*root, "event_img", event->imagePath);
    }
}

void EnterCodeLayer::textFieldEvent(TextField::Event event) {
    switch (event) {
        case TextField::Event::Opened:
            // A relative move, which the Closed case takes back by the same amount.
            m_layout->runAction(backOut(moveBy(0.5f, kKeyboardLift)));
            m_field->setText("");
            m_wrongCode->setVisible(false);
            break;
        case TextField::Event::Closed: m_layout->runAction(backOut(moveBy(0.5f, -kKeyboardLift))); break;
        case TextField::Event::Inserted:
            // Once shown, the button stays, even when reopening the field has emptied it.
            m_go->setVisible(m_go->isVisible() || !m_field->text().empty());
            m_wrongCode->setVisible(false);
            break;
        case TextField::Event::Deleted: break;
    }
}

void EnterCodeLayer::goBtnCallBack() {
    if (!m_go->isVisible())
        return;
    const EventManger& store = EventManger::sharedInstance();
    if (!store.isEnteredCodeValid(m_field->text(), store.currentEventId)) {
        flashWrongCode();
        return;
    }
    joinChosenEvent();
    leave(MenuState::EventRoom, EventRoomLayer::build());
}

void EnterCodeLayer::flashWrongCode() {
    // A second wrong code restarts the flash; otherwise the first run's hide would cut it short.
    // The whole run takes 1.7 seconds: four scalings of 0.3 and a pause of 0.5. It ends at scale
    // 1, ready for the next.
    m_wrongCode->stopAllActions();
    m_wrongCode->setVisible(true);
    m_wrongCode->runAction(sequence({scaleTo(0.3f, 1.2f), scaleTo(0.3f, 0.5f), scaleTo(0.3f, 1.2f),
                                     scaleTo(0.3f, 1), delay(0.5f), hide()}));
}

void EnterCodeLayer::leave(MenuState state, const NodePtr& next) {
    // Closed first, so that the field is not left open behind the next screen.
    m_field->close();
    removeWithAction(state, CloseKind::PushRight, m_layout, next);
}
