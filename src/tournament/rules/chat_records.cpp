/*
 * Turns tournament records into text and back, and folds received ones into a bracket. A record
 * goes out through format and wrap and comes in through unwrap and parse. The parser checks seats,
 * rounds and figures against the bracket, because apply and merge then index with them unchecked;
 * they need a bracket of the same size as the one parsed against. The field order in Writer and in
 * the read functions is one contract, so both sides must change together.
 */
#include "tournament/rules/chat_records.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/constants/protocol.h"
#include "tournament/rules/fields.h"
#include "tournament/rules/splitstring.h"

namespace chat_record {
namespace {

using namespace chat_keyword;

// Far beyond any real over, and far from overflowing a sum.
constexpr int kMaxFigure = 9999;
// Limits the runs of a ball in both directions, as a wicket travels as a negative number.
constexpr int kMaxBallRuns = 9;
constexpr std::size_t kMaxNameBytes = 40;

// The order in which a seat's figures travel in the player data, each for all three rounds.
constexpr int InningsScore::*kSeatFigures[] = {&InningsScore::balls, &InningsScore::wickets,
                                               &InningsScore::runs, &InningsScore::sixes,
                                               &InningsScore::fours};

// One overload for each alternative of Record: std::visit in format does not compile if a new
// alternative has none that fits.
struct Writer {
    static std::string place(const char* keyword, const SeatInRound& at) {
        return fmt::format("{}:{}:{}", keyword, at.seat, at.round);
    }

    std::string operator()(const LobbyLocked&) const { return kLobbyLocked; }
    std::string operator()(const Finished&) const { return kTournamentFinished; }
    std::string operator()(const UpdateRequest&) const { return kUpdateRequest; }
    std::string operator()(const WinnerDeclared& at) const { return place(kWinnerDeclared, at); }
    std::string operator()(const UserLeft& at) const { return place(kUserLeftTournament, at); }
    std::string operator()(const Bye& at) const { return place(kByeRoom, at); }
    std::string operator()(const LobbyChat& chat) const {
        return fmt::format("{}|{}:{}", kInLobby, chat.text, chat.seat);
    }

    std::string operator()(const LiveFeed& feed) const {
        const InningsScore& score = feed.score;
        // The flags are written with :d to travel as 0 or 1 instead of true or false. readFeed
        // takes the fields in exactly this order.
        return place(kLiveFeed, feed) + fmt::format(":{}:{}:{}:{:d}:{}:{}:{}:{:d}:{:d}:{:d}", score.runs,
                                                    score.balls, score.wickets, feed.batting, score.sixes,
                                                    score.fours, feed.ballRuns, feed.noBall, feed.wide,
                                                    feed.batsFirst);
    }

    std::string operator()(const PlayerData& data) const {
        std::string text = kUpdatePlayerData;
        for (const auto& seat : data.seats) {
            // A group holds 17 fields: the round, the left flag and five figures for three rounds
            // each. All rounds of one figure come before the next figure, so the balls of rounds
            // 0, 1 and 2 stand first.
            text += fmt::format("|{}:{:d}", seat.round, seat.left);
            for (const auto figure : kSeatFigures) {
                for (const InningsScore& score : seat.scores) {
                    text += fmt::format(":{}", score.*figure);
                }
            }
        }
        return text;
    }

