/*
 * Swaps line-ups with the opponent and then builds the match scene in small steps, so that the
 * loading bar can move between them. startLoading sets up the state and a timer; updateLoading
 * runs a step whenever m_step is ahead of m_lastStep, and runStep does the work and moves m_step
 * on through completeStep. The first steps send and await line-ups, and playerDataRecived raises
 * the flags they wait for. A computer opponent skips the waiting, and too many unanswered requests
 * lead to a computer line-up as well. handOver ends the run by putting the finished match on
 * screen.
 */
#include "core/bridges/analytics.h"
#include "core/constants/protocol.h"
#include "core/menu/menu_data_manager.h"
#include "core/resource_manager.h"
#include "core/session/game_session.h"
#include "engine/director.h"
#include "match/rules/game_engine.h"
#include "match/scene/game_play.h"
#include "match/team/player_selection_layer.h"
#include "multiplayer/relay_manager.h"

namespace {

// The keys of its timers.
constexpr char kLoadingStepsTimer[] = "loading steps";

// The steps of building the match scene, one a frame.
enum Step : int {
    // The order of the numbers is the order of the work: completeStep adds 1 by default, and a
    // step runs only if its number is above the last one run. Numbers 18 to 23 have no name and
    // are handled in the default branch of runStep.
    kSendBowlers = 0,
    kAwaitBowlers = 1,
    kAwaitBatsmen = 2,
    kOpponentShown = 3,
    kLayers = 4,
    kInningsChange = 5,
    kReactionBar = 6,
    kUmpire = 7,
    kFielder = 8,
    kBowler = 9,
    kStumps = 10,
    kNoBall = 11,
    kScore = 12,
    kBoundary = 13,
    kBowlerSide = 14,
    kOwnKit = 15,
    kOpponentKit = 16,
    kDrawAhead = 17,
    kLastKitFrame = 24,
    kNothing = 25,
    kBatsman = 26,
    kAnalytics = 27,
    kMatchCount = 28,
    kHandOver = 29,
};
constexpr float kHandOverSeconds = 0.5f;
constexpr int kFullBar = 100;
} // namespace

// Kind 0 sends the bowlers together with the shop data; another kind sends the batsmen. It is used
// by the loading steps and also to answer an opponent who asks again.
void PlayerSelectionLayer::sendData(int kind) {
    const GameSession& session = GameSession::sharedInstance();
    const std::string text = kind == 0 ? session.sendBowlerTeamIDData() + session.sendBowlerTeamNameData() +
                                             session.sendShopData() + session.getBowlerImgString()
                                       : session.sendBatsManTeamIDData() + session.sendBatsManTeamNameData() +
                                             session.getBatsManImgString();
    RelayManager::sharedInstance().BroadCastScore(text);
}

void PlayerSelectionLayer::requestLostData(const std::string& tag) {
    RelayManager::sharedInstance().BroadCastScore("Z;" + tag + ";");
}

void PlayerSelectionLayer::startLoading() {
    m_elapsed = 0;
    m_step = kSendBowlers;
    // One below the first step, so that step 0 counts as not yet run.
    m_lastStep = -1;
    setActive(*m_rootPanel, false);
    m_loadingPanel->setVisible(true);
    // Allocated only: the scene is initialised once it has been built, at the hand-over.
    m_match = std::make_shared<GamePlay>();
    ResourceManager::Instance().forgetDressed();
    m_barIncrement = kBarIncrement;
    // The arrived flags stay as they are: a line-up that came before this moment still counts.
    m_asks = 0;
    // Tells the delayed call set up in alignUI to leave the loading panel visible.
    m_loading = true;
    schedule(kLoadingStepsTimer, 0, [this] { updateLoading(engine::kUpdateSeconds); });
}

void PlayerSelectionLayer::updateLoading(float seconds) {
    m_elapsed += seconds;
    // Gives up on the opponent: if the limit is 2, the third request leads here. Resetting m_asks
    // makes this happen once, and as m_lastStep is then still below kOpponentShown, that step runs
    // in this same call.
    if (m_asks > kAsksBeforeComputer) {
        m_asks = 0;
        GameSession::sharedInstance().generateSelectedPlayerListForAI();
        m_elapsed = 0;
        m_step = kOpponentShown;
    }
    if (m_step > m_lastStep) {
        runStep();
    }
}

