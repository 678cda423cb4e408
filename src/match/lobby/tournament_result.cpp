// The tournament's share of the result screen: the winner declared to the tournament, the bye on a loss or a
// departure, the card that explains how a drawn match was decided, and the countdown back to the bracket.
#include "match/lobby/tournament_result.h"

#include <fmt/format.h>

#include <array>

#include "core/menu/menu_data_manager.h"
#include "core/session/game_session.h"
#include "match/lobby/loading_layer.h"
#include "multiplayer/relay_manager.h"
#include "tournament/rules/match_summary.h"
#include "tournament/tournament.h"

namespace tournament_result {

// Pure decision with no side effect; tournamentResult carries the steps out. A loss online to a
// live opponent gives Nobody, a bye and a left room; a loss offline to the computer gives
// Opponent, no bye, and the room is left all the same.
AfterMatch afterMatch(MatchResult result, bool opponentIsComputer, bool online, DrawWinner drawWinner) {
    AfterMatch steps;
    switch (result) {
        case MatchResult::Won: steps.winner = Declare::Player; break;
        case MatchResult::Lost:
            steps.winner = opponentIsComputer ? Declare::Opponent : Declare::Nobody;
            steps.sendBye = online;
            steps.leaveRoom = true;
            break;
        case MatchResult::Draw:
            // A draw neither sends the bye nor leaves the room, whoever goes through. When a live
            // opponent goes through, or no draw winner is set, the defaults stand and nothing is
            // done here.
            if (drawWinner == DrawWinner::Player) {
                steps.winner = Declare::Player;
            } else if (drawWinner == DrawWinner::Opponent && opponentIsComputer) {
                steps.winner = Declare::Opponent;
            }
            break;
        case MatchResult::None: break;
    }
    return steps;
}

// The link only matters against a live opponent. leaveRoom is not set here and keeps its default
// of true, so a departure gives up the room in every case.
OnLeaving onLeaving(bool opponentIsComputer, bool online, bool linkUp) {
    OnLeaving steps;
    steps.concede = opponentIsComputer;
    steps.noteDeparture = !opponentIsComputer && !linkUp;
    steps.sendBye = online;
    return steps;
}

} // namespace tournament_result

namespace {

using tournament_result::Declare;

// The same key starts and stops the timer, so schedule and unschedule have to go on sharing it.
constexpr char kCountdownKey[] = "tournament countdown";
constexpr float kCountdownStep = 1.0f;
constexpr float kTint = 0.1f;
constexpr float kBlink = 0.3f;
constexpr int kBlinks = 3;
constexpr float kShortGap = 0.1f;
constexpr float kLongGap = 0.4f;
constexpr float kPop = 0.1f;
constexpr float kPopScale = 1.2f;
constexpr engine::Color kGreen{0, 255, 0};
constexpr engine::Color kRed{255, 0, 0};
// The index is the side: panel 0 shows the first seat of the bracket's pair and panel 1 the
// second.
constexpr std::array<const char*, 2> kSidePanels{"user_a", "user_b"};

// Nobody falls through both branches, so the tournament's winner stays untouched.
void declare(Declare who) {
    Tournament& tournament = Tournament::sharedInstance();
    if (who == Declare::Player) {
        tournament.setWinner(tournament.ownRecord);
    } else if (who == Declare::Opponent) {
        tournament.setWinner(tournament.opponentRecord);
    }
}

// The room id is read at the moment of the call, so currentRoomId must still name the match's room
// by then.
void leaveMatchRoom() {
    RelayManager::sharedInstance().LeaveRoom(Tournament::sharedInstance().currentRoomId);
}

// The deciding figure of the side that goes through turns green and blinks; the other turns red.
float revealPair(engine::Node* better, engine::Node* worse, bool decides, float start) {
    // Returns when the next pair may start. A pair that does not decide, or lacks a node, takes
    // only the short gap of 0.1 s.
    if (!decides || !better || !worse) {
        return start + kShortGap;
    }
    // Both nodes get the same delay, so the two tints begin together. The closing show leaves the
    // figure visible whatever phase the blink ended in.
    better->runAction(engine::sequence({engine::delay(start), engine::tintTo(kTint, kGreen),
                                        engine::blink(kBlink, kBlinks), engine::show()}));
    worse->runAction(
        engine::sequence({engine::delay(start), engine::tintTo(kTint, kRed), engine::delay(kBlink)}));
    // A deciding pair takes 0.1 + 0.3 + 0.1 + 0.4 = 0.9 s, so one that starts at 0.1 lets the next
    // begin at 1.0.
    return start + kTint + kBlink + kShortGap + kLongGap;
}

// Runs for 0.3 s after its delay and ends at scale 1, which is also what brings back a node that
// was scaled to 0.
engine::Action popIn(float start) {
    return engine::sequence({engine::delay(start), engine::show(), engine::fadeIn(kPop),
                             engine::scaleTo(kPop, kPopScale), engine::scaleTo(kPop, 1.0f)});
}

} // namespace

