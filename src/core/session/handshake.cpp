/*
 * Trades name, user id, photo, toss and profile with a live opponent over the relay until the
 * lobby may show the match. TrasferData is a state machine that is called again and again: it
 * sends our part and moves on only when the opponent's part is there. setRecivedMessage supplies
 * those parts by storing what arrives in the session, whatever the current state, so an early text
 * isn't lost. Line-ups, items and resend requests travel outside these states and are announced by
 * notifications. The builders at the end produce the pieces of our own line-up texts.
 */
#include <cstdio>

#include "backend/social/photo_loader.h"
#include "core/constants/notifications.h"
#include "core/constants/protocol.h"
#include "core/profile/user_profile.h"
#include "core/session/game_session.h"
#include "core/tables/data_manager.h"
#include "core/util/random.h"
#include "core/util/safe_paths.h"
#include "engine/clock.h"
#include "engine/files.h"
#include "engine/notifications.h"
#include "match/rules/game_engine.h"
#include "multiplayer/relay_manager.h"
#include "multiplayer/rules/peer_text.h"

namespace {

constexpr int kTossRange = 24999;
// Two games that both run trade the whole handshake in a few frames; who is silent this long is no opponent.
constexpr double kHandshakeSeconds = 10;
constexpr int kPictureSize = 160;
// The name that the lobby shows until the opponent has told his.
constexpr char kConnectingName[] = "Connecting";

void send(const std::string& text) {
    RelayManager::sharedInstance().BroadCastScore(text);
}

std::string tagged(const char* tag) {
    return std::string(peer_text::kMarker) + ";" + tag + ";";
}

void announceLineUp(LineUpNews news) {
    // The news travels as its enum number in decimal text, so a new order in LineUpNews changes
    // what the listeners receive.
    engine::notifications::post(notification::kPlayerDataReceived,
                                engine::Value(std::to_string(static_cast<int>(news))));
}

// The part of our own photo path that the other device can place in its own folder.
std::string photoToSend(const std::string& path) {
    // The result starts with the folder itself: a file x.png in it is sent as the folder's name
    // followed by x.png, without our own directories in front. A path outside that folder is sent
    // whole.
    const std::size_t at = path.find(peer_text::kSenderPhotoFolder);
    return at == std::string::npos ? path : path.substr(at);
}

std::string profileText() {
    const UserProfile& profile = UserProfile::sharedInstance();
    const User& user = profile.user;
    char figures[512];
    // The fields are separated by commas and read by position, so a change of order here has to be
    // matched by the reader. snprintf never writes past the buffer and cuts a longer text short.
    std::snprintf(figures, sizeof figures, "%d,%d,%d,%s,%d,%d,%d,%f", profile.matchesPlayed,
                  profile.totalRuns, profile.successPercent, peer_text::asField(user.getflagPath()).c_str(),
                  user.getTShirtID(), profile.getNumberOFTournamentsWon(), user.getstadiumID(),
                  GameSession::sharedInstance().getAvgAbilityOFTeam());
    return tagged(peer_tag::kProfile) + figures;
}

template <class Records, class Field>
std::string joined(const Records& records, Field field) {
    // The field is a pointer to an int member, so one template serves ids, name ids and images of
    // both roles. The values keep the order of the line-up, which links the separate lists to each
    // other.
    IntList values;
    for (const auto& record : records) {
        values.push_back((*record).*field);
    }
    return peer_text::listField(values);
}

bool awaitsOpponent(HandshakeState state) {
    // The time limit applies only in these four states. The sending states need nothing from the
    // opponent and pass on the next call.
    return state == HandshakeState::AwaitName || state == HandshakeState::AwaitUserId ||
           state == HandshakeState::AwaitPhoto || state == HandshakeState::AwaitToss;
}

} // namespace

