// A listener of every kind that writes each call down as one line, and a loop that runs clients' frames
// until a line turns up.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "multiplayer/client/client.h"

namespace Relay::testing {

// Turns the client's callbacks into plain lines of text that a test can compare. A test registers
// a Recorder with listenTo(), makes its requests, and calls runUntil() so that the clients'
// updates can deliver answers; saw() and find() then search the lines in calls. The helpers join()
// and show() fix how lists, rooms and properties are written, so a change to their format changes
// the lines the tests must expect.
inline std::string join(const std::vector<std::string>& items) {
    // Each item is followed by a comma, the last one too: a and b give "a,b,", and an empty list
    // gives an empty text.
    std::string text;
    for (const std::string& item : items)
        text += item + ",";
    return text;
}

inline std::string show(const room_struct& room) {
    // The order is id, owner, user limit, name, result: room 7 of owner a for two users, named
    // pitch, with result 0 reads "7|a|2|pitch|0". Separators inside a field are not escaped.
    return room.roomId + "|" + room.owner + "|" + std::to_string(room.maxUsers) + "|" + room.name + "|" +
           std::to_string(room.result);
}

inline std::string show(const Properties& properties) {
    std::string text;
    for (const auto& [name, value] : properties)
        text.append(name).append("=").append(value).append(",");
    return text;
}

// Implements all eight listener interfaces in one object, so calls of different kinds land in one
// list in the order they arrived.
class Recorder final : public ConnectionRequestListener,
                       public LobbyRequestListener,
                       public NotificationListener,
                       public RoomRequestListener,
                       public ZoneRequestListener,
                       public ChatRequestListener,
                       public UpdateRequestListener,
                       public TurnBasedRoomRequestListener {
public:
    // Grows with each recorded call and is not cleared by the recorder; a test that wants only
    // later lines has to empty it itself.
    std::vector<std::string> calls;

    // Hands the client a bare pointer for each kind of listener. Nothing here removes it again, so
    // the recorder must live as long as the client may call it.
    void listenTo(Client& client) {
        client.setConnectionRequestListener(this);
        client.setLobbyRequestListener(this);
        client.setNotificationListener(this);
        client.setRoomRequestListener(this);
        client.setZoneRequestListener(this);
        client.setChatRequestListener(this);
        client.setUpdateRequestListener(this);
        client.setTurnBasedRoomRequestListener(this);
    }
    // The whole line must match, with its numbers and separators; find() is for when only the
    // beginning is known.
    bool saw(const std::string& call) const {
        for (const std::string& seen : calls)
            if (seen == call)
                return true;
        return false;
    }
    // The first call that starts so.
    std::string find(const std::string& start) const {
        // A short start can match several kinds of line: "chat" also fits "chatDone 0", so a test
        // should include the space that follows the word. An empty result means no such line has
        // come.
        for (const std::string& seen : calls)
            if (seen.starts_with(start))
                return seen;
        return {};
    }

    void onConnectDone(int result, int reason) override { add("connect " + n(result) + " " + n(reason)); }
    void onDisconnectDone(int result) override { add("disconnect " + n(result)); }
    void onInitUDPDone(int result) override { add("udp " + n(result)); }
    void onJoinLobbyDone(const lobby_struct& l) override {
        // For a lobby that is not primary the fifth field stays empty, which leaves two bars side
        // by side before the result.
        add("joinLobby " + l.lobbyId + "|" + l.owner + "|" + n(l.maxUsers) + "|" + l.name + "|" +
            (l.isPrimary ? "primary" : "") + "|" + n(l.result));
    }
    void onRoomDestroyed(const room_struct& room) override { add("destroyed " + show(room)); }
    void onUserLeftRoom(const room_struct& room, const std::string& user) override {
        // Only the room's id is written here, so a test need not know the room's other fields.
        add("left " + room.roomId + " " + user);
    }
    void onUserJoinedRoom(const room_struct& room, const std::string& user) override {
        add("joined " + room.roomId + " " + user);
    }
    void onChatReceived(const chat_struct& chat) override { add("chat " + chat.sender + " " + chat.chat); }
    void onPrivateChatReceived(const std::string& sender, const std::string& text) override {
        add("private " + sender + " " + text);
    }
    void onUpdatePeersReceived(std::string_view bytes, bool udp) override {
        // The bytes are copied into the line, because a string_view does not own what it points
        // to. The ending " udp" appears only for updates that came that way.
        add("update " + std::string(bytes) + (udp ? " udp" : ""));
    }
    void onPrivateUpdateReceived(const std::string& sender, std::string_view bytes, bool udp) override {
        // The brackets make an empty sender visible as "[]".
        add("privateUpdate [" + sender + "] " + std::string(bytes) + (udp ? " udp" : ""));
    }
    void onUserChangeRoomProperty(const room_struct& room, const std::string& sender,
                                  const Properties& properties, const Properties& locked) override {
        // The changed properties come first and the locked ones after them; when either is empty
        // its place is blank but the space before it stays.
        add("property " + room.roomId + " " + sender + " " + show(properties) + " " + show(locked));
    }
    // The last argument is not recorded, so the line is the same for either value of it.
    void onUserPaused(const std::string& user, const std::string& location, bool) override {
        add("paused " + user + " " + location);
    }
    void onUserResumed(const std::string& user, const std::string& location, bool) override {
        add("resumed " + user + " " + location);
    }
    void onJoinRoomDone(const room_struct& room) override { add("joinRoom " + show(room)); }
    void onSubscribeRoomDone(const room_struct& room) override { add("subscribe " + show(room)); }
    void onLeaveRoomDone(const room_struct& room) override { add("leaveRoom " + show(room)); }
    void onGetLiveRoomInfoDone(const liveroom_struct& live) override {
        // Two results appear: the room's own at the end of its text, and after it the one for the
        // whole answer.
        add("roomInfo " + show(live.room) + " " + n(live.result) + " " + join(live.users) + " " +
            show(live.properties));
    }
    void onUpdatePropertyDone(const liveroom_struct& live) override {
        // The users and the outer result are left out of this line; only the result inside the
        // room is shown.
        add("updateProperty " + show(live.room) + " " + show(live.properties));
    }
    void onLockPropertiesDone(int result) override { add("lock " + n(result)); }
    void onCreateRoomDone(const room_struct& room) override { add("createRoom " + show(room)); }
    void onDeleteRoomDone(const room_struct& room) override { add("deleteRoom " + show(room)); }
    void onGetOnlineUsersDone(const liveresult_struct& users) override {
        add("users " + n(users.result) + " " + join(users.list));
    }
    void onGetLiveUserInfoDone(const liveuser_struct& user) override {
        add("userInfo " + user.name + "|" + user.locationId + "|" + user.customData + "|" + n(user.result));
    }
    void onSetCustomUserInfoDone(const liveuser_struct& user) override {
        add("userData " + user.name + "|" + user.customData + "|" + n(user.result));
    }
    void onGetMatchedRoomsDone(const matchedroom_struct& matched) override {
        // Each room is added after a space, so an answer without rooms is just "matched 0" for
        // result 0.
        std::string text = "matched " + n(matched.result);
        for (const room_struct& room : matched.rooms)
            text += " " + show(room);
        add(text);
    }
    void onSendChatDone(int result) override { add("chatDone " + n(result)); }
    void onSendPrivateChatDone(int result) override { add("privateChatDone " + n(result)); }
    void onSendUpdateDone(int result) override { add("updateDone " + n(result)); }
    void onGetMoveHistoryDone(int result, const std::vector<move_struct>& moves) override {
        std::string text = "history " + n(result);
        for (const move_struct& move : moves)
            text += " " + move.roomId + "|" + move.sender + "|" + move.moveData + "|" + move.nextTurn;
        add(text);
    }

private:
    static std::string n(int value) { return std::to_string(value); }
    void add(std::string call) { calls.push_back(std::move(call)); }
};

// Runs the clients' frames until `done` holds; false after a few seconds without.
inline bool runUntil(const std::vector<Client*>& clients, const std::function<bool()>& done,
                     double seconds = 5) {
    // The steady clock is used because it does not jump when the system time is changed.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // The condition is tested before the first update, so one that already holds returns at once
    // without running a frame. It is also tested before the deadline, so a line that arrives in
    // the last pass still counts.
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        // Every client gets a turn in each pass, so clients that wait for each other can both move
        // on.
        for (Client* client : clients)
            client->update(0);
        // A short pause keeps the loop from using a whole core while answers are on their way.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

} // namespace Relay::testing
