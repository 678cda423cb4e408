// The one-time reward for logging in with the social network: taking it pays kSocialRewardCoins.
#pragma once

#include <memory>

#include "core/ui/cricket_layer.h"

class FBRewardLayer : public CricketLayer {
public:
    static std::shared_ptr<FBRewardLayer> create();
    bool init() override;
    // The back key takes the reward as the button does.
    void onBackKey() override;
    void backBtnEvent();

private:
    void yesBtnCallBack();

    engine::WidgetPtr m_layout;
    engine::WidgetPtr m_centerPanel;
    engine::WidgetPtr m_playButton;
};
