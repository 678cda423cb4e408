/*
 * Drives the card that shows one match: open() and close() move and scale it, and show() fills it
 * from the bracket. For an undecided match show() stops at the score rows; for a decided one it
 * also marks the winner. A match settled by a tie-break goes through animateDraw() once, and
 * through the static rows on later refreshes until its drawShown mark is cleared. While the
 * animation runs, m_drawAnimationOn tells callers, through isAnimatingDraw(), to leave the card
 * alone.
 */
#include "tournament/screens/scoreboard_popup.h"

#include <fmt/core.h>

#include "core/ui/widgets.h"
#include "tournament/screens/bracket_view.h"
#include "tournament/screens/theme.h"
#include "tournament/tournament.h"

using namespace engine;

namespace {

constexpr float kMoveSeconds = 0.25f;
constexpr float kStep = 0.1f;
constexpr int kNoSide = -1;
constexpr int kLoserShade = 170;
constexpr Color kWorseColor{255, 0, 0};
constexpr Color kNotComparedColor{166, 166, 166};

// Child names that both sides of the card share. showRows() shows either the score group or the
// two tie-break groups.
constexpr std::array kScoreRows = {"score", "txt_score", "over", "txt_sover"};
constexpr std::array kTieBreakRows = {"wickets", "txt_wickets", "sixes", "txt_sixes"};
constexpr std::array kTieBreakScore = {"score_txt", "BitmapLabel_208"};

template <class Names, class Change>
void forEachLabel(const std::array<NodePtr, 2>& sides, const Names& names, Change change) {
    for (const auto& side : sides) {
        for (const char* name : names) {
            change(*side->child(name));
        }
    }
}

} // namespace

// The sides are looked up through m_card because the parameter has been moved from; this needs
// m_card declared before m_sides.
ScoreboardPopup::ScoreboardPopup(NodePtr card, Tournament& cup)
    : m_card(std::move(card)), m_sides{m_card->child("user_a"), m_card->child("user_b")}, m_cup(cup) {
    m_card->setScale(0);
}

void ScoreboardPopup::applyTheme(Color color) {
    m_card->setColor(color);
    for (const auto& side : m_sides) {
        side->child("result")->setColor(color);
    }
}

void ScoreboardPopup::open(std::optional<Vec2> from, Vec2 origin, Vec2 home, std::function<void()> fill) {
    m_card->stopAllActions();
    // The shrink takes its time even when the card is already at scale 0. So `fill` runs about a
    // quarter of a second after the call, and the card is full size at `home` after about half a
    // second.
    m_card->runAction(
        sequence({spawn({scaleTo(kMoveSeconds, 0), moveTo(kMoveSeconds, from.value_or(m_card->position()))}),
                  place(origin), engine::show(), call(std::move(fill)),
                  spawn({scaleTo(kMoveSeconds, 1), moveTo(kMoveSeconds, home)})}));
}

void ScoreboardPopup::close(std::optional<Vec2> into) {
    // The call that would clear this flag is among the card actions stopped below, so without this
    // line isAnimatingDraw() could stay true.
    m_drawAnimationOn = false;
    m_card->stopAllActions();
    m_card->runAction(
        sequence({spawn({scaleTo(kMoveSeconds, 0), moveTo(kMoveSeconds, into.value_or(m_card->position()))}),
                  hide()}));
}

void ScoreboardPopup::show(int room) {
    Bracket& bracket = m_cup.bracket;
    const int round = bracket.roundOfRoom(room);
    const SeatPair seats = bracket.pair(room);
    for (int side = 0; side < 2; ++side) {
        showSide(side, seats[side], round);
        // A side's bowling figures come from the other side's innings: if the opponent stands at
        // 45/3, this side shows 3 wickets. An empty opposite seat counts as a default innings.
        const SeatInnings other =
            seats[1 - side] == kNoSeat ? SeatInnings{} : bracket.seats[seats[1 - side]].innings[round];
        setChildVisible(*m_sides[side], "bowler", other.batting);
        setLabelText(*m_sides[side], "wickets", std::to_string(other.wickets));
    }
    TGAMEROOM& match = bracket.rooms[room];
    if (!match.isDecided()) {
        showRows(false);
        return;
    }
    const MatchVerdict verdict = verdictOf(bracket, room);
    const int winnerSide = Bracket::sideOf(match.winnerSeat, round);
    const bool drawn = verdict.tieBreak != TieBreak::None;
    setLabelText(*m_sides[winnerSide], "result/result_text", verdict.shortDetail);
    // exchange() sets the mark before the animation starts, so the next refresh takes the static
    // path. For a match that was not drawn, && stops first and the mark is untouched.
    if (drawn && !std::exchange(match.drawShown, true)) {
        animateDraw(verdict.tieBreak, winnerSide);
    } else {
        showRows(drawn);
        showResult(winnerSide, 0);
    }
}

