#include "multiplayer/rules/challenge.h"

#include "core/tables/table_managers.h"
#include "core/util/text.h"
#include "multiplayer/rules/peer_text.h"

namespace {

// A challenge is a private chat of this kind.
constexpr int kChallengeKind = 1;
// Kind, challenger id, name, room number and service room; the version may be missing.
constexpr std::size_t kLeastFields = 5;

std::string field(const std::vector<std::string>& fields, std::size_t index) {
    return index < fields.size() ? fields[index] : std::string();
}

} // namespace

std::optional<Challenge> Challenge::parse(const std::string& record) {
    const std::vector<std::string> fields = peer_text::fields(record);
    if (fields.size() < kLeastFields || UtilHelper::toInt(fields[0]) != kChallengeKind) {
        return std::nullopt;
    }
    Challenge challenge;
    challenge.challengerId = fields[1];
    challenge.challengerName = fields[2];
    challenge.roomNumber = UtilHelper::toInt(fields[3]);
    challenge.roomId = fields[4];
    challenge.version = field(fields, 5);
    const auto& rooms = CRoomDataManager::sharedDataManager().getRoomDataMgrVector();
    if (challenge.roomNumber < 0 || challenge.roomNumber >= static_cast<int>(rooms.size()) ||
        challenge.roomId.empty()) {
        return std::nullopt;
    }
    return challenge;
}

std::string Challenge::format() const {
    // The fields of a name must not shift those that follow it, here or in the backend's lists.
    const auto asField = [](const std::string& text) { return UtilHelper::blankSeparators(text, ";,:"); };
    return std::to_string(kChallengeKind) + ";" + asField(challengerId) + ";" + asField(challengerName) +
           ";" + std::to_string(roomNumber) + ";" + asField(roomId) + ";" + asField(version);
}
