/*
 * Builds the popup when the layer starts: the panel, the row of rooms, the list of buddies and the
 * state of each room. Two choices then meet in the play button: ticks in the list switch it on and
 * set the rooms hopping, while m_room holds the room, preset by setUpRooms and changed by a touch.
 * Buddies and the loaded room live in the shared session, which this layer both reads and
 * overwrites. Play challenges the ticked buddies and hides the popup; Back slides it away to the
 * hub.
 */
#include "multiplayer/screens/buddy_layer.h"

#include <fmt/format.h>
#include <fmt/printf.h>
#include <algorithm>

#include "core/bridges/helper_and.h"
#include "core/constants/asset_names.h"
#include "core/menu/menu_data_manager.h"
#include "core/profile/economy.h"
#include "core/profile/user_profile.h"
#include "core/session/game_session.h"
#include "core/tables/table_managers.h"
#include "core/ui/screen_fit.h"
#include "core/ui/widgets.h"
#include "core/util/visible_rect.h"
#include "engine/director.h"
#include "hub/room/room_rules.h"

namespace {
constexpr char kLayout[] = "buddys.ExportJson";
constexpr char kRowLayout[] = "tempJson.ExportJson";
constexpr char kNoBuddy[] = "Buddy Not Selelcted"; // as the players know it
constexpr int kBuddiesFromMatches = 3;             // buddies are offered after more matches than this
constexpr float kSpinnerDegreesPerSecond = 360;
constexpr float kLoadingSeconds = 2.0f;
constexpr float kPanelDelay = 0.5f;
constexpr float kPanelSeconds = 0.5f;
constexpr float kRestY = 40;
constexpr float kHopHigh = 50;
constexpr float kHopLow = 30;
constexpr float kHopSeconds = 0.1f;
constexpr float kHopStagger = 0.2f;
constexpr float kRaisedScale = 1.3f;
// Turns stars into the points that the rating widget is given: 3.5 stars make 70.
constexpr int kStarPointsPerStar = 20;
constexpr int kFeatureBuddies = 1;
constexpr int kFrontOrder = 2;
constexpr int kLoadingOrder = 5;
// The hop runs under this number, so that it can be stopped without touching a button's other
// actions.
constexpr int kRoomAction = 51;
constexpr int kBackdropTag = 52;
// The panel's own navy, for the part of a squarer or a longer window that the panel leaves uncovered.
constexpr engine::Color kBackdrop{16, 35, 63, 255};

int roomCount() {
    return static_cast<int>(CRoomDataManager::sharedDataManager().getRoomDataMgrVector().size());
}

} // namespace

bool BuddyLayer::init() {
    if (!CricketLayer::init()) {
        return false;
    }
    Loading();
    return true;
}

