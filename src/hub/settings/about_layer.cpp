/*
 * Shows the credits as a list that moves without the player, in an endless loop of a slow scroll
 * down and a quick jump back. Closing builds a fresh settings popup and hands over to it.
 */
#include "hub/settings/about_layer.h"

#include "core/ui/screen_fit.h"
#include "core/ui/widgets.h"
#include "engine/scroll_view.h"
#include "hub/settings/settings_layer.h"

using namespace engine;

namespace {

constexpr float kStartPercent = 35;
constexpr float kPause = 0.1f;
constexpr float kScrollSeconds = 20;
constexpr float kJumpSeconds = 0.01f;

} // namespace

bool AboutLayer::init() {
    addTouchDelegate(kMenuTouchPriority, false);
    m_layout = addLayoutLayer(*this, "about_screen.ExportJson");
    m_rootPanel = m_layout->child<Widget>("rootpanel");
    fitToScreen(*m_rootPanel);
    initWithPopup(MenuState::NameEntry, OpenKind::Drop, m_layout, {});

    auto list = m_rootPanel->child<ListView>("about_list");
    // Touch is off so that a finger cannot disturb the timed scrolling.
    list->setTouchable(false);
    list->setBounces(false);
    list->setContainerSize({list->size().width, kCreditsHeight});
    list->scrollToPercent(kStartPercent);
    ListView* view = list.get();
    // A call only starts a scroll, so a delay of equal length waits for it. The jump back takes
    // 0.01 seconds and fits in the 0.1 second pause after it.
    runAction(repeatForever(sequence({
        delay(kPause),
        call([view] { view->scrollToBottom(kScrollSeconds); }),
        delay(kScrollSeconds),
        call([view] { view->scrollToTop(kJumpSeconds); }),
        delay(kPause),
    })));

    bindButton(*m_rootPanel, "exit_btn", [this] { backKeyEvent(); });
    setBackKeyEnabled(true);
    return true;
}

void AboutLayer::onBackKey() {
    setBackKeyEnabled(false);
    backKeyEvent();
}

void AboutLayer::backKeyEvent() {
    // A second tap during the closing animation would otherwise open another settings popup.
    if (isClosing()) {
        return;
    }
    auto settings = SettingsLayer::create();
    settings->Loading({});
    removeWithAction(MenuState::Profile, CloseKind::PushRight, m_layout, settings, {});
}