// Without next the following number is taken, so step 4 leads to 5; a given next can jump, as from
// kSendBowlers straight to kOpponentShown. Clearing m_elapsed gives the next step its full waiting
// time.
void PlayerSelectionLayer::completeStep(bool bar, std::optional<int> next) {
    if (bar) {
        m_loadingBar->setPercent(m_loadingBar->percent() + m_barIncrement);
    }
    m_elapsed = 0;
    m_step = next.value_or(m_step + 1);
}

void PlayerSelectionLayer::runStep() {
    // Marks the step as run before doing it, so it is not repeated unless a branch below lowers
    // m_lastStep again. Cases that break share the completeStep at the end, which moves the bar;
    // cases that return have settled their next step themselves.
    m_lastStep = m_step;
    GameSession& session = GameSession::sharedInstance();
    GamePlay& match = *m_match;
    switch (m_step) {
        case kSendBowlers:
            if (session.opponentKind == OpponentKind::Computer) {
                session.generateSelectedPlayerListForAI();
                completeStep(false, kOpponentShown);
            } else {
                sendData(0);
                completeStep(false);
            }
            return;
        case kAwaitBowlers:
            // Our batsmen go out only after the opponent's bowlers are here, which keeps the two
            // sides in step.
            if (m_opponentBowlersArrived) {
                sendData(1);
                completeStep(false);
            } else if (m_elapsed > kLineUpWait) {
                m_asks += 1;
                requestLostData(peer_tag::kRequestBowlers);
                m_elapsed = 0;
                // Going back to the first step sends our own bowlers again along with the request.
                // m_lastStep has to drop to -1, or step 0 would not count as ahead.
                m_step = kSendBowlers;
                m_lastStep = -1;
            } else {
                // m_elapsed is left alone here, so it keeps adding up over the frames until the
                // wait runs out.
                m_lastStep = m_step - 1; // again next frame
            }
            return;
        case kAwaitBatsmen:
            if (m_opponentBatsmenArrived) {
                completeStep(false, kOpponentShown);
            } else if (m_elapsed > kLineUpWait) {
                m_asks += 1;
                requestLostData(peer_tag::kRequestBatsmen);
                m_elapsed = 0;
                // Back to the step before, with m_lastStep one lower so that it runs. The
                // opponent's bowlers are already marked as arrived, so that step sends our batsmen
                // again at once. Both waits count towards the same m_asks.
                m_step = kAwaitBowlers;
                m_lastStep = kSendBowlers;
            } else {
                m_lastStep = m_step - 1;
            }
            return;
        // Reached with a computer line-up, with a received one, or after giving up; the opponent's
        // line-up must be filled by now, as it is read here.
        case kOpponentShown:
            showOpponentHired();
            match.setGameEngineProperty();
            break;
        case kLayers:
            match.CreateFildLayer();
            match.CreateControlLayer();
            match.CreateIngamePopup();
            match.CreateHudLayer();
            break;
        case kInningsChange:
            match.CreateInningChangeLayer();
            match.addStadiumFlashAnimation();
            break;
        case kReactionBar: match.createReactionBar(); break;
        case kUmpire: match.addUmpireArmature(); break;
        case kFielder: match.addFielderArmature(false); break;
        case kBowler: match.addBowlerArmaure(false); break;
        case kStumps: match.addBoldArmature(); break;
        case kNoBall:
            match.addNoballArmature();
            // This step leaves the bar where it is, unlike the other building steps.
            completeStep(false);
            return;
        case kScore: match.addScoreArmature(); break;
        case kBoundary: match.setBowlingBoundry(); break;
        case kBowlerSide:
            match.setBowlerSide(0);
            match.changeBowlerPos(0);
            break;
        case kOwnKit: {
            const int country = GameEngine::Instance().getUserCountry();
            ResourceManager& kits = ResourceManager::Instance();
            // The player's frames are made again only if the kept ones have another row; the
            // opponent's, further down, are always made anew.
            if (country != kits.rowOf(Side::User)) {
                kits.clearImageVec(Side::User);
                kits.CreateColoredPlayers(Side::User, country);
            }
            // Both sides' ground pictures, so that the change of innings recolours nothing.
            kits.dressGroundAhead(country);
            break;
        }
        case kOpponentKit: {
            // The opponent's nine frames are made in one go; the next steps only fill the bar.
            ResourceManager& kits = ResourceManager::Instance();
            const int country = GameEngine::Instance().getOponCountry();
            kits.clearImageVec(Side::Opponent);
            kits.CreateColoredPlayers(Side::Opponent, country);
            kits.dressGroundAhead(country);
            break;
        }
        case kDrawAhead:
            // From now on the built scene is drawn out of sight, so that its pictures are on the graphics
            // card before its first frame.
            engine::director::drawAhead(m_match);
            break;
        case kNothing: break;
        case kBatsman: match.addBatsmanArmature(false); break;
        // The game mode and the kind of opponent are logged separately, so a friend match against
        // a live opponent gives three events. Modes other than these two add no event of their
        // own.
        case kAnalytics:
            AnalyticX::logEvent(analytics::kInGamePlay);
            if (session.gameMode == GameMode::Friend) {
                AnalyticX::logEvent(analytics::kPlayFriend);
            } else if (session.gameMode == GameMode::RandomPlayer) {
                AnalyticX::logEvent(analytics::kPlayRandomPlayer);
            }
            if (GameEngine::Instance().getPlayProfile() == PlayProfile::Computer) {
                AnalyticX::logEvent(analytics::kPlayWithComputer);
            } else if (GameEngine::Instance().getPlayProfile() == PlayProfile::Live) {
                AnalyticX::logEvent(analytics::kPlayWithRealUser);
            }
            break;
        case kMatchCount:
            session.IncreaseAIMatchCount();
            session.runsThisMatch = 0;
            break;
        case kHandOver: handOver(); return;
        default:
            // Steps 18 to 24 do nothing but move the bar, one increment each. Another unknown
            // number returns without completing, and loading would stay there, so a new step needs
            // its own case.
            if (m_step > kOpponentKit && m_step <= kLastKitFrame) {
                break;
            }
            return;
    }
    completeStep(true);
}

