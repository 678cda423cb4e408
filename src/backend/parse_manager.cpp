// The bridge itself, the version check and the network clock.
#include "backend/parse_manager.h"

#include <ctime>

#include "backend/parse_helper.h"
#include "core/bridges/helper_and.h"
#include "core/constants/texts.h"
#include "core/menu/menu_data_manager.h"
#include "core/save/game_data_util.h"
#include "core/session/game_session.h"
#include "core/tables/json_reader.h"
#include "core/util/single_instance.h"
#include "core/util/text.h"
#include "engine/clock.h"
#include "engine/node.h"
#include "multiplayer/connection_overlay.h"

namespace {

// The keys of its timers.
constexpr char kUpdateNetworkTimeTimer[] = "updateNetworkTime";

// Divides the device clock into days, leaving the seconds since local midnight.
constexpr std::int64_t kSecondsPerDay = 86400;

// "1.2.3" counts as 123, and "1.10" as 110.
std::int64_t versionNumber(const std::string& version) {
    return UtilHelper::toInt64(ParseManager::removeCharFromString(version, "."));
}

// The offset in force now, daylight saving included: 19800 for a zone 5 hours 30 minutes ahead.
// The device's clock serves to choose the offset and does not become the network time.
std::int64_t secondsEastOfUtc() {
    const std::time_t now = engine::clock::seconds();
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_gmtoff;
}

} // namespace

ParseManager& ParseManager::sharedInstance() {
    // Only a manager sets the network's time, so the reset is known before the time can change.
    static const bool kTimesReset = single_instance::resetWithAll([] {
        _networkTimeInSec = 0;
        _deviceTimeInSec = 0;
    });
    (void)kTimesReset;
    static SingleInstance<ParseManager> instance;
    return instance.get();
}

// The second argument is a set of characters, not a word to look for. Every occurrence of each one
// goes.
std::string ParseManager::removeCharFromString(std::string_view text, std::string_view characters) {
    std::string kept(text);
    std::erase_if(kept,
                  [characters](char letter) { return characters.find(letter) != std::string_view::npos; });
    return kept;
}

void ParseManager::checkVersion() {
    checkNewVersionAvailableJNI();
}

void ParseManager::UpDateToLatestVersion() {
    updateToLatestVersionJNI();
}

void ParseManager::loadVersionData(const std::string& json) {
    JsonReader reply;
    reply.createDictFromString(json, "AppVersion");
    // The last row counts. An empty reply gives -1, for which the lambda below returns an empty
    // text.
    const int last = reply.getArrayCount() - 1;
    const auto text = [&](const char* key) { return last < 0 ? "" : reply.getStringVal(key, last); };

    // An empty reply must not wipe the promotion that the menu already has.
    if (last >= 0) {
        MenuDataManager::sharedInstance().setPromotionalUrl(text("APP_PROMOTION_URL"));
        MenuDataManager::sharedInstance().setPromotionalPackage(text("APP_PROMOTION_PACKAGE"));
    }
    m_serverVersion = text("APP_VERSION");
    // With an empty reply both texts are empty and so equal, which gives Current. A failed check
    // therefore does not demand an update.
    const bool outdated = versionNumber(m_serverVersion) > versionNumber(text("APP_VERSION_LOCAL"));
    m_versionState = outdated ? VersionState::UpdateRequired : VersionState::Current;

    const std::string multiplier = text("MULTIPLIER_VALUE");
    m_multiplier = UtilHelper::toInt(multiplier);
    // The version data is saved when the reply held a multiplier.
    if (!multiplier.empty())
        GameDataUtil::sharedInstance().saveVersionDataPlist();
}

void ParseManager::getTime() {
    getTimeJNI();
}

void ParseManager::setNetworkTime(const std::string& milliseconds) {
    // Whole seconds are kept: "1700000000500" becomes 1700000000.
    _networkTimeInSec = UtilHelper::toInt64(milliseconds) / 1000;
    _deviceTimeInSec = _networkTimeInSec + secondsEastOfUtc();
}

void ParseManager::startNetworkTimeScheduler(engine::Node& layer) {
    // The timer belongs to the layer that is passed in and fires once a second.
    layer.schedule(kUpdateNetworkTimeTimer, 1, [this] { updateNetworkTime(); });
}

void ParseManager::updateNetworkTime() {
    // Zero means that no time has come yet. The request is repeated at each tick until
    // setNetworkTime has stored one, and nothing is counted meanwhile.
    if (_networkTimeInSec == 0) {
        getTime();
        return;
    }
    // Both clocks move together, so their difference stays the zone offset that setNetworkTime
    // added.
    ++_networkTimeInSec;
    ++_deviceTimeInSec;
}

std::int64_t ParseManager::getDeviceTimeTodayInSec() {
    // At 1700000000 in a zone 19800 seconds ahead, the device clock is 1700019800 and the
    // remainder 13400, which is 03:43:20 local time.
    return _deviceTimeInSec % kSecondsPerDay;
}

void ParseManager::windowsFoucsChangedResume() {
    // The network is asked about last, once the check is allowed and the game has left its
    // start-up scene.
    if (GameSession::ALLOW_NETWORK_CHECK && GameSession::sharedInstance().sceneState != SceneState::StartUp &&
        !HelperAnd::IsNetworkAvailable())
        connection_overlay::get().addConnectionNode(texts::kNoNetwork, ConnectionType::NoNetwork);
}