void LoadingLayer::tournamentResult() {
    const GameSession& session = GameSession::sharedInstance();
    Tournament& tournament = Tournament::sharedInstance();
    // This has to come before afterMatch, which takes the draw winner as an argument. The const
    // session refers to the same singleton, so it sees the value just calculated.
    if (session.result == MatchResult::Draw) {
        GameSession::sharedInstance().calculateDrawWinner();
    }
    const auto steps = tournament_result::afterMatch(session.result, tournament.opponentRecord.computer,
                                                     !tournament.offline, session.getTournamnetDrawWinner());
    declare(steps.winner);
    if (steps.sendBye) {
        tournament.sendBye();
    }
    if (steps.leaveRoom) {
        leaveMatchRoom();
    }
}

void LoadingLayer::tournamentLeaving() {
    Tournament& tournament = Tournament::sharedInstance();
    const auto steps = tournament_result::onLeaving(tournament.opponentRecord.computer, !tournament.offline,
                                                    RelayManager::sharedInstance().isLinkUp());
    if (steps.concede) {
        declare(Declare::Opponent);
    }
    if (steps.noteDeparture) {
        tournament.noteOwnDeparture();
    }
    if (steps.sendBye) {
        tournament.sendBye();
    }
    if (steps.leaveRoom) {
        leaveMatchRoom();
    }
}

bool LoadingLayer::checkIsMatchDraw() const {
    return GameSession::sharedInstance().result == MatchResult::Draw;
}

// m_drawResult must be settled before this runs, because it picks 13 or 5 seconds here and again
// on each tick.
void LoadingLayer::startTournamentCountdown() {
    m_tournamentCountdown = tournament_result::countdownSeconds(m_drawResult);
    m_countdownLabel->setText(fmt::format("{}", m_tournamentCountdown));
    m_topLeft->setVisible(true);
    schedule(
        kCountdownKey, kCountdownStep, [this] { scheduleAutoRemoveTournament(); }, m_tournamentCountdown,
        kCountdownStep);
}

// One tick of the countdown. From 5, five calls bring the label down to 0 and the sixth closes the
// layer, so the 0 is on show for one step.
void LoadingLayer::scheduleAutoRemoveTournament() {
    // Without a ring only the sweep is skipped; the count goes on.
    if (const auto ring = MenuDataManager::addcircularProgressBar(*m_topLeft)) {
        const float target = static_cast<float>(tournament_result::countdownSeconds(m_drawResult));
        // The callback holds the ring weakly, so a running action does not keep its own ring
        // alive.
        ring->runAction(engine::tween(static_cast<float>(m_tournamentCountdown), 0, target,
                                      [shown = std::weak_ptr(ring)](float percent) {
                                          if (const auto live = shown.lock()) {
                                              live->setPercent(percent);
                                          }
                                      }));
    }
    if (m_tournamentCountdown <= 0) {
        unschedule(kCountdownKey);
        setBackKeyEnabled(false);
        removeLayer();
        // Going on from here would count down to -1 and write to a label of a layer already
        // removed.
        return;
    }
    --m_tournamentCountdown;
    m_countdownLabel->setText(fmt::format("{}", m_tournamentCountdown));
}

// The order matters: loading sets m_drawCard, which the animation dereferences without a check.
void LoadingLayer::showDrawLayer() {
    loadDrawLayer();
    animateDrawCase();
}

// The card starts hidden and filled with dashes. The animation shows it only once a tie-break is
// known, and a side without figures keeps its dashes.
void LoadingLayer::loadDrawLayer() {
    m_drawCard = m_layout->find<engine::Widget>("player_info_panel_left");
    for (const char* side : kSidePanels) {
        const auto panel = m_drawCard->child(side);
        for (const char* value : {"wickets", "sixes", "txt_toss"}) {
            setLabelText(*panel, value, "-");
        }
    }
    m_drawCard->child("BitmapLabel_210")->setScale(0);
    m_drawCard->setVisible(false);
}