void GameSession::TrasferData() {
    // One deadline covers all the waits together and isn't renewed per state: if the name takes 6
    // seconds, 4 are left for id, photo and toss. The test comes before the switch so that nothing
    // more is sent to an opponent who has been given up.
    if (m_handshakeDeadline && awaitsOpponent(handshakeState) &&
        engine::clock::now() > *m_handshakeDeadline) {
        leaveSilentOpponent();
        return;
    }
    const User& me = UserProfile::sharedInstance().user;
    switch (handshakeState) {
        case HandshakeState::SendName:
            send(tagged(peer_text::kName) + peer_text::asField(me.name) + constructBufferMessageToSend());
            handshakeState = HandshakeState::AwaitName;
            // A tournament's opponent is an entrant with a seat, and the tournament's clocks settle his
            // match.
            if (gameMode != GameMode::Tournament) {
                m_handshakeDeadline = engine::clock::now() + kHandshakeSeconds;
            }
            break;
        case HandshakeState::AwaitName:
            // The lobby's placeholder doesn't count as an answer. Without this test the handshake
            // would run on before the opponent had said anything.
            if (!opponent.name.empty() && opponent.name != kConnectingName) {
                send(tagged(peer_text::kUserId) + peer_text::asField(me.userId) +
                     constructBufferMessageToSend());
                handshakeState = HandshakeState::AwaitUserId;
            }
            break;
        case HandshakeState::AwaitUserId:
            // The picture is fetched by user id, so this step can't start before the id is known.
            if (!opponent.userId.empty()) {
                send(tagged(peer_text::kPhoto) + peer_text::asField(photoToSend(me.getPhotoPath())));
                // The id becomes a file name: one that could leave the picture folder is not fetched.
                if (isSafeFileName(opponent.userId)) {
                    social::facebook::PhotoLoader::getInstance().downloadOppImg(opponent.userId,
                                                                                kPictureSize);
                }
                handshakeState = HandshakeState::AwaitPhoto;
            }
            break;
        case HandshakeState::AwaitPhoto:
            // The path can come from the photo text or, when that one was missed, from the toss
            // text, which carries it as well.
            if (!opponent.getPhotoPath().empty()) {
                handshakeState = HandshakeState::SendToss;
            }
            break;
        case HandshakeState::SendToss:
            sendTossData();
            handshakeState = HandshakeState::AwaitToss;
            break;
        case HandshakeState::AwaitToss:
            // The opponent's toss may have arrived several states earlier; it has been waiting in
            // opponentToss since then.
            if (opponentToss != kNoToss) {
                if (!processTossData()) {
                    setSessionDefaultRole();
                }
                // Both numbers are cleared only after the roles have been settled from them. A
                // toss left here would be taken for the answer in a later handshake.
                myToss = kNoToss;
                opponentToss = kNoToss;
                handshakeState = HandshakeState::SendProfile;
            }
            break;
        case HandshakeState::SendProfile:
            send(profileText());
            // Nothing waits for the opponent's profile, so the session can become ready while
            // opponentProfile is still empty.
            handshakeState = HandshakeState::SetStakes;
            break;
        case HandshakeState::SetStakes:
            // Without the reset, the old deadline would still be running when a later handshake
            // starts to wait.
            m_handshakeDeadline.reset();
            markReady();
            handshakeState = HandshakeState::Done;
            break;
        case HandshakeState::NotStarted:
        case HandshakeState::Done: break;
    }
}

void GameSession::markReady() {
    // Once the opponent has been shown, a repeated handshake leaves the pot and the ready flag
    // alone.
    if (!opponentShown) {
        setSessionCoins();
        ready = true;
    }
}

