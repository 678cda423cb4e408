/*
 * Opens a profile choice from its layout and gives it a single way out. The exit button and the
 * back key both end in backKeyEvent, which hands over to a newly built profile.
 */
#include "hub/profile/profile_choice_layer.h"

#include "core/bridges/helper_and.h"
#include "core/bridges/kestro_helper.h"
#include "core/ui/widgets.h"
#include "hub/profile/user_profile_layer.h"
#include "hub/screen_fit.h"

void ProfileChoiceLayer::openChoice(const char* layout) {
    m_layout = addLayoutLayer(*this, layout);
    m_rootPanel = m_layout->child<engine::Widget>("rootpanel");
    fitToScreen(*m_rootPanel);
    initWithPopup(MenuState::Choice, OpenKind::None, m_layout, {0, 0});
    keepTouchable(*bindButton(*m_rootPanel, "exit_btn", [this] {
        HelperAnd::resetKeyPressPrevTime();
        backKeyEvent();
    }));
}

void ProfileChoiceLayer::onBackKey() {
    setBackKeyEnabled(false);
    backKeyEvent();
}

void ProfileChoiceLayer::backKeyEvent() {
    KestroHelper::sharedInstance().showPopUpAd();
    // Runs before createAfterEdit builds the card, so what a subclass sets here is in place by
    // then.
    beforeLeaving();
    removeWithAction(MenuState::Profile, CloseKind::PushLeft, m_layout, UserProfileLayer::createAfterEdit(),
                     {0, 0});
}
