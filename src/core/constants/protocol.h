// Words that two players' games must spell alike: message tags, chat keywords and room properties.
#pragma once

namespace peer_tag {
inline constexpr char kBatsmen[] = "BAT";
inline constexpr char kBowlers[] = "BOW";
inline constexpr char kBatsmenNames[] = "BAT_NAME";
inline constexpr char kBowlerNames[] = "BOW_NAME";
inline constexpr char kRequestBatsmen[] = "RBAT";
inline constexpr char kRequestBowlers[] = "RBOW";
inline constexpr char kProfile[] = "PF";
} // namespace peer_tag

// The one-letter field keys of deliveries and strokes stand with their codec.
namespace match_message {
inline constexpr char kDelivery[] = "bo";
inline constexpr char kStroke[] = "ba";
inline constexpr char kAcknowledge[] = "ack";
inline constexpr char kHandshake[] = "hs";
inline constexpr char kIdKey[] = "Id";
inline constexpr char kReceivedCountKey[] = "rc";
inline constexpr char kSentCountKey[] = "sc";
} // namespace match_message

namespace chat_keyword {
inline constexpr char kLobbyLocked[] = "CHAT_LOBBY_LOCKED";
inline constexpr char kTournamentFinished[] = "CHAT_TOURNAMENT_FINISHED";
inline constexpr char kUserLeftTournament[] = "CHAT_USER_LEFT_TOURNAMENT";
inline constexpr char kWinnerDeclared[] = "CHAT_WINNER_DECLARED";
inline constexpr char kLiveFeed[] = "CHAT_LIVE_FEED_OL";
inline constexpr char kInLobby[] = "CHAT_IN_LOBBY";
inline constexpr char kUpdateRequest[] = "CHAT_UPDATE_REQ";
inline constexpr char kUpdateRoomData[] = "CHAT_UPDATE_RESP_ROOMDATA";
inline constexpr char kUpdatePlayerData[] = "CHAT_UPDATE_RESP_PLAYERDATA";
inline constexpr char kTournamentId[] = "TID";
inline constexpr char kIAmWinner[] = "IMWINNER";
inline constexpr char kByeRoom[] = "CHAT_BYE_ROOM";
} // namespace chat_keyword

namespace room_property {
inline constexpr char kVersion[] = "v3"; // a two-player room is named by this and the room id
inline constexpr char kPrivacyKey[] = "IsPrivateRoom";
inline constexpr char kNameKey[] = "roomname";
inline constexpr char kStatusKey[] = "RoomStaus";
inline constexpr char kPrivateRoom[] = "PrivateRoom";
inline constexpr char kAvailable[] = "Available";
inline constexpr char kNotAvailable[] = "NotAvailable";
} // namespace room_property
