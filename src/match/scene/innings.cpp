// The change of innings with its interlude, the result and the hand-over to the result screen.
#include "match/scene/game_play.h"

#include "core/bridges/analytics.h"
#include "core/constants/analytics_events.h"
#include "core/constants/asset_names.h"
#include "core/constants/notifications.h"
#include "core/media_player.h"
#include "core/menu/menu_data_manager.h"
#include "core/profile/user_profile.h"
#include "core/session/game_session.h"
#include "core/ui/bg_layer.h"
#include "engine/director.h"
#include "hub/popups/exit_layer.h"
#include "match/layers/game_hud_layer.h"
#include "match/layers/in_game_popup.h"
#include "match/layers/reaction_layer.h"
#include "match/lobby/loading_layer.h"
#include "match/play/ball.h"
#include "match/rules/board_manager.h"
#include "match/rules/game_engine.h"
#include "match/scene/timers.h"
#include "multiplayer/data_buffer_manager.h"
#include "multiplayer/screens/chat_layer.h"
#include "multiplayer/screens/connection.h"
#include "multiplayer/screens/invite_fb_friends_layer.h"

#include <fmt/format.h>
#include <algorithm>

#include <algorithm>

namespace {

// These name what the player did in the innings just ended, not what comes next: 4 leads to the
// bowling interlude, 5 to the batting one. The reconnect code in live_exchange.cpp passes
// switchRole its own constant with the value 4, so the two must change together.
constexpr int kBattedFirst = 4;
constexpr int kBowledFirst = 5;
// The three interludes count from the start of the entry slides, which take one second in all. An
// interlude shorter than four times kSlideSeconds would start the exit while parts are still
// sliding in.
constexpr float kLiveInterlude = 8.0f;
constexpr float kComputerInterlude = 3.5f;
constexpr float kTargetInterlude = 2.5f;
constexpr float kSlideSeconds = 0.25f;
constexpr float kResultScreenSeconds = 2.0f;
// The batting list is split here for the result: indexes 0 to 6 are reported as batsmen, and
// replaceGameScene starts looking for further bowlers at index 7.
constexpr int kBattingPositions = 7;
// Clear space kept on each side of the result banner where the screen is narrower than the banner.
constexpr float kBannerMargin = 24.0f;
constexpr char kResultBannerName[] = "result_banner";

} // namespace

// Builds the interlude's nodes once; switchRole calls this when there is no layer yet. The layer
// is added at scale 0, so nothing shows until switchRole sets the scale to 1.
void GamePlay::CreateInningChangeLayer() {
    m_inningLayer = engine::make<engine::Layer>();
    m_inningLayer->setScale(0);
    addChild(m_inningLayer, 13, kInningLayerTag);

    m_banner = std::make_shared<engine::Armature>(armature_name::kInningsBanner.file);
    m_banner->setPosition(m_visible.origin +
                          engine::Vec2{0.5f * m_visible.size.width, 0.6f * m_visible.size.height});
    m_banner->setVisible(false);
    // The end of the banner's movement is what starts the second innings. The name is checked as
    // well as the event, so another movement on this armature can't restart play.
    m_banner->onEvent([this](engine::Armature&, engine::Armature::Event event, const std::string& movement) {
        if (event == engine::Armature::Event::Complete &&
            (movement == movement_name::kYourBowling || movement == movement_name::kYourBatting)) {
            onBannerDone(movement);
        }
    });
    m_inningLayer->addChild(m_banner, 16, kBannerTag);

    m_inningLayout = engine::loadLayout(layout_file::kInningsChange);
    m_inningLayout->setVisible(false);
    m_inningLayer->addChild(m_inningLayout);
    // On a window narrower than the design the banner and the interlude's panel, with its ribbon and lines,
    // are drawn smaller about the panel's middle, so that they keep within what the window shows.
    const float fit = std::min(1.0f, m_visible.size.width / kDesignWidth);
    // Each part keeps its place relative to Image_5. With a window three quarters of the design's
    // width, fit is 0.75, and a part 100 units to the right of the pivot ends up 75 units from it.
    // Image_5 is itself the pivot, so it shrinks without moving.
    if (fit < 1) {
        m_banner->setScale(fit * m_banner->scale());
        const engine::Vec2 pivot = m_inningLayout->find("Image_5")->position();
        for (const char* name : {"Image_5", "your_score", "your_target", "text1", "text2"}) {
            const engine::NodePtr part = m_inningLayout->find(name);
            part->setScale(fit * part->scale());
            part->setPosition(pivot + (part->position() - pivot) * fit);
        }
    }
    // The resting places are read after the shrinking above and before any slide moves the parts.
    // Read earlier, they would send the parts back to their full-size places; read later, they
    // could record a point off the screen.
    m_homes.score = m_inningLayout->find("your_score")->position();
    m_homes.text1 = m_inningLayout->find("text1")->position();
    m_homes.text2 = m_inningLayout->find("text2")->position();
    m_homes.image = m_inningLayout->find("Image_5")->position();
}

