// The settings with which the next tutorial scene is built. Never saved.
#pragma once

#include "core/constants/match_codes.h"

class TutorialSingleton {
public:
    static TutorialSingleton& Instance();

    // The guided tutorial with its popups, hints and lessons.
    void prepareLessons();
    // Unguided practice of one role.
    void preparePractice(Role role);

    bool getIsSkipClicked() const { return m_skipClicked; }
    void setIsSkipClicked(bool clicked) { m_skipClicked = clicked; }
    bool getIsRestartClicked() const { return m_restartClicked; }
    void setIsRestartClicked(bool clicked) { m_restartClicked = clicked; }
    bool getIsFirstLaunch() const { return m_firstLaunch; }
    void setIsFirstLaunch(bool first) { m_firstLaunch = first; }
    bool getIsBatsmanOnly() const { return m_batsmanOnly; }
    void setIsBatsmanOnly(bool only) { m_batsmanOnly = only; }
    bool getIsBowlerOnly() const { return m_bowlerOnly; }
    void setIsBowlerOnly(bool only) { m_bowlerOnly = only; }
    int getNumberOfBallsDelInTute() const { return m_ballsDelivered; }
    void setNumberOfBallsDelInTute(int balls) { m_ballsDelivered = balls; }
    int getNumberOfBallsRecInTute() const { return m_ballsReceived; }
    void setNumberOfBallsRecInTute(int balls) { m_ballsReceived = balls; }
    BattingControl getTuteControl() const { return m_control; }
    void setTuteControl(BattingControl control) { m_control = control; }

private:
    TutorialSingleton() = default;

    bool m_skipClicked = false;    // the scene was rebuilt by its skip button, to play batting only
    bool m_restartClicked = false; // treated by the scene's clean-up like the skip mark
    bool m_firstLaunch = false;
    bool m_batsmanOnly = false;
    bool m_bowlerOnly = false;
    int m_ballsDelivered = 2;
    int m_ballsReceived = 3;
    BattingControl m_control = BattingControl::Swipe;
};