void ScoreboardPopup::showSide(int index, int seat, int round) {
    const Node& side = *m_sides[index];
    const TGAMEPLAYER entrant = seat == kNoSeat ? TGAMEPLAYER{} : m_cup.bracket.seats[seat];
    const SeatInnings& innings = entrant.innings[round];
    const std::string score = fmt::format("{}/{}", innings.runs, innings.wickets);
    setLabelText(side, "score", score);
    setLabelText(side, "score_txt", score);
    setLabelText(side, "over",
                 fmt::format("{}.{}", innings.balls / kInningsBalls, innings.balls % kInningsBalls));
    setLabelText(side, "sixes", innings.sixes == 0 ? "-" : std::to_string(innings.sixes));
    setLabelText(side, "name",
                 seat == kNoSeat         ? "TBD"
                 : seat == m_cup.ownSeat ? "You"
                                         : shortName(entrant.name));
    BracketView::cropPlayerImage(*side.child("img"), seat == kNoSeat ? "img.png" : entrant.photo);
    setChildVisible(side, "batsman", innings.batting);
    // Result and shade are cleared on both sides at each refresh, so no winner of an earlier match
    // stays on the card; showResult() puts them back.
    setChildVisible(side, "result", false);
    side.child("img_tint")->setOpacity(0);
}

void ScoreboardPopup::showRows(bool drawn) {
    const auto reveal = [](bool visible) {
        return [visible](Node& label) {
            label.setVisible(visible);
            // Restored even on labels being hidden, since animateDraw() fades the score rows to 0.
            label.setOpacity(255);
        };
    };
    forEachLabel(m_sides, kScoreRows, reveal(!drawn));
    forEachLabel(m_sides, kTieBreakRows, reveal(drawn));
    forEachLabel(m_sides, kTieBreakScore, reveal(drawn));
    setChildVisible(*m_card, "BitmapLabel_210", false);
}

void ScoreboardPopup::showResult(int winnerSide, float seconds) {
    const auto result = m_sides[winnerSide]->child("result");
    const auto shade = m_sides[1 - winnerSide]->child("img_tint");
    result->setVisible(true);
    if (seconds > 0) {
        result->setOpacity(0);
        result->runAction(fadeIn(seconds));
        shade->runAction(fadeTo(seconds, kLoserShade));
    } else {
        shade->setOpacity(kLoserShade);
    }
}

void ScoreboardPopup::animateDraw(TieBreak tieBreak, int winnerSide) {
    constexpr float kScoresSeconds = 4;
    constexpr float kFadeInSeconds = 0.25f;
    m_drawAnimationOn = true;
    showRows(false);

    const auto fadeAway = [](Node& node) {
        node.runAction(sequence({delay(kScoresSeconds), fadeTo(kStep, 0)}));
    };
    const auto fadeUp = [](Node& label) {
        label.setVisible(true);
        label.setOpacity(0);
        label.runAction(sequence({delay(kScoresSeconds), fadeIn(kFadeInSeconds)}));
    };
    forEachLabel(m_sides, kScoreRows, fadeAway);
    forEachLabel(m_sides, std::array{"img_tint"}, [&](Node& shade) {
        shade.setOpacity(kLoserShade);
        fadeAway(shade);
    });
    const auto banner = m_card->child("BitmapLabel_210");
    banner->setVisible(true);
    banner->setOpacity(255);
    fadeAway(*banner);
    forEachLabel(m_sides, kTieBreakScore, fadeUp);
    forEachLabel(m_sides, kTieBreakRows, [&](Node& label) {
        label.setColor(kNotComparedColor);
        fadeUp(label);
    });

    // A row that did not decide gets kNoSide and is shown without a winner. Sixes are compared
    // only when wickets did not settle the match, and they start where the wickets row ended.
    float end = compareRow("wickets", kScoresSeconds + kFadeInSeconds,
                           tieBreak == TieBreak::Wickets ? winnerSide : kNoSide);
    if (tieBreak != TieBreak::Wickets) {
        end = compareRow("sixes", end, tieBreak == TieBreak::Sixes ? winnerSide : kNoSide);
    }
    // Runs beside the label actions, which all count their delays from the same moment. The result
    // starts to fade in 0.1 s before `end`, and 0.1 s after it the rows are settled and the flag
    // falls.
    m_card->runAction(
        sequence({delay(end - kStep), call([this, winnerSide] { showResult(winnerSide, kStep); }),
                  delay(2 * kStep), call([this] {
                      showRows(true);
                      m_drawAnimationOn = false;
                  })}));
}

// Highlights one figure of both sides from `start` on, and returns when that is over.
float ScoreboardPopup::compareRow(const char* figure, float start, int winnerSide) {
    float end = start;
    for (int side = 0; side < 2; ++side) {
        // Winner and loser both take 0.4 s here, so the two sides end together and either may set
        // `end`. From a start of 4.25 an undecided row ends at 5.65, a deciding one at 5.95.
        const Action outcome = winnerSide == kNoSide ? delay(kStep)
                               : side == winnerSide  ? sequence({tintTo(kStep, kBetterColor), blink(0.3f, 3)})
                                                     : sequence({tintTo(kStep, kWorseColor), delay(0.3f)});
        const Action step = sequence({delay(start), tintTo(kStep, kWhite), scaleTo(kStep, 1.3f), delay(1),
                                      outcome, scaleTo(kStep, 1)});
        m_sides[side]->child(figure)->runAction(step);
        m_sides[side]->child(std::string("txt_") + figure)->runAction(step);
        end = step.duration();
    }
    return end;
}
