/*
 * Keeps the player's buddy list, sends and records chat, and settles drawn tournament matches.
 * Outgoing private messages share one form, a kind number and then fields divided by ";", and pass
 * through the relay. Texts from players are therefore stripped of separators before they are
 * joined. Adding a buddy saves the list at once, while the star updates change only memory. Custom
 * phrases are turned into one text and back by a matching pair of methods.
 */
#include <algorithm>
#include <cstdio>

#include "core/constants/notifications.h"
#include "core/menu/menu_data_manager.h"
#include "core/profile/user_profile.h"
#include "core/save/game_data_util.h"
#include "core/session/game_session.h"
#include "core/util/lists.h"
#include "core/util/text.h"
#include "engine/notifications.h"
#include "match/rules/board_manager.h"
#include "match/rules/game_engine.h"
#include "multiplayer/relay_manager.h"
#include "multiplayer/rules/peer_text.h"
#include "tournament/tournament.h"

namespace {

// The id under which a buddy without one is kept.
constexpr char kNoBuddyId[] = "NXCLDTPUB";

// The private chats that the session sends.
enum class PrivateChat { Line = 3, AddedBuddy = 6, EnteredTournament = 7 };

// Gives the head of a message: a Line starts with "3;", so the chat "hi" is sent as "3;hi". The
// enum numbers are part of the message format.
std::string privateChat(PrivateChat kind) {
    return std::to_string(static_cast<int>(kind)) + ";";
}

// A chat line goes into records that ";", ":" and "|" divide.
std::string chatLine(std::string_view text) {
    return UtilHelper::blankSeparators(text, ";:|");
}

} // namespace

void GameSession::addToBuddyList(const std::string& userId, const std::string& name, float star) {
    if (opponentKind == OpponentKind::Computer) {
        return;
    }
    const std::string id = userId.empty() ? std::string(kNoBuddyId) : peer_text::asField(userId);
    if (MenuDataManager::isExitInBuddyVec(buddies, id)) {
        return;
    }
    buddies.push_back({id, peer_text::asField(name), star});
    GameDataUtil::sharedInstance().saveBuddyList();
}

void GameSession::updateBuddyStar(const std::string& userId, float star) {
    for (BuddyStruct& buddy : buddies) {
        if (buddy.userId == userId) {
            buddy.star = star;
        }
    }
}

void GameSession::updateStarPlayerDataOFBuddy(const std::string& userId, float star) {
    if (BuddyStruct* buddy = findBy(buddies, &BuddyStruct::userId, userId)) {
        buddy->star = star;
    }
}

// For the id u1 and the name Ann, the message reads "6;u1;Ann".
void GameSession::NotifyAddBuddy(const std::string& name, const std::string& userId) {
    RelayManager::sharedInstance().sendPrivateChat(
        userId,
        privateChat(PrivateChat::AddedBuddy) + peer_text::asField(userId) + ";" + peer_text::asField(name));
}

// In a tournament the line also goes to the lobby under the player's own seat. It is recorded even
// when the opponent has no id and nothing is sent privately. The notification comes last, so that
// listeners find the line in chat.sent.
void GameSession::sendPrivateChat(const std::string& text) {
    const std::string line = chatLine(text);
    if (gameMode == GameMode::Tournament) {
        Tournament& tournament = Tournament::sharedInstance();
        tournament.sendLobbyChat(line, tournament.ownSeat);
    }
    chat.sent.push_back(line);
    if (!opponent.userId.empty()) {
        RelayManager::sharedInstance().sendPrivateChat(opponent.userId,
                                                       privateChat(PrivateChat::Line) + line);
    }
    engine::notifications::post(notification::kChatSent);
}

void GameSession::sendTournamentChat() const {
    const User& me = UserProfile::sharedInstance().user;
    char ability[64];
    // "%f" writes six decimals, so 72.5 is sent as "72.500000".
    std::snprintf(ability, sizeof ability, "%f", static_cast<double>(getAvgAbilityOFTeam()));
    const std::string text = privateChat(PrivateChat::EnteredTournament) + peer_text::asField(me.userId) +
                             ";" + peer_text::asField(me.name) + ";" + ability;
    for (const BuddyStruct& buddy : buddies) {
        RelayManager::sharedInstance().sendPrivateChat(buddy.userId, text);
    }
}

// Ends each phrase with ";" after blanking any ";" inside it, which would otherwise split the
// phrase in two when getVectorFromCharStr reads it back.
std::string GameSession::getCustomChatStrFromVector() const {
    std::string text;
    for (const std::string& phrase : chat.customPhrases) {
        text += UtilHelper::blankSeparators(phrase, ";") + ";";
    }
    return text;
}

void GameSession::getVectorFromCharStr(std::string_view text) {
    chat.customPhrases = UtilHelper::tokenizeStr(text, ";");
}

// Compares in order: fewer wickets lost wins, then more sixes, then having batted first. With 3
// out on both sides and 4 sixes against 2, the player wins. Outside a tournament nothing is
// changed.
void GameSession::calculateDrawWinner() {
    if (gameMode != GameMode::Tournament) {
        return;
    }
    setTournamnetDrawWinner(DrawWinner::Opponent);
    const BoardManager& board = BoardManager::Instance();
    bool playerWins = false;
    if (board.getUserTotalOut() != board.getOponTotalOut()) {
        playerWins = board.getUserTotalOut() < board.getOponTotalOut();
    } else if (board.getPlayerSixCount() != board.getOpponentSixCount()) {
        playerWins = board.getPlayerSixCount() > board.getOpponentSixCount();
    } else {
        // Bowling the second innings means having batted first.
        playerWins = GameEngine::Instance().GetCurrentRole() == Role::Bowling;
    }
    setTournamnetDrawWinner(playerWins ? DrawWinner::Player : DrawWinner::Opponent);
}
