/*
 * Moves the bottom panel between its place on the screen and one 300 units below, and fills what
 * it shows. update follows the tournament's panel state and chooses the part through bringUp, or
 * hides everything through putAway. showLiveScore only fills in the score of a given room; making
 * that part visible is left to update.
 */
#include "tournament/screens/bottom_bar.h"

#include <fmt/core.h>

#include "core/ui/widgets.h"
#include "tournament/rules/match_summary.h"
#include "tournament/screens/bracket_view.h"
#include "tournament/tournament.h"

using namespace engine;

namespace {

constexpr float kSlideSeconds = 0.75f;
constexpr int kPulseAction = 453;
constexpr char kCountdown[] = "match_stratTime";
constexpr char kLiveScore[] = "live_score";
constexpr char kShare[] = "fb_share_btn";

void showOver(const Node& over, const std::vector<OverPlace>& balls) {
    for (int index = 0; index < kInningsBalls; ++index) {
        const auto place = over.child(std::to_string(index + 1));
        // After two legal balls the list has three places: the first two stand still, the third
        // has no mark yet and pulses, and the rest are hidden.
        const bool reached = index < std::ssize(balls);
        const OverPlace ball = reached ? balls[index] : OverPlace{};
        setLabelText(*place, "runlabel", ball.mark);
        setLabelText(*place, "runlabel_0", ball.extras > 0 ? fmt::format("+{}", ball.extras) : "");
        const auto picture = place->child("img");
        // The same pictures serve every match shown, so an earlier pulse has to end and its
        // half-faded opacity be undone first.
        picture->stopAction(kPulseAction);
        picture->setOpacity(255);
        picture->setVisible(reached);
        if (reached && ball.mark.empty()) {
            picture->runAction(repeatForever(sequence({fadeTo(1, 100), fadeTo(1, 255)})), kPulseAction);
        }
    }
}

} // namespace

// Members are initialised in the order of their declaration: m_panel has to come before the two
// that read from it, and m_home has to be taken before putAway moves the panel.
BottomBar::BottomBar(NodePtr panel)
    : m_panel(std::move(panel)),
      m_score(m_panel->child(kLiveScore)),
      m_home(m_panel->position()),
      m_hidden(m_home - Vec2{0, 300}) {
    putAway();
}

void BottomBar::update(const Tournament& cup) {
    switch (cup.getCurrentCBS()) {
        case BottomPanel::Hidden: putAway(); break;
        case BottomPanel::Share: bringUp(kShare); break;
        case BottomPanel::Countdown:
            bringUp(kCountdown);
            // Shows one less than the counter and never goes below zero: 5 reads "4", while 1 and
            // 0 both read "0".
            setLabelText(*m_panel, "match_stratTime/time_no",
                         std::to_string(std::max(cup.matchStartCountdown - 1, 0)));
            break;
        case BottomPanel::LiveScore:
            if (cup.getSelectedRoomLS() == kNoRoom) {
                putAway();
            } else {
                bringUp(kLiveScore);
            }
            break;
        // Leaves the panel as it stands, so the share button that fbshare turned off is not turned
        // on again.
        case BottomPanel::Sharing: break;
    }
}

void BottomBar::bringUp(std::string_view part) {
    // A hidden panel slides in, a visible one showing another part slides out and back, and one
    // already showing this part stays still, so repeated updates start no new slide. The test must
    // precede the visibility changes below, which would make every part look current.
    if (!m_panel->isVisible()) {
        m_panel->setVisible(true);
        m_panel->runAction(moveTo(kSlideSeconds, m_home));
    } else if (!m_panel->child(part)->isVisible()) {
        m_panel->stopAllActions();
        m_panel->runAction(sequence({moveTo(kSlideSeconds, m_hidden), moveTo(kSlideSeconds, m_home)}));
    }
    setChildVisible(*m_panel, kCountdown, part == kCountdown);
    setChildVisible(*m_panel, kLiveScore, part == kLiveScore);
    setActive(*m_panel->child<Widget>(kShare), part == kShare);
}

void BottomBar::putAway() {
    // A slide still running would otherwise carry the panel away from the hidden position, where
    // the next bringUp expects to start.
    m_panel->stopAllActions();
    m_panel->setVisible(false);
    m_panel->setPosition(m_hidden);
}

bool BottomBar::showLiveScore(const Bracket& bracket, int room) {
    const auto over = m_score->child("overpanel");
    over->setVisible(false);
    // A decided match is handled first, so its verdict takes precedence over any innings still
    // marked as batting.
    if (const TGAMEROOM& match = bracket.rooms[room]; match.isDecided()) {
        const MatchVerdict verdict = verdictOf(bracket, room);
        showHeadline(verdict.headline, verdict.detail, match.winnerName,
                     bracket.seats[match.winnerSeat].photo);
        return true;
    }
    const auto score = liveScoreOf(bracket, room);
    if (!score) {
        showHeadline("Match is not started yet!!", "", "", "img.png");
        return false;
    }
    const TGAMEPLAYER& batter = bracket.seats[score->battingSeat];
    showHeadline(score->headline, "", batter.name, batter.photo);
    over->setVisible(true);
    showOver(*over, score->places);
    return true;
}

void BottomBar::showHeadline(const std::string& headline, const std::string& detail, const std::string& name,
                             const std::string& photo) {
    setLabelText(*m_score, "text", headline);
    setLabelText(*m_score, "playerWinnerInfo", detail);
    setLabelText(*m_score, "player_name", shortName(name));
    BracketView::cropPlayerImage(*m_score->child("tshirt_img"), photo);
}
