// The room pages of random-player and friends play, and what a tap on a room does.
#include <fmt/format.h>

#include "core/bridges/analytics.h"
#include "core/bridges/helper_and.h"
#include "core/bridges/kestro_helper.h"
#include "core/media_player.h"
#include "core/profile/economy.h"
#include "core/profile/user_profile.h"
#include "core/session/game_session.h"
#include "core/tables/table_managers.h"
#include "core/ui/screen_fit.h"
#include "core/ui/widgets.h"
#include "core/util/lists.h"
#include "core/util/visible_rect.h"
#include "hub/room/game_room_layer.h"
#include "hub/room/room_rules.h"
#include "match/lobby/loading_layer.h"
#include "multiplayer/screens/invite_fb_friends_layer.h"

namespace {

constexpr char kPageLayout[] = "scrollroom.ExportJson";
constexpr int kBallsInOver = 6;
constexpr engine::Color kUnlockPriceColour{255, 255, 0, 255};

// A room's position in this list is the index used throughout: as page tag, in button names and in
// the lock rule.
const std::vector<RoomStruct>& rooms() {
    return CRoomDataManager::sharedDataManager().getRoomDataMgrVector();
}

int coins() {
    return GameEconomyInfo::sharedEconomyinfo().coins().getCurrencyValue();
}

engine::WidgetPtr widgetAt(const engine::Node& parent, std::string_view path) {
    return parent.child<engine::Widget>(path);
}

} // namespace

// Builds one page per room in table order, fills in its texts and binds its buttons. Each page
// carries two faces, the open card and the lock panel, and applyLockRule chooses between them.
void GameRoomLayer::initPageView() {
    m_pages = m_roomPanel->child<engine::PageView>("roomlist");
    m_pages->setPosition({0, 0});
    const engine::Size size = m_pages->size();
    for (std::size_t i = 0; i < rooms().size(); ++i) {
        const RoomStruct& room = rooms()[i];
        const int index = static_cast<int>(i);
        const engine::WidgetPtr page = engine::loadLayout(kPageLayout);
        page->setTag(index);
        page->setPosition({size.width / 2, size.height / 2});
        m_pages->addPage(page);

        const auto centre = widgetAt(*page, "center_Panel_0");
        setLabelText(*centre, "penal_no.", room.roomName);
        const auto reward = widgetAt(*centre, "reward");
        const auto fee = widgetAt(*reward, "Button_10");
        // Both widgets are looked up before this loop because setName replaces the names they are
        // found by. The new name carries the room index, which pageBtnTouchEvent reads back.
        for (const auto& button : {reward, fee}) {
            button->setName(roomButtonName(index));
            // The callback belongs to the button, so holding the button strongly in it would make
            // a cycle that keeps it alive. The weak pointer avoids that.
            bindButton(button, [this, weak = std::weak_ptr<engine::Widget>(button)] {
                if (auto tapped = weak.lock()) {
                    pageBtnTouchEvent(*tapped);
                }
            });
        }
        setChildVisible(*fee, fmt::format("Prize_bg_{}", room.roomId), true);
        setLabelText(*fee, "amount", fmt::format("^{}", room.entryFees));
        setLabelText(*reward, "unlock_prize_0", fmt::format("^{}", room.reward));
        // Whole overs only: 12 balls give "2.0", and balls left over from the division are
        // dropped.
        setLabelText(*reward, "noofovers", fmt::format("{}.0", room.totalBalls / kBallsInOver));
        setLabelText(*reward, "BitmapLabel_71_0", fmt::format("Game Point :{}", room.gamePoints));
        // These children are numbered from 1, while the index starts at 0.
        setChildVisible(*centre, fmt::format("room_{}", index + 1), false);

        const auto lock = widgetAt(*page, "root_panel");
        setLabelText(*lock, "penal_no.", room.roomName);
        const auto lockButton = widgetAt(*lock, "lock_btn");
        setLabelText(*lockButton, "unlock_prize", fmt::format("^{}", room.reward));
        setLabelText(*lockButton, "over_text", fmt::format("Score {} Runs to Unlock", room.unlockScore));
        setLabelText(*lockButton, "matche_no", fmt::format("{}{}", room.totalBalls / kBallsInOver, ".0"));
        const auto price = widgetAt(*lockButton, "Button_10");
        setLabelText(*price, "amount", fmt::format("^ {}", room.unlockCoins));
        price->child("amount")->setColor(kUnlockPriceColour);
        for (const auto& button : {lockButton, price}) {
            // The index goes into the tag here, not the name: applyLockRule finds these two
            // buttons again by their layout names, so they must keep them.
            button->setTag(index);
            button->onTouch([this](engine::Widget& sender, engine::TouchPhase phase) {
                // A touch reports several phases; acting on the last one alone makes one tap count
                // once.
                if (phase == engine::TouchPhase::Ended) {
                    MediaPlayer::playSFXButton();
                    lockPanelTouchEvent(sender);
                }
            });
        }
        // The room's card keeps clear of the bars at the bottom edge and of the title ribbon, about as deep,
        // at the top.
        const float bars = 2 * kBottomBarsHeight * screenWidthFitScale();
        fitToScreen(*centre, bars);
        fitToScreen(*lock, bars);
        applyLockRule(*page, index);
    }
}

