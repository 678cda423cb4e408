/*
 * Runs the popup where the player collects the timed bonus, watches a video for coins or invites
 * friends. `Loading` builds the layout, binds the buttons and registers for video news; from then
 * on `update` refreshes the bonus button from the countdown in `MenuDataManager`. Both kinds of
 * reward end in `coinsAddedEffect`, which adds the coins and shows the new balance. `backKeyEvent`
 * undoes what `Loading` set going and slides the popup away.
 */
#include "hub/free_coins/free_coin_layer.h"

#include <fmt/format.h>

#include "backend/social_manager.h"
#include "core/bridges/analytics.h"
#include "core/constants/texts.h"
#include "core/media_player.h"
#include "core/menu/menu_data_manager.h"
#include "core/profile/economy.h"
#include "core/profile/user_profile.h"
#include "core/save/game_data_util.h"
#include "core/tables/table_managers.h"
#include "core/ui/screen_fit.h"
#include "core/ui/widgets.h"
#include "core/util/visible_rect.h"
#include "engine/settings.h"

using namespace engine;

namespace free_coins {
namespace {

constexpr char kVideoPayment[] = "video_payment";
// The height of the coin bar pinned to the top, kept clear at both edges.
constexpr float kCoinBarReserve = 2 * 80;
constexpr float kVideoPaymentDelay = 1.0f;
constexpr float kPanelDelay = 0.5f;
constexpr float kPanelSeconds = 0.5f;
constexpr float kPulseSeconds = 0.3f;
constexpr int kBonusButtonZ = 2;
// A whole-number division: a period of 3600 seconds would give 36. The period must be at least 100
// seconds, or `bonusPercent` would divide by zero.
constexpr int kSecondsPerPercent = MenuDataManager::kBonusPeriod / 100;

constexpr char kStoreId[] = "com.brelmomobile.cricket";
// Where the invitation's link points when the deployment names no store.
constexpr char kDefaultStoreHost[] = "play.google.com";

} // namespace

std::string countdownText(int seconds) {
    // Minutes are not carried into hours: 3725 seconds read " Collect in 62m 5s".
    return fmt::format(" Collect in {}m {}s", seconds / 60, seconds % 60);
}

int bonusPercent(int seconds) {
    // The bar fills as the time runs down. The division rounds down, so with steps of 36 seconds
    // it shows 100 from 35 seconds left, and 50 at 1800.
    return 100 - seconds / kSecondsPerPercent;
}

std::string invitationText(const std::string& storeHost, const std::string& objectId) {
    return fmt::format(
        "Hi, Please Install Kovalta and challenge live online players by betting against them. "
        "Download now: https://{}/store/apps/details?id={}&referrer={}",
        storeHost, kStoreId, objectId);
}

} // namespace free_coins

namespace {

// The video button's text and the payment both take their amount from here, so they agree.
int rewardCoins(Reward reward) {
    return CRewardDataManager::sharedDataManager().coinsFor(reward);
}

} // namespace

std::shared_ptr<FreeCoinLayer> FreeCoinLayer::create() {
    return make<FreeCoinLayer>();
}

