// Names posted on the engine's notification centre.
#pragma once

namespace notification {
// These names carry no type of their own: a poster and an observer meet only if both use the same
// text, so use the constant on both sides.
inline constexpr char kRemoveLayer[] = "removelayer";
inline constexpr char kChangeScene[] = "changescene";
inline constexpr char kChatPopupRemoved[] = "ChatPopupRemoved";
inline constexpr char kPlayerDataReceived[] = "playerData_recived";
inline constexpr char kChatReceived[] = "ChatRecived";
inline constexpr char kChatSent[] = "ChatSent";
inline constexpr char kStadiumMoved[] = "StadiumMoved";
inline constexpr char kShirtMoved[] = "tshirtMoved";
} // namespace notification
