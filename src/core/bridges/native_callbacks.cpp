/*
 * Answers the Java side's notification queries from the game's shared managers and routes
 * advertisement dismissals. The Vungle callback pays the reward directly, whereas the other two go
 * to whichever listener is registered.
 */
#include "core/bridges/native_callbacks.h"

#include <algorithm>
#include <limits>
#include <string>

#include "core/bridges/ads.h"
#include "core/launch_state.h"
#include "core/menu/menu_data_manager.h"
#include "core/profile/user_profile.h"
#include "core/tables/table_managers.h"

namespace {

constexpr int kMillisecondsPerSecond = 1000;
// Told in place of a bonus countdown that has run below 0.
constexpr int kOverdueBonusSeconds = 60;

} // namespace

extern "C" {

int Java_com_util_NotificationHelper_getFreeCoinVal() {
    if (!GLOBAL_BOOL_REWARD_JSON_LOAD)
        return 0;
    return CRewardDataManager::sharedDataManager().coinsFor(Reward::HourlyBonus);
}

int Java_com_util_NotificationHelper_getRemainTime() {
    const int seconds = MenuDataManager::sharedInstance().bonusCountdown;
    // Widened before multiplying, because an int would overflow above 2,147,483 seconds; the
    // result is then capped at the int maximum. A countdown of -5 gives 60000, while 0 stays 0.
    const long long milliseconds =
        static_cast<long long>(seconds < 0 ? kOverdueBonusSeconds : seconds) * kMillisecondsPerSecond;
    return static_cast<int>(std::min<long long>(milliseconds, std::numeric_limits<int>::max()));
}

const char* Java_com_util_NotificationHelper_getUserName() {
    // Static, so that the returned characters outlive the call; the next call overwrites them.
    static std::string name;
    name = UserProfile::sharedInstance().user.name;
    return name.c_str();
}

void Java_com_util_VungleHelper_OnAdDissmiss() {
    AdLauncher::NotifyAdWatch();
}

void Java_com_util_POKKTVideoHelper_OnAdDissmiss(int /*reward*/) {
    POKKTVideoHelper::onVideoDismissed();
}

void Java_com_admobHelper_AdmobHelper_onAdmobDismiss() {
    AdmobAndroid::SharedInstance().OnAdDismiss();
}
}
