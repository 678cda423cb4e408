/*
 * Sits between the Java side's advertisements and the game, with one unowned listener slot for
 * rewarded videos and another for interstitials. A dismissed video reaches its listener through
 * onVideoDismissed, while NotifyAdWatch pays coins without consulting a listener.
 */
#include "core/bridges/ads.h"

#include "core/menu/menu_data_manager.h"
#include "core/tables/table_managers.h"
#include "core/util/single_instance.h"
#include "engine/java.h"

namespace {

constexpr char kVideoClass[] = "com/util/POKKTVideoHelper";

AdListener* g_videoListener = nullptr;

} // namespace

// Each slot is cleared only if it still holds this object, so destroying an old listener never
// unregisters its successor, and neither slot is left pointing at a dead object.
AdListener::~AdListener() {
    POKKTVideoHelper::removeAdListener(this);
    AdmobAndroid& interstitials = AdmobAndroid::SharedInstance();
    if (interstitials.listener == this)
        interstitials.listener = nullptr;
}

namespace POKKTVideoHelper {

bool getIsAdavailable() {
    return engine::java::call(kVideoClass, "isVedioADAvailable", "()Z").asBool();
}

void playVideoAd() {
    engine::java::call(kVideoClass, "playVideoAd", "()V");
}

void SetAdListener(AdListener* listener) {
    g_videoListener = listener;
}

void removeAdListener(const AdListener* listener) {
    if (g_videoListener == listener)
        g_videoListener = nullptr;
}

AdListener* getAdListener() {
    return g_videoListener;
}

void onVideoDismissed() {
    // The request is cleared before the listener runs, so the listener already finds it false.
    MenuDataManager::sharedInstance().setIsNeedToShowVideoAd(false);
    if (AdListener* listener = g_videoListener)
        listener->OnPokktVideoDismiss(true);
}

} // namespace POKKTVideoHelper

namespace AdLauncher {

void NotifyAdWatch() {
    MenuDataManager::sharedInstance().currencyParticleEffect(
        CRewardDataManager::sharedDataManager().coinsFor(Reward::Video));
}

} // namespace AdLauncher

AdmobAndroid& AdmobAndroid::SharedInstance() {
    static SingleInstance<AdmobAndroid> instance;
    return instance.get();
}

void AdmobAndroid::OnAdDismiss() const {
    if (listener)
        listener->OnAdDMobismiss();
}
