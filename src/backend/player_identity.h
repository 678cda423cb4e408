// How the local player is named in the texts that go to the backend.
#pragma once

#include <string>

// The codes of the two built-in avatars. Any other picture code is a social id.
inline constexpr char kFirstAvatarCode[] = "0";
inline constexpr char kSecondAvatarCode[] = "1";

namespace player_identity {

const std::string& objectId();
// Empty unless the social session is open and its user is known.
std::string socialId();
// The display name with blanks for the separators of records and rows.
std::string name();
std::string pictureCode();

} // namespace player_identity
