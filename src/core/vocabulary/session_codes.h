// The vocabularies of the game session.
#pragma once

enum class GameMode { None = 0, RandomPlayer = 1, Friend = 2, Tournament = 3 };

enum class OpponentKind { None = 0, Live = 1, Computer = 2 };

// How the coming match was started.
enum class StartKind { None = -1, NewMatch = 10, AcceptedChallenge = 13, Rematch = 15 };

// The screen that is running. The lobby's state also covers the toss, the team selection and the result.
enum class SceneState { StartUp = 0, Hub = 1, Lobby = 2, Match = 3, Tournament = 4 };

enum class MatchResult { Won = 0, Lost = 1, None = 2, Draw = 3 };

enum class RematchState { Unknown = 0, Possible = 1, NotPossible = 2 };

// The steps of the exchange with a live opponent before a match, in order.
enum class HandshakeState {
    NotStarted = 0,
    SendName = 114,
    AwaitName = 1111,
    AwaitUserId = 112,
    AwaitPhoto = 132,
    SendToss = 119,
    AwaitToss = 111,
    SendProfile = 133,
    SetStakes = 116,
    Done = -1,
};

enum class ConnectionStatus { PeerHeard = 0, ComputerSeated = 1 };

enum class ComputerStep { Waiting = 0, RoomLeft = 2 };

// Why the pending query about a live room was asked.
enum class RoomQuery { None = 0, AwaitOpponent = 1, AfterReconnection = 2, OnlineCheck = 3 };

// Why the pending query about a live user was asked.
enum class UserQuery {
    None = 0,
    LeaveStaleRoom = 1,
    AfterReconnection = 2,
    OnlineCheck = 3,
    JoinFriendsRoom = 4
};

// How far a screen's request to drop the service connection has come.
enum class DisconnectState { None = 0, Requested = 1, Done = 2 };

enum class ChatLanguage { Hindi = 0, English = 1, Custom = 2 };

// Who goes through after a drawn tournament match.
enum class DrawWinner { Opponent = 0, Player = 1, Undecided = 2 };

enum class StadiumSetting { Random = 0, Chosen = 1 };

// What the "playerData_recived" notification carries, as decimal text.
enum class LineUpNews { BatsmenArrived = 0, BowlersArrived = 1, BatsmenWanted = 2, BowlersWanted = 3 };

// What reading the match items does to them.
enum class ItemUse { SpendSession = 0, Read = 1, DropUsedUp = 2 };

enum class TrophyKind { FourPlayer = 0, EightPlayer = 1 };

inline constexpr int kNoToss = -1;
