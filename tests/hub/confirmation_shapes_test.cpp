// The confirmations, the rating prompt, the hub's hint hand and the event room's bottom row in windows of
// other shapes than the design's: shrunk as the window needs, their texts stay on screen and apart, their
// buttons a finger wide, and a hint points at its button without hiding a line of text.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>

#include "core/profile/user_profile.h"
#include "core/session/game_session.h"
#include "engine/director.h"
#include "engine/label.h"
#include "hub/popups/exit_layer.h"
#include "hub/popups/rating_layer.h"
#include "hub_fixture.h"
#include "layout_facts.h"
#include "tournament/event_manger.h"
#include "tournament/events/event_room_layer.h"

namespace {

using engine::Node;
using engine::Size;

class ConfirmationShapesTest : public HubFixture, public testing::WithParamInterface<Size> {
protected:
    ConfirmationShapesTest() : HubFixture("confirmations", GetParam()) {}

    void SetUp() override {
        // As the game's start does, before anything reads the visible part of the design.
        engine::director::setDesignResolution({640, 960});
        prepareRooms(9'999'999);
        // A new player, whom the hub's hand points to the quick match.
        UserProfile::sharedInstance().matchesPlayed = 0;
        hub = openHub();
        ASSERT_NE(hub, nullptr);
    }

    std::shared_ptr<GameRoomLayer> hub;
};

TEST_P(ConfirmationShapesTest, ExitLeaveAndNationalityConfirmationsKeepFingerWideButtons) {
    struct Case {
        SceneState scene;
        MenuState state;
        const char* warning; // the line under the question, or none
    };
    for (const Case& shown : {Case{SceneState::Hub, MenuState::ExitConfirmation, nullptr},
                              Case{SceneState::Match, MenuState::LeaveConfirmation, nullptr},
                              // The flag choice puts its own, longer warning in the same line.
                              Case{SceneState::Hub, MenuState::ExitConfirmation,
                                   "Changing Nationality will reset your Current Team"}}) {
        GameSession::sharedInstance().sceneState = shown.scene;
        auto confirmation = ExitLayer::create();
        confirmation->Loading({560, 60}, shown.state);
        hub->addChild(confirmation, 5);
        const Node& root = *confirmation->children().front()->find("rootpanel");
        if (shown.warning != nullptr) {
            auto warning = std::dynamic_pointer_cast<engine::Label>(root.findOrNull("leav_test"));
            ASSERT_NE(warning, nullptr);
            warning->setText(shown.warning);
            warning->setVisible(true);
        }
        advance(1.5f);
        SCOPED_TRACE(shown.warning ? shown.warning : shown.scene == SceneState::Match ? "leave" : "exit");
        layout_facts::expectTextsOnScreenAndApart(root);
        layout_facts::expectFingerSized(root, {"cancel_button_0", "yes_button_0"});
        confirmation->removeFromParent();
        advance(0.1f);
    }
    GameSession::sharedInstance().sceneState = SceneState::Hub;
}

TEST_P(ConfirmationShapesTest, TheRatingPromptKeepsFingerWideButtons) {
    auto rating = RatingLayer::create();
    hub->addChild(rating, 5);
    advance(1.5f);
    const Node& root = *rating->children().front()->find("rootpanel");
    layout_facts::expectTextsOnScreenAndApart(root);
    layout_facts::expectFingerSized(root, {"Button_25", "update_btn"});
}

TEST_P(ConfirmationShapesTest, TheHubsHintHandHidesNoLineOfTheQuickMatch) {
    advance(2);
    const Node& choice = *hub->layout()->child("gameselection");
    const Node& hand = *choice.child("hand");
    ASSERT_TRUE(hand.isVisible());
    for (const char* line : {"randomplayerbtn/button/title", "randomplayerbtn/button/line"}) {
        EXPECT_FALSE(layout_facts::overlap(hand.worldBox(), choice.child(line)->worldBox())) << line;
    }
    layout_facts::expectInsideScreen(hand, "hand");
}

TEST_P(ConfirmationShapesTest, TheEventRoomsBottomRowKeepsItsButtonsAFingerWide) {
    EventManger& events = EventManger::sharedInstance();
    events.events = {{.id = "e1", .name = "Weekend Cup", .roomId = "0"}};
    events.joined = {{.eventId = "e1"}};
    const auto room = EventRoomLayer::build();
    hub->addChild(room, 5);
    advance(3);
    for (const char* name : {"back_btn", "add_event_btn", "eventappicon"}) {
        layout_facts::expectInsideScreen(*room->find(name), name);
    }
    layout_facts::expectFingerSized(*room, {"back_btn", "add_event_btn"});
    EXPECT_FALSE(
        layout_facts::overlap(room->find("add_event_btn")->worldBox(), room->find("back_btn")->worldBox()));
    room->removeFromParent();
    events.joined.clear();
}

INSTANTIATE_TEST_SUITE_P(Shapes, ConfirmationShapesTest,
                         testing::Values(Size{640, 960}, Size{768, 1024}, Size{540, 1170}),
                         [](const testing::TestParamInfo<Size>& shape) {
                             return fmt::format("{}x{}", shape.param.width, shape.param.height);
                         });

} // namespace
