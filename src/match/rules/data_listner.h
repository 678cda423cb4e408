// How the in-match message exchange tells the match scene what has arrived.
#pragma once

class DataListner {
public:
    // Acknowledgement cases, by the device that sends them.
    static constexpr int kBowlerReady = 1;
    static constexpr int kBatsmanReady = 2;
    // Codes of onConnectionpopupCallback.
    static constexpr int kOverlayOpened = 1;
    static constexpr int kOverlayClosed = 2;

    virtual ~DataListner() = default;

    // The exchange holds the received record during these two calls.
    virtual void OnBallingDataRecieved() {}
    virtual void OnBattingDataRecieved() {}
    virtual void onAcknowledgeRecieved(int /*acknowledgement*/) {}
    virtual void onConnectionpopupCallback(int /*code*/) {}
    // The connection overlay has closed; the number is that of the type it was showing.
    virtual void onConnectionState(int /*overlayType*/) {}
    // The player has come back after a minute or more in the background.
    virtual void onTimeOverCallBack() {}
};
