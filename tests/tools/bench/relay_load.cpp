/*
 * Measures how long updates take over loopback: for one pair of peers through a relay server, for
 * one pair through a thread that merely forwards bytes, and for many matches on one relay at once.
 * The relay measurements start a server in a temporary folder, sign the peers in as they are
 * constructed and seat them two to a room before the clock starts. The two pair measurements send
 * one update and wait for it before the next, so nothing queues. The crowd works to a timetable
 * drawn up beforehand, with threads that send and others that receive.
 */
#include "relay_load.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <stdlib.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>

#include "engine/files.h"
#include "engine/json.h"
#include "multiplayer/client/wire.h"
#include "services/server.h"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

double since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The caller owns the socket returned. A failed socket call gives -1, which connect refuses as
// well, so one check covers both.
int connectTo(int port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        throw std::runtime_error("cannot connect to the relay");
    }
    // Without this, TCP may hold back a small write until earlier data is acknowledged, and that
    // wait would show up in the latencies.
    const int on = 1;
    setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    return socket;
}

// send may take fewer bytes than it is offered, so the rest is offered again until none is left.
// MSG_NOSIGNAL turns a write to a closed link into an error here instead of a signal that would
// end the process.
void sendAll(int socket, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t sent = ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) {
            throw std::runtime_error("the relay closed a link");
        }
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
}

// A peer that speaks the relay's frames with blocking reads.
class Peer {
public:
    Peer(int port, const std::string& user, const engine::Value& config)
        : m_socket(connectTo(port)), m_user(user) {
        const Relay::AuthInput auth{user,
                                    config["app_key"].asString(),
                                    config["secret_key"].asString(),
                                    config["client_version"].asString(),
                                    Relay::getODataUTCDateFilter(std::time(nullptr)),
                                    60};
        // The sign-in request itself goes out with session 0, since m_session is assigned after
        // the answer has come. Later requests carry the number from that answer.
        m_session = static_cast<std::uint32_t>(
            std::stoul(Relay::getJSONString("sessionid", ask(1, Relay::buildAuthPayload(auth)))));
    }
    ~Peer() { ::close(m_socket); }
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;

    int socket() const { return m_socket; }

    // Sends a request and returns the payload of its answer, skipping notifications on the way.
    std::string ask(int code, const std::string& payload) {
        // The first response to arrive is taken as the answer, without comparing codes, so one
        // request may be open at a time. Notifications met on the way are lost, which is why
        // asking belongs to the setup and not to a measurement.
        sendAll(m_socket, Relay::buildRequestFrame(code, payload, m_session));
        for (;;) {
            const Relay::FrameDecoder::Frame frame = nextFrame();
            if (frame.type == Relay::MessageType::Response) {
                const Relay::response_struct answer = Relay::buildResponse(frame.bytes);
                if (answer.resultCode != 0) {
                    throw std::runtime_error("the relay refused request " + std::to_string(code) + " with " +
                                             std::to_string(answer.resultCode));
                }
                return answer.payload;
            }
        }
    }
    // An update as the game sends one: the relay passes it on only when it ends with its sender's name.
    void send(const std::string& update) {
        sendAll(m_socket, Relay::buildRequestFrame(13, update + ";" + m_user, m_session));
    }

    // The next whole frame, read as it comes.
    Relay::FrameDecoder::Frame nextFrame() {
        // A read may complete no frame or several, so this reads until at least one waits and
        // leaves the others for later calls.
        while (m_frames.empty()) {
            readSome();
        }
        Relay::FrameDecoder::Frame frame = std::move(m_frames.front());
        m_frames.erase(m_frames.begin());
        return frame;
    }
    // Reads what has arrived; the frames it completes wait in order.
    void readSome() {
        // Blocks while nothing has arrived. relayMatches therefore calls it only for sockets that
        // epoll reports as ready.
        char buffer[65536];
        const ssize_t got = ::recv(m_socket, buffer, sizeof buffer, 0);
        if (got <= 0) {
            throw std::runtime_error("the relay closed a link");
        }
        if (m_decoder.feed({buffer, static_cast<std::size_t>(got)}, m_frames) ==
            Relay::FrameDecoder::Status::Broken) {
            throw std::runtime_error("the relay sent what is no frame");
        }
    }
    bool hasFrames() const { return !m_frames.empty(); }
    // Does not read from the socket, and needs hasFrames to be true first: there is no front to
    // take from an empty list.
    Relay::FrameDecoder::Frame takeFrame() {
        Relay::FrameDecoder::Frame frame = std::move(m_frames.front());
        m_frames.erase(m_frames.begin());
        return frame;
    }

private:
    int m_socket;
    std::string m_user;
    std::uint32_t m_session = 0;
    Relay::FrameDecoder m_decoder;
    std::vector<Relay::FrameDecoder::Frame> m_frames;
};