void BuddyLayer::Loading() {
    m_built = false;
    addScreenBackdrop(*this, kBackdrop, kBackdropTag);
    m_layout = addLayoutLayer(*this, kLayout);
    m_panel = m_layout->find<engine::Widget>("Challenge_panel");
    // Fitted before it slides in, so that it comes to rest with its middle on the screen's.
    fitToScreen(*m_panel);
    m_panel->setTouchable(true);
    initWithPopup(MenuState::Buddies, OpenKind::Slide, m_panel, {0, 0});
    m_panel->setVisible(true);
    // A name that the layout lacks, or that is no widget, is passed over by the cast.
    for (const char* name : {"backbtn", "listview", "selectall", "textfillimg", "invitation"}) {
        if (auto widget = std::dynamic_pointer_cast<engine::Widget>(m_panel->findOrNull(name))) {
            widget->setTouchable(true);
        }
    }
    m_panel->setZOrder(kFrontOrder);
    setChildVisible(*m_panel, "BitmapLabel_27", true);

    const auto loading = m_panel->find<engine::Widget>("loding_bar");
    loading->setVisible(true);
    loading->setTouchable(true);
    loading->setZOrder(kLoadingOrder);
    loading->find("loding_screen")
        ->runAction(engine::repeatForever(engine::rotateBy(1.0f, kSpinnerDegreesPerSecond)));
    m_roomPanel = m_layout->find<engine::Widget>("Panel_2_0");
    // The rooms' row rests on the panel's bottom edge, which a shrunk panel lifts off the screen's.
    m_roomRestY = std::max(VisibleRect::bottom().y, m_panel->worldBox().minY());
    // The row waits where moveRoomPanel(false) would send it, lower by the y of the screen's
    // centre, until the delayed action below brings it up.
    m_roomPanel->setPosition({VisibleRect::center().x, m_roomRestY - VisibleRect::center().y});
    m_roomPanel->setScale(partWidthFitScale(*m_roomPanel));

    bindButton(*m_panel, "backbtn", [this] { close(); });
    const auto play = bindButton(*m_panel, "play", [this] { playBtnTouchEvent(); });
    // Nothing is ticked yet; ticksChanged switches the button on.
    setActive(*play, false);

    auto& session = GameSession::sharedInstance();
    // Three matches played are not enough, the fourth opens the list. Until then the session's own
    // list is emptied, not a copy, so fillList adds no rows and a touched room only brings up the
    // message.
    const bool offered = UserProfile::sharedInstance().matchesPlayed > kBuddiesFromMatches;
    if (!offered) {
        session.buddies.clear();
    }
    setChildVisible(*m_panel, "condition_penal", !offered);
    setChildVisible(*m_panel, "no_buddy_panel", false);
    if (offered) {
        // The spinner stays for two seconds although the rows are added at once. Whether to say
        // that there are no buddies is decided when the delay ends, from the list as it is then.
        runAction(engine::sequence({engine::delay(kLoadingSeconds), engine::call([this, loading] {
                                        loading->find("loding_screen")->stopAllActions();
                                        setActive(*loading, false);
                                        setChildVisible(*m_panel, "no_buddy_panel",
                                                        GameSession::sharedInstance().buddies.empty());
                                    })}));
    } else {
        setActive(*loading, false);
    }

    // Ticks come back through this callback, which keeps the play button and the hopping rooms in
    // step with the list.
    m_buddies.attach(*m_panel, [this] { ticksChanged(); });
    m_panel->child<engine::Widget>("selectall")->setTouchable(offered && !session.buddies.empty());
    fillList();
    setBackKeyEnabled(true);
    // The popup keeps touches from the hub beneath, and its widgets come first.
    addTouchDelegate(kMenuTouchPriority, true);
    // The cast is unchecked, so the layout's parent has to be a Layer.
    static_cast<engine::Layer*>(m_layout->parent())->enableTouch(kMenuTouchPriority - 1);
    m_roomPanel->runAction(
        engine::sequence({engine::delay(kPanelDelay), engine::call([this] { moveRoomPanel(true); })}));

    bindButton(*m_panel, "textfillimg", [this] { challegeTextfieldPanelTouch(); });
    setUpRooms();
    m_animating = false;
    MenuDataManager::sharedInstance().triedFeatures.push_back(kFeatureBuddies);
    m_built = true;
}

void BuddyLayer::challegeTextfieldPanelTouch() {
    const auto field = m_panel->child<engine::Widget>("textfillimg")->child<engine::TextField>("search");
    if (!field->isOpen()) {
        field->open();
    }
}

// Every row starts as offline with the default picture; nothing here asks for the real state.
void BuddyLayer::fillList() {
    const auto& buddies = GameSession::sharedInstance().buddies;
    for (const BuddyStruct& buddy : buddies) {
        const auto row = m_buddies.add(kRowLayout, buddy.userId, buddy.name);
        showPicture(*row->find("img_panel"), image_file::kDefaultPicture, 0, true);
        setChildVisible(*row, "online", false);
        setChildVisible(*row, "offline", true);
        setChildVisible(*row, "massage", false);
        MenuDataManager::progressRatingStars(*row->find("starpanel"),
                                             static_cast<int>(buddy.star * kStarPointsPerStar));
    }
    m_buddies.reset();
}

// Goes through the rooms in table order. A locked room is skipped without a change to m_room; an
// unlocked one is loaded into the session to learn its fee. The session is thus left with the last
// unlocked room loaded, not necessarily the one in m_room.
void BuddyLayer::setUpRooms() {
    auto& session = GameSession::sharedInstance();
    const auto& rooms = CRoomDataManager::sharedDataManager().getRoomDataMgrVector();
    const int runs = UserProfile::sharedInstance().totalRuns;
    m_unlockedRooms.clear();
    m_room = -1;
    for (int i = 0; i < roomCount(); ++i) {
        const auto button = m_roomPanel->child<engine::Widget>(fmt::sprintf("room_%d", i));
        button->setTouchable(false);
        button->setTag(i);
        const bool locked =
            isRoomLocked(rooms[static_cast<std::size_t>(i)], i, runs, session.getUnLockedRoomID());
        setChildVisible(*button, "lock", locked);
        // A padlock stands in for the number of a room not yet open.
        setChildVisible(*button, "room_no", !locked);
        if (locked) {
            setChildVisible(*button, "gray", false);
            continue;
        }
        session.room.LoadAllData(i);
        const bool affordable =
            GameEconomyInfo::sharedEconomyinfo().isAvailable(Currency::Coins, session.room.entryFees);
        setChildVisible(*button, "gray", !affordable);
        // Play without a room touched takes the last unlocked one, and only if its fee is covered.
        m_room = affordable ? i : -1;
        // With rooms 0 and 1 unlocked and only the fee of 0 covered, m_room ends as -1, yet room 0
        // is bound and hops. Touching it sets m_room to 0, and Play then works.
        if (affordable) {
            m_unlockedRooms.push_back(button);
            bindButton(button, [this, i] { roomBtnTouchEvent(i); });
            setLabelText(*button, "room_no", fmt::format("{}", i + 1));
        }
    }
}

