/*
 * Builds the notice for one unlock and announces it with a short message. A factory registered at
 * program start lets other code make notices without knowing this class: it creates the layer and
 * then loads it with the kind and the table row. The kind picks the panel to show, and for rooms
 * and tournaments the row supplies the name.
 */
#include "hub/popups/unlocked_featured_layer.h"

#include "core/bridges/helper_and.h"
#include "core/session/unlock_notices.h"
#include "core/tables/data_manager.h"
#include "core/tables/table_managers.h"
#include "core/ui/screen_fit.h"
#include "core/ui/widgets.h"
#include "core/util/visible_rect.h"
#include "fmt/format.h"

using namespace engine;

namespace {

// A row the caller has just read; anything else names nothing.
template <class Row>
const Row* rowAt(const std::vector<Row>& rows, int index) {
    // With five rows, -1 and 5 both give null. The pointer leads into the table itself, so it must
    // not outlive a change to that vector.
    return index >= 0 && static_cast<std::size_t>(index) < rows.size()
               ? &rows[static_cast<std::size_t>(index)]
               : nullptr;
}

// The constant exists for its initializer, which registers the factory before the notices are
// needed.
const bool kMakesUnlockNotices =
    unlock_notices::provide([](Unlock kind, int index) -> std::shared_ptr<engine::Node> {
        auto notice = UnLockedFeaturedLayer::create();
        if (notice) {
            notice->Loading(kind, index);
        }
        return notice;
    });

} // namespace

std::shared_ptr<UnLockedFeaturedLayer> UnLockedFeaturedLayer::create() {
    return make<UnLockedFeaturedLayer>();
}

void UnLockedFeaturedLayer::Loading(Unlock kind, int index) {
    // The kind and the row are stored first because initpanelData reads them at the end.
    m_kind = kind;
    m_index = index;
    m_layout = addLayoutLayer(*this, "featureunlocked.ExportJson");
    m_rootPanel = m_layout->child<Widget>("rootpanel");
    fitToScreen(*m_rootPanel);
    initWithPopup(MenuState::Popup, OpenKind::Slide, m_rootPanel, VisibleRect::right());
    setBackKeyEnabled(true);
    bindButton(*m_rootPanel, "back", [this] { close(); });
    initpanelData();
}

void UnLockedFeaturedLayer::initpanelData() {
    switch (m_kind) {
        case Unlock::Buddies:
            setChildVisible(*m_rootPanel, "buddy", true);
            // Messages go out while the notice is being built, so they can appear before the hub
            // shows the popup.
            HelperAnd::showMessage("Buddy Unlocked !");
            break;
        case Unlock::SocialPlay:
            setChildVisible(*m_rootPanel, "facebook", true);
            HelperAnd::showMessage("Facebook unlocked!");
            break;
        case Unlock::RoomByCoins:
        case Unlock::RoomByRuns:
            // Both kinds read the room table and differ in the panel they show. When the index
            // names no row, no panel is turned on and no message appears, though the popup itself
            // is already open.
            if (const RoomStruct* room =
                    rowAt(CRoomDataManager::sharedDataManager().getRoomDataMgrVector(), m_index)) {
                showNamedUnlock(m_kind == Unlock::RoomByRuns ? "runs" : "random", room->roomName);
            }
            break;
        case Unlock::TournamentByCoins:
            if (const TournamentStruct* cup =
                    rowAt(DataManager::sharedDataManager().getTournamentDataMgrVector(), m_index)) {
                showNamedUnlock("random", cup->name);
            }
            break;
    }
}

// The panel must hold the three labels, since the same name goes into each of them.
void UnLockedFeaturedLayer::showNamedUnlock(const char* panelName, const std::string& name) {
    auto panel = m_rootPanel->child(panelName);
    panel->setVisible(true);
    setLabelText(*panel, "BitmapLabel_37", name);
    setLabelText(*panel, "room_no", name);
    setLabelText(*panel, "text_0", fmt::format("to unlock {}", name));
    HelperAnd::showMessage(name);
}

void UnLockedFeaturedLayer::onBackKey() {
    setBackKeyEnabled(false);
    removeWithAction(MenuState::Hub, CloseKind::Slide, m_layout, nullptr, VisibleRect::right());
}

void UnLockedFeaturedLayer::close() {
    setBackKeyEnabled(false);
    removeWithAction(MenuState::Hub, CloseKind::Slide, m_layout, nullptr, VisibleRect::right());
}