void GameSession::setRecivedMessage(std::string_view text, std::string_view sender) {
    // A text that can't be parsed is dropped and leaves the session as it was.
    const auto message = peer_text::parse(text);
    if (!message) {
        return;
    }
    if (const auto* name = std::get_if<peer_text::NameText>(&*message)) {
        opponent.name = name->name;
    } else if (const auto* id = std::get_if<peer_text::UserIdText>(&*message)) {
        // Only the sender may say who he is.
        if (!sender.empty() && id->userId != sender) {
            return;
        }
        // The id text repeats the name. It only fills a gap, so a missed name text doesn't hold up
        // the handshake, and a name already received is kept.
        if (opponent.name.empty()) {
            opponent.name = id->suffixName;
        }
        opponent.userId = id->userId;
    } else if (const auto* photo = std::get_if<peer_text::PhotoText>(&*message)) {
        // The path was made on the other device, so it is first mapped to this device's writable
        // folder.
        opponent.saveUserPhotoPath(peer_text::photoFromPeer(photo->path, engine::files::writablePath()));
    } else if (const auto* toss = std::get_if<peer_text::TossText>(&*message)) {
        if (opponent.getPhotoPath().empty()) {
            opponent.saveUserPhotoPath(
                peer_text::photoFromPeer(toss->suffixPhoto, engine::files::writablePath()));
        }
        opponentToss = toss->toss;
    } else if (const auto* profile = std::get_if<peer_text::ProfileText>(&*message)) {
        opponentProfile = profile->figures;
        // Each figure is optional, and a missing one leaves the opponent's current value in place.
        // The raw list is stored in any case.
        if (profile->flag) {
            opponent.setflagPath(*profile->flag);
        }
        if (profile->shirt) {
            opponent.setTShirtID(*profile->shirt);
        }
        if (profile->tournamentsWon) {
            setOppTrophyPoints(*profile->tournamentsWon);
        }
        if (profile->stadium) {
            opponent.setstadiumID(*profile->stadium);
        }
        if (profile->ability) {
            // The buddy is found by the opponent's id, which therefore has to arrive before the
            // profile. The order of the handshake states sees to that.
            updateStarPlayerDataOFBuddy(opponent.userId, *profile->ability);
            setAvgAbilityoFOpponentTeam(*profile->ability);
        }
    } else if (const auto* lineUpText = std::get_if<peer_text::LineUpText>(&*message)) {
        // A text sent again replaces the first, so that nothing is counted twice.
        const bool batsmen = lineUpText->role == PlayerRole::Batsman;
        if (batsmen) {
            opponentLineUp.batsmen.clear();
        } else {
            opponentLineUp.bowlers.clear();
        }
        for (const peer_text::LineUpEntry& entry : lineUpText->entries) {
            // The fill may add nothing for an entry. Comparing the size before and after keeps the
            // image from going to the previous player, and keeps back() from being called on an
            // empty list.
            const std::size_t before =
                batsmen ? opponentLineUp.batsmen.size() : opponentLineUp.bowlers.size();
            FillTeamDataToGamePlay(Side::Opponent, lineUpText->role, entry.tableId, entry.nameId);
            if (!entry.image) {
                continue;
            }
            if (batsmen && opponentLineUp.batsmen.size() > before) {
                opponentLineUp.batsmen.back()->image = *entry.image;
            } else if (!batsmen && opponentLineUp.bowlers.size() > before) {
                opponentLineUp.bowlers.back()->image = *entry.image;
            }
        }
        // A text without an item list leaves the earlier items untouched, while an empty list
        // clears them.
        if (lineUpText->itemIds) {
            opponentItems.clear();
            setOpponentShopData(*lineUpText->itemIds);
        }
        // The news goes out last, so that listeners find the line-up, the images and the items
        // already in place.
        announceLineUp(batsmen ? LineUpNews::BatsmenArrived : LineUpNews::BowlersArrived);
    } else if (const auto* names = std::get_if<peer_text::NamesText>(&*message)) {
        // Names are assigned by position to players who are already in the line-up. A names text
        // that comes before its line-up text therefore changes nothing.
        if (names->role == PlayerRole::Batsman) {
            setBatsManNameData(names->nameIds);
        } else {
            setBowlerNameData(names->nameIds);
        }
    } else if (const auto* request = std::get_if<peer_text::ResendRequest>(&*message)) {
        // The request is only passed on as a notification; nothing is sent from here.
        announceLineUp(request->role == PlayerRole::Batsman ? LineUpNews::BatsmenWanted
                                                            : LineUpNews::BowlersWanted);
    }
}

void GameSession::setOpponentShopData(const IntList& itemIds) {
    // Rows are appended in the order of the ids, so the caller has to clear the list first. An id
    // without a shop row adds nothing, and a repeated id adds its row again.
    for (const int itemId : itemIds) {
        for (const ShopStruct& row : DataManager::sharedDataManager().getShopDataMgrVector()) {
            if (row.itemId == itemId) {
                opponentItems.push_back(row);
            }
        }
    }
}

void GameSession::setBatsManNameData(const IntList& nameIds) {
    // The shorter list sets the limit: with 11 names and 9 batsmen the last two names are ignored,
    // and with fewer names the remaining batsmen keep theirs.
    for (std::size_t i = 0; i < nameIds.size() && i < opponentLineUp.batsmen.size(); ++i) {
        opponentLineUp.batsmen[i]->name = getPlayerName(nameIds[i], PlayerRole::Batsman);
    }
}

