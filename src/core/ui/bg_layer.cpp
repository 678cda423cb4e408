/*
 * Holds one layout at a time inside a widget layer, and changeStadium swaps it by detaching the
 * old one before loading the next. init creates the widget layer first because both paths add
 * their layout to it.
 */
#include "core/ui/bg_layer.h"

#include "core/constants/asset_names.h"
#include "multiplayer/relay_manager.h"
#include "tournament/tournament.h"

namespace {

constexpr char kMenuBackground[] = "bg.ExportJson";
// What a ground's layout holds for the shop, which a backdrop does not show.
constexpr const char* kShopWidgets[] = {"name_panel", "buy_byn", "select_stadium"};

} // namespace

bool BgLayer::init() {
    m_widgets = engine::make<engine::WidgetLayer>();
    addChild(m_widgets);
    if (RelayManager::sharedInstance().getIsTournamentEnable()) {
        changeStadium(Tournament::sharedInstance().getStadiumId());
        return true;
    }
    m_layout = engine::loadLayout(kMenuBackground);
    m_widgets->addChild(m_layout);
    return true;
}

void BgLayer::changeStadium(int ground) {
    if (m_layout) {
        m_layout->removeFromParent(true);
        m_layout.reset();
    }
    m_layout = engine::loadLayout(layout_file::ground(ground));
    m_widgets->addChild(m_layout);
    // The result of find is used unchecked, so each ground's layout has to contain all three
    // names.
    for (const char* name : kShopWidgets)
        m_layout->find(name)->setVisible(false);
    disableTouch();
    m_widgets->disableTouch();
}
