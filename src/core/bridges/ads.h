// Rewarded videos and interstitials: the calls out, and who is told when one is dismissed.
#pragma once

class AdListener {
public:
    // A listener that dies is unregistered.
    virtual ~AdListener();

    virtual void OnPokktVideoDismiss(bool /*watched*/) {}
    virtual void OnPokktVideoAvailable() {}
    virtual void OnAdDMobismiss() {}
};

namespace POKKTVideoHelper {
bool getIsAdavailable();
void playVideoAd();
// Replaces the one listener; null for none.
void SetAdListener(AdListener* listener);
// Unregisters the listener unless another has taken its place.
void removeAdListener(const AdListener* listener);
// The one registered now, or null.
AdListener* getAdListener();
void onVideoDismissed();
} // namespace POKKTVideoHelper

namespace AdLauncher {
// Pays the video reward.
void NotifyAdWatch();
} // namespace AdLauncher

class AdmobAndroid {
public:
    static AdmobAndroid& SharedInstance();

    AdListener* listener = nullptr;
    void OnAdDismiss() const;
};
