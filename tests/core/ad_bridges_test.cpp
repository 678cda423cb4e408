/*
 * Checks who hears about the end of a video ad, and what the native callbacks answer to Java.
 * POKKTVideoHelper keeps one current listener: creating an ADDLayer registers the layer, and
 * leaving the scene or being destroyed takes a listener out again. A dismissal goes to whoever is
 * registered when it arrives, or to nobody.
 */
#include <gtest/gtest.h>

#include "core/bridges/ads.h"
#include "core/bridges/native_callbacks.h"
#include "core/menu/menu_data_manager.h"
#include "hub/notices/add_layer.h"
#include "launch/application.h"

namespace {

struct DismissalSpy : AdListener {
    int dismissals = 0;
    void OnPokktVideoDismiss(bool /*watched*/) override { ++dismissals; }
};

} // namespace

TEST(AdBridges, VideoLayerUnregistersWhenItLeavesUndismissed) {
    const auto layer = ADDLayer::create();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(POKKTVideoHelper::getAdListener(), static_cast<AdListener*>(layer.get()));

    // The hub goes, and takes the layer with it, while the video still plays.
    layer->onEnter();
    layer->onExit();
    EXPECT_EQ(POKKTVideoHelper::getAdListener(), nullptr);
    EXPECT_EQ(layer->getRoomLayer(), nullptr);

    // The late dismissal finds nobody and only clears the menu's flag.
    MenuDataManager::sharedInstance().setIsNeedToShowVideoAd(true);
    Java_com_util_POKKTVideoHelper_OnAdDissmiss(0);
    EXPECT_FALSE(MenuDataManager::sharedInstance().getIsNeedToShowVideoAd());
}

TEST(AdBridges, LeavingLeavesAnotherListenerRegistered) {
    const auto layer = ADDLayer::create();
    DismissalSpy freeCoins;
    // Must come after the layer is created, because creation registers the layer. The layer then
    // leaves while it is no longer the current listener, and may not clear the spy.
    POKKTVideoHelper::SetAdListener(&freeCoins);
    layer->onEnter();
    layer->onExit();
    EXPECT_EQ(POKKTVideoHelper::getAdListener(), &freeCoins);
    Java_com_util_POKKTVideoHelper_OnAdDissmiss(0);
    EXPECT_EQ(freeCoins.dismissals, 1);
}

TEST(AdBridges, ADyingListenerIsForgotten) {
    {
        DismissalSpy shortLived;
        POKKTVideoHelper::SetAdListener(&shortLived);
    }
    // The spy ended with its block without unregistering by hand, so its destruction must have
    // cleared the pointer.
    EXPECT_EQ(POKKTVideoHelper::getAdListener(), nullptr);
    Java_com_util_POKKTVideoHelper_OnAdDissmiss(0);
}

TEST(AdBridges, NotificationAnswers) {
    GLOBAL_BOOL_REWARD_JSON_LOAD = false;
    EXPECT_EQ(Java_com_util_NotificationHelper_getFreeCoinVal(), 0);

    MenuDataManager& menu = MenuDataManager::sharedInstance();
    // The countdown is in seconds and the answer in milliseconds: 30 gives 30000, while -5 gives a
    // full minute instead of -5000.
    menu.bonusCountdown = -5;
    EXPECT_EQ(Java_com_util_NotificationHelper_getRemainTime(), 60000);
    menu.bonusCountdown = 30;
    EXPECT_EQ(Java_com_util_NotificationHelper_getRemainTime(), 30000);
}
