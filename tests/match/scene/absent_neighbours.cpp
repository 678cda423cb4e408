// Stand-ins, for the tests, of the message exchange and the two popups that the match scene reaches and the
// game does not have yet. Every definition is weak, so that the real one wins wherever it exists. The logs
// keep what they are given; anything sent goes nowhere.
#include "hub/popups/exit_layer.h"
#include "multiplayer/data_buffer_manager.h"
#include "multiplayer/data_transfer.h"
#include "multiplayer/invite_fb_friends_layer.h"

#define STAND_IN [[gnu::weak]]

STAND_IN DataTransfer& DataTransfer::Instance() {
    static DataTransfer exchange;
    return exchange;
}
STAND_IN void DataTransfer::purgeDataTransfer() {
    Instance() = DataTransfer();
}
STAND_IN void DataTransfer::sendAcknowledge(int) {}
STAND_IN void DataTransfer::bollingDataSend(const BollingData&) {}
STAND_IN void DataTransfer::battingDataSend(const BattingData&) {}

STAND_IN DataBufferManager& DataBufferManager::Instance() {
    static DataBufferManager logs;
    return logs;
}
STAND_IN void DataBufferManager::eraseDataBuffer() {
    Instance() = DataBufferManager();
}

STAND_IN void ExitLayer::removeIngameLayer() {
    removeFromParent();
}
