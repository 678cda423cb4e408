// The hub's two tournament buttons, opened and closed by the daily windows and the cool-downs, and the event
// button, shown while the backend lists any timed event.
#include "backend/parse_manager.h"
#include "core/bridges/helper_and.h"
#include "core/constants/asset_names.h"
#include "core/menu/menu_data_manager.h"
#include "core/session/game_session.h"
#include "core/ui/screen_fit.h"
#include "core/ui/widgets.h"
#include "core/util/text.h"
#include "engine/armature.h"
#include "hub/room/game_room_layer.h"
#include "hub/room/tournament_rules.h"
#include "tournament/event_manger.h"
#include "tournament/events/event_list_layer.h"
#include "tournament/events/event_room_layer.h"
#include "tournament/screens/tournament_layer.h"
#include "tournament/tournament.h"
#include "tournament/tournament_time_data.h"

namespace {

// The keys of its timers.
constexpr char kTournamentUnlockTimer[] = "tournament timer";

constexpr char kButtonsLayout[] = "hub_tournament.ExportJson";
// Indexed by the button's tag: 0 is the four-player tournament, 1 the eight-player one, as in
// lastStart and _playerTBtnCallBack.
constexpr std::array<const char*, 2> kButtons = {"4_player_btn", "8_player_btn"};
// Read with the same tag as kButtons, so the two arrays must keep the same order.
constexpr std::array<const char*, 2> kMovements = {"4_plyer_time_anim", "8_plyer_time_anim"};
constexpr char kArmatureName[] = "timeanimation";
constexpr float kFoldSeconds = 0.2f;
constexpr float kShakeStep = 0.1f;
// Marks the shake, so that a new tap can stop the one still running.
constexpr int kShakeTag = 111;
constexpr float kSceneSlideSeconds = 0.5f;

// The session keeps the last start as text; as a number of seconds it can be subtracted from the
// network time in coolDownState.
std::int64_t lastStart(int tag) {
    const GameSession& session = GameSession::sharedInstance();
    const std::string& text =
        tag == 0 ? session.getStrTournamentStartTime_4P() : session.getStrTournamentStartTime_8P();
    return UtilHelper::toInt64(text);
}

// Moves every child of the loaded layout's part into the hub's panel.
void adopt(const engine::Widget& from, engine::Node& into) {
    // A copy: moving a child out changes the list being walked.
    const auto children = from.children(); // NOLINT(performance-unnecessary-copy-initialization)
    // The copied list still holds the child once it has left its old parent, so it survives until
    // the hub's panel takes it.
    for (const engine::NodePtr& child : children) {
        child->removeFromParent(false);
        into.addChild(child);
    }
}

} // namespace

std::string GameRoomLayer::getRemainingTime(int seconds) {
    return tournamentCountdownText(seconds);
}

// Takes in the layout's parts first, because the lookups below search the hub's own panels and
// find the buttons there only after the move.
void GameRoomLayer::initTournamentButtons() {
    // The buttons have a layout of their own, which the hub's tournament panel and top-right corner take in.
    const engine::WidgetPtr parts = engine::loadLayout(kButtonsLayout);
    adopt(*parts->child<engine::Widget>("tournament_panel"), *m_tournamentPanel);
    adopt(*parts->child<engine::Widget>("top_right"), *panel("top_right"));
    keepTextReadable(*panel("top_right"));
    fitBetweenBars(m_tournamentPanel->children());

    for (int tag = 0; tag < 2; ++tag) {
        const auto holder = m_tournamentPanel->child<engine::Widget>(kButtons[tag]);
        // The tag is captured by value, so each button keeps its own number after the loop ends.
        const auto button = bindButton(*holder, "btn", [this, tag] { _playerTBtnCallBack(tag); });
        button->setTag(tag);
        const auto timeBg = holder->child<engine::Widget>("time_bg");
        setLabelText(*timeBg, "BitmapLabel_91", "Starts In");
        const auto armature = engine::make<engine::Armature>(armature_name::kTournamentTime.file);
        armature->setName(kArmatureName);
        // The animation shares the place of the countdown's background and is drawn one step above
        // it; both later fold and shake together.
        armature->setPosition(timeBg->position());
        holder->addChild(armature, timeBg->zOrder() + 1);
        armature->play(kMovements[tag]);
    }
    m_eventButton = bindButton(*panel("top_right"), "event_btn", [this] { eventBtnCallBack(); });
    // Called once directly, since the timer's first tick comes a second later and the buttons
    // would show the layout's state until then.
    updateTournamentUnlockTimer();
    schedule(kTournamentUnlockTimer, 1, [this] { updateTournamentUnlockTimer(); });
}

