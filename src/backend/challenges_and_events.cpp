// The backend's smaller cargo: friend challenges, timed events and the tournament windows.
#include <fmt/core.h>

#include <algorithm>

#include "backend/parse_helper.h"
#include "backend/parse_manager.h"
#include "backend/player_identity.h"
#include "backend/social/facebook.h"
#include "core/constants/record_keys.h"
#include "core/menu/menu_data_manager.h"
#include "core/session/game_session.h"
#include "core/tables/json_reader.h"
#include "core/util/lists.h"
#include "core/util/safe_paths.h"
#include "core/util/text.h"
#include "engine/files.h"
#include "tournament/event_manger.h"
#include "tournament/rules/splitstring.h"
#include "tournament/tournament_time_data.h"

namespace {

// The status is compared as text. setEventListData keeps the rows whose status equals this string
// and drops the rest.
constexpr char kRunningEvent[] = "6";

// Where the Java side stores an event's picture. Empty for an id that is no safe file name.
std::string eventPicturePath(const char* prefix, const std::string& eventId) {
    // The id comes out of a backend reply and becomes part of a path, so it is checked before it
    // is joined on. Nothing is put between prefix and id: "event_img" and "ab12" give
    // "event_imgab12.png" in the writable folder.
    return isSafeFileName(eventId) ? engine::files::writablePath() + prefix + eventId + ".png" : "";
}

// "[09:30,21:00]" as seconds of the day. A piece that is not hours and minutes is skipped.
IntList clockTimes(const std::string& list) {
    // "[09:30,21:00]" gives 34200 and 75600. A skipped piece leaves no gap, so the times after it
    // move up one place.
    IntList seconds;
    // A text this short cannot hold both brackets. The size is unsigned, so taking 2 from it below
    // would wrap to a huge length.
    if (list.size() < 2)
        return seconds;
    // The bound keeps the sum below inside an int: 9999 * 3600 + 9999 * 60 is 36,596,340. An
    // unbounded number from the reply could overflow the multiplication.
    const auto bounded = [](const std::string& number) {
        return std::clamp(UtilHelper::toInt(number), -9999, 9999);
    };
    // The first and last characters are cut by position, whatever they are.
    for (const std::string& time : UtilHelper::tokenizeStr(list.substr(1, list.size() - 2), ",")) {
        // Exactly two parts are needed, so "09:30:15" is skipped like a piece with no colon.
        if (const auto parts = splitstring(time).split(':'); parts.size() == 2)
            seconds.push_back(bounded(parts[0]) * 3600 + bounded(parts[1]) * 60);
    }
    return seconds;
}

} // namespace

void ParseManager::uploadUserChallanges(const std::string& recipients, const std::string& invitations) {
    // The social name is used when the session has its Facebook user and the Facebook side can
    // supply one. Either one missing leads to the profile's name.
    const auto socialUser = GameSession::sharedInstance().getFBUser()
                                ? social::facebook::Facebook::getInstance().getUser()
                                : std::nullopt;
    // The social name is cleaned here because it comes raw from the Facebook user.
    // player_identity::name() has already had its separators blanked.
    uploadUserChallangesJNI(
        recipients, invitations,
        socialUser ? UtilHelper::blankSeparators(socialUser->getName()) : player_identity::name());
}

void ParseManager::downloadUserChallanges() {
    downloadUserChallangesJNI(player_identity::objectId());
}

void ParseManager::loadChallengesData(const std::string& records) {
    GameSession& session = GameSession::sharedInstance();
    for (const std::string& record : UtilHelper::tokenizeStr(records, ",")) {
        // The download may bring a challenge that this session already lists as expired. Such a
        // record is passed over, so it does not return to the received ones.
        if (!contains(session.challenges.expired, record))
            session.addToChallengesReceived(record);
    }
}

