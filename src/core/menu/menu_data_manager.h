// What the menus share: the current menu state, the countdowns, the computer's personas and a few panels.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/constants/match_codes.h"
#include "core/menu/menu_flags.h"
#include "core/menu/menu_state.h"
#include "core/tables/records.h"
#include "core/vocabulary/session_records.h"

namespace engine {
class ListView;
class Node;
class RadialProgress;
} // namespace engine

class MenuDataManager : public MenuFlags {
public:
    static constexpr int kBonusPeriod = 3600;
    static constexpr int kVideoPeriod = 600;
    static constexpr int kSocialRewardCoins = 10000;
    static constexpr int kPointsPerStar = 20;

    static MenuDataManager& sharedInstance();

    int startupStep = -1; // -1 waits
    SlideState hubSlideState = SlideState::Idle;
    float panelOffset = 0; // how far outside the screen the edge panels wait
    bool roomListShown = false;
    bool hidePanelsForTutorial = false;
    bool pulseCoinLabel = false;
    bool ratingCheckPending = false;
    int rated = 0; // 1 once the player has rated the game
    int teamTipIndex = 0;
    IntList announcedNotices; // the unlock notices already queued
    IntList triedFeatures;

    // Seconds left. Only the video countdown can fall below 0.
    int bonusCountdown = kBonusPeriod;
    int videoCountdown = 0;
    int energyCountdown = 0;
    int normalSearchCountdown = 0;
    int starSearchCountdown = 0;
    bool timersReady = false; // set when the start-up completes

    std::vector<AIStruct> personas; // the computer-opponent list
    int personaIndex = -1;          // its rotation index

    MenuState getCurrentState() const { return m_currentState; }
    MenuState getPreviousState() const { return m_previousState; }
    void setCurrentState(MenuState state);
    // If the state is the current one, removes the layer and returns to the previous state.
    void removeLayer(engine::Node& layer, MenuState state);

    // The one-second tick.
    void updateBonusCoinGeneration();
    // Takes the time since the saved time off the countdowns.
    void setFreeCoinsTimeronRestart();
    // Each restarts its countdown and answers true, if that has run out.
    bool collectBonusCoins();
    bool collectVideoCoins();
    bool CollectEnergy();
    // True, and a day further, when a day has passed since the last one.
    bool updateDailyRewardTime();
    static std::int64_t getCurrentTimeTicks();
    std::int64_t getsavedTime() const { return m_savedTime; }
    void setsavedTime(std::int64_t seconds) { m_savedTime = seconds; }
    std::int64_t getDailysavedTime() const { return m_dailySavedTime; }
    void setDailysavedTime(std::int64_t seconds) { m_dailySavedTime = seconds; }

    // Kinds 0 and 1 earn kSocialRewardCoins.
    void getCoinReward(int kind);
    // Earns the coins, with their sound and a pulse of the hub's balance.
    void currencyParticleEffect(int amount);

    void loadAIImagesDataFromPlist();
    std::string saveAIIMagesDataToPlist() const;
    AIStruct getRandomAINameandImage();
    // Lets the live opponent of that name come back as a persona.
    void addDataToAiVector(const std::string& name);
    bool isItemPresentInVector(std::string_view name) const;
    // The file of a picture code; asks for the download of one that is not here yet.
    static std::string getAIImagePath(const std::string& code);
    static bool checkFBImgPath(std::string_view code);
    // Draws the tutorial opponent's shirt; see getTuteOppTshirtID.
    void getRandomtshirtID();

    static std::string getBuddyDataString();
    // True when a buddy of the list has that user id.
    static bool isExitInBuddyVec(const std::vector<BuddyStruct>& list, std::string_view userId);
    static void convertfromStringToBuddyVector(std::string_view text);

    // The layout has a child "profilepanel"; the other widgets may lie anywhere below that.
    static void enableProfilePanel(const engine::Node& layout, bool open, bool horizontal, bool spinner);
    static void addProfile(const engine::Node& layout, Side who);
    // Fills the panel's "star_1" to "star_5", which show empty stars. A full star takes kPointsPerStar.
    static void progressRatingStars(const engine::Node& starPanel, int value);
    // Shows the country's flag, or the world's for an unknown code, fitted into the holder.
    static void initFlag(engine::Node& holder, std::string_view code);
    static bool isFagPathExist(std::string_view code);
    // An empty ring in place of the layout's "timepanel/time_filer", which it replaces on a second call.
    static std::shared_ptr<engine::RadialProgress> addcircularProgressBar(const engine::Node& layout);
    static void addInsufficientEnergyElements(engine::ListView& list);
    static void manangeJsonPanels(const engine::Node& layout, std::string_view name, bool keepBackground);

private:
    MenuDataManager();

    MenuState m_currentState = MenuState::StartUp;
    MenuState m_previousState = MenuState::StartUp;
    std::int64_t m_savedTime;
    std::int64_t m_dailySavedTime;
};