// A relay of its own in a fresh folder, for the length of a measurement.
struct Relay_ {
    std::string folder;
    std::optional<services::Server> server;
    engine::Value config;

    Relay_() {
        // mkdtemp writes the folder's real name over the six X's, so the pattern has to be a
        // string of its own that can be changed.
        std::string pattern = (std::filesystem::temp_directory_path() / "kovalta-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("no folder for the relay");
        }
        folder = pattern;
        services::Options options;
        options.dataDir = folder;
        // No fixed port is asked for; the peers learn the one in use from server->port().
        options.port = 0;
        options.httpPort = 0;
        server.emplace(options);
        // Comes after the server is made, since the server names the path. The peers sign in with
        // the values read here.
        config = engine::parseJson(*engine::files::read(server->clientConfigPath().string())).value();
    }
    ~Relay_() {
        // Members are destroyed after this body has run, so without the reset the server would
        // still be there while its folder is removed.
        server.reset();
        // With an error code remove_all reports a failure there rather than throwing it out of a
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
};

// Two peers in one room, both subscribed, so that one's update reaches the other.
void seat(Peer& owner, Peer& guest, int match) {
    // The match number keeps the names of rooms on one relay apart.
    const std::string name = "bench-" + std::to_string(match);
    const std::string created = owner.ask(
        6, "{\"name\":\"" + name + "\",\"owner\":\"a" + std::to_string(match) + "\",\"maxUsers\":2}");
    // The room's id is known only from the answer to its creation, so that request has to come
    // first; then both peers make the same two requests for it.
    const std::string room = "{\"id\":\"" + Relay::getJSONString("id", created) + "\"}";
    for (Peer* peer : {&owner, &guest}) {
        peer->ask(7, room);
        peer->ask(8, room);
    }
}

// A moment as an update carries it, padded to the size of a real one.
std::string stamped(double moment) {
    std::string text = std::to_string(moment);
    // 1234.5 becomes "1234.500000", 11 characters, and 13 spaces follow. std::stod stops at the
    // first space, so the padding does not disturb the reading.
    text.resize(24, ' ');
    return text;
}

// Waits for the guest's next update notification and returns its payload.
std::string nextUpdate(Peer& guest) {
    // Passes over responses and other kinds of notification, and blocks until an update comes.
    for (;;) {
        const Relay::FrameDecoder::Frame frame = guest.nextFrame();
        if (frame.type == Relay::MessageType::Notification) {
            const Relay::notify_struct notice = Relay::buildNotify(frame.bytes);
            if (notice.updateType == 10) {
                return notice.payload;
            }
        }
    }
}

int listenOnLoopback(int& port) {
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The port in the address is still zero, which has bind choose a free one. getsockname can
    // tell which only after that, and ntohs gives it in the form that connectTo takes.
    if (bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener, 4) != 0) {
        throw std::runtime_error("cannot listen on loopback");
    }
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    return listener;
}

} // namespace

// The share runs from 0 to 1, and a position between two samples is rounded down: ten samples at
// 0.5 give 4.5, so index 4, the fifth smallest. It sorts a copy, which leaves the samples in the
// order they were taken. No samples give 0.
double Latencies::percentile(double share) const {
    if (milliseconds.empty()) {
        return 0;
    }
    std::vector<double> sorted = milliseconds;
    std::sort(sorted.begin(), sorted.end());
    const auto index = static_cast<std::size_t>(share * static_cast<double>(sorted.size() - 1));
    return sorted[index];
}

Latencies relayPair(int updates) {
    // Declared before the peers and so destroyed after them: their links close while the server
    // still runs.
    Relay_ relay;
    Peer owner(relay.server->port(), "owner", relay.config);
    Peer guest(relay.server->port(), "guest", relay.config);
    seat(owner, guest, 0);
    Latencies result;
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < updates; ++i) {
        // Taken before the update is built, so the figure covers building and sending it, the
        // relay's work and the guest's decoding. Both readings are made on this one thread.
        const double sent = since(start);
        owner.send(stamped(since(start)));
        nextUpdate(guest);
        result.milliseconds.push_back(since(start) - sent);
    }
    return result;
}

