// The store partner's promotion widget and pop-up advertisement.
#pragma once

class KestroHelper {
public:
    static KestroHelper& sharedInstance();

    void showDiscoveryItem();
    void hideDiscoveryItem();
    void setDiscoveryItemPos();
    void showPopUpAd();
};