void BuddyLayer::roomBtnTouchEvent(int room) {
    if (GameSession::sharedInstance().buddies.empty()) {
        HelperAnd::showMessage(kNoBuddy);
        return;
    }
    // The choice moves only when the room's data loads; otherwise the earlier one stands.
    if (GameSession::sharedInstance().room.LoadAllData(room)) {
        m_room = room;
    }
}

// Switching off only clears the flag. Each button looks at it when it lands, and then ends its own
// hop and returns to its rest height. For an immediate stop there is resetRooms.
void BuddyLayer::animateRooms(bool on) {
    if (!on) {
        m_animating = false;
        return;
    }
    // Each further tick calls this again, and without the check the buttons would get a second hop
    // on top of the first.
    if (m_animating) {
        return;
    }
    m_animating = true;
    // The unlocked rooms hop one after the other, the hopping one raised.
    const auto count = m_unlockedRooms.size();
    for (std::size_t i = 0; i < count; ++i) {
        const auto button = m_unlockedRooms[i];
        // The last button hands over to the first. A single unlocked room is its own successor, so
        // it is lowered and raised again in one step and stays large.
        const auto next = m_unlockedRooms[(i + 1) % count];
        // Taken once, before the hop starts, so that the button moves only up and down.
        const float x = button->position().x;
        button->runAction(engine::repeatForever(engine::sequence(
                              {engine::delay(kHopStagger * static_cast<float>(i)),
                               engine::moveTo(kHopSeconds, {x, kHopHigh}),
                               engine::moveTo(kHopSeconds, {x, kHopLow}), engine::call([this, button, next] {
                                   button->setScale(1.0f);
                                   next->setScale(kRaisedScale);
                                   if (!m_animating) {
                                       button->stopAction(kRoomAction);
                                       button->setPosition({button->position().x, kRestY});
                                   }
                               })})),
                          kRoomAction);
    }
    // Nobody lands before the first button to raise it, so it is raised here. With no room
    // unlocked there is no front to take.
    if (!m_unlockedRooms.empty()) {
        m_unlockedRooms.front()->setScale(kRaisedScale);
    }
}

// Puts back all rooms at once, wherever in a hop they are, and clears the flag so that the next
// tick can start the hopping anew.
void BuddyLayer::resetRooms() {
    m_animating = false;
    for (int i = 0; i < roomCount(); ++i) {
        const auto button = m_roomPanel->child<engine::Widget>(fmt::sprintf("room_%d", i));
        button->stopAction(kRoomAction);
        button->setScale(1.0f);
        button->setPosition({button->position().x, kRestY});
    }
}

// Ticking a second buddy changes nothing for the rooms, as animateRooms returns while they hop.
// Only the removal of the last tick brings them to rest.
void BuddyLayer::ticksChanged() {
    const int ticked = m_buddies.tickedCount();
    const auto play = m_panel->child<engine::Widget>("play");
    setActive(*play, ticked > 0);
    if (ticked > 0) {
        animateRooms(true);
    } else {
        resetRooms();
    }
    m_lastTicked = ticked;
}

// With a rest height of 0 and a centre at y 320, the row goes to 0 on the way in and to -320 on
// the way out; its x stays.
void BuddyLayer::moveRoomPanel(bool in) {
    const float y = m_roomRestY - (in ? 0 : VisibleRect::center().y);
    m_roomPanel->runAction(engine::backOut(engine::moveTo(kPanelSeconds, {m_roomPanel->position().x, y})));
}

void BuddyLayer::playBtnTouchEvent() {
    // A room whose fee the coins do not cover cannot be played.
    if (m_room < 0) {
        return;
    }
    const auto play = m_panel->child<engine::Widget>("play");
    // Off before the challenge goes out, so that a second tap cannot send it twice.
    play->setTouchable(false);
    // Needed when no room was touched: setUpRooms leaves whichever unlocked room it loaded last in
    // the session.
    GameSession::sharedInstance().room.LoadAllData(m_room);
    challengeFriends(m_buddies.tickedIds(), m_layout);
    setVisible(false);
}

void BuddyLayer::onBackKey() {
    // A second press during the slide must not start another close.
    setBackKeyEnabled(false);
    close();
}

void BuddyLayer::close() {
    if (isClosing()) {
        return;
    }
    // The row of rooms gets its own move, next to the one that takes the panel away.
    moveRoomPanel(false);
    removeWithAction(MenuState::Hub, CloseKind::Slide, m_panel, nullptr, {0, 0});
}
