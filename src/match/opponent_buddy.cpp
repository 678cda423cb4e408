/*
 * Puts the opponent on the session's buddy list, then sends the notice under the player's own
 * name; against a computer it shows a message and changes nothing.
 */
#include "match/opponent_buddy.h"

#include "core/bridges/helper_and.h"
#include "core/profile/user_profile.h"
#include "core/session/game_session.h"

void addOpponentAsBuddy() {
    GameSession& session = GameSession::sharedInstance();
    if (session.opponentKind == OpponentKind::Computer) {
        HelperAnd::showMessage("Error Adding Buddy");
        return;
    }
    const User& opponent = session.opponent;
    session.addToBuddyList(opponent.userId, opponent.name, session.getAvgAbilityoFOpponentTeam());
    GameSession::NotifyAddBuddy(UserProfile::sharedInstance().user.name, opponent.userId);
}
