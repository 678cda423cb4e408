// The popups a player opens most, on a phone, a tall phone and a tablet: laid out so that, on whatever width
// the window shows, their buttons are drawn a finger's size and their texts read, on screen and apart.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/util/visible_rect.h"
#include "engine/director.h"
#include "hub/popups/daily_reward_layer.h"
#include "hub/popups/energy_popup.h"
#include "hub/popups/exit_layer.h"
#include "hub/settings/settings_layer.h"
#include "hub_fixture.h"
#include "layout_facts.h"

namespace {

using engine::Node;
using engine::Size;

class HubPopupShapes : public HubFixture, public testing::WithParamInterface<Size> {
protected:
    HubPopupShapes() : HubFixture("hub_popup_shapes", GetParam()) {}

    void SetUp() override {
        engine::director::setDesignResolution({640, 960});
        VisibleRect::forget();
        prepareRooms(9'999'999);
        hub = openHub();
        ASSERT_NE(hub, nullptr);
    }

    // Once the popup has slid into place: every text finished, every named button drawn a finger's size.
    static void expectFinished(const Node& panel, const std::vector<std::string>& buttons) {
        layout_facts::expectTextsFinished(panel);
        for (const std::string& name : buttons) {
            const engine::NodePtr button = panel.findOrNull(name);
            ASSERT_TRUE(button) << name;
            layout_facts::expectTouchable(*button, name);
        }
    }

    std::shared_ptr<GameRoomLayer> hub;
};

TEST_P(HubPopupShapes, SettingsDrawsItsButtonsAFingersSize) {
    auto settings = SettingsLayer::create();
    hub->addChild(settings, 5);
    settings->Loading({320, 62});
    advance(1.5f);
    expectFinished(*settings->find("rootpanel"), {"back Button", "soundBtn", "fb_loging", "flagBtn"});
}

TEST_P(HubPopupShapes, TheExitQuestionDrawsItsButtonsAFingersSize) {
    auto exit = ExitLayer::create();
    hub->addChild(exit, 5);
    exit->Loading({320, 62}, MenuState::Popup);
    advance(1.5f);
    expectFinished(*exit->find("rootpanel"), {"cancel_button_0", "yes_button_0"});
}

TEST_P(HubPopupShapes, TheEnergyPopupDrawsItsButtonsAFingersSize) {
    EnergyPopup::showOn(*hub);
    advance(1.5f);
    expectFinished(*hub->childByTag(node_tag::kEnergyPopup)->find("Panel_6"), {"Button_19", "cancel_btn"});
}

TEST_P(HubPopupShapes, TheDailyRewardDrawsItsButtonsAFingersSize) {
    auto calendar = DailyRewardLayer::create();
    hub->addChild(calendar, 5);
    advance(1.5f);
    const Node& days = *calendar->find("rootpanel");
    layout_facts::expectTextsFinished(days);
    int shown = 0;
    for (int day = 1; day <= 5; ++day) {
        const Node& button = *days.child("panel_" + std::to_string(day))->find("collect_btn");
        if (layout_facts::shown(button)) {
            ++shown;
            // Measured at rest: the button of the day to collect pulses.
            const float scale = button.parent()->toWorld().a;
            EXPECT_GE(std::min(button.size().width, button.size().height) * scale, layout_facts::kLeastTouch)
                << day;
        }
    }
    EXPECT_GE(shown, 1);
}

INSTANTIATE_TEST_SUITE_P(Shapes, HubPopupShapes,
                         testing::Values(Size{640, 960}, Size{768, 1024}, Size{540, 1170}),
                         [](const testing::TestParamInfo<Size>& shape) {
                             return fmt::format("{}x{}", shape.param.width, shape.param.height);
                         });

} // namespace
