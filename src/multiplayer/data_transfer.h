// The ball-by-ball messages of a live match: deliveries, strokes and readiness acknowledgements. It keeps
// what arrives before the match scene is listening.
#pragma once

#include <memory>
#include <string>

class BattingData;
class BollingData;
class DataListner;
enum class ConnectionType;

class DataTransfer {
public:
    static constexpr int kBowlerReady = 1;
    static constexpr int kBatsmanReady = 2;
    // What connectionPopupCallBack announces.
    static constexpr int kOverlayOpened = 1;
    static constexpr int kOverlayClosed = 2;

    static DataTransfer& Instance();
    // Forgets the listener and all that was received, and erases the message logs.
    static void purgeDataTransfer();

    void setDataDelegate(DataListner* listener) { m_listener = listener; }
    DataListner* getDataDelegate() const { return m_listener; }

    void bollingDataSend(const BollingData& delivery);
    void battingDataSend(const BattingData& stroke);
    void sendAcknowledge(int acknowledgement);

    // Reads one text of the opponent's. The records it makes hold only values that a real match can produce.
    void onDataRecieved(const std::string& text);

    // The last delivery and stroke received; null when there is none.
    std::shared_ptr<const BollingData> getBollingDataRecieved() const { return m_delivery; }
    bool getIsBollingDataRecieve() const { return m_delivery != nullptr; }
    void resetBollingData() { m_delivery.reset(); }
    std::shared_ptr<const BattingData> getBattingDataRecieved() const { return m_stroke; }
    bool getIsBattingDataRecieve() const { return m_stroke != nullptr; }
    void resetBattingData() { m_stroke.reset(); }

    // Whether this readiness came while nobody listened. Each kind is kept apart, so that a stray one, or a
    // value that is no readiness, cannot take the place of the one the match waits for.
    bool getAcknowledgementRecieved(int kind) const;
    void resetAcknowledgement() { m_acknowledgements = 0; }

    void connectionPopupCallBack(int event);
    // The last overlay event that came while nobody listened, 0 when none did.
    int getPrevConnCallbackState() const { return m_overlayEvent; }
    // The overlay has closed while showing this type.
    void ConnectionState(ConnectionType type);
    // The application is back in the foreground: tells the listener if it was away for a minute or more.
    void timeCallBack();

private:
    DataListner* m_listener = nullptr;
    std::shared_ptr<const BollingData> m_delivery;
    std::shared_ptr<const BattingData> m_stroke;
    int m_acknowledgements = 0; // a bit for each readiness kept
    int m_overlayEvent = 0;
};
