#include "tutorial/tutorial_singleton.h"

TutorialSingleton& TutorialSingleton::Instance() {
    static TutorialSingleton settings;
    return settings;
}

void TutorialSingleton::prepareLessons() {
    m_firstLaunch = true;
    m_ballsDelivered = 2;
    m_ballsReceived = 3;
}

void TutorialSingleton::preparePractice(Role role) {
    m_firstLaunch = false;
    m_batsmanOnly = role == Role::Batting;
    m_bowlerOnly = role == Role::Bowling;
    m_ballsDelivered = kBallsPerOver;
    m_ballsReceived = 2 * kBallsPerOver;
}