std::string ParseManager::getParseEventDataString() const {
    // The result has the form "key=value;key=value;key=value". The name has its separators
    // blanked, so it cannot be mistaken for the start of another pair.
    return fmt::format("{}={};{}={};{}={}", event_key::kUserObjectId, player_identity::objectId(),
                       event_key::kUserName, player_identity::name(), event_key::kUserImagePath,
                       player_identity::pictureCode());
}

void ParseManager::uploadEventData(const std::string& joinedEvents, const std::string& eventId,
                                   const std::string& objectId) {
    // The player's text is built anew for each upload, so it carries the name and picture of this
    // moment.
    uploadUserEventDataJNI(joinedEvents, eventId, objectId, getParseEventDataString());
}

void ParseManager::updateEventUserInfo(const std::string& entryId) {
    updateEventUserInfoJNI(entryId, getParseEventDataString());
}

void ParseManager::updateJoinedEvents() {
    for (const auto& joined : EventManger::sharedInstance().joined) {
        // The entry id tells the backend which record to change. A joined event that has none is
        // left out.
        if (!joined.entryId.empty())
            updateEventUserInfo(joined.entryId);
    }
}

void ParseManager::saveEventDateAndTime(const std::string& entryId, int score) {
    saveEventDateAndTimeJNI(entryId, score);
}

void ParseManager::setEventListData(const std::string& json) {
    using namespace event_key;
    JsonReader reply;
    reply.createDictFromString(json, "EventList");
    for (int index = 0; index < reply.getArrayCount(); ++index) {
        // Reads one field of the row that the loop is at. The captured index makes it valid inside
        // this pass alone.
        const auto text = [&](const char* key) { return reply.getStringVal(key, index); };
        if (text(kStatus) != kRunningEvent)
            continue;
        const std::string id = text(kObjectId);
        // The two picture paths are worked out from the id, not read from the reply, and both are
        // empty when the id is no safe file name. Whether the files exist is not looked at here.
        EventManger::sharedInstance().events.push_back(
            {id, text(kName), text(kCode), text(kStatus), text(kLeaderboardUrl), text(kRoomId),
             eventPicturePath("event_img", id), eventPicturePath("event_icon", id)});
    }
    // Set after the loop even if no row was a running event. The flag means that the answer has
    // come, not that there is something to show.
    MenuDataManager::sharedInstance().setEventListFetched(true);
}

void ParseManager::setUserJoinedEventListData(const std::string& joinedEvents) {
    // The answer must be handed over first, because updateJoinedEvents walks the joined list that
    // EventManger holds.
    EventManger::sharedInstance().setUserJoinedEventDataString(joinedEvents);
    updateJoinedEvents();
}

void ParseManager::requestTournamentTimeDataFromParse() {
    fetchTournamentTimeDataJNI();
}

void ParseManager::loadTournamentTimeData(const std::string& json) {
    using namespace tournament_time_key;
    JsonReader reply;
    reply.createDictFromString(json, "TournamentTime");
    // With no rows the index used below would be -1. Returning here also leaves the present times
    // and windows untouched.
    if (reply.getArrayCount() == 0)
        return;
    // When the reply has several rows, the last one counts.
    const auto text = [&](const char* key) { return reply.getStringVal(key, reply.getArrayCount() - 1); };

    TournamentTimeData& times = TournamentTimeData::sharedInstance();
    times.setType(UtilHelper::toInt(text(kType)));
    times.setUpdateForServerTime(UtilHelper::toInt(text(kUpdateForServerTime)) != 0);
    times.setTimeDiff4P(UtilHelper::toInt(text(kCoolDown4P)));
    times.setTimeDiff8P(UtilHelper::toInt(text(kCoolDown8P)));
    // Each assignment replaces a whole list, so old windows do not mix with new ones. A text
    // without usable times leaves its list empty.
    times.getTimeStartSec4P() = clockTimes(text(kStart4P));
    times.getTimeStartSec8P() = clockTimes(text(kStart8P));
    times.getTimeEndSec4P() = clockTimes(text(kEnd4P));
    times.getTimeEndSec8P() = clockTimes(text(kEnd8P));
}
