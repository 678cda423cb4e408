#include "multiplayer/data_buffer_manager.h"

#include <fmt/format.h>

#include "core/constants/protocol.h"
#include "core/util/single_instance.h"
#include "multiplayer/relay_manager.h"

DataBufferManager& DataBufferManager::Instance() {
    static SingleInstance<DataBufferManager> manager;
    return manager.get();
}

void DataBufferManager::eraseDataBuffer() {
    m_sent.clear();
    m_received.clear();
}

void DataBufferManager::sendHandShake() {
    // The leading blank is part of the format that the other side reads.
    RelayManager::sharedInstance().BroadCastScore(fmt::format(
        R"( {{"{}":"{}","{}": {},"{}": {}}})", match_message::kIdKey, match_message::kHandshake,
        match_message::kReceivedCountKey, getRecieveCount(), match_message::kSentCountKey, getSendCount()));
}

void DataBufferManager::applyHandShaking(int peerReceived, int peerSent) {
    const bool peerMissed = getSendCount() - peerReceived >= 1;
    const bool weMissed = peerSent - getRecieveCount() >= 1;
    if (peerMissed) {
        resendLastData();
        // When each side lost one, the other must hear our counts too, or it never resends its own.
        if (weMissed) {
            sendHandShake();
        }
    } else if (!weMissed) {
        sendTrustToken();
    } else {
        sendHandShake();
    }
}

void DataBufferManager::resendLastData() {
    if (m_sent.empty()) {
        return;
    }
    RelayManager::sharedInstance().BroadCastScore(kResendMarker + m_sent.back());
}

void DataBufferManager::sendTrustToken() {
    RelayManager::sharedInstance().BroadCastScore(std::string(1, kResendMarker));
}