// Turns the match round between the innings: clears the HUD and popup, changes the role, dresses
// the players again and starts the interlude. Play itself resumes much later, in onBannerDone.
void GamePlay::endFirstInnings() {
    if (m_hud) {
        m_hud->resetUI();
    }
    if (m_popup) {
        m_popup->reset();
    }
    GameEngine& rules = GameEngine::Instance();
    // The old role is kept in a local because the next line changes it, while the choice of
    // interlude at the end still depends on who has just bowled. From then on the engine holds the
    // new role, though changePlayMode is not called until the banner has finished.
    const bool wasBowling = role() == Role::Bowling;
    rules.SetCurrentRole(wasBowling ? Role::Batting : Role::Bowling);
    // The new innings' players wear the sides' shirts the other way round.
    addBatsmanArmature(true);
    addBowlerArmaure(true);
    addFielderArmature(true);
    addNonStriker();
    switchRole(wasBowling ? kBowledFirst : kBattedFirst);
}

// Starts the interlude: everything is hidden first, then the texts are filled in, the parts slide
// in and a timer is set for their exit. It can run twice for one change of innings, because a lost
// connection makes onConnectionpopupCallback call it again with kind 4, so each step has to bear
// repeating.
void GamePlay::switchRole(int kind) {
    if (!m_inningLayer) {
        CreateInningChangeLayer();
    }
    if (m_banner) {
        m_banner->setVisible(false);
    }
    m_inningLayout->setVisible(false);
    m_inningLayer->setScale(1.0f);
    if (m_controlLayer) {
        m_controlLayer->setVisible(false);
    }
    // All four possible pause buttons are switched off here, whereas setPauseTouchable works only
    // on the current player's. On a reconnect that function runs first and enables the button, and
    // this loop then disables it again for the repeated interlude.
    for (int i = 0; i < 4; ++i) {
        if (auto pause = std::dynamic_pointer_cast<engine::Widget>(
                m_controls->findOrNull("pauseBtn_" + std::to_string(i)))) {
            pause->setTouchable(false);
        }
    }
    // Both pictures are hidden although only one is used. inningChangeAction shows the picture it
    // is given plus the strip and the two lines, so the other picture stays out of view.
    for (const char* name : {"your_score", "your_target", "text1", "text2", "Image_5"}) {
        m_inningLayout->find(name)->setVisible(false);
    }
    const BoardManager& board = BoardManager::Instance();
    // This is an integer division, so a part of an over is dropped from the text.
    const int overs = m_progress.inningsBalls() / kBallsPerOver;
    if (kind == kBattedFirst) {
        if (m_reaction) {
            m_reaction->setVisible(false);
        }
        if (m_pitchMarker) {
            m_pitchMarker->setVisible(false);
        }
        if (m_tapNow) {
            m_tapNow->setVisible(false);
        }
        m_inningLayout->setVisible(true);
        m_inningLayout->find<engine::Label>("text1")->setText(
            fmt::format("{:2d} Runs ", board.getUserTotalScore()));
        m_inningLayout->find<engine::Label>("text2")->setText(fmt::format("in {:2d} Over", overs));
        inningChangeAction("your_score", true);
        // With the link down no exit timer is set. The flag makes the reconnect run switchRole
        // from the beginning, so the player sees the whole interlude after the link is back.
        if (m_inGameState == InGameState::ConnectionLost) {
            m_pendingToBowling = true;
            return;
        }
        scheduleOnce(match_timer::kInningsChange, isLiveMatch() ? kLiveInterlude : kComputerInterlude,
                     [this] { inningChange_BattingToBowling(); });
        return;
    }
    showScreenObjects(false);
    m_inningLayout->setVisible(true);
    // The player bats second here and needs one run more than the opponent made: a total of 45 is
    // shown as a target of 46.
    m_inningLayout->find<engine::Label>("text1")->setText(
        fmt::format("{:2d} Runs ", board.getOponTotalScore() + 1));
    m_inningLayout->find<engine::Label>("text2")->setText(fmt::format("in {:2d} Over", overs));
    inningChangeAction("your_target", true);
    scheduleOnce(match_timer::kInningsChange, kTargetInterlude, [this] { inningChange_bowlingToBatting(); });
}

