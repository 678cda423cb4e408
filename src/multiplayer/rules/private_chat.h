// The private chats that players' games send each other: challenges, chat lines, buddy and online notices.
// Pure functions: the manager acts on what they read.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace private_chat {

enum class Kind { None = 0, Challenge = 1, Line = 3, Online = 4, AddedBuddy = 6, Tournament = 7 };

// Texts of the tournament's own protocol begin with this.
inline constexpr char kTournamentPrefix[] = "TID";

// A received private chat split into its fields; a field that is not there reads as empty.
struct Received {
    Kind kind = Kind::None;
    std::vector<std::string> fields; // the kind first

    // Counted from 1, the kind being field 1.
    std::string field(std::size_t number) const;
};

Received read(std::string_view text);

// A name or id as one field: the separators of the records it may end up in become blanks.
std::string asField(std::string_view text);

// "4;id;name;ability", the ability with six decimals.
std::string onlineNotice(std::string_view userId, std::string_view name, float ability);

} // namespace private_chat
