/*
 * Forwards each request to a Java method of one class and keeps no state of its own.
 */
#include "core/bridges/kestro_helper.h"

#include "core/util/single_instance.h"
#include "engine/java.h"

namespace {

constexpr char kPromotionClass[] = "com/brelmomobile/kestros/DiscoveryItem";

// Methods are found by text and must take and return nothing to fit "()V"; renaming one in Java
// causes no C++ compile error here.
void callPromotion(std::string_view method) {
    engine::java::call(kPromotionClass, method, "()V");
}

} // namespace

KestroHelper& KestroHelper::sharedInstance() {
    static SingleInstance<KestroHelper> instance;
    return instance.get();
}

void KestroHelper::showDiscoveryItem() {
    callPromotion("startDiscoveryItem");
}

void KestroHelper::hideDiscoveryItem() {
    callPromotion("stopDiscoveryItem");
}

void KestroHelper::setDiscoveryItemPos() {
    callPromotion("setDiscoveryItemPos");
}

void KestroHelper::showPopUpAd() {
    callPromotion("showPopUpAD");
}
