// The manager's private chats: the challenges it sends for a friend match, and the kinds it reads.
#include <algorithm>

#include "backend/parse_manager.h"
#include "backend/player_identity.h"
#include "backend/social/facebook.h"
#include "core/constants/notifications.h"
#include "core/menu/menu_data_manager.h"
#include "core/notification.h"
#include "core/profile/user_profile.h"
#include "core/session/game_session.h"
#include "core/util/lists.h"
#include "core/util/text.h"
#include "engine/clock.h"
#include "engine/notifications.h"
#include "multiplayer/relay_manager.h"
#include "multiplayer/rules/challenge.h"
#include "multiplayer/rules/private_chat.h"
#include "tournament/tournament.h"

namespace {

constexpr float kToastSeconds = 2.0f;
// Challenges that come one after another are all in the backend's one answer.
constexpr double kChallengeListSeconds = 10;
// The version of the rooms that this game makes.
constexpr char kRoomVersion[] = "v3";

void toast(const std::string& text) {
    Notification::getInstance().show(text, kToastSeconds);
}

// Who may reach the player outside a match: his buddies, and his friends on the social network, whom the
// invite panel lets challenge him before they ever met.
bool isAcquaintance(const std::string& sender) {
    if (MenuDataManager::isExitInBuddyVec(GameSession::sharedInstance().buddies, sender)) {
        return true;
    }
    const auto friends = social::facebook::Facebook::getInstance().getFriends();
    return std::any_of(friends.begin(), friends.end(),
                       [&](const social::facebook::GraphUser& user) { return user.getId() == sender; });
}

} // namespace

void RelayManager::sendChallenges(const std::string& roomId) {
    GameSession& session = GameSession::sharedInstance();
    Challenge challenge;
    challenge.challengerId = UserProfile::sharedInstance().user.userId;
    challenge.challengerName = player_identity::name();
    challenge.roomNumber = session.room.roomId;
    challenge.roomId = roomId;
    challenge.version = kRoomVersion;
    const std::string text = challenge.format();

    std::vector<std::string> recipients;
    std::vector<std::string> texts;
    for (const std::string& userId : session.challenges.toSend) {
        sendPrivateChat(userId, text);
        recipients.push_back(userId);
        texts.push_back(text);
    }
    if (!recipients.empty()) {
        ParseManager::sharedInstance().uploadUserChallanges(UtilHelper::join(recipients, ","),
                                                            UtilHelper::join(texts, ","));
    }
    session.removeAllChallengesToSend();
}

void RelayManager::onPrivateChatReceived(const std::string& sender, const std::string& text) {
    if (m_tournamentEnabled) {
        Tournament::sharedInstance().onPrivateChatReceived(sender, text);
    }
    if (text.starts_with(private_chat::kTournamentPrefix)) {
        return;
    }
    GameSession& session = GameSession::sharedInstance();
    const private_chat::Received chat = private_chat::read(text);
    // Only the opponent may speak as the opponent; the notices outside a match come from those the player
    // knows. Anyone online can send a private chat to anyone.
    const std::string& opponent = session.opponent.userId;
    const bool fromOpponent = !opponent.empty() && sender == opponent;
    const bool known = fromOpponent || isAcquaintance(sender);
    switch (chat.kind) {
        case private_chat::Kind::Challenge:
            if (known) {
                readChallenge(sender, text);
            }
            break;
        case private_chat::Kind::Line:
            if (fromOpponent) {
                session.chat.received.push_back(chat.field(2));
                engine::notifications::post(notification::kChatReceived);
            }
            break;
        case private_chat::Kind::Online:
            if (known) {
                toast(chat.field(3) + " Is Online Now.");
                if (chat.fields.size() >= 4) {
                    session.updateStarPlayerDataOFBuddy(sender, UtilHelper::toFloat(chat.field(4)));
                }
            }
            break;
        case private_chat::Kind::AddedBuddy:
            if (fromOpponent) {
                readBuddyNotice(sender, chat.field(3));
            }
            break;
        case private_chat::Kind::Tournament:
            if (known) {
                toast(chat.field(3) + " Started Tournamnet.");
            }
            break;
        case private_chat::Kind::None: break;
    }
}

void RelayManager::readChallenge(const std::string& sender, const std::string& text) {
    const auto challenge = Challenge::parse(text);
    if (!challenge) {
        return; // too short, or a room that the table lacks
    }
    // Accepting makes the named challenger the opponent, so only he may send his challenge.
    if (challenge->challengerId != sender) {
        return;
    }
    GameSession& session = GameSession::sharedInstance();
    if (contains(session.challenges.received, text)) {
        return; // the same challenge again tells nothing new
    }
    session.addToChallengesReceived(text);
    session.challenges.isNew = true;
    askForChallenges();
    toast(challenge->challengerName + " Challenged You.");
}

void RelayManager::askForChallenges() {
    const double now = engine::clock::now();
    if (m_challengesAskedAt && now >= *m_challengesAskedAt &&
        now < *m_challengesAskedAt + kChallengeListSeconds) {
        return;
    }
    m_challengesAskedAt = now;
    ParseManager::sharedInstance().downloadUserChallanges();
}

void RelayManager::readBuddyNotice(const std::string& sender, const std::string& name) {
    GameSession& session = GameSession::sharedInstance();
    const bool known = MenuDataManager::isExitInBuddyVec(session.buddies, sender);
    if (known) {
        return; // so the exchange ends after one answer
    }
    const std::string shown = name.empty() ? session.opponent.name : name;
    toast(shown + " Added You Buddy.");
    session.addToBuddyList(sender, shown, session.getAvgAbilityoFOpponentTeam());
    GameSession::NotifyAddBuddy(player_identity::name(), sender);
}
