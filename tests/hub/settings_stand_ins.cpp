// Stand-ins, for the tests, of the practice and control-scheme popups that the settings hand over to. Weak,
// so that the real ones win wherever they exist.
#include "engine/node.h"
#include "tutorial/controls_select_layer.h"
#include "tutorial/tutorial_layer.h"

#define STAND_IN [[gnu::weak]]

STAND_IN std::shared_ptr<TutorialLayer> TutorialLayer::create() {
    return engine::make<TutorialLayer>();
}
STAND_IN void TutorialLayer::Loading(engine::Vec2) {}
STAND_IN std::shared_ptr<ControlsSelectLayer> ControlsSelectLayer::create() {
    return engine::make<ControlsSelectLayer>();
}
