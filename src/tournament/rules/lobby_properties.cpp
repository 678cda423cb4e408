/*
 * Turns a lobby's setup and a user's profile into flat text and reads both back. What
 * lobbyProperties writes, parseLobbySetup takes apart again, and it refuses the whole setup when
 * one part does not fit. A profile is treated more gently: applyUserProfile replaces a bad photo,
 * flag or shirt with a default and keeps the rest. Lists are cut by splitstring, which drops empty
 * pieces, and ranged numbers go through FieldReader.
 */
#include "tournament/rules/lobby_properties.h"

#include <fmt/core.h>

#include "core/constants/asset_names.h"
#include "core/constants/countries.h"
#include "core/util/lists.h"
#include "core/util/safe_paths.h"
#include "core/vocabulary/user.h"
#include "tournament/rules/computer_entrants.h"
#include "tournament/rules/fields.h"
#include "tournament/rules/splitstring.h"

namespace {

constexpr char kStatusKey[] = "ROOM_STATUS";
constexpr char kCreateTimeKey[] = "CREATE_TIME";
constexpr char kStadiumKey[] = "STADIUM_ID";
constexpr char kRoomIdsKey[] = "ROOM_IDS";
constexpr char kPlansKey[] = "AI";
constexpr char kOpen[] = "OPEN";
constexpr int kHighestShirtId = 15;

std::string valueOf(const RoomProperties& properties, const char* key) {
    const auto found = properties.find(key);
    return found == properties.end() ? "" : found->second;
}

// The index is read before the entry is added, so it counts from 0: rows 2, 0, 1 and overs 1, 3, 0
// in the first plan give "AI_0:2:0:1:1:3:0". The "-" between plans means that no number may be
// negative, or parsePlans would cut the entry at its sign.
std::string formatPlans(const std::vector<ComputerPlan>& plans) {
    std::vector<std::string> entries;
    for (const auto& [rows, overs] : plans) {
        entries.push_back(fmt::format("AI_{}:{}:{}:{}:{}:{}:{}", entries.size(), rows[0], rows[1], rows[2],
                                      overs[0], overs[1], overs[2]));
    }
    return UtilHelper::join(entries, "-");
}

// None at all when one is malformed.
std::vector<ComputerPlan> parsePlans(std::string_view text) {
    std::vector<ComputerPlan> plans;
    for (const auto& entry : splitstring(text).split('-')) {
        FieldReader fields(entry);
        // Steps over the "AI_0" label without checking it; a plan's place in the list comes from
        // its order in the text.
        fields.text();
        ComputerPlan& plan = plans.emplace_back();
        for (int& row : plan.rows) {
            row = fields.number(0, kRunsTableRows - 1);
        }
        for (int& over : plan.overs) {
            over = fields.number(0, kOversPerRow - 1);
        }
        // One check is enough for all fields, since a reader that has refused one stays invalid.
        if (!fields.isValid()) {
            return {};
        }
    }
    return plans;
}

} // namespace

RoomProperties lobbySearchProperties(int players) {
    return {{"ROOM_TYPE", kLobbyName},
            {"ROOM_NAME", kLobbyName},
            {kStatusKey, kOpen},
            {"ROOM_CAPACITY", std::to_string(players)}};
}

RoomProperties lobbyProperties(const LobbySetup& setup) {
    RoomProperties properties = lobbySearchProperties(static_cast<int>(setup.plans.size()));
    properties[kCreateTimeKey] = std::to_string(setup.createTime);
    properties[kStadiumKey] = std::to_string(setup.stadium);
    // The closing colon adds no id on reading, because the empty piece after it is dropped.
    properties[kRoomIdsKey] = UtilHelper::join(setup.roomIds, ":") + ":";
    properties[kPlansKey] = formatPlans(setup.plans);
    return properties;
}

std::optional<LobbySetup> parseLobbySetup(const RoomProperties& properties, int players) {
    FieldReader stadium(valueOf(properties, kStadiumKey));
    LobbySetup setup{
        UtilHelper::toInt64(valueOf(properties, kCreateTimeKey)), stadium.number(0, kStadiumCount - 1),
        splitstring(valueOf(properties, kRoomIdsKey)).split(':'), parsePlans(valueOf(properties, kPlansKey))};
    // A knock-out has one match fewer than it has players: 8 entrants need 4 + 2 + 1 = 7 rooms.
    // Each entrant also needs a plan of its own.
    if (setup.createTime < 0 || !stadium.isValid() || std::ssize(setup.roomIds) != players - 1 ||
        std::ssize(setup.plans) != players) {
        return std::nullopt;
    }
    return setup;
}

std::string matchRoomName(int room) {
    return fmt::format("TR-{}", room);
}

RoomProperties matchRoomProperties(int room) {
    return {{"ROOM_TYPE", "TROOM"}, {kStatusKey, kOpen}, {"ROOM_NAME", matchRoomName(room)}};
}

bool isRoomOpen(const RoomProperties& properties) {
    // A room without any status counts as not open.
    return valueOf(properties, kStatusKey) == kOpen;
}

RoomProperties withRoomClosed(RoomProperties properties) {
    properties[kStatusKey] = "CLOSED";
    return properties;
}

std::string formatUserProfile(const User& user) {
    return fmt::format("{}:{}:{}:{}", UtilHelper::blankSeparators(user.name, ":"), user.getPhotoPath(),
                       user.getflagPath(), user.getTShirtID());
}

void applyUserProfile(std::string_view customData, TGAMEPLAYER& seat) {
    const auto pieces = splitstring(customData).split(':');
    // With less than a name and a photo the seat stays as it was. Flag and shirt may be missing,
    // and then keep their old values.
    if (pieces.size() < 2) {
        return;
    }
    seat.name = pieces[0];
    seat.photo = isSafePeerPicturePath(pieces[1]) ? pieces[1] : image_file::kDefaultPictureBig;
    if (pieces.size() > 2) {
        seat.flag = contains(kCountryCodes, pieces[2]) ? pieces[2] : kWorldFlag;
    }
    if (pieces.size() > 3) {
        // 15 is accepted, while "16" or "3a" becomes 0.
        seat.shirtId = FieldReader(pieces[3]).number(0, kHighestShirtId);
    }
}