void GameSession::setBowlerNameData(const IntList& nameIds) {
    for (std::size_t i = 0; i < nameIds.size() && i < opponentLineUp.bowlers.size(); ++i) {
        opponentLineUp.bowlers[i]->name = getPlayerName(nameIds[i], PlayerRole::Bowler);
    }
}

void GameSession::sendTossData() {
    rng::seedWithTimeSquared();
    // The number is stored before the text is built, because constructBufferMessageToSend reads
    // myToss too. Both places in the text then carry the same toss.
    myToss = rng::below(kTossRange) + 1;
    send(tagged(peer_text::kToss) + std::to_string(myToss) + constructBufferMessageToSend());
}

bool GameSession::processTossData() const {
    // Equal numbers decide nothing, and neither does a toss that was not made. The caller then
    // falls back on setSessionDefaultRole.
    if (myToss == opponentToss || myToss == kNoToss) {
        return false;
    }
    // The higher number bats. With 700 here and 900 there, this device gets Bowling, while the
    // other one compares 700 with 900 and gets Batting.
    GameEngine::Instance().SetCurrentRole(opponentToss >= myToss ? Role::Bowling : Role::Batting);
    return true;
}

void GameSession::setSessionDefaultRole() const {
    const User& me = UserProfile::sharedInstance().user;
    // Both devices build the same two strings with the sides swapped, so the greater one bats on
    // either device without another message. This relies on both holding the same ids and names:
    // with "u1Ann" here and "u2Bob" there, this side bowls.
    const std::string mine = me.userId + me.name;
    const std::string theirs = opponent.userId + opponent.name;
    GameEngine::Instance().SetCurrentRole(theirs >= mine ? Role::Bowling : Role::Batting);
}

void GameSession::resendUserProfileData() {
    if (sceneState == SceneState::Lobby && gameMode != GameMode::RandomPlayer) {
        // The old opponent has to be cleared before the restart. Otherwise the waiting states
        // would find the earlier name, id and photo and pass without a new answer.
        opponent.resetInfo();
        handshakeState = HandshakeState::SendName;
    }
}

std::string GameSession::constructBufferMessageToSend() const {
    const User& me = UserProfile::sharedInstance().user;
    // Name, id and toss go along with several texts, so that one text can make up for another that
    // was missed.
    return peer_text::identitySuffix(me.name, me.userId, myToss);
}

std::map<std::string, std::string> GameSession::getAndroidRoomproperties() const {
    return {
        {room_property::kPrivacyKey, roomPrivacy},
        {room_property::kNameKey, room_property::kVersion + std::to_string(room.roomId)},
        {room_property::kStatusKey, roomStatus},
    };
}

std::string GameSession::sendBatsManTeamIDData() const {
    // This piece opens the text with the marker and the tag. The name and image pieces begin with
    // a semicolon and have to follow it in that order, since none of them names its own field.
    return tagged(peer_tag::kBatsmen) + joined(myLineUp.batsmen, &BatsmanStruct::id);
}

std::string GameSession::sendBatsManTeamNameData() const {
    return ";" + joined(myLineUp.batsmen, &BatsmanStruct::playerNameId);
}

std::string GameSession::getBatsManImgString() const {
    return ";" + joined(myLineUp.batsmen, &BatsmanStruct::image);
}

std::string GameSession::sendBowlerTeamIDData() const {
    return tagged(peer_tag::kBowlers) + joined(myLineUp.bowlers, &BowlerStruct::id);
}

std::string GameSession::sendBowlerTeamNameData() const {
    return ";" + joined(myLineUp.bowlers, &BowlerStruct::playerNameId);
}

std::string GameSession::sendShopData() const {
    IntList ids;
    for (const ShopStruct& row : getGamePlayInventoryData()) {
        ids.push_back(row.itemId);
    }
    // The semicolon is written even when there are no items, so the image field after it keeps its
    // position in the bowlers' text.
    return ";" + peer_text::listField(ids);
}

std::string GameSession::getBowlerImgString() const {
    return ";" + joined(myLineUp.bowlers, &BowlerStruct::image);
}