void FreeCoinLayer::Loading(Vec2 point) {
    addTouchDelegate(kMenuTouchPriority, false);
    // Kept for `backKeyEvent`, which closes the popup with the same point it was opened with.
    m_point = point;
    m_layout = addLayoutLayer(*this, "free coin.ExportJson");
    m_rootPanel = m_layout->child<Widget>("rootpanel");
    // The coin bar keeps its corner; the popup shrinks to stay clear of it where the window shows less.
    fitToScreen(*m_rootPanel, free_coins::kCoinBarReserve);
    initWithPopup(MenuState::FreeCoins, OpenKind::Slide, m_rootPanel, point);
    // Needs `m_rootPanel`, as does `initLabelData`, so both come after the layout is loaded.
    initUIBtn();
    initLabelData();
    setBackKeyEnabled(true);
    scheduleUpdate();

    // The balance waits above the screen and drops into the corner.
    m_topRight = m_layout->child<Widget>("top_right");
    const float offset = MenuDataManager::sharedInstance().panelOffset;
    const Vec2 corner = VisibleRect::rightTop();
    m_topRight->setPosition({corner.x, corner.y + offset});
    m_topRight->setTouchable(false);
    setLabelText(*m_topRight->child("coinBtn"), "totalcoinlabel",
                 fmt::format("^{}", GameEconomyInfo::sharedEconomyinfo().coins().getCurrencyValue()));
    m_topRight->runAction(
        sequence({delay(free_coins::kPanelDelay), backOut(moveTo(free_coins::kPanelSeconds, corner))}));

    // Registered once the video button and the balance panel are there, since the listener's
    // callbacks use them.
    POKKTVideoHelper::SetAdListener(this);
    playLayoutAction(m_layout, "collect_anim_panel");
}

void FreeCoinLayer::initUIBtn() {
    bindButton(*m_rootPanel, "back Button", [this] { backKeyEvent(); });
    bindButton(
        *m_rootPanel, "freecoinBtn", [this] { freecoinBtnCallack(); }, ButtonSound::Silent)
        ->setZOrder(free_coins::kBonusButtonZ);
    m_videoButton = bindButton(
        *m_rootPanel, "videoBtn", [this] { freecoinBtnAddCallBack(); }, ButtonSound::Silent);
    // Sets the first state, and needs `m_videoButton` bound above; later changes come through the
    // listener's callbacks.
    showVideoButton(POKKTVideoHelper::getIsAdavailable());
    bindButton(
        *m_rootPanel, "addfriendBtn", [this] { inviteFriendsBtnAddCallBack(); }, ButtonSound::Silent);
}

void FreeCoinLayer::showVideoButton(bool available) {
    // The cover, the touch and the text change together, so a button that says there is no video
    // cannot be tapped.
    setChildVisible(*m_videoButton, "unable_pannel", !available);
    m_videoButton->setTouchable(available);
    setLabelText(*m_videoButton, "packname",
                 available ? fmt::format("Watch Video for ^{} Coins", rewardCoins(Reward::Video))
                           : std::string(texts::kNoVideo));
}

void FreeCoinLayer::update(float /*seconds*/) {
    initLabelData();
}

void FreeCoinLayer::initLabelData() {
    using free_coins::BonusLabel;
    const int seconds = MenuDataManager::sharedInstance().bonusCountdown;
    auto button = m_rootPanel->child<Widget>("freecoinBtn");
    if (seconds > 0) {
        // Written on each pass, so that the branch below runs again, once, when the countdown next
        // reaches 0.
        m_labelMode = BonusLabel::Countdown;
        setLabelText(*button, "collectlabel", free_coins::countdownText(seconds));
        setChildVisible(*button, "collectlabel", true);
        // Undoes the hiding done by the branch below once a new countdown has begun.
        button->setVisible(true);
    } else if (m_labelMode != BonusLabel::Collectable) {
        m_labelMode = BonusLabel::Collectable;
        const int pool = GameEconomyInfo::sharedEconomyinfo().getCurrencyPool(Currency::BonusPool);
        setLabelText(*button, "collectlabel", fmt::format("Collect ^{} Coins", pool));
        // The collect art lies behind the button; a hidden button still takes the tap that collects.
        button->setVisible(false);
    }
    // Set in both modes; at 0 seconds the bar stands at 100.
    button->child<LoadingBar>("timerprogreebar")->setPercent(free_coins::bonusPercent(seconds));
}

void FreeCoinLayer::freecoinBtnCallack() {
    MediaPlayer::playSFXButton();
    // While the manager refuses the bonus, the tap only makes its sound.
    if (MenuDataManager::sharedInstance().collectBonusCoins()) {
        collectFreeCoins(Reward::HourlyBonus);
    }
}

