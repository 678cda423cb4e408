// Sending the tournament's records, and acting on those whose sender has the right to them.
#include "multiplayer/relay_manager.h"
#include "tournament/tournament.h"

using namespace chat_record;

// The visitor that onChatReceived() builds for one parsed record, with an overload for each kind.
// std::visit needs them all, so a new kind of record does not compile until it has an overload
// here.
struct Tournament::RecordReader {
    Tournament& cup;
    int sender; // a live seat

    // A device speaks for its player and for the computer that the player is up against.
    bool speaksFor(int seat, int round) const {
        const Bracket& bracket = cup.bracket;
        // If seat 2 sends a feed for seat 3, it counts only when seat 3 is a computer and both
        // seats map to the same room in that round. A live player's score is taken from that
        // player alone.
        return seat == sender || (bracket.seats[seat].computer &&
                                  bracket.roomIndex(seat, round) == bracket.roomIndex(sender, round));
    }

    void leave(int seat) const {
        // A departure that names another seat is dropped, so a player can only take itself out.
        // Walkovers are settled after the mark, since they depend on it.
        if (seat == sender) {
            cup.bracket.markLeft(seat);
            cup.settleWalkovers();
        }
    }

    void operator()(const LobbyLocked&) const { cup.onLobbyLocked(); }
    void operator()(const Finished&) const { cup.finishTournament(); }
    void operator()(const UserLeft& record) const { leave(record.seat); }
    void operator()(const Bye& record) const { leave(record.seat); }

    void operator()(const WinnerDeclared& record) const {
        // While the lobby is open, seatLiveUsers() can still give a seat to someone else, so a win
        // could land on the wrong entrant.
        if (!cup.lobby.open) {
            cup.recordWin(record.seat, record.round);
        }
    }

    void operator()(const LiveFeed& feed) const {
        if (speaksFor(feed.seat, feed.round)) {
            chat_record::apply(feed, cup.bracket);
        }
    }

    void operator()(const LobbyChat& chat) const {
        if (cup.m_screen && (chat.seat == sender || cup.bracket.seats[chat.seat].computer)) {
            cup.m_screen->showChatPopup(chat.seat, chat.text);
        }
    }

    void operator()(const UpdateRequest&) const {
        // A player's own request is ignored, as it would only be answering itself.
        if (sender != cup.ownSeat) {
            cup.sendResponseTournamentUpdate(cup.bracket.seats[sender].userId);
        }
    }

    void operator()(const PlayerData& data) const { chat_record::merge(data, cup.bracket); }

    void operator()(const chat_record::RoomData& data) const {
        chat_record::merge(data, cup.bracket);
        // The merged rooms may have moved the player's match on or brought the last result, so
        // both are checked at once.
        cup.followOwnMatch();
        cup.finishTournament();
    }
};

void Tournament::announce(const Record& record) {
    if (!m_started) {
        return;
    }
    // Stored before sending, because onSendChatDone() resends from here. Offline the text goes
    // straight into onChatReceived(), so the same parsing and the same overloads serve both modes.
    m_progress.lastRecord = chat_record::format(record);
    if (offline) {
        onChatReceived(m_progress.lastRecord, ownUserId);
    } else {
        RelayManager::sharedInstance().SendChat(m_progress.lastRecord);
    }
}

void Tournament::reportScore(LiveFeed feed, TGAMEPLAYER& side) {
    // Seat, round and batting order are overwritten from the side, so callers fill in only the
    // score itself.
    feed.seat = side.seat;
    feed.round = side.round;
    feed.batsFirst = side.currentInnings().batsFirst;
    announce(feed);
}

void Tournament::reportOwnScore(const LiveFeed& feed) {
    reportScore(feed, ownRecord);
}

void Tournament::reportOpponentScore(const LiveFeed& feed) {
    // A live opponent's own device reports its score. For a computer this device does it, which
    // speaksFor() accepts on the other side.
    if (opponentRecord.computer) {
        reportScore(feed, opponentRecord);
    }
}

void Tournament::sendBye() {
    if (!offline) {
        announce(Bye{{ownSeat, ownRound}});
    }
}

void Tournament::noteOwnDeparture() {
    // Handled locally without the relay, so it takes effect even when the link is down.
    onChatReceived(chat_record::format(UserLeft{{ownSeat, ownRound}}), ownUserId);
}

std::vector<std::string> Tournament::liveUserIds() const {
    std::vector<std::string> ids;
    for (const TGAMEPLAYER& entrant : bracket.seats) {
        if (entrant.isLive()) {
            ids.push_back(entrant.userId);
        }
    }
    return ids;
}

void Tournament::onPrivateChatReceived(const std::string& sender, const std::string& text) {
    if (const auto record = unwrap(lobby.id, text); record && usesService()) {
        onChatReceived(std::string(*record), sender);
    }
}

void Tournament::onChatReceived(const std::string& text, const std::string& sender) {
    // The seat comes from the sender's id and not from the text, so a record cannot choose its own
    // sender. An unknown sender, or text that does not parse, is dropped.
    const int seat = bracket.seatOfUser(sender);
    if (!m_started || seat == kNoSeat) {
        return;
    }
    if (const auto record = parse(text, bracket)) {
        std::visit(RecordReader{*this, seat}, *record);
    }
}

void Tournament::sendResponseTournamentUpdate(const std::string& recipient) {
    // The seats go first, since the room record makes the receiver follow its match, which relies
    // on who sits where.
    for (const Record& record : {Record{describeSeats(bracket)}, Record{describeRooms(bracket)}}) {
        RelayManager::sharedInstance().sendPrivateChat(recipient, envelope(chat_record::format(record)));
    }
    refreshCurrentRoom();
}

void Tournament::onSendChatDone(int result) {
    if (usesService() && result != 0) {
        retryLater("resendRecord",
                   [this] { RelayManager::sharedInstance().SendChat(m_progress.lastRecord); });
    }
}
