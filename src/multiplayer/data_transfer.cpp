/*
 * Writes deliveries, strokes and acknowledgements as small JSON texts for the opponent, and turns
 * his texts back into records. Both directions keep a log of these messages, whose sizes the two
 * sides compare in a handshake to find out whether one was lost. A delivery or stroke received is
 * checked and stored before the listener hears of it, so it can also be fetched later if nobody
 * listens yet. Handshakes go to the log manager and are not counted.
 */
#include "multiplayer/data_transfer.h"

#include <cJSON.h>
#include <fmt/printf.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/constants/protocol.h"
#include "core/save/game_data_util.h"
#include "core/util/single_instance.h"
#include "core/util/timer.h"
#include "core/util/visible_rect.h"
#include "match/rules/ball_messages.h"
#include "match/rules/data_listner.h"
#include "multiplayer/data_buffer_manager.h"
#include "multiplayer/relay_manager.h"
#include "multiplayer/rules/connection_type.h"

namespace {

// The batsman's timing bar runs out well before this, so no real stroke comes later.
constexpr float kLongestStrokeSeconds = 5.0f;
constexpr int kSecondsPerDay = 24 * 60 * 60;
constexpr int kBackgroundTimeOutSeconds = 60;

SingleInstance<DataTransfer>& instance() {
    static SingleInstance<DataTransfer> transfer(
        [] { return std::shared_ptr<DataTransfer>(new DataTransfer()); },
        SingleInstance<DataTransfer>::Made::OnFirstUse);
    return transfer;
}

struct JsonDeleter {
    void operator()(cJSON* json) const { cJSON_Delete(json); }
};
using Json = std::unique_ptr<cJSON, JsonDeleter>;

// A member that is missing, or is no number, takes the fallback.
double number(const cJSON* object, const char* key, double fallback) {
    // A missing member gives null, for which cJSON_IsNumber is false. The finite test turns away a
    // literal such as 1e999, which overflows to infinity when parsed.
    const cJSON* item = cJSON_GetObjectItemCaseSensitive(object, key);
    return cJSON_IsNumber(item) && std::isfinite(item->valuedouble) ? item->valuedouble : fallback;
}

int integer(const cJSON* object, const char* key, int fallback) {
    // Clamps while the value is still a double, because casting one outside int's range is
    // undefined: 3e9 gives 2147483647, and 2.9 gives 2.
    const double value = number(object, key, fallback);
    return static_cast<int>(std::clamp(value, static_cast<double>(std::numeric_limits<int>::min()),
                                       static_cast<double>(std::numeric_limits<int>::max())));
}

float real(const cJSON* object, const char* key, float fallback) {
    const double value = number(object, key, fallback);
    return static_cast<float>(std::clamp(value, -static_cast<double>(std::numeric_limits<float>::max()),
                                         static_cast<double>(std::numeric_limits<float>::max())));
}

// Cuts towards zero, so 12.9 gives 12 and -0.5 gives 0. NaN and the infinities give 0, and the
// bound of 1e9 keeps the cast within int.
int truncated(float value) {
    return std::isfinite(value) ? static_cast<int>(std::clamp(value, -1e9f, 1e9f)) : 0;
}

engine::Rect visibleScreen() {
    return engine::Rect{VisibleRect::origin(), VisibleRect::size()};
}

// Messages that the handshake counts must go out through here: it compares the size of this log
// with what the opponent received, and a resend repeats the last text logged.
void sendAndLog(const std::string& text) {
    RelayManager::sharedInstance().BroadCastScore(text);
    DataBufferManager::Instance().saveInDataBufferSend(text);
}

// Seconds since midnight: 01:02:03 gives 3723.
int secondsOfDay(const TimeOfDay& time) {
    return time.hour * 3600 + time.minute * 60 + time.second;
}

} // namespace

DataTransfer& DataTransfer::Instance() {
    return instance().get();
}

void DataTransfer::purgeDataTransfer() {
    instance().end();
    // Counts left from this match would repeat or swallow a ball after a later recovery.
    DataBufferManager::Instance().eraseDataBuffer();
}

void DataTransfer::bollingDataSend(const BollingData& delivery) {
    // The point travels without its fractions: (120.7, 88.2) goes out as 120 and 88.
    const engine::Vec2 point = delivery.getTipPos();
    sendAndLog(fmt::sprintf(R"({"Id":"%s", "%s":%d, "%s":%d, "%s":%d, "%s":%d, "%s":%d})",
                            match_message::kDelivery, "b", delivery.getPower(), "c", truncated(point.x), "d",
                            truncated(point.y), "a", delivery.getSide(), "g",
                            truncated(delivery.getIsNoBall())));
}

void DataTransfer::battingDataSend(const BattingData& stroke) {
    // The two x values go out as r and s, the two y values as t and u, and onDataRecieved reads
    // them back by the same letters.
    const auto& x = stroke.getSwipeX();
    const auto& y = stroke.getSwipeY();
    // The leading blank, and those after some colons, are part of the format.
    sendAndLog(fmt::sprintf(
        R"( {"Id":"%s","%s": %d, "%s": %d, "%s":%f, "%s":%d, "%s":%d, "%s":%f, "%s":%f, "%s":%f, "%s":%f, "%s":%d})",
        match_message::kStroke, "m", stroke.getAnimeID(), "n", stroke.getShotSide(), "o",
        static_cast<double>(stroke.getDiffTime()), "p", stroke.getScore(), "q", stroke.getShotRandVal(), "r",
        static_cast<double>(x[0]), "s", static_cast<double>(x[1]), "t", static_cast<double>(y[0]), "u",
        static_cast<double>(y[1]), "v", truncated(stroke.getIsWideBall())));
}

