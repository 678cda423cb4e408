/*
 * Supplies what the tournament leaderboard needs beyond its base class: the layouts and boards,
 * the player's own score on a board, and the look of the player's own row.
 */
#include "tournament/screens/t_leader_board_layer.h"

#include "core/profile/economy.h"
#include "core/profile/user_profile.h"
#include "core/session/game_session.h"
#include "core/ui/widgets.h"

LeaderBoardLayer::Family TLeaderBoardLayer::family() const {
    return {"t_leader_board.ExportJson",
            "leader_board_popup_0.ExportJson",
            {Board::TournamentGlobal, Board::TournamentDaily, Board::TournamentMonthly,
             Board::TournamentFriends}};
}

// Only the global and friends boards have a figure here, trophy points and tournaments won; the
// daily and monthly boards fall through to the base class.
int TLeaderBoardLayer::ownScore(Board board) const {
    if (board == Board::TournamentGlobal)
        return GameEconomyInfo::sharedEconomyinfo().trophyPoints().getCurrencyValue();
    if (board == Board::TournamentFriends)
        return UserProfile::sharedInstance().getNumberOFTournamentsWon();
    return LeaderBoardLayer::ownScore(board);
}

// A player who is not among the rows gets only an empty place below them.
void TLeaderBoardLayer::markOwnRow(engine::Node& row, bool appended) const {
    setChildVisible(row, "select_panel", true);
    setChildVisible(row, "Image_45", false);
    row.setVisible(!appended);
}