// Sets the touch and visibility state of a page from the player's runs and unlocked room. It sets
// both outcomes in full, so it serves the first build as well as later refreshes.
void GameRoomLayer::applyLockRule(engine::Widget& page, int index) {
    const RoomStruct& room = rooms()[static_cast<std::size_t>(index)];
    const int unlocked = GameSession::sharedInstance().getUnLockedRoomID();
    const bool locked = isRoomLocked(room, index, UserProfile::sharedInstance().totalRuns, unlocked);
    const auto centre = widgetAt(page, "center_Panel_0");
    const auto lock = widgetAt(page, "root_panel");
    const auto lockButton = widgetAt(*lock, "lock_btn");
    const auto price = widgetAt(*lockButton, "Button_10");
    centre->setTouchable(!locked);
    lock->setVisible(locked);
    // The panel itself takes no touches even when shown; the two buttons on it do.
    lock->setTouchable(false);
    lockButton->setTouchable(locked);
    price->setTouchable(locked);
    if (locked) {
        // The instant offer is named only on the room right after the last unlocked one: with 1
        // unlocked, the room whose roomId is 2.
        setLabelText(*price, "BitmapLabel_125_0", room.roomId == unlocked + 1 ? "Instant Unlock" : "Locked");
    }
}

// Call after the unlocked room has changed. A page whose tag matches no room is left alone.
void GameRoomLayer::refreshPageView() {
    for (const auto& page : m_pages->pages()) {
        if (isIndexOf(rooms(), page->tag())) {
            applyLockRule(*page, page->tag());
        }
    }
}

