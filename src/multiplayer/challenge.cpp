/*
 * Turns a challenge into one line of text joined by semicolons and back again, with the room
 * number checked against the room table on the way in.
 */
#include "multiplayer/challenge.h"

#include <charconv>

#include "core/tables/table_managers.h"
#include "core/util/text.h"

namespace {
constexpr char kSeparator[] = ";";
constexpr char kKind[] = "1";
enum Field : std::size_t { Kind, ChallengerId, ChallengerName, RoomNumber, RoomId, Version, FieldCount };
constexpr std::size_t kLeastFields = Version; // the version came later; a record without one still parses
} // namespace

std::optional<Challenge> Challenge::parse(const std::string& record) {
    const std::vector<std::string> fields = UtilHelper::splitAll(record, kSeparator);
    if (fields.size() < kLeastFields) {
        return std::nullopt;
    }
    const std::string& number = fields[RoomNumber];
    int room = -1;
    // The whole field must be a number: "12x" stops before the end, an empty field gives an error,
    // and "-1" parses but fails the range test below. With 8 rooms, 0 to 7 pass.
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), room);
    const auto& rooms = CRoomDataManager::sharedDataManager().getRoomDataMgrVector();
    if (error != std::errc() || end != number.data() + number.size() || room < 0 ||
        static_cast<std::size_t>(room) >= rooms.size()) {
        return std::nullopt;
    }
    Challenge challenge;
    challenge.challengerId = fields[ChallengerId];
    challenge.challengerName = fields[ChallengerName];
    challenge.roomNumber = room;
    challenge.roomId = fields[RoomId];
    challenge.version = fields.size() > Version ? fields[Version] : std::string();
    return challenge;
}

std::string Challenge::format() const {
    // The order must follow the Field enum, since parse picks the values by position.
    return UtilHelper::join(
        {kKind, challengerId, challengerName, std::to_string(roomNumber), roomId, version}, kSeparator);
}
