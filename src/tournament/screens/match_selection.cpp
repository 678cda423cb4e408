// Following one match of the bracket: in the bar at the bottom and, when the player taps it, on the card.
#include "core/media_player.h"
#include "tournament/screens/bottom_bar.h"
#include "tournament/screens/bracket_view.h"
#include "tournament/screens/scoreboard_popup.h"
#include "tournament/screens/tournament_layer.h"
#include "tournament/tournament.h"

using namespace engine;

namespace {

constexpr char kResetTimer[] = "resetLiveRoomId";

} // namespace

std::optional<Vec2> TournamentLayer::placeOfSelection() const {
    return m_selectedMatch == kNoRoom ? std::nullopt
                                      : std::optional(m_bracket->placeOfMatch(m_selectedMatch));
}

void TournamentLayer::showMatchStatus(int room) {
    // A running tie-break ignores taps: opening another match would stop the card's actions,
    // including the one that ends the animation flag.
    if (m_scoreboard->isAnimatingDraw()) {
        return;
    }
    MediaPlayer::playSFXButton();
    if (m_winnerSequenceOn) {
        return;
    }
    const bool onTheLeft = m_lastTouch.x < director::windowSize().width / 2;
    const Vec2 home = onTheLeft ? m_leftCardPlace : m_layout->child("player_info_panel_right")->position();
    // The old selection's place is read before m_selectedMatch changes, so the card shrinks into
    // the match it was showing. The callback runs after that shrink, when the new selection is
    // already stored.
    m_scoreboard->open(placeOfSelection(), m_bracket->placeOfMatch(room), home, [this] { updateSB(); });
    m_selectedMatch = room;
    m_cup.setSelectedRoomLS(room);
    unschedule(kResetTimer);
}

void TournamentLayer::onTouchEnded(const Touch& touch) {
    m_lastTouch = touch.location;
    if (m_scoreboard->isOpen() && !m_scoreboard->isAnimatingDraw()) {
        clearSelection();
        updateOverPanel();
    }
}

void TournamentLayer::clearSelection() {
    m_scoreboard->close(placeOfSelection());
    // Forgetting drawShown lets a drawn match play its tie-break again the next time it is opened.
    for (TGAMEROOM& room : m_cup.bracket.rooms) {
        room.drawShown = false;
    }
    m_selectedMatch = kNoRoom;
    m_cup.setSelectedRoomLS(kNoRoom);
    unschedule(kResetTimer);
}

void TournamentLayer::updateOverPanel() {
    if (m_scoreboard->isAnimatingDraw() || m_cup.getCurrentCBS() != BottomPanel::LiveScore) {
        return;
    }
    // With nothing selected, the bar follows matchToFollow() while m_selectedMatch stays kNoRoom,
    // so updateSB() leaves the card alone.
    const int room =
        m_selectedMatch != kNoRoom ? m_selectedMatch : m_cup.bracket.matchToFollow(m_cup.ownSeat);
    m_cup.setSelectedRoomLS(room);
    // When showLiveScore() returns false, the selection is dropped three seconds later unless
    // something cancels the timer first.
    if (room == kNoRoom || m_bottomBar->showLiveScore(m_cup.bracket, room)) {
        unschedule(kResetTimer);
    } else {
        scheduleOnce(kResetTimer, 3, [this] { clearSelection(); });
    }
    m_bottomBar->update(m_cup);
}

void TournamentLayer::updateSB() {
    updateOverPanel();
    // show() rewrites the rows and hides the result, which would cut a running tie-break short.
    if (m_selectedMatch != kNoRoom && !m_scoreboard->isAnimatingDraw()) {
        m_scoreboard->show(m_selectedMatch);
    }
}
