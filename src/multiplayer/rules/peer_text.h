// The texts that two players' games exchange before a match, read once into checked values and written back.
// Everything here is pure: the session applies what it reads.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/tables/records.h"
#include "core/vocabulary/session_codes.h"
#include "core/vocabulary/session_records.h"

namespace peer_text {

inline constexpr char kMarker[] = "Z";
inline constexpr char kName[] = "P";
inline constexpr char kUserId[] = "G";
inline constexpr char kPhoto[] = "I";
inline constexpr char kToss[] = "T";
inline constexpr char kIgnored[] = "D";

// The longest name that the identity suffix carries, in characters.
inline constexpr std::size_t kSuffixNameLength = 10;
// A batting line-up never holds more.
inline constexpr std::size_t kMaxLineUp = 11;
// The recolour table has this many rows; a shirt outside it is shown as row 0.
inline constexpr int kShirtRows = 16;
// The photo that the identity suffix names.
inline constexpr char kSuffixPhoto[] = "1.png";
// The sender's own picture folder, and where ours keeps the opponent's.
inline constexpr char kSenderPhotoFolder[] = "facebookImages";
inline constexpr char kOpponentPhotoFolder[] = "facebookOppImg";
// In place of a picture that may not be used.
inline constexpr char kFallbackPhoto[] = "fb_default.jpg";

// Fields at ";": an empty field between two separators counts, a separator at the very end adds none.
std::vector<std::string> fields(std::string_view text);

// A name or phrase made fit to be one field: no ";" or "," left in it.
std::string asField(std::string_view text);

// ";" name ";" user id ";" "1.png" ";" toss. The name is cut to its first ten characters.
std::string identitySuffix(std::string_view name, std::string_view userId, int toss);

// The opponent's photo path, or the fallback picture when the peer's text names something that we may not
// use. A path from the sender's picture folder moves into our folder for the opponent's pictures, below
// `writable`.
std::string photoFromPeer(std::string_view field, std::string_view writable);

// A shirt id inside the recolour table.
int shirtRow(int shirtId);

struct NameText { // "P"
    std::string name;
};
struct UserIdText { // "G"
    std::string userId;
    std::string suffixName;
};
struct PhotoText { // "I": the field as sent; photoFromPeer maps it
    std::string path;
};
struct TossText { // "T"
    int toss = kNoToss;
    std::string suffixPhoto;
};
struct ProfileText { // "PF"
    TextList figures;
    std::optional<std::string> flag; // a country code fit to name a picture
    std::optional<int> shirt;        // inside the recolour table
    std::optional<int> tournamentsWon;
    std::optional<int> stadium;
    std::optional<float> ability;
};
struct LineUpEntry {
    int tableId = 0;
    int nameId = 0;
    std::optional<int> image;
};
struct LineUpText { // "BAT" or "BOW"
    PlayerRole role = PlayerRole::Batsman;
    std::vector<LineUpEntry> entries; // as many as the shortest of the id lists
    std::optional<IntList> itemIds;   // the bowlers' text only
};
struct NamesText { // "BAT_NAME" or "BOW_NAME"
    PlayerRole role = PlayerRole::Batsman;
    IntList nameIds;
};
struct ResendRequest { // "RBAT" or "RBOW"
    PlayerRole role = PlayerRole::Batsman;
};
struct Ignored {}; // "SHOP_DATA", "D" and any tag we do not know

using Message = std::variant<NameText, UserIdText, PhotoText, TossText, ProfileText, LineUpText, NamesText,
                             ResendRequest, Ignored>;

// Nothing for a text that is not a session text or is too short for its tag.
std::optional<Message> parse(std::string_view text);

// A list field: each entry followed by ",".
std::string listField(const IntList& values);

} // namespace peer_text