// Slides the four parts in one by one, or out all together. The picture's name must be the same
// for the entry and the exit of one interlude, or the wrong picture leaves and the visible one
// stays.
void GamePlay::inningChangeAction(const std::string& pictureName, bool entering) {
    auto picture = m_inningLayout->find(pictureName);
    auto image = m_inningLayout->find("Image_5");
    auto text1 = m_inningLayout->find("text1");
    auto text2 = m_inningLayout->find("text2");
    const float w = m_visible.size.width;
    const float h = m_visible.size.height;
    // The height is the picture's own, doubled, so that it starts and ends clear of the top edge.
    // The strip uses the bottom edge and the two lines use the left and right: on a width of 1000
    // they wait at -200 and 1200.
    const float above = h + 2 * picture->size().height;
    if (entering) {
        // Both pictures use the score's resting place, so your_target comes to rest where
        // your_score would.
        picture->setPosition({m_homes.score.x, above});
        image->setPosition({m_homes.image.x, -0.1f * h});
        text1->setPosition({-0.2f * w, m_homes.text1.y});
        text2->setPosition({1.2f * w, m_homes.text2.y});
        for (const auto& node : {picture, image, text1, text2}) {
            node->setVisible(true);
        }
        // One after another: the picture, the strip, then the two lines.
        picture->runAction(engine::moveTo(kSlideSeconds, m_homes.score));
        // The delays grow by one slide each: the picture moves from 0 to 0.25 seconds, the strip
        // until 0.5, the first line until 0.75 and the second until 1.0.
        image->runAction(
            engine::sequence({engine::delay(kSlideSeconds), engine::moveTo(kSlideSeconds, m_homes.image)}));
        text1->runAction(engine::sequence(
            {engine::delay(2 * kSlideSeconds), engine::moveTo(kSlideSeconds, m_homes.text1)}));
        text2->runAction(engine::sequence(
            {engine::delay(3 * kSlideSeconds), engine::moveTo(kSlideSeconds, m_homes.text2)}));
        return;
    }
    // Each part leaves the screen out of sight: the strip is taller than the margin it slides into.
    auto leave = [](engine::Vec2 to) {
        return engine::sequence({engine::moveTo(kSlideSeconds, to), engine::hide()});
    };
    picture->runAction(leave({m_homes.score.x, above}));
    image->runAction(leave({m_homes.image.x, -0.1f * h}));
    text1->runAction(leave({-0.2f * w, m_homes.text1.y}));
    text2->runAction(leave({1.2f * w, m_homes.text2.y}));
}

// Ends the interlude for a player who batted first. If the link is lost while the timer runs,
// nothing slides out; the flag brings the whole interlude back through switchRole once the overlay
// closes.
void GamePlay::inningChange_BattingToBowling() {
    if (m_inGameState == InGameState::ConnectionLost) {
        m_pendingToBowling = true;
        return;
    }
    inningChangeAction("your_score", false);
    if (m_banner) {
        m_banner->setVisible(true);
        m_banner->play(movement_name::kYourBowling, 1.0f);
    }
}

// Unlike its counterpart, this one is called again directly after a reconnect. The target has
// already slid in and stayed on screen, so only the exit and the banner remain to be played.
void GamePlay::inningChange_bowlingToBatting() {
    if (m_inGameState == InGameState::ConnectionLost) {
        m_pendingToBatting = true;
        return;
    }
    inningChangeAction("your_target", false);
    if (m_banner) {
        m_banner->setVisible(true);
        m_banner->play(movement_name::kYourBatting, 1.0f);
    }
}

