// The logs of one match's messages, and the exchange of their counts that brings back a message lost with the
// link.
#pragma once

#include <string>
#include <vector>

class DataBufferManager {
public:
    // A resent message begins with this; alone it says that nothing was lost.
    static constexpr char kResendMarker = '@';

    static DataBufferManager& Instance();

    void saveInDataBufferSend(std::string text) { m_sent.push_back(std::move(text)); }
    void saveInDataBufferRecieved(std::string text) { m_received.push_back(std::move(text)); }
    int getSendCount() const { return static_cast<int>(m_sent.size()); }
    int getRecieveCount() const { return static_cast<int>(m_received.size()); }
    const std::vector<std::string>& getDataBufferSend() const { return m_sent; }
    const std::vector<std::string>& getDataBufferRecieve() const { return m_received; }
    void eraseDataBuffer();

    // Empties both logs and starts a fresh instance.
    static void purgeDataBufferManager() { Instance() = DataBufferManager(); }

    // Tells the opponent how many messages this side has sent and received.
    void sendHandShake();
    // Answers the opponent's counts.
    void applyHandShaking(int peerReceived, int peerSent);

    // Set while the opponent is paused, cleared when a resent message arrives.
    bool getHS_LOCK() const { return m_handshakeLock; }
    void setHS_LOCK(bool locked) { m_handshakeLock = locked; }

private:
    void resendLastData();
    void sendTrustToken();

    std::vector<std::string> m_sent;
    std::vector<std::string> m_received;
    bool m_handshakeLock = false;
};
