/*
 * Builds the shared tutorial settings on first use and fills them with one of two presets. Neither
 * preset changes the skip and restart marks or the batting control, so those carry over between
 * scenes.
 */
#include "tutorial/tutorial_singleton.h"

#include "core/util/single_instance.h"

TutorialSingleton& TutorialSingleton::Instance() {
    // The lambda may call the private constructor because it is written inside a member function;
    // std::make_shared could not.
    static SingleInstance<TutorialSingleton> settings(
        [] { return std::shared_ptr<TutorialSingleton>(new TutorialSingleton()); });
    return settings.get();
}

void TutorialSingleton::prepareLessons() {
    m_firstLaunch = true;
    m_ballsDelivered = 2;
    m_ballsReceived = 3;
}

// Both flags come from the one role, so they cannot both be true.
void TutorialSingleton::preparePractice(Role role) {
    m_firstLaunch = false;
    m_batsmanOnly = role == Role::Batting;
    m_bowlerOnly = role == Role::Bowling;
    m_ballsDelivered = kBallsPerOver;
    m_ballsReceived = 2 * kBallsPerOver;
}