Latencies barePair(int updates) {
    int port = 0;
    const int listener = listenOnLoopback(port);
    std::atomic<bool> done{false};
    std::thread forwarder([&] {
        // The first link accepted is read from and the second written to, which relies on the
        // order of the two connects below.
        const int from = ::accept(listener, nullptr, nullptr);
        const int to = ::accept(listener, nullptr, nullptr);
        const int on = 1;
        // connectTo sets this for its own end alone; the accepted end, which does the forwarding,
        // needs it too.
        setsockopt(to, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        char buffer[65536];
        while (!done) {
            const ssize_t got = ::recv(from, buffer, sizeof buffer, 0);
            if (got <= 0) {
                break;
            }
            sendAll(to, {buffer, static_cast<std::size_t>(got)});
        }
        ::close(from);
        ::close(to);
    });
    // Sender first, receiver second: swapped, the forwarder would wait for bytes on the wrong
    // link.
    const int sender = connectTo(port);
    const int receiver = connectTo(port);
    Latencies result;
    const Clock::time_point start = Clock::now();
    // The same frame that the relay would carry, copied unread.
    for (int i = 0; i < updates; ++i) {
        const std::string frame = Relay::buildRequestFrame(13, stamped(since(start)) + ";owner", 1);
        // Read after the frame is built, so the building is not part of the figure here.
        const double sent = since(start);
        sendAll(sender, frame);
        // The frame may arrive in pieces, so its bytes are counted up to its size. The next one is
        // sent only after that, so bytes of two frames do not mix.
        std::size_t got = 0;
        char buffer[256];
        while (got < frame.size()) {
            const ssize_t part = ::recv(receiver, buffer, sizeof buffer, 0);
            if (part <= 0) {
                throw std::runtime_error("the forwarder closed a link");
            }
            got += static_cast<std::size_t>(part);
        }
        result.milliseconds.push_back(since(start) - sent);
    }
    // The flag alone would not end a forwarder that is blocked in recv. Closing the sender makes
    // that recv return 0, so both closes come before the join.
    done = true;
    ::close(sender);
    ::close(receiver);
    forwarder.join();
    ::close(listener);
    return result;
}

// Needs at least one thread, because matches are dealt out by the remainder of a division by that
// number.
CrowdLatencies relayMatches(int matches, int rounds, int threads) {
    Relay_ relay;
    // Peer can be neither copied nor moved, so the lists hold pointers. The peers then also stay
    // in place for the threads that use them.
    std::vector<std::unique_ptr<Peer>> owners;
    std::vector<std::unique_ptr<Peer>> guests;
    for (int match = 0; match < matches; ++match) {
        owners.push_back(
            std::make_unique<Peer>(relay.server->port(), "a" + std::to_string(match), relay.config));
        guests.push_back(
            std::make_unique<Peer>(relay.server->port(), "b" + std::to_string(match), relay.config));
        seat(*owners.back(), *guests.back(), match);
    }
    // The plan: in each tenth of a second every match sends once, at a moment of its own. An update carries
    // its planned moment, so that one sent late counts late.
    constexpr double kRoundMilliseconds = 100;
    // Leaves the threads time to start before the first update is due.
    constexpr double kLeadMilliseconds = 200;
    // The seed is fixed, so repeated runs with the same standard library follow the same
    // timetable.
    std::mt19937 random(7);
    std::vector<std::vector<std::pair<double, int>>> plans(static_cast<std::size_t>(threads));
    for (int round = 0; round < rounds; ++round) {
        for (int match = 0; match < matches; ++match) {
            // Round 2, for example, falls between 400 and 500 ms: 200 of lead, two rounds of 100
            // and a random part.
            const double moment = kLeadMilliseconds + round * kRoundMilliseconds +
                                  std::uniform_real_distribution<double>(0, kRoundMilliseconds)(random);
            // With four threads, match 6 goes to sender 2, and receiver 2 watches matches 2, 6, 10
            // and so on.
            plans[static_cast<std::size_t>(match % threads)].emplace_back(moment, match);
        }
    }
    for (auto& plan : plans) {
        // The sender walks its plan from front to back; out of order, it would sleep past moments
        // that were due earlier.
        std::sort(plan.begin(), plan.end());
    }
    const Clock::time_point start = Clock::now();
    // A list per thread, all made before the threads start: a worker adds to its own list and the
    // outer vector does not grow, so no lock is needed.
    std::vector<std::vector<double>> lateness(static_cast<std::size_t>(threads));
    std::vector<std::vector<double>> latencies(static_cast<std::size_t>(threads));
    std::vector<std::thread> workers;
    for (int thread = 0; thread < threads; ++thread) {
        // A sender for the owners of every threads-th match.
        workers.emplace_back([&, thread] {
            for (const auto& [moment, match] : plans[static_cast<std::size_t>(thread)]) {
                // Waits for a fixed moment instead of a length of time, so one late send does not
                // push back those after it. A moment already past returns at once.
                std::this_thread::sleep_until(start + std::chrono::duration_cast<Clock::duration>(
                                                          std::chrono::duration<double, std::milli>(moment)));
                owners[static_cast<std::size_t>(match)]->send(stamped(moment));
                // Read after send has returned, so the time spent in sending counts as lateness
                // too.
                lateness[static_cast<std::size_t>(thread)].push_back(since(start) - moment);
            }
        });
        // A receiver for the guests of the same matches. It waits with epoll, which costs by the sockets that
        // are ready rather than by all that it watches, so that the load's own reading stays small beside the
        // relay's work.
        workers.emplace_back([&, thread] {
            std::vector<Peer*> peers;
            const int watcher = epoll_create1(0);
            for (int match = thread; match < matches; match += threads) {
                peers.push_back(guests[static_cast<std::size_t>(match)].get());
                epoll_event wanted{};
                wanted.events = EPOLLIN;
                // The peer's place in the list comes back with the event, which leads straight to
                // the peer without a search by socket.
                wanted.data.u64 = peers.size() - 1;
                epoll_ctl(watcher, EPOLL_CTL_ADD, peers.back()->socket(), &wanted);
            }
            std::size_t awaited = peers.size() * static_cast<std::size_t>(rounds);
            // Ends the wait if updates are lost: for ten rounds this is 200 + 1000 + 30000, or
            // 31200 ms after the start.
            const double giveUp = kLeadMilliseconds + rounds * kRoundMilliseconds + 30'000;
            auto& mine = latencies[static_cast<std::size_t>(thread)];
            std::vector<epoll_event> ready(256);
            while (awaited > 0 && since(start) < giveUp) {
                // The limit of 50 ms lets the loop look at the clock even when nothing arrives.
                const int count = epoll_wait(watcher, ready.data(), static_cast<int>(ready.size()), 50);
                for (int i = 0; i < count; ++i) {
                    Peer& peer = *peers[ready[static_cast<std::size_t>(i)].data.u64];
                    // One read per event is enough: epoll reports the socket again as long as
                    // bytes are left in it.
                    peer.readSome();
                    // All the completed frames are taken now. Their bytes have left the socket, so
                    // epoll would not report them, and they would lie there until more data came.
                    while (peer.hasFrames()) {
                        const Relay::FrameDecoder::Frame frame = peer.takeFrame();
                        if (frame.type != Relay::MessageType::Notification) {
                            continue;
                        }
                        const Relay::notify_struct notice = Relay::buildNotify(frame.bytes);
                        if (notice.updateType == 10) {
                            // Measured from the planned moment carried in the text: one planned
                            // for 450 ms and read at 453.2 counts 3.2, whatever part of that was a
                            // late send.
                            mine.push_back(since(start) - std::stod(notice.payload));
                            --awaited;
                        }
                    }
                }
            }
            ::close(watcher);
        });
    }
    // The lists are read below without a lock, so all the threads have to be finished first.
    for (std::thread& worker : workers) {
        worker.join();
    }
    CrowdLatencies result;
    for (int thread = 0; thread < threads; ++thread) {
        const auto index = static_cast<std::size_t>(thread);
        result.delivered.milliseconds.insert(result.delivered.milliseconds.end(), latencies[index].begin(),
                                             latencies[index].end());
        result.sentLate.milliseconds.insert(result.sentLate.milliseconds.end(), lateness[index].begin(),
                                            lateness[index].end());
    }
    // What was planned less what arrived before the receivers stopped: 100 matches of 10 rounds
    // with 990 delivered leave 10.
    result.lost = static_cast<int>(static_cast<std::size_t>(matches) * static_cast<std::size_t>(rounds) -
                                   result.delivered.milliseconds.size());
    return result;
}

} // namespace bench
