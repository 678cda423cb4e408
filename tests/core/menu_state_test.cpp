/*
 * Checks how the menu state steps back when a layer closes. Closing a layer under a state that is
 * not current changes nothing; closing the current one swaps the current and previous states.
 */
#include <gtest/gtest.h>

#include "core/menu/menu_data_manager.h"
#include "engine/node.h"

namespace {

TEST(MenuState, StatesStepBackWhenTheirLayerCloses) {
    MenuDataManager& menu = MenuDataManager::sharedInstance();
    menu.setCurrentState(MenuState::Hub);
    menu.setCurrentState(MenuState::Settings);
    EXPECT_EQ(menu.getPreviousState(), MenuState::Hub);
    auto layer = std::make_shared<engine::Node>();
    menu.removeLayer(*layer, MenuState::Profile);
    EXPECT_EQ(menu.getCurrentState(), MenuState::Settings);
    menu.removeLayer(*layer, MenuState::Settings);
    EXPECT_EQ(menu.getCurrentState(), MenuState::Hub);
    EXPECT_EQ(menu.getPreviousState(), MenuState::Settings);
}

} // namespace