// Opens the second innings. The controls and the field come back before the mode is changed, and
// the bowler returns to side 0 whatever side the first innings ended on.
void GamePlay::onBannerDone(const std::string& movement) {
    if (m_banner) {
        m_banner->setVisible(false);
    }
    if (m_controlLayer) {
        m_controlLayer->setVisible(true);
    }
    showScreenObjects(true);
    setBowlingBoundry();
    m_bowlerSide = 0;
    changeBowlerPos(0);
    // The finished movement decides the mode. When batting, only a computer opponent has its
    // delivery scheduled here; in a live match the ball comes with the peer's message. When
    // bowling, the session is started at once for either kind of opponent.
    if (movement == movement_name::kYourBatting) {
        changePlayMode(Role::Batting);
        showPopup(WaitKind::NextDelivery);
        if (isComputerMatch()) {
            scheduleComputerDelivery();
        }
    } else {
        changePlayMode(Role::Bowling);
        startBollingSession();
        showPopup(WaitKind::OwnFirstDelivery);
    }
}

// Settles the match once. m_result.take gives an outcome to the first caller and nothing to later
// ones, so the profile update, the analytics event and the result banner can't happen twice.
void GamePlay::gameOver() {
    // Whichever comes first, the scheduled end or a forced result, decides; the other finds it taken.
    const BoardManager& board = BoardManager::Instance();
    const std::optional<MatchOutcome> outcome =
        m_result.take(m_forced, board.getUserTotalScore(), board.getOponTotalScore());
    if (!outcome) {
        return;
    }
    // Nothing of the match may start after its result: a forced end can come while a ball is due.
    for (const char* timer :
         {match_timer::kGameOver, match_timer::kComputerBowler, match_timer::kComputerBatsmanWait,
          match_timer::kComputerBatsman, match_timer::kDelayedPopup, match_timer::kInningsChange}) {
        unschedule(timer);
    }
    hidePopup();
    if (m_inningLayer) {
        m_inningLayer->setVisible(false);
    }
    if (m_controlLayer) {
        m_controlLayer->disableTouch();
        m_controlLayer->setVisible(false);
    }
    // These clocks belong to the player's own bowling, so they are stopped only in that role.
    if (role() == Role::Bowling) {
        unschedule(match_timer::kPowerBar);
        unschedule(match_timer::kBatBallClock);
        unschedule(match_timer::kMarkerTimer);
        unschedule(match_timer::kTimerBar);
    }
    // The live exchange tests this flag before it accepts a delivery, a stroke or an
    // acknowledgement, and before it replays a stroke. Once it is set, messages still on their way
    // no longer move the match.
    m_gameOver = true;
    if (auto batsman = groundArmature(kBatsmanTag)) {
        batsman->setVisible(false);
    }
    MenuDataManager::sharedInstance().setCurrentState(MenuState::Result);

    GameSession& session = GameSession::sharedInstance();
    switch (outcome->decision) {
        case Decision::Win:
            session.result = MatchResult::Won;
            MediaPlayer::sharedInstance().playEffect(Effect::CrowdWin);
            break;
        case Decision::Lose: session.result = MatchResult::Lost; break;
        case Decision::Draw: session.result = MatchResult::Draw; break;
    }
    if (outcome->counted) {
        AnalyticX::logEvent(analytics::kGameEnded);
    }
    UserProfile::sharedInstance().updateProfileScore();
    InviteFBFriendsLayer::sharedInstance().refreshFriendInfo();
    addDecisionLayer(outcome->decision);
}