// Gathers the facts, lets decideRoomEntry choose, then acts on the answer. Only StartMatch leaves
// the switch; every other answer returns from it.
void GameRoomLayer::pageBtnTouchEvent(engine::Widget& button) {
    GameSession& session = GameSession::sharedInstance();
    const int index = roomIndexOfButton(button.name());
    // A name without a leading number comes back as -1 and stops here, before it could index the
    // room list.
    if (!isIndexOf(rooms(), index)) {
        return;
    }
    RoomEntryFacts facts;
    facts.network = HelperAnd::IsNetworkAvailable();
    facts.index = index;
    facts.centredPage = m_pages->currentPage();
    // The room's data is loaded before the energy check. Offline, or for a page that is not
    // centred, the check is skipped; decideRoomEntry answers those cases before it looks at
    // squadFit.
    if (facts.network) {
        session.room.LoadAllData(index);
        facts.squadFit = facts.index == facts.centredPage && session.consumeEnergyCheck(index);
    }
    facts.coins = coins();
    facts.entryFee = rooms()[static_cast<std::size_t>(index)].entryFees;
    facts.mode = session.gameMode;

    switch (decideRoomEntry(facts)) {
        case RoomEntry::Nothing: return;
        case RoomEntry::NoNetwork: showNoNetwork(); return;
        case RoomEntry::NeedEnergy: addEnergyPopUp(); return;
        case RoomEntry::NeedCoins: HelperAnd::showMessage(kNotEnoughCoins); return;
        case RoomEntry::InviteFriends:
            HelperAnd::resetKeyPressPrevTime();
            if (!InviteFBFriendsLayer::sharedInstance().isVisible()) {
                InviteFBFriendsLayer::sharedInstance().visibleLayer(true, MenuState::SocialFriends);
            }
            return;
        case RoomEntry::StartMatch: break;
    }
    HelperAnd::resetKeyPressPrevTime();
    // Comes after the switch, so an entry refused for coins, network or energy does not get this
    // far.
    session.consumeEnergyNew(index);
    // Without this a second tap while the lobby slides in could start the match twice.
    button.setTouchable(false);
    m_pages->setTouchable(false);
    session.startKind = StartKind::NewMatch;
    const auto lobby = LoadingLayer::build(MenuState::Lobby);
    removeWithAction(MenuState::Lobby, CloseKind::PushRight, m_layout, lobby, {VisibleRect::right().x, 0});
    AnalyticX::logEvent(analytics::kRoomNSelected, index);
    KestroHelper::sharedInstance().hideDiscoveryItem();
}

// Handles a tap on a locked room. Rooms are bought in order, so a room further ahead only names
// the one before it.
void GameRoomLayer::lockPanelTouchEvent(engine::Widget& button) {
    const int index = button.tag();
    if (!isIndexOf(rooms(), index)) {
        return;
    }
    const RoomStruct& room = rooms()[static_cast<std::size_t>(index)];
    const int unlocked = GameSession::sharedInstance().getUnLockedRoomID();
    const EarlyUnlock decision =
        decideEarlyUnlock(index, m_pages->currentPage(), unlocked, coins(), room.unlockCoins);
    if (decision == EarlyUnlock::Nothing) {
        return;
    }
    if (decision == EarlyUnlock::NamePreviousRoom) {
        // With room 0 unlocked, a tap on room 2 names room 1. The index minus one stays valid as
        // long as the unlocked id is not below -1.
        HelperAnd::showMessage(
            fmt::format("Unlock Room:'{}'  ", rooms()[static_cast<std::size_t>(index - 1)].roomName));
        return;
    }
    HelperAnd::showMessage(fmt::format("Score {} Runs To Unlock", room.unlockScore));
    if (decision == EarlyUnlock::NeedCoins) {
        HelperAnd::showMessage(kNotEnoughCoins);
        return;
    }
    // Only the Buy decision gets here, and it has already compared the coins with this price.
    GameEconomyInfo::sharedEconomyinfo().coins().SpendCurrency(room.unlockCoins);
    onRoomUnLockResponse(true, index);
}

// Completes a purchase. Touches come back in either case; a failed one changes nothing else.
void GameRoomLayer::onRoomUnLockResponse(bool done, int index) {
    m_ui->enableTouch();
    if (!done) {
        return;
    }
    GameSession& session = GameSession::sharedInstance();
    // Must be stored before refreshPageView, since applyLockRule reads the unlocked id from the
    // session.
    session.setUnLockedRoomID(index);
    AnalyticX::logEvent(analytics::kRoomNUnlockedByCoins, index);
    refreshPageView();
    if (opensFirstTournament(session.getUnLockedRoomID(), session.getUnLockedTournamentID())) {
        session.setUnLockedTournamentID(0);
    }
}