void LoadingLayer::animateDrawCase() {
    const Tournament& tournament = Tournament::sharedInstance();
    // Any value other than Player counts as the opponent going through.
    const bool playerThrough = GameSession::sharedInstance().getTournamnetDrawWinner() == DrawWinner::Player;
    const TGAMEPLAYER& through = playerThrough ? tournament.ownRecord : tournament.opponentRecord;
    const std::string name = shortName(through.name);

    const Bracket& bracket = tournament.bracket;
    const int round = through.round;
    // The round later indexes the innings and the seat looks up the room, so both are checked
    // first. Returning here leaves the card hidden.
    if (round < 0 || round >= kMaxRounds || through.seat < 0 || through.seat >= bracket.players()) {
        return;
    }
    const int room = bracket.roomIndex(through.seat, round);
    if (room < 0 || room >= bracket.roomCount()) {
        return;
    }
    const SeatPair seats = bracket.pair(room);
    // A null entry marks a side whose seat is out of range; the code below tests for it before
    // reading figures.
    std::array<const SeatInnings*, 2> figures{};
    std::array<engine::NodePtr, 2> panels;
    for (int side = 0; side < 2; ++side) {
        panels[side] = m_drawCard->child(kSidePanels[side]);
        const int seat = seats[side];
        if (seat < 0 || seat >= bracket.players()) {
            continue;
        }
        const TGAMEPLAYER& entrant = bracket.seats[seat];
        const SeatInnings& innings = entrant.innings[round];
        figures[side] = &innings;
        setLabelText(*panels[side], "name", shortName(entrant.name));
        setLabelText(*panels[side], "score", fmt::format("{}/{}", innings.runs, innings.wickets));
        setLabelText(*panels[side], "sixes", fmt::format("{}", innings.sixes));
    }
    // A side's wickets are those it took, the other side's fallen ones, as on the bracket's scoreboard: the
    // side promoted for the most wickets shows the larger figure.
    for (int side = 0; side < 2; ++side) {
        // Both sides are needed, as each shows the other's number. With scores of 120/4 and 120/6,
        // the first side shows 6 wickets and the second 4, while the score labels keep their own.
        if (figures[side] && figures[1 - side]) {
            setLabelText(*panels[side], "wickets", fmt::format("{}", figures[1 - side]->wickets));
        }
    }
    // The toss texts of both panels come from side 0 alone, so without its figures both keep the
    // dash.
    if (figures[0]) {
        const bool firstBats = figures[0]->batsFirst;
        setLabelText(*panels[0], "txt_toss", firstBats ? "Batting" : "Bowling");
        setLabelText(*panels[1], "txt_toss", firstBats ? "Bowling" : "Batting");
    }

    const int throughSide = seats[0] == through.seat ? 0 : 1;
    // Blank innings stand in for a missing side. The object must outlive the two references below,
    // which may bind to it.
    const SeatInnings none;
    const SeatInnings& winner = figures[throughSide] ? *figures[throughSide] : none;
    const SeatInnings& loser = figures[1 - throughSide] ? *figures[1 - throughSide] : none;
    const MatchVerdict verdict = verdictOf(winner, loser, name);
    for (const auto& panel : panels) {
        setLabelText(*panel, "result", verdict.shortDetail);
    }
    // No tie-break means there is nothing to explain, so the card stays hidden although its labels
    // are already filled.
    if (verdict.tieBreak == TieBreak::None) {
        return;
    }

    setLabelText(*m_drawCard, "result/result_text", verdict.headline);
    setLabelText(*m_drawCard, "result/result_text_0", verdict.detail);
    m_drawCard->setVisible(true);
    // A missing child gives null, which revealPair accepts.
    const auto figure = [&](int side, const char* name) { return panels[side]->childOrNull(name).get(); };
    const int other = 1 - throughSide;
    // The pairs before the deciding one are equal; those after it were never compared, and tinting them would
    // show the promoted side's figure as the better one where the rule would not.
    const TieBreak decided = verdict.tieBreak;
    // Each call hands its end time to the next. If sixes decide, wickets pass from 0.1 to 0.2,
    // sixes blink and return 1.1, the toss returns 1.2, and the texts pop in at 1.2.
    float at = kShortGap;
    at = revealPair(figure(throughSide, "wickets"), figure(other, "wickets"), decided == TieBreak::Wickets,
                    at);
    at = revealPair(figure(throughSide, "sixes"), figure(other, "sixes"), decided == TieBreak::Sixes, at);
    at = revealPair(figure(throughSide, "txt_toss"), figure(other, "txt_toss"), decided == TieBreak::BatFirst,
                    at);
    for (const char* line : {"result/result_text", "result/result_text_0"}) {
        const auto label = m_drawCard->child(line);
        // The label starts transparent because popIn shows it before fading it in; otherwise the
        // full text would flash up first.
        label->setOpacity(0);
        label->runAction(popIn(at));
    }
    m_drawCard->child("BitmapLabel_210")->runAction(popIn(at));
}
