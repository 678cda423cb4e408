// A choice that the profile opens in its own place, the flag or the shirt: its layout fills the screen, and
// its exit button and the back key take the player back to the profile.
#pragma once

#include "core/ui/cricket_layer.h"

class ProfileChoiceLayer : public CricketLayer {
public:
    void onBackKey() override;
    void backKeyEvent();

protected:
    // Opens the layout, whose root panel holds the exit button.
    void openChoice(const char* layout);
    // What the choice sets right before the profile comes back.
    virtual void beforeLeaving() {}

    engine::WidgetPtr m_layout;
    engine::WidgetPtr m_rootPanel;
};
