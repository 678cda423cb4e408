/*
 * Slides in a request to rate the game and slides it out again by the button, the back key or the
 * trip to the store. All three ways end in close.
 */
#include "hub/popups/rating_layer.h"

#include "core/bridges/helper_and.h"
#include "core/menu/menu_data_manager.h"
#include "core/ui/screen_fit.h"
#include "core/ui/widgets.h"
#include "core/util/visible_rect.h"

using namespace engine;

std::shared_ptr<RatingLayer> RatingLayer::create() {
    return make<RatingLayer>();
}

bool RatingLayer::init() {
    m_layout = addLayoutLayer(*this, "rating_popup.ExportJson");
    m_rootPanel = m_layout->child<Widget>("rootpanel");
    fitToScreen(*m_rootPanel);
    initWithPopup(MenuState::Popup, OpenKind::Slide, m_rootPanel, VisibleRect::right());
    setBackKeyEnabled(true);
    auto popup = m_rootPanel->child("white_popup");
    bindButton(*popup, "Button_25", [this] { close(); });
    bindButton(*popup, "update_btn", [this] { rateBtnCallBack(); });
    return true;
}

void RatingLayer::rateBtnCallBack() {
    // Set by the tap itself, before the store opens: it records that the player went there, not
    // that a rating was given.
    MenuDataManager::sharedInstance().rated = 1;
    HelperAnd::openPlayStore();
    close();
}

void RatingLayer::onBackKey() {
    setBackKeyEnabled(false);
    close();
}

void RatingLayer::close() {
    removeWithAction(MenuState::Hub, CloseKind::Slide, m_layout, nullptr, VisibleRect::right());
}