    std::string operator()(const RoomData& data) const {
        std::string text = kUpdateRoomData;
        for (const auto& room : data.rooms) {
            // A colon or bar inside a name would shift the fields that follow or start a new
            // group, so both are blanked.
            const auto name = UtilHelper::blankSeparators(
                UtilHelper::utf8PrefixBytes(room.winnerName, kMaxNameBytes), ":|");
            // A lone space stands for an empty name; readRoomData trims it away again.
            text += fmt::format("|{}:{:d}:{:d}:{}", name.empty() ? " " : name, room.playerLeft,
                                room.winnerSeat != kNoSeat, room.winnerSeat);
        }
        return text;
    }
};

SeatInRound readPlace(FieldReader& fields, const Bracket& bracket, int lastRound) {
    // Read in a statement of its own, since the seat comes before the round in the text.
    const int seat = fields.number(0, bracket.players() - 1);
    return {seat, fields.number(0, lastRound)};
}

LiveFeed readFeed(FieldReader& fields, const Bracket& bracket) {
    LiveFeed feed;
    // Fills only the seat and round that LiveFeed inherits; the rest follows field by field.
    // Whether the reads succeeded is left to readFields, which discards the feed if one failed.
    static_cast<SeatInRound&>(feed) = readPlace(fields, bracket, bracket.rounds() - 1);
    feed.score.runs = fields.number(0, kMaxFigure);
    feed.score.balls = fields.number(0, kMaxFigure);
    feed.score.wickets = fields.number(0, kInningsWickets);
    feed.batting = fields.flag();
    feed.score.sixes = fields.number(0, kMaxFigure);
    feed.score.fours = fields.number(0, kMaxFigure);
    feed.ballRuns = fields.number(-kMaxBallRuns, kMaxBallRuns);
    feed.noBall = fields.flag();
    feed.wide = fields.flag();
    feed.batsFirst = fields.flag();
    return feed;
}

std::optional<Record> readFields(std::string_view text, const Bracket& bracket) {
    FieldReader fields(text);
    const std::string keyword = fields.text();
    std::optional<Record> record;
    if (keyword == kWinnerDeclared) {
        record = WinnerDeclared{readPlace(fields, bracket, bracket.rounds() - 1)};
    } else if (keyword == kUserLeftTournament) {
        // A departure or a bye may name round rounds(), the one a champion has reached. A win or a
        // live feed belongs to a match and stops one lower.
        record = UserLeft{readPlace(fields, bracket, bracket.rounds())};
    } else if (keyword == kByeRoom) {
        record = Bye{readPlace(fields, bracket, bracket.rounds())};
    } else if (keyword == kLiveFeed) {
        record = readFeed(fields, bracket);
    }
    // One check after the last read covers all the fields. An unknown keyword leaves the record
    // empty and so gives nothing too.
    return fields.isValid() ? record : std::nullopt;
}

// The seat follows the last colon, so that the text may hold any sign.
std::optional<Record> readChat(std::string_view item, const Bracket& bracket) {
    const std::size_t colon = item.rfind(':');
    if (colon == std::string_view::npos) {
        return std::nullopt;
    }
    FieldReader fields(item.substr(colon + 1));
    const LobbyChat chat{std::string(item.substr(0, colon)), fields.number(0, bracket.players() - 1)};
    return fields.isValid() ? std::optional<Record>(chat) : std::nullopt;
}

std::optional<Record> readPlayerData(std::string_view groups, const Bracket& bracket) {
    PlayerData data;
    for (const auto& group : splitstring(groups).split('|')) {
        FieldReader fields(group);
        auto& seat = data.seats.emplace_back();
        // The upper limit is inclusive, because the champion's round equals rounds().
        seat.round = fields.number(0, bracket.rounds());
        seat.left = fields.flag();
        for (const auto figure : kSeatFigures) {
            for (InningsScore& score : seat.scores) {
                score.*figure = fields.number(0, kMaxFigure);
            }
        }
        if (!fields.isValid()) {
            return std::nullopt;
        }
    }
    // merge looks up a group for every seat, so a record with too few or too many is dropped
    // whole.
    return data.seats.size() == bracket.seats.size() ? std::optional<Record>(data) : std::nullopt;
}

std::optional<Record> readRoomData(std::string_view groups, const Bracket& bracket) {
    RoomData data;
    for (const auto& group : splitstring(groups).split('|')) {
        // Taken before the new room is appended, so it is the number of the room being read.
        const int index = static_cast<int>(data.rooms.size());
        FieldReader fields(group);
        auto& room = data.rooms.emplace_back();
        room.winnerName = UtilHelper::trim(fields.text());
        room.playerLeft = fields.flag();
        const bool decided = fields.flag();
        const int seat = fields.number(decided ? 0 : kNoSeat, bracket.players() - 1);
        // The winner must be a seat whose path leads through this room. Of eight players, seat 5
        // can win room 2 or 5, but as winner of room 4 it makes the whole record void.
        if (!fields.isValid() || (decided && bracket.roomIndex(seat, bracket.roundOfRoom(index)) != index)) {
            return std::nullopt;
        }
        room.winnerSeat = decided ? seat : kNoSeat;
    }
    return data.rooms.size() == bracket.rooms.size() ? std::optional<Record>(data) : std::nullopt;
}

// A seat cannot be past a match that somebody else has won.
bool mayReach(const Bracket& bracket, int seat, int round) {
    // opponentOf finds a rival even where this seat has not arrived yet. If seat 3 has already
    // reached round 1, seat 2 may not, since they met in round 0.
    for (int earlier = 0; earlier < round; ++earlier) {
        const int rival = bracket.opponentOf(seat, earlier);
        if (rival != kNoSeat && bracket.seats[rival].round > earlier) {
            return false;
        }
    }
    return true;
}

} // namespace

LiveRunsStruct LiveFeed::ball() const {
    const bool wicket = ballRuns < 0;
    // An extra adds one penalty run, and only one if both flags are set: 4 off a no-ball gives 5.
    // A wicket always counts 0 runs.
    return {wicket ? 0 : ballRuns + (noBall || wide ? 1 : 0), noBall, wide, wicket};
}

std::string format(const Record& record) {
    return std::visit(Writer{}, record);
}

std::optional<Record> parse(std::string_view text, const Bracket& bracket) {
    if (text == kLobbyLocked) {
        return LobbyLocked{};
    }
    if (text == kTournamentFinished) {
        return Finished{};
    }
    if (text == kUpdateRequest) {
        return UpdateRequest{};
    }
    // Only the first bar ends the keyword. Later ones separate groups in player and room data, but
    // are plain text in a lobby chat.
    const std::size_t bar = text.find('|');
    if (bar == std::string_view::npos) {
        return readFields(text, bracket);
    }
    const std::string_view keyword = text.substr(0, bar);
    const std::string_view rest = text.substr(bar + 1);
    if (keyword == kInLobby) {
        return readChat(rest, bracket);
    }
    if (keyword == kUpdatePlayerData) {
        return readPlayerData(rest, bracket);
    }
    return keyword == kUpdateRoomData ? readRoomData(rest, bracket) : std::nullopt;
}

std::string wrap(std::string_view lobbyId, std::string_view record) {
    return fmt::format("{}{}^{}", kTournamentId, lobbyId, record);
}

std::optional<std::string_view> unwrap(std::string_view lobbyId, std::string_view text) {
    // Built by wrap itself so that the two cannot drift apart. The closing ^ belongs to the head
    // and keeps lobby 12 from accepting a record for lobby 123.
    const std::string head = wrap(lobbyId, "");
    if (lobbyId.empty() || !text.starts_with(head)) {
        return std::nullopt;
    }
    // The result points into the caller's text and is valid only as long as that is.
    return text.substr(head.size());
}

PlayerData describeSeats(const Bracket& bracket) {
    PlayerData data;
    for (const auto& entrant : bracket.seats) {
        auto& seat = data.seats.emplace_back(PlayerData::Seat{entrant.round, entrant.left, {}});
        // Copies just the InningsScore part of each innings. The batting flags and the ball list
        // are not sent.
        std::copy(entrant.innings.begin(), entrant.innings.end(), seat.scores.begin());
    }
    return data;
}

RoomData describeRooms(const Bracket& bracket) {
    RoomData data;
    for (const auto& room : bracket.rooms) {
        data.rooms.push_back({room.winnerName, room.playerLeft, room.winnerSeat});
    }
    return data;
}

void apply(const LiveFeed& feed, Bracket& bracket) {
    SeatInnings& innings = bracket.seats[feed.seat].innings[feed.round];
    // The score is a running total and replaces the old one, whereas the ball is appended below,
    // so each feed should be applied once.
    innings.setScore(feed.score);
    innings.batting = feed.batting;
    innings.batsFirst = feed.batsFirst;
    innings.ballList.push_back(feed.ball());

    // Nobody reports the end of an innings: it is over once the side batting second is in.
    const int rival = bracket.opponentOf(feed.seat, feed.round);
    if (rival != kNoSeat && feed.batting) {
        SeatInnings& other = bracket.seats[rival].innings[feed.round];
        // Both sides are marked as in, so the one that batted first is finished. When the chasing
        // side's first feed arrives with batsFirst false, the rival's innings is closed; a late
        // feed from the opening side closes its own.
        if (other.batting) {
            (feed.batsFirst ? innings : other).batting = false;
        }
    }
}

void merge(const PlayerData& data, Bracket& bracket) {
    for (auto& entrant : bracket.seats) {
        const auto& sent = data.seats[entrant.seat];
        // Rounds only rise. Seats are handled in order against the bracket as changed so far: if
        // the data sends both seats 0 and 1 to round 1, seat 0 gets there and seat 1 is refused.
        if (sent.round > entrant.round && mayReach(bracket, entrant.seat, sent.round)) {
            entrant.round = sent.round;
        }
        entrant.left = entrant.left || sent.left;
        for (int round = 0; round < kMaxRounds; ++round) {
            // The ball count tells which score is newer. With 4 balls known, a score after 3 is
            // ignored, while one after 4 or 5 replaces all five figures.
            if (sent.scores[round].balls >= entrant.innings[round].balls) {
                entrant.innings[round].setScore(sent.scores[round]);
            }
        }
    }
}

void merge(const RoomData& data, Bracket& bracket) {
    // Ascending order matters, because decide accepts a winner only once the seat has reached that
    // round. A seat 0 that won rooms 0, 4 and 6 is raised by each win in time for the next.
    for (int index = 0; index < bracket.roomCount(); ++index) {
        const auto& sent = data.rooms[index];
        TGAMEROOM& room = bracket.rooms[index];
        room.playerLeft = room.playerLeft || sent.playerLeft;
        // decide fills in the name known here; the sent one serves only when that is empty. An
        // undecided room carries kNoSeat, which decide turns down.
        if (bracket.decide(sent.winnerSeat, bracket.roundOfRoom(index)) && room.winnerName.empty()) {
            room.winnerName = sent.winnerName;
        }
    }
}

} // namespace chat_record