// Runs every second. It gathers the facts for each button, lets tournamentButtonState decide, and
// stores the answer in m_tournamentOpen, which the tap handler reads later. Two clocks are in
// play: the device's seconds of the day for the daily windows, the network time for the cool-down.
void GameRoomLayer::updateTournamentUnlockTimer() {
    TournamentTimeData& times = TournamentTimeData::sharedInstance();
    const int today = static_cast<int>(ParseManager::getDeviceTimeTodayInSec());
    const std::int64_t now = ParseManager::getNetworkTimeInSec();
    for (int tag = 0; tag < 2; ++tag) {
        TournamentWindowFacts facts;
        facts.type = times.getType();
        facts.today = today;
        // Only the addresses of the lists are taken, so the facts must not outlive this pass of
        // the loop.
        facts.starts = tag == 0 ? &times.getTimeStartSec4P() : &times.getTimeStartSec8P();
        facts.ends = tag == 0 ? &times.getTimeEndSec4P() : &times.getTimeEndSec8P();
        facts.now = now;
        facts.lastStart = lastStart(tag);
        facts.coolDownMinutes = tag == 0 ? times.getTimeDiff4P() : times.getTimeDiff8P();

        const auto holder = m_tournamentPanel->child<engine::Widget>(kButtons[tag]);
        const auto timeBg = holder->child<engine::Widget>("time_bg");
        // Without a new state, both the stored flag and the countdown text stay as the last tick
        // left them.
        if (const std::optional<TournamentButtonState> state = tournamentButtonState(facts)) {
            m_tournamentOpen[static_cast<std::size_t>(tag)] = state->open;
            setLabelText(*timeBg, "time", state->countdown);
        }
        // An open button folds its countdown flat to height 0; a closed one unfolds it to full
        // height. Width stays at 1.
        const float height = m_tournamentOpen[static_cast<std::size_t>(tag)] ? 0.0f : 1.0f;
        for (const engine::NodePtr& folding : {engine::NodePtr(timeBg), holder->child(kArmatureName)}) {
            folding->runAction(engine::scaleTo(kFoldSeconds, 1, height));
        }
    }
    // The event list can change while the hub is shown, so the button's visibility is refreshed on
    // each tick too.
    if (m_eventButton) {
        setActive(*m_eventButton, !EventManger::sharedInstance().events.empty());
    }
}

// Relies on the flag set by the last tick, so the answer to a tap can lag the clock by up to a
// second. An open button leads to the tournament scene; a closed one only shakes its countdown.
void GameRoomLayer::_playerTBtnCallBack(int tag) {
    if (!HelperAnd::IsNetworkAvailable()) {
        return;
    }
    const auto holder = m_tournamentPanel->child<engine::Widget>(kButtons[tag]);
    if (!m_tournamentOpen[static_cast<std::size_t>(tag)]) {
        for (const engine::NodePtr& shaking : {holder->child("time_bg"), holder->child(kArmatureName)}) {
            // Stopping the earlier shake keeps quick taps from running several scalings on the
            // same node.
            shaking->stopAction(kShakeTag);
            // Five steps of 0.1 seconds widen the node to 1.2, then 1.1, and end at 1, so the
            // shake lasts half a second and leaves the normal size behind.
            shaking->runAction(
                engine::sequence({engine::scaleTo(kShakeStep, 1, 1), engine::scaleTo(kShakeStep, 1.2f, 1),
                                  engine::scaleTo(kShakeStep, 1, 1), engine::scaleTo(kShakeStep, 1.1f, 1),
                                  engine::scaleTo(kShakeStep, 1, 1)}),
                kShakeTag);
        }
        return;
    }
    // The saved data is loaded and the tournament prepared before the scene is created, so that
    // the new scene starts from the chosen type.
    GameSession::sharedInstance().tournamentData.LoadAllData(tag, 0);
    Tournament::sharedInstance().prepare(tag == 0 ? TournamentType::FourPlayer : TournamentType::EightPlayer);
    setVisible(false);
    engine::director::replaceScene(TournamentLayer::scene(), engine::Transition::SlideInFromLeft,
                                   kSceneSlideSeconds);
}

// The list is checked again because it may have emptied since the last tick, while the button was
// still visible. A player who has joined nothing leaves the hub for the event list; otherwise the
// event room is laid over the hub.
void GameRoomLayer::eventBtnCallBack() {
    EventManger& events = EventManger::sharedInstance();
    if (events.events.empty()) {
        return;
    }
    if (events.joined.empty()) {
        removeWithAction(MenuState::EventList, CloseKind::PushLeft, m_layout, EventListLayer::build());
    } else {
        addChild(EventRoomLayer::build());
    }
}
