// The free-coins popup: the hourly bonus, a rewarded video for coins and an invitation to share.
#pragma once

#include <memory>
#include <string>

#include "core/bridges/ads.h"
#include "core/tables/table_managers.h"
#include "core/ui/cricket_layer.h"

namespace free_coins {

enum class BonusLabel { NotDrawn = 0, Collectable = 1, Countdown = 2 };

// The countdown form of the bonus button's label, with its leading blank.
std::string countdownText(int seconds);
// How full the bonus bar is: it fills over the hour and is full when the bonus is due.
int bonusPercent(int seconds);
// The invitation with the store link, which names the player's backend record as the referrer.
std::string invitationText(const std::string& storeHost, const std::string& objectId);

} // namespace free_coins

class FreeCoinLayer : public CricketLayer, public AdListener {
public:
    static std::shared_ptr<FreeCoinLayer> create();

    void Loading(engine::Vec2 point);
    void update(float seconds) override;
    void onBackKey() override;

    void OnPokktVideoDismiss(bool watched) override;
    void OnPokktVideoAvailable() override;
    void OnAdDMobismiss() override {}

    free_coins::BonusLabel labelMode() const { return m_labelMode; }

private:
    void initUIBtn();
    void showVideoButton(bool available);
    void initLabelData();
    void freecoinBtnCallack();
    void freecoinBtnAddCallBack();
    void inviteFriendsBtnAddCallBack();
    void friends_btn_add_call_back_helper();
    // Pays a row of the reward table with the coin effect, and saves.
    void collectFreeCoins(Reward reward);
    void coinsAddedEffect(int amount);
    void backKeyEvent();

    engine::Vec2 m_point;
    engine::WidgetPtr m_layout;
    engine::WidgetPtr m_rootPanel;
    engine::WidgetPtr m_videoButton;
    engine::WidgetPtr m_topRight;
    free_coins::BonusLabel m_labelMode = free_coins::BonusLabel::NotDrawn;
};
