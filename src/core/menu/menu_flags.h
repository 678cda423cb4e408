// The notes that screens leave for one another.
#pragma once

#include <string>

inline constexpr int kSocialRewardDue = 1;
inline constexpr int kSocialRewardGiven = 2;

class MenuFlags {
public:
    bool getCalledFromInGame() const { return m_calledFromInGame; }
    void setCalledFromInGame(bool value) { m_calledFromInGame = value; }
    const std::string& getFBDataAvailability() const { return m_fbDataAvailability; }
    void setFBDataAvailability(const std::string& value) { m_fbDataAvailability = value; }
    bool getActionFBLogin() const { return m_actionFBLogin; }
    void setActionFBLogin(bool value) { m_actionFBLogin = value; }
    int getFBRewardState() const { return m_fbRewardState; }
    void setFBRewardState(int value) { m_fbRewardState = value; }
    int getParseFBRewardState() const { return m_parseFBRewardState; }
    void setParseFBRewardState(int value) { m_parseFBRewardState = value; }
    int getIsFirstLauch() const { return m_isFirstLauch; }
    void setIsFirstLauch(int value) { m_isFirstLauch = value; }
    bool getEventListFetched() const { return m_eventListFetched; }
    void setEventListFetched(bool value) { m_eventListFetched = value; }
    bool getshowHandTutorailImg() const { return m_showHandTutorailImg; }
    void setshowHandTutorailImg(bool value) { m_showHandTutorailImg = value; }
    int getInGameLoadingState() const { return m_inGameLoadingState; }
    void setInGameLoadingState(int value) { m_inGameLoadingState = value; }
    int getlaunchCount() const { return m_launchCount; }
    void setlaunchCount(int value) { m_launchCount = value; }
    int getLoginTutorialValue() const { return m_loginTutorialValue; }
    void setLoginTutorialValue(int value) { m_loginTutorialValue = value; }
    int getcontrolsCalledFrom() const { return m_controlsCalledFrom; }
    void setcontrolsCalledFrom(int value) { m_controlsCalledFrom = value; }
    int getswipeTutorialStatus() const { return m_swipeTutorialStatus; }
    void setswipeTutorialStatus(int value) { m_swipeTutorialStatus = value; }
    int getbtnTutorialStatus() const { return m_btnTutorialStatus; }
    void setbtnTutorialStatus(int value) { m_btnTutorialStatus = value; }
    int getaddTryagainstate() const { return m_addTryagainstate; }
    void setaddTryagainstate(int value) { m_addTryagainstate = value; }
    bool getIsSecondLayerAdded() const { return m_isSecondLayerAdded; }
    void setIsSecondLayerAdded(bool value) { m_isSecondLayerAdded = value; }
    bool getshowTrophy() const { return m_showTrophy; }
    void setshowTrophy(bool value) { m_showTrophy = value; }
    bool getIsShopOpened() const { return m_isShopOpened; }
    void setIsShopOpened(bool value) { m_isShopOpened = value; }
    bool getOpenMyTeam() const { return m_openMyTeam; }
    void setOpenMyTeam(bool value) { m_openMyTeam = value; }
    bool getIsShopOpenedFromTshirt() const { return m_isShopOpenedFromTshirt; }
    void setIsShopOpenedFromTshirt(bool value) { m_isShopOpenedFromTshirt = value; }
    const std::string& getPromotionalUrl() const { return m_promotionalUrl; }
    void setPromotionalUrl(const std::string& value) { m_promotionalUrl = value; }
    const std::string& getPromotionalPackage() const { return m_promotionalPackage; }
    void setPromotionalPackage(const std::string& value) { m_promotionalPackage = value; }
    int getDayCount() const { return m_dayCount; }
    void setDayCount(int value) { m_dayCount = value; }
    bool getCheckForReward() const { return m_checkForReward; }
    void setCheckForReward(bool value) { m_checkForReward = value; }
    int getTuteOppTshirtID() const { return m_tuteOppTshirtID; }
    void setTuteOppTshirtID(int value) { m_tuteOppTshirtID = value; }
    bool getISManiMenuActive() const { return m_isMainMenuActive; }
    void setISManiMenuActive(bool value) { m_isMainMenuActive = value; }
    bool getpostguestFbImge() const { return m_postguestFbImge; }
    void setpostguestFbImge(bool value) { m_postguestFbImge = value; }
    int getpreviousColorChanged() const { return m_previousColorChanged; }
    void setpreviousColorChanged(int value) { m_previousColorChanged = value; }
    bool getIsNeedToShowVideoAd() const { return m_isNeedToShowVideoAd; }
    void setIsNeedToShowVideoAd(bool value) { m_isNeedToShowVideoAd = value; }
    int getIsteamInfoAccesed() const { return m_isteamInfoAccesed; }
    void setIsteamInfoAccesed(int value) { m_isteamInfoAccesed = value; }

private:
    bool m_calledFromInGame = false; // the start-up screen runs again from inside the game
    std::string
        m_fbDataAvailability; // whether the backend holds data for the social account: "" until it answers
    bool m_actionFBLogin = false;  // a menu asked for a social log-in, not a log-out
    int m_fbRewardState = -1;      // kSocialRewardDue or kSocialRewardGiven
    int m_parseFBRewardState = -1; // the same, as the backend's record has it
    int m_isFirstLauch = -1;       // 1 once the first launch has been completed
    bool m_eventListFetched = false;
    bool m_showHandTutorailImg = true;
    int m_inGameLoadingState = 0;
    int m_launchCount = 0; // since the last version check
    int m_loginTutorialValue = 0;
    int m_controlsCalledFrom = 0;      // 1 for the settings
    int m_swipeTutorialStatus = 0;     // 1 once begun
    int m_btnTutorialStatus = 0;       // 1 once begun
    int m_addTryagainstate = 0;        // 1 while the start-up waits for the connection
    bool m_isSecondLayerAdded = false; // an edit screen stands in for the profile or the settings
    bool m_showTrophy = false;
    bool m_isShopOpened = false;
    bool m_openMyTeam = false;
    bool m_isShopOpenedFromTshirt = false;
    std::string m_promotionalUrl;
    std::string m_promotionalPackage;
    int m_dayCount = 0;           // of the daily reward
    bool m_checkForReward = true; // the daily reward is still to be looked at in this run
    int m_tuteOppTshirtID = 1;
    bool m_isMainMenuActive = false; // the hub has been shown in this run
    bool m_postguestFbImge = false;  // a shared picture waits for the social log-in
    int m_previousColorChanged = -1; // the shirt id last recoloured
    bool m_isNeedToShowVideoAd = false;
    int m_isteamInfoAccesed = 0; // 1 once the squad screen has shown its hint
};