// Collects the ids of the opponent's players to be shown on the versus panel, leaving out certain
// fixed ids. Those ids differ by role: 18 is dropped for bowlers but kept for batsmen.
void PlayerSelectionLayer::showOpponentHired() {
    GameSession& session = GameSession::sharedInstance();
    std::vector<int> batsmen;
    std::vector<int> bowlers;
    const auto& opponentBatsmen = session.opponentLineUp.batsmen;
    // The limit counts places in the line-up, not ids kept: with 1, 5, 17, 8, 9, 12 the result is
    // 5, 8, 9, and 12 is never looked at.
    for (std::size_t i = 0; i < opponentBatsmen.size() && i < hiring::kPanelsPerRole; ++i) {
        const int id = opponentBatsmen[i]->id;
        if (id != 1 && id != 17) {
            batsmen.push_back(id);
        }
    }
    for (const auto& bowler : session.opponentLineUp.bowlers) {
        if (bowler->id != 1 && bowler->id != 17 && bowler->id != 18) {
            bowlers.push_back(bowler->id);
        }
    }
    const auto opponents = m_versusPanel->child<engine::Widget>("opponents");
    showHiredPlayers(*opponents, batsmen, bowlers, m_opponentHiredShown);
    layOutItems(*opponents, session.opponentItems, false, m_opponentHiredShown);
}

void PlayerSelectionLayer::handOver() {
    // With both at -1 no step is ahead of the last one, so a further call of updateLoading would
    // run nothing.
    m_step = -1;
    m_lastStep = -1;
    m_loading = false;
    unschedule(kLoadingStepsTimer);
    unscheduleUpdate();
    MenuDataManager::sharedInstance().setCurrentState(MenuState::Match);
    // Set outright, since the increments of the steps need not add up to exactly 100.
    m_loadingBar->setPercent(kFullBar);
    auto scene = std::make_shared<engine::Scene>();
    scene->addChild(m_match);
    engine::director::replaceScene(scene, engine::Transition::SlideInFromLeft, kHandOverSeconds);
    // Built now, initialised last: the scene's set-up reads what the steps above have put in place.
    m_match->init();
}
