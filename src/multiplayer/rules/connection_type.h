// What the connection overlay can show, and why it is taken away.
#pragma once

enum class ConnectionType {
    None = -1,
    NoNetwork = 0,
    Reconnecting = 1,
    WaitingForOpponent = 2,
    OpponentLeft = 3,
    Disconnecting = 4,
    LeavingRoom = 5,
    TimedOut = 6,
};

enum class ConnectionRemoval {
    Plain = -1,
    Connected = 7,
    OpponentResumed = 8,
    Disconnected = 9,
    RoomGone = 10
};