void FreeCoinLayer::collectFreeCoins(Reward reward) {
    coinsAddedEffect(rewardCoins(reward));
    // Follows the payment, because a save made before it would lack the new coins.
    GameDataUtil::sharedInstance().saveData();
}

void FreeCoinLayer::coinsAddedEffect(int amount) {
    MediaPlayer::sharedInstance().playEffect(Effect::CoinBuy);
    auto label = m_topRight->child("coinBtn")->child<Label>("totalcoinlabel");
    // Read before the pulse starts, so that its last step can bring the label back to this size.
    const float scale = label->scale();
    CGameEconomyManager& coins = GameEconomyInfo::sharedEconomyinfo().coins();
    coins.EarnCurrency(amount);
    label->setText(fmt::format("^{}", coins.getCurrencyValue()));
    // Ends a pulse still running from an earlier reward, or the two would both drive the scale.
    label->stopAllActions();
    label->runAction(
        sequence({scaleTo(free_coins::kPulseSeconds, 1.2f), scaleTo(free_coins::kPulseSeconds, 0.5f),
                  scaleTo(free_coins::kPulseSeconds, 1.2f), scaleTo(free_coins::kPulseSeconds, scale)}));
}

void FreeCoinLayer::freecoinBtnAddCallBack() {
    MediaPlayer::playSFXButton();
    if (POKKTVideoHelper::getIsAdavailable()) {
        POKKTVideoHelper::playVideoAd();
    }
    MenuDataManager::sharedInstance().collectVideoCoins();
}

void FreeCoinLayer::OnPokktVideoDismiss(bool watched) {
    if (watched) {
        // Pays one second after the video closes. The name given to the task is what lets
        // `backKeyEvent` cancel it, so the callback does not run on a closed screen.
        scheduleOnce(free_coins::kVideoPayment, free_coins::kVideoPaymentDelay,
                     [this] { coinsAddedEffect(rewardCoins(Reward::Video)); });
        AnalyticX::logEvent(analytics::kVideoWatchSuccess);
    } else {
        AnalyticX::logEvent(analytics::kVideoWatchFailed);
    }
    // The offer is withdrawn whether or not the video was watched to its end, until
    // `OnPokktVideoAvailable` restores it.
    showVideoButton(false);
}

void FreeCoinLayer::OnPokktVideoAvailable() {
    showVideoButton(true);
}

void FreeCoinLayer::inviteFriendsBtnAddCallBack() {
    friends_btn_add_call_back_helper();
}

void FreeCoinLayer::friends_btn_add_call_back_helper() {
    MediaPlayer::playSFXButton();
    const std::string configured = deployment()["store_host"].asString();
    const std::string host = configured.empty() ? free_coins::kDefaultStoreHost : configured;
    // The player's own object id goes into the link as the referrer, so the invitation tells who
    // sent it.
    WAPUtils::shareOnWhatsApp(free_coins::invitationText(host, UserProfile::sharedInstance().user.objectId));
}

void FreeCoinLayer::onBackKey() {
    setBackKeyEnabled(false);
    backKeyEvent();
}

void FreeCoinLayer::backKeyEvent() {
    // The back button and the back key both lead here; a second call while closing would move the
    // balance again and start another removal.
    if (isClosing()) {
        return;
    }
    const float offset = MenuDataManager::sharedInstance().panelOffset;
    // The drop into the corner may still be running; it is stopped so that it does not pull
    // against the move upwards.
    m_topRight->stopAllActions();
    m_topRight->runAction(backOut(moveBy(free_coins::kPanelSeconds, {0, offset})));
    // From here on, video news no longer reaches a screen that is going away.
    POKKTVideoHelper::removeAdListener(this);
    // A video paid for within the last second goes unpaid once the screen has closed.
    unschedule(free_coins::kVideoPayment);
    removeWithAction(MenuState::Hub, CloseKind::Slide, m_rootPanel, nullptr, m_point);
}