void DataTransfer::sendAcknowledge(int acknowledgement) {
    sendAndLog(fmt::sprintf(R"( {"Id":"%s","case": %d})", match_message::kAcknowledge, acknowledgement));
}

void DataTransfer::onDataRecieved(const std::string& received) {
    std::string text = received;
    DataBufferManager& logs = DataBufferManager::Instance();
    // A lone marker leaves an empty text, so it only clears the lock. A marker with a message
    // behind it is read, and logged, as that message without the marker.
    if (!text.empty() && text.front() == DataBufferManager::kResendMarker) {
        text.erase(0, 1);
        logs.setHS_LOCK(false);
    }
    if (text.empty()) {
        return;
    }
    // Owns the whole tree, so the item pointers taken below hold only while this lives. Text that
    // is no JSON gives null, which the object test also turns away.
    const Json json(cJSON_Parse(text.c_str()));
    if (!cJSON_IsObject(json.get())) {
        return; // the session's own texts travel on the same channel
    }
    const cJSON* message = json.get();
    const cJSON* idItem = cJSON_GetObjectItemCaseSensitive(message, match_message::kIdKey);
    const std::string id = cJSON_IsString(idItem) ? idItem->valuestring : "none";

    if (id == match_message::kDelivery) {
        BollingData delivery;
        delivery.setSide(integer(message, "a", 1));
        delivery.setPower(integer(message, "b", 1));
        delivery.setTipPos({real(message, "c", 1), real(message, "d", 1)});
        delivery.setIsNoBall(real(message, "g", 0));
        // A new record replaces the old one instead of changing it, so a caller still holding the
        // previous pointer sees no change. It must be stored before the call below, which carries
        // no data itself.
        m_delivery = std::make_shared<const BollingData>(checkedDelivery(delivery, visibleScreen()));
        if (m_listener != nullptr) {
            m_listener->OnBallingDataRecieved();
        }
    } else if (id == match_message::kStroke) {
        BattingData stroke;
        stroke.setAnimeID(integer(message, "m", 0));
        stroke.setDiffTime(real(message, "o", 1.0f));
        stroke.setShotSide(integer(message, "n", 1));
        stroke.setScore(integer(message, "p", 1));
        stroke.setShotRandVal(integer(message, "q", 1));
        stroke.setSwipeX1Recieve(real(message, "r", 0));
        stroke.setSwipeX2Recieve(real(message, "s", 0));
        stroke.setSwipeY1Recieve(real(message, "t", 0));
        stroke.setSwipeY2Recieve(real(message, "u", 0));
        stroke.setIsWideBall(real(message, "v", 0));
        m_stroke = std::make_shared<const BattingData>(checkedStroke(stroke, kLongestStrokeSeconds));
        if (m_listener != nullptr) {
            m_listener->OnBattingDataRecieved();
        }
    } else if (id == match_message::kAcknowledge) {
        const int acknowledgement = integer(message, "case", 0);
        // A listener gets whatever number came, and readiness kept from earlier is dropped.
        // Without one, only the two readiness values are kept.
        if (m_listener != nullptr) {
            m_acknowledgements = 0;
            m_listener->onAcknowledgeRecieved(acknowledgement);
        } else if (acknowledgement == kBowlerReady || acknowledgement == kBatsmanReady) {
            // Readiness 1 sets the bit worth 2 and readiness 2 the bit worth 4, so both together
            // make 6 and neither hides the other.
            m_acknowledgements |= 1 << acknowledgement;
        }
    } else if (id == match_message::kHandshake) {
        logs.applyHandShaking(integer(message, match_message::kReceivedCountKey, 1),
                              integer(message, match_message::kSentCountKey, 1));
        // Leaves before the log: the sender does not log its handshakes either, so counting one
        // here would put the two sides' counts out of step.
        return;
    } else {
        return;
    }
    logs.saveInDataBufferRecieved(text);
}

// The test of the kind comes before the shift, which is undefined for a negative or very large
// number. Asking does not clear the bit.
bool DataTransfer::getAcknowledgementRecieved(int kind) const {
    return (kind == kBowlerReady || kind == kBatsmanReady) && (m_acknowledgements & (1 << kind)) != 0;
}

void DataTransfer::connectionPopupCallBack(int event) {
    if (m_listener != nullptr) {
        m_listener->onConnectionpopupCallback(event);
    } else {
        // Only the latest unheard event is kept, and it stays after a listener is set.
        m_overlayEvent = event;
    }
}

// Unlike an overlay event, the type is not kept when nobody listens.
void DataTransfer::ConnectionState(ConnectionType type) {
    if (m_listener != nullptr) {
        m_listener->onConnectionState(static_cast<int>(type));
    }
}

void DataTransfer::timeCallBack() {
    if (m_listener == nullptr) {
        return;
    }
    const int left = secondsOfDay(GameDataUtil::sharedInstance().getBackgroundTimerEnter());
    const int now = secondsOfDay(Timer::SharedInstance().now());
    // Wraps past midnight. Left at 23:59:30 (86370) and back at 00:00:40 (40), the difference is
    // -86330; % keeps the minus sign, so a day is added, giving 70 seconds, which reaches the
    // limit of 60. The second % brings a difference that was already positive back under a day.
    const int away = ((now - left) % kSecondsPerDay + kSecondsPerDay) % kSecondsPerDay;
    if (away >= kBackgroundTimeOutSeconds) {
        m_listener->onTimeOverCallBack();
    }
}
