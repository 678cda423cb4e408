/*
 * Keeps the menu's current and previous state and the countdowns behind the timed rewards. After
 * time away, the time since the saved time is taken off the countdowns, and the collect methods
 * then grant a reward only when its countdown has run out, restarting it at once. Coins go to the
 * shared economy object, and energy bars are updated through the game session.
 */
#include "core/menu/menu_data_manager.h"

#include <algorithm>
#include <limits>

#include "core/media_player.h"
#include "core/profile/economy.h"
#include "core/session/game_session.h"
#include "core/tables/table_managers.h"
#include "core/util/single_instance.h"
#include "engine/clock.h"
#include "engine/node.h"

namespace {

constexpr std::int64_t kDay = 86400;

// Time away that a clock set back has made negative counts as very long.
std::uint64_t unsignedSeconds(std::int64_t seconds) {
    // The conversion wraps: -1 becomes 18446744073709551615, which exceeds any period it is
    // compared with.
    return static_cast<std::uint64_t>(seconds);
}

// With a period of 300, a countdown of 100 and 40 seconds away leave 60, while 120 seconds away
// give 0. A countdown above the period is cleared as invalid; one equal to it is cleared only with
// clearAtPeriod.
int correctedSearch(int countdown, int period, std::int64_t elapsed, bool clearAtPeriod) {
    bool beyondPeriod = clearAtPeriod ? countdown >= period : countdown > period;
    std::int64_t left = countdown - elapsed;
    if (beyondPeriod || left < 0) {
        return 0;
    }
    return static_cast<int>(left);
}

} // namespace

MenuDataManager& MenuDataManager::sharedInstance() {
    static SingleInstance<MenuDataManager> manager(
        [] { return std::shared_ptr<MenuDataManager>(new MenuDataManager()); });
    return manager.get();
}

MenuDataManager::MenuDataManager()
    : m_savedTime(getCurrentTimeTicks()), m_dailySavedTime(getCurrentTimeTicks()) {}

// Only one step is remembered. Setting the same state twice makes both equal, and removeLayer then
// has no other state to return to.
void MenuDataManager::setCurrentState(MenuState state) {
    m_previousState = m_currentState;
    m_currentState = state;
}

// A layer whose state is no longer current stays attached. Otherwise the two states change places,
// so the closed one becomes the previous state.
void MenuDataManager::removeLayer(engine::Node& layer, MenuState state) {
    if (state != m_currentState) {
        return;
    }
    layer.removeFromParent();
    m_currentState = m_previousState;
    m_previousState = state;
}

// m_savedTime is left as it is, so a second call without setsavedTime in between takes the same
// stretch off again.
void MenuDataManager::setFreeCoinsTimeronRestart() {
    if (!timersReady) {
        return;
    }
    const CIAPDataManager& times = CIAPDataManager::sharedDataManager();
    std::int64_t elapsed = getCurrentTimeTicks() - m_savedTime;

    normalSearchCountdown =
        correctedSearch(normalSearchCountdown, times.getNormalPLayerSearchTime(), elapsed, false);
    starSearchCountdown =
        correctedSearch(starSearchCountdown, times.getStarPLayerSearchTime(), elapsed, true);

    // A countdown of 3600 after 600 seconds becomes 3000; after 3601 seconds, or with a negative
    // elapsed time, it becomes 0.
    if (unsignedSeconds(elapsed) > static_cast<std::uint64_t>(kBonusPeriod) || bonusCountdown - elapsed < 0) {
        bonusCountdown = 0;
    } else {
        bonusCountdown = static_cast<int>(bonusCountdown - elapsed);
    }

    // At or below 0 the video is ready; there is no floor.
    videoCountdown = static_cast<int>(std::clamp<std::int64_t>(
        videoCountdown - elapsed, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));

    // The period is raised to at least 0 before the cast, since a negative one would wrap to a
    // huge limit that no elapsed time exceeds.
    if (unsignedSeconds(elapsed) > static_cast<std::uint64_t>(std::max(0, times.getEnergyTime()))) {
        energyCountdown = 0;
    } else {
        energyCountdown = static_cast<int>(std::max<std::int64_t>(0, energyCountdown - elapsed));
    }

    GameSession::sharedInstance().updateEnergyBars(true);
}

bool MenuDataManager::collectBonusCoins() {
    if (bonusCountdown > 0) {
        return false;
    }
    bonusCountdown = kBonusPeriod;
    return true;
}

bool MenuDataManager::collectVideoCoins() {
    if (videoCountdown > 0) {
        return false;
    }
    videoCountdown = kVideoPeriod;
    return true;
}

bool MenuDataManager::CollectEnergy() {
    if (energyCountdown > 0) {
        return false;
    }
    // The energy period comes from the loaded tables, not from a constant as with the bonus and
    // the video.
    energyCountdown = CIAPDataManager::sharedDataManager().getEnergyTime();
    return true;
}

bool MenuDataManager::updateDailyRewardTime() {
    // Cleared before the test, so the check counts as done for this run even when no day has
    // passed.
    setCheckForReward(false);
    std::int64_t now = getCurrentTimeTicks();
    if (unsignedSeconds(now - m_dailySavedTime) < static_cast<std::uint64_t>(kDay)) {
        return false;
    }
    // One call adds one day however long the absence: after three days the count goes from 4 to 5,
    // and the next day is measured from now.
    setDayCount(getDayCount() + 1);
    m_dailySavedTime = now;
    return true;
}

std::int64_t MenuDataManager::getCurrentTimeTicks() {
    return engine::clock::seconds();
}

// Any kind other than 0 and 1 still calls EarnCurrency, with 0 coins.
void MenuDataManager::getCoinReward(int kind) {
    GameEconomyInfo::sharedEconomyinfo().coins().EarnCurrency(kind == 0 || kind == 1 ? kSocialRewardCoins
                                                                                     : 0);
}

void MenuDataManager::currencyParticleEffect(int amount) {
    GameEconomyInfo::sharedEconomyinfo().coins().EarnCurrency(amount);
    pulseCoinLabel = true;
    MediaPlayer::sharedInstance().playEffect(Effect::CoinBuy);
}
