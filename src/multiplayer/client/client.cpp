/*
 * Keeps one link to the relay server, from connect through log-in, keep-alives and recovery to
 * disconnect. A worker thread looks up the host, connects and sends the log-in, working on a
 * shared Attempt; update takes the result over on the main thread and then reads the link frame by
 * frame. A lost link is closed and marked by loseSocket, and update turns the mark into a change
 * of state and a report to the listener. initialize must run before getInstance can give a client.
 */
#include "multiplayer/client/client.h"

#include <engine/clock.h>
#include <engine/curl_library.h>
#include <engine/pending_work.h>
#include <engine/settings.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "core/util/single_instance.h"

namespace Relay {
namespace {

constexpr char kKeepAliveTimer[] = "relay-keepalive";
constexpr int kNoReason = 0;
constexpr int kNoReasonGiven = -1;

// Connect workers that are still looking up or connecting when the program ends. They use libcurl and
// OpenSSL, whose own clean-up runs at exit, so exit waits a moment for them first.
std::atomic<int> runningWorkers{0};
constexpr auto kExitWaitStep = std::chrono::milliseconds(10);
// 300 steps of 10 ms hold the exit back for about 3 seconds, so a connect that hangs can't block
// it for good.
constexpr int kExitWaitSteps = 300;

void waitForWorkers() {
    for (int step = 0; step < kExitWaitSteps && runningWorkers.load() > 0; ++step) {
        std::this_thread::sleep_for(kExitWaitStep);
    }
}

// Initialised here, on the main thread, so that the libraries' exit handlers are registered before ours and
// therefore run after it.
void letExitWaitForWorkers() {
    static const bool registered = [] {
        if (const engine::curl::Functions* library = engine::curl::functions())
            library->globalInit(CURL_GLOBAL_DEFAULT);
        return std::atexit(waitForWorkers) == 0;
    }();
    (void)registered;
}

SingleInstance<Client>& instance() {
    static SingleInstance<Client> client(nullptr, SingleInstance<Client>::Made::WhenSet);
    return client;
}

} // namespace

// One connect or recovery. The worker owns it until it writes `state` for the last time; from then on only
// the main thread touches it.
struct Client::Attempt {
    // Read by the worker only.
    ClientSettings settings;
    std::string geo;
    AuthInput auth;
    std::uint32_t sessionId = 0;
    // Written by the worker before it hands over.
    std::string host;
    bool lookupFailed = false;
    std::unique_ptr<Utility::Socket> socket;
    std::atomic<SocketState> state{SocketState::Connecting};
};

void Client::initialize(const std::string& appKey, const std::string& secretKey, const std::string& host) {
    // Only the first call counts: other keys or another host are ignored while a client exists.
    if (instance().find())
        return;
    const engine::Value& deployment = engine::deployment();
    ClientSettings settings{appKey,
                            secretKey,
                            host,
                            deployment["lookup_url"].asString(),
                            deployment["client_version"].asString(),
                            kDefaultPort};
    if (deployment["port"].isNumber())
        settings.port = deployment["port"].asInt();
    instance().set(std::make_shared<Client>(std::move(settings)));
}

Client* Client::getInstance() {
    return instance().find();
}

Client::Client(ClientSettings settings) : m_settings(std::move(settings)) {
    runWithoutScene();
    scheduleUpdate();
}

Client::~Client() = default;

void Client::setGeo(const std::string& geo) {
    m_geo = geo;
    // An empty host makes the next attempt look one up for the new geo; otherwise the host stored
    // by adoptAttempt would be used again.
    m_settings.host.clear();
}

void Client::reportConnect(int result, int reason) {
    if (m_connection)
        m_connection->onConnectDone(result, reason);
}

// Starts a fresh log-in, whose outcome comes later through reportConnect. A refusal is reported at
// once and leaves the state as it was, so a second call during an attempt doesn't disturb it.
void Client::connect(const std::string& userName) {
    if (userName.empty() || m_tcp || m_attempt || m_state != ConnectionState::Disconnected) {
        reportConnect(Result::kBadRequest, kNoReason);
        return;
    }
    m_userName = userName;
    m_sessionId = 0;
    m_state = ConnectionState::Connecting;
    startAttempt();
}

void Client::recoverConnection() {
    // Unlike connect, this keeps m_sessionId, which goes into the log-in request; an id of 0 means
    // there is no session to recover.
    if (m_sessionId == 0 || m_userName.empty() || m_tcp || m_attempt ||
        m_state != ConnectionState::Disconnected) {
        reportConnect(Result::kBadRequest, kNoReason);
        return;
    }
    m_state = ConnectionState::Recovering;
    startAttempt();
}

void Client::recoverConnectionWithSessionID(int sessionId, const std::string& userName) {
    m_sessionId = sessionId;
    m_userName = userName;
    recoverConnection();
}

void Client::startAttempt() {
    m_socketState = SocketState::Connecting;
    // Half-read frames belong to the old link, and the UDP socket was announced with the old
    // session id, so both start anew.
    m_udp.reset();
    m_decoder.clear();
    auto attempt = std::make_shared<Attempt>();
    attempt->settings = m_settings;
    attempt->geo = m_geo;
    attempt->auth = {m_userName, m_settings.appKey,  m_settings.secretKey, m_settings.version,
                     {},         m_recoveryAllowance};
    attempt->sessionId = static_cast<std::uint32_t>(m_sessionId);
    m_attempt = attempt;
    letExitWaitForWorkers();
    // Counted from here, so that an exit right after this call already waits for it.
    runningWorkers.fetch_add(1);
    // The thread holds its own share of the attempt and captures nothing of the client, so its
    // data stays valid even if the client is destroyed first.
    std::thread([attempt = std::move(attempt)] {
        threadConnect(*attempt);
        runningWorkers.fetch_sub(1);
    }).detach();
}

void Client::threadConnect(Attempt& a) {
    // A driven clock holds its frames until the connect has an outcome.
    const engine::PendingWork pending;
    a.host = a.settings.host;
    // A known host skips the look-up. On failure lookupFailed is written before the release store,
    // so the main thread sees it along with the state.
    if (a.host.empty()) {
        if (lookupHost(a.settings.lookupUrl, a.settings.appKey, a.geo, a.host) != 200) {
            a.lookupFailed = true;
            a.state.store(SocketState::Failed, std::memory_order_release);
            return;
        }
    }
    auto socket = std::make_unique<Utility::Socket>();
    const bool connected = connectSocket(a, *socket);
    socketConnectionCallback(a, std::move(socket), connected);
}

bool Client::connectSocket(Attempt& attempt, Utility::Socket& socket) {
    return socket.sockConnect(attempt.host, attempt.settings.port);
}

void Client::socketConnectionCallback(Attempt& attempt, std::unique_ptr<Utility::Socket> socket,
                                      bool connected) {
    if (!connected) {
        attempt.state.store(SocketState::Failed, std::memory_order_release);
        return;
    }
    attempt.auth.timeStamp = getODataUTCDateFilter(static_cast<std::time_t>(engine::clock::seconds()));
    const bool sent = socket->send(buildAuthRequest(attempt.auth, attempt.sessionId));
    if (sent)
        engine::expectInput(socket->descriptor());
    attempt.socket = std::move(socket);
    // Written last: the main thread takes the socket and the host once it sees this.
    attempt.state.store(sent ? SocketState::Up : SocketState::Failed, std::memory_order_release);
}

// Takes over a finished attempt and does nothing while one is still running. The acquire load
// pairs with the worker's release store: without it the main thread could see the new state but
// stale values of the host or socket.
void Client::adoptAttempt() {
    if (!m_attempt)
        return;
    const SocketState state = m_attempt->state.load(std::memory_order_acquire);
    if (state == SocketState::Connecting)
        return;
    // Emptying m_attempt makes the takeover happen once per attempt and clears one of the
    // conditions that connect checks.
    const std::shared_ptr<Attempt> attempt = std::move(m_attempt);
    m_lookupFailed = attempt->lookupFailed;
    // Kept even when the socket failed, so that the next attempt saves the look-up.
    if (!attempt->host.empty())
        m_settings.host = attempt->host;
    if (state == SocketState::Up) {
        m_tcp = std::move(attempt->socket);
        m_awaitedAnswers = 1; // the log-in
        m_logInDeadline = engine::clock::now() + kLogInSeconds;
    }
    m_socketState = state;
}

// Leaves m_state alone: update needs the old state to tell the end of a disconnect from a lost
// link or a failed connect.
void Client::loseSocket() {
    m_socketState = SocketState::Failed;
    if (m_tcp)
        m_tcp->sockDisconnect();
    m_tcp.reset();
    // What was left of a frame belongs to the dead link, not to the next log-in's answer.
    m_decoder.clear();
    m_awaitedAnswers = 0;
}

bool Client::awaitsLogIn() const {
    return m_tcp && (m_state == ConnectionState::Connecting || m_state == ConnectionState::Recovering);
}

void Client::update(float /*seconds*/) {
    adoptAttempt();
    // m_tcp is gone after this, so the block below is passed over and the failure is reported in
    // this same frame. When the link is lost inside checkMessages, the report waits for the next
    // frame.
    if (awaitsLogIn() && engine::clock::now() > m_logInDeadline)
        loseSocket(); // and so on as for a connect that failed
    if (m_tcp && (m_state == ConnectionState::Connected || m_socketState == SocketState::Up)) {
        checkMessages();
        if (m_udp)
            readDatagram();
        // An answer may already have been read in this frame, after the request that asked for it.
        if (m_tcp && (m_awaitedAnswers > 0 || m_tcp->hasQueued()))
            engine::expectInput(m_tcp->descriptor());
        else if (m_tcp)
            engine::forgetInput(m_tcp->descriptor());
        return;
    }
    if (m_socketState != SocketState::Failed)
        return;
    m_sentSinceTick = false;
    stopKeepAlive();
    switch (m_state) {
        case ConnectionState::Disconnecting:
            m_tcp.reset();
            m_state = ConnectionState::Disconnected;
            m_sessionId = 0;
            if (m_connection)
                m_connection->onDisconnectDone(Result::kSuccess);
            break;
        case ConnectionState::Disconnected: break;
        case ConnectionState::Connected:
        case ConnectionState::Connecting:
        case ConnectionState::Recovering:
            // Set before the report, since a listener may call connect or recoverConnection from
            // inside it, and both refuse in any other state.
            m_state = ConnectionState::Disconnected;
            if (m_lookupFailed) {
                reportConnect(Result::kRefused, kReasonLookupFailed);
            } else if (m_sessionId != 0 && m_recoveryAllowance >= 1) {
                reportConnect(Result::kLostRecoverable, kNoReason);
            } else {
                m_sessionId = 0;
                reportConnect(Result::kNotConnected, kNoReason);
            }
            break;
    }
}

void Client::checkMessages() {
    if (!m_tcp->flush()) {
        loseSocket();
        return;
    }
    std::string chunk;
    switch (m_tcp->read(chunk, kReadBytes)) {
        case Utility::Socket::Read::Nothing: return;
        case Utility::Socket::Read::Lost: loseSocket(); return;
        case Utility::Socket::Read::Data: socketNewMsgCallback(chunk); return;
    }
}

void Client::socketNewMsgCallback(std::string_view bytes) {
    std::vector<FrameDecoder::Frame> frames;
    if (m_decoder.feed(bytes, frames) == FrameDecoder::Status::Broken) {
        loseSocket();
        return;
    }
    // A listener may end the link; what is left of this read belongs to it.
    const Utility::Socket* link = m_tcp.get();
    for (const FrameDecoder::Frame& frame : frames) {
        if (!link || m_tcp.get() != link)
            return;
        if (frame.type == MessageType::Response)
            handleResponse(buildResponse(frame.bytes));
        else
            handleNotify(buildNotify(frame.bytes), false);
    }
}

void Client::handleAuthResponse(const response_struct& response) {
    int result = response.resultCode;
    if (result == Result::kSuccess) {
        m_sessionId = std::atoi(JsonPayload(response.payload).text("sessionid").c_str());
        // Has to be decided before m_state is overwritten below.
        if (m_state == ConnectionState::Recovering)
            result = Result::kRecovered;
        m_state = ConnectionState::Connected;
        scheduleKeepAlive();
        reportConnect(result, kNoReason);
        return;
    }
    int reason = kNoReason;
    if (result == Result::kRefused && response.payloadType == static_cast<int>(PayloadType::Json)) {
        reason = JsonPayload(response.payload).integer("reasonCode");
        // Negative codes fold into one: -7 becomes -1, while 3 stays 3 and 0 still means no
        // reason.
        reason = reason < 0 ? kNoReasonGiven : reason;
    }
    m_sentSinceTick = false;
    stopKeepAlive();
    // With the state already Disconnected, update's pass over the failed socket reports nothing
    // more, so the listener hears of the refusal once.
    m_state = ConnectionState::Disconnected;
    loseSocket();
    reportConnect(result, reason);
}

void Client::scheduleKeepAlive() {
    m_unansweredKeepAlives = 0;
    schedule(kKeepAliveTimer, kKeepAliveInterval, [this] { sendKeepAlive(); });
}

void Client::stopKeepAlive() {
    unschedule(kKeepAliveTimer);
}

void Client::sendKeepAlive() {
    // The state can say connected while the socket is gone: the manager sets it when it recovers.
    if (!canSend()) {
        stopKeepAlive();
        return;
    }
    // Strictly greater, and tested before sending: with a limit of 3, the link is dropped at the
    // tick that finds 4 unanswered, not 3.
    if (m_unansweredKeepAlives > kMaxUnansweredKeepAlives) {
        loseSocket();
        return;
    }
    // A tick sends only if it finds the flag raised, and each tick that gets this far leaves it
    // raised. After the flag has been lowered, the first tick just raises it and the next one
    // sends.
    if (m_sentSinceTick) {
        sendRequest(RequestCode::kKeepAlive, "{}");
        ++m_unansweredKeepAlives;
    }
    m_sentSinceTick = true;
}

void Client::disconnect() {
    if (m_tcp) {
        m_tcp->send(buildSignOutRequest(static_cast<std::uint32_t>(m_sessionId)));
        m_state = ConnectionState::Disconnecting;
        // The success report comes later, from update, once the socket state is Failed; only a
        // missing link or a shutdown that didn't succeed is reported here.
        if (m_tcp->sockDisconnect())
            return;
    }
    if (m_connection)
        m_connection->onDisconnectDone(Result::kBadRequest);
}

// Opens the datagram channel beside the TCP link, at most once per attempt. If it can't be opened
// the listener hears nothing, m_udp stays empty and the call may be repeated.
void Client::initUDP() {
    if (m_udp || m_settings.host.empty())
        return;
    auto udp = std::make_unique<Utility::UdpSocket>();
    if (!udp->open(m_settings.host, m_settings.port))
        return;
    udp->send(
        buildRequestFrame(RequestCode::kUdpInit, {}, static_cast<std::uint32_t>(m_sessionId), Channel::Udp));
    m_udp = std::move(udp);
}

void Client::readDatagram() {
    std::string datagram;
    if (!m_udp->receive(datagram, kDatagramBytes))
        return;
    const auto type = static_cast<MessageType>(datagram[0]);
    // The length field, at offset 5 in a response and 4 in a notification, must match the bytes
    // after the header exactly: a datagram that declares 20 but brings 19 is dropped.
    if (type == MessageType::Response && datagram.size() >= kResponseHeaderBytes &&
        bytesToInteger(datagram, 5) == datagram.size() - kResponseHeaderBytes) {
        handleUdpResponse(buildResponse(datagram));
    } else if (type == MessageType::Notification && datagram.size() >= kNotifyHeaderBytes &&
               bytesToInteger(datagram, 4) == datagram.size() - kNotifyHeaderBytes) {
        handleNotify(buildNotify(datagram), true);
    }
}

// Second half of the exchange begun by initUDP: a success is answered with kUdpAnswer, and the
// listener is told the result either way.
void Client::handleUdpResponse(const response_struct& response) {
    if (response.resultCode == Result::kSuccess && m_udp)
        m_udp->send(buildRequestFrame(RequestCode::kUdpAnswer, {}, static_cast<std::uint32_t>(m_sessionId),
                                      Channel::Udp));
    if (m_connection)
        m_connection->onInitUDPDone(response.resultCode);
}

} // namespace Relay
