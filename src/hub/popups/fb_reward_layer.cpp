/*
 * Pays the login reward once and closes. The button and the back key both end in backBtnEvent,
 * where the reward state in the menu data decides whether anything is still due, so there is no
 * way to dismiss the popup and keep the reward for later.
 */
#include "hub/popups/fb_reward_layer.h"

#include "backend/parse_manager.h"
#include "core/constants/record_keys.h"
#include "core/menu/menu_data_manager.h"
#include "core/menu/notice_rules.h"
#include "core/save/game_data_util.h"
#include "core/ui/screen_fit.h"
#include "core/ui/widgets.h"

using namespace engine;

namespace {

constexpr int kRewardKind = 0; // of MenuDataManager::getCoinReward

} // namespace

std::shared_ptr<FBRewardLayer> FBRewardLayer::create() {
    return make<FBRewardLayer>();
}

bool FBRewardLayer::init() {
    m_layout = addLayoutLayer(*this, "fb_login_reward.ExportJson");
    m_centerPanel = m_layout->child<Widget>("center_Panel");
    fitToScreen(*m_centerPanel);
    initWithPopup(MenuState::LoginReward, OpenKind::Slide, m_centerPanel, {0, 0});
    m_playButton = bindButton(*m_centerPanel, "play_btn", [this] { yesBtnCallBack(); });
    addTouchDelegate(true);
    setBackKeyEnabled(true);
    return true;
}

void FBRewardLayer::yesBtnCallBack() {
    // Stops further taps on the button; the back key is still live, and the state test covers it.
    m_playButton->setTouchable(false);
    backBtnEvent();
}

void FBRewardLayer::onBackKey() {
    setBackKeyEnabled(false);
    backBtnEvent();
}

void FBRewardLayer::backBtnEvent() {
    MenuDataManager& menu = MenuDataManager::sharedInstance();
    // The button and then the back key, during the slide out, would otherwise pay twice.
    if (!loginRewardDue(menu.getFBRewardState())) {
        return;
    }
    // Marked as given before the coins are paid, so that a later call stops at the test above.
    menu.setFBRewardState(kSocialRewardGiven);
    ParseManager::sharedInstance().saveDataToParse(record_key::kSocialReward, kSocialRewardGiven);
    GameDataUtil::sharedInstance().saveData();
    menu.getCoinReward(kRewardKind);
    menu.pulseCoinLabel = true;
    removeWithAction(MenuState::Hub, CloseKind::Slide, m_centerPanel, nullptr, {0, 0});
}