// Closes what could interrupt the result, then plays the banner. Back key, overlay timers,
// observers, leave confirmation and chat go first, so that none of them can change the scene or
// cover the banner while it plays.
void GamePlay::addDecisionLayer(Decision decision) {
    GameSession& session = GameSession::sharedInstance();
    session.setIsTPlayerWin(true);
    setBackKeyEnabled(false);
    unschedule(match_timer::kRemoveConnectionPopup);
    session.sceneState = SceneState::Lobby;
    Connection& overlay = Connection::sharedInstance();
    overlay.unscheduleTournamentTimers();
    stopObserving(notification::kChangeScene);
    stopObserving(notification::kChatReceived);
    stopObserving(notification::kChatSent);
    overlay.removeConnectionNode(ConnectionRemoval::Plain);
    if (auto confirmation = childByTag<ExitLayer>(kLeaveConfirmationTag)) {
        confirmation->removeIngameLayer();
    }
    if (auto chat = std::dynamic_pointer_cast<ChatLayer>(findTagged(*this, kChatPopupTag))) {
        chat->removeLayer();
    }

    auto layer = std::make_shared<engine::ColorLayer>(engine::Color{0, 0, 0, 0});
    auto result = std::make_shared<engine::Armature>(armature_name::kResult.file);
    result->setName(kResultBannerName);
    result->setPosition(m_visible.center());
    // A tall phone sees less than the design's width; the banner shrinks to fit it rather than lose its ends.
    const float room = m_visible.size.width - 2 * kBannerMargin;
    // The scale is never above 1. On a visible width of 600 the room is 552, so a banner 800 wide
    // is drawn at 0.69 of its size, and one 500 wide keeps its own.
    result->setScale(std::min(1.0f, room / result->localBox().size.width));
    // The way on to the result screen hangs on this event: once the banner's movement is complete,
    // a further two seconds pass before replaceGameScene runs.
    result->onEvent([this](engine::Armature&, engine::Armature::Event event, const std::string& movement) {
        if (event == engine::Armature::Event::Complete &&
            (movement == movement_name::kDraw || movement == movement_name::kLose ||
             movement == movement_name::kWin)) {
            scheduleOnce(match_timer::kResultScreen, kResultScreenSeconds, [this] { replaceGameScene(); });
        }
    });
    layer->addChild(result, 16, kResultTag);
    addChild(layer, 15, kResultLayerTag);
    // The movement is chosen by index, 0 for a draw, 1 for a loss and 2 for a win, while the
    // handler above compares names. The order of the movements in the armature must therefore stay
    // as it is.
    result->play(decision == Decision::Win ? 2 : decision == Decision::Lose ? 1 : 0, 1.0f);
    if (m_reaction) {
        m_reaction->setVisible(false);
    }
    DataBufferManager::Instance().eraseDataBuffer();
}

// Hands the player's own line-up over to the session, then swaps in the result scene. Empty
// entries in either list are skipped.
void GamePlay::replaceGameScene() {
    DataBufferManager::Instance().eraseDataBuffer();
    GameSession& session = GameSession::sharedInstance();
    GameEngine& rules = GameEngine::Instance();
    const BatsmanList& batsmen = rules.getUserBatsman();
    const BowlerList& bowlers = rules.getUserBowlers();
    for (std::size_t i = 0; i < batsmen.size() && i < kBattingPositions; ++i) {
        if (!batsmen[i]) {
            continue;
        }
        const BatsmanStruct& batsman = *batsmen[i];
        // No figures means that the player did not bat, which differs from figures of zero: a
        // batsman out without scoring is still reported with 0 runs.
        session.upDateTeamData(
            PlayerRole::Batsman, batsman.playerNameId,
            batsman.hasBatted ? std::optional<MatchFigures>(MatchFigures{batsman.runs, 0}) : std::nullopt);
    }
    for (const auto& bowler : bowlers) {
        if (!bowler) {
            continue;
        }
        session.upDateTeamData(PlayerRole::Bowler, bowler->playerNameId,
                               bowler->hasBowled
                                   ? std::optional<MatchFigures>(MatchFigures{bowler->runs, bowler->wickets})
                                   : std::nullopt);
    }
    // Finds players who stand behind the seven batsmen but are not in the bowlers' list, taking
    // the bowlers to fill the last places. With 11 batsmen and 3 bowlers the tail is 8, so only
    // index 7 is added, as a bowler without figures; with 4 bowlers the loop does not run. The
    // sizes are compared first because an unsigned difference would wrap round to a huge number.
    const std::size_t bowlingTail = batsmen.size() > bowlers.size() ? batsmen.size() - bowlers.size() : 0;
    for (std::size_t i = kBattingPositions; i < bowlingTail && i < batsmen.size(); ++i) {
        if (!batsmen[i]) {
            continue;
        }
        session.upDateTeamData(PlayerRole::Bowler, batsmen[i]->playerNameId, std::nullopt);
    }

    auto scene = std::make_shared<engine::Scene>();
    if (auto background = BgLayer::create()) {
        scene->addChild(background, 0);
    }
    session.startKind = StartKind::Rematch;
    if (auto result = LoadingLayer::build(MenuState::Result)) {
        scene->addChild(result, 1);
    }
    MediaPlayer::sharedInstance().playMusic(Music::Title, true);
    engine::director::replaceScene(scene, engine::Transition::SlideInFromLeft, 1.0f);
}
