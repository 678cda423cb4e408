#include "hub/popups/update_now_layer.h"

#include "backend/parse_manager.h"
#include "core/ui/screen_fit.h"
#include "core/ui/widgets.h"
#include "fmt/format.h"

using namespace engine;

namespace {

// The start-up stops here: nothing closes the popup, and it lets no touch through to the screen beneath.
class UpdateNowPopup final : public UpDateNowLayer {
public:
    bool init() override {
        addTouchDelegate(kMenuTouchPriority, false);
        const WidgetPtr root = addLayoutLayer(*this, "update_popup.ExportJson");
        fitToScreen(*root->child("white_popup"));
        initWithPopup(MenuState::StartUp, OpenKind::Drop, root);
        auto popup = root->child("white_popup");
        bindButton(*popup, "update_btn", [] { ParseManager::sharedInstance().UpDateToLatestVersion(); });
        setLabelText(*popup, "versionnumber",
                     fmt::format("V {} ", ParseManager::sharedInstance().getServerVersion()));
        setBackKeyEnabled(true);
        return true;
    }
    // The back key does not close it.
    void onBackKey() override {}
};

} // namespace

std::shared_ptr<UpDateNowLayer> UpDateNowLayer::create() {
    return make<UpdateNowPopup>();
}
