// The screens that lead into the tutorial: the practice popup, the hub's offer of the tap lesson and the
// choice of batting control, each used by touch.
#include "core/menu/menu_data_manager.h"
#include "core/session/game_session.h"
#include "engine/director.h"
#include "hub/settings/settings_layer.h"
#include "match/layers/layers_fixture.h"
#include "tutorial/confirm_tutorial_layer.h"
#include "tutorial/controls_select_layer.h"
#include "tutorial/tutorial_layer.h"
#include "tutorial/tutorial_scene.h"
#include "tutorial/tutorial_singleton.h"

#include <gtest/gtest.h>

namespace {

class EntryPopups : public layers_test::LayersTest {
protected:
    // The tutorial that the running scene holds, once a transition has had time to end.
    static std::shared_ptr<TutorialScene> runningTutorial() {
        // Looks at the direct children of the running scene and gives null when none is a
        // tutorial, which the tests also use to show that no tutorial was started.
        for (const engine::NodePtr& child : engine::director::runningScene().children()) {
            if (auto tutorial = std::dynamic_pointer_cast<TutorialScene>(child)) {
                return tutorial;
            }
        }
        return nullptr;
    }
};

TEST_F(EntryPopups, PracticeOpensTheSceneOfTheTutorialControlForOneRole) {
    struct Case {
        const char* button;
        BattingControl control;
        bool batsmanOnly;
    };
    // The two rows differ in control as well as in role, so a scene that ignored the chosen
    // control would fail one of them.
    for (const Case& test : {Case{"batting_panel", BattingControl::Tap, true},
                             Case{"bowling_panel", BattingControl::Swipe, false}}) {
        // The settings outlive each round, so they are put back to those of the lessons; the
        // practice values checked below must then come from the tap.
        TutorialSingleton::Instance().prepareLessons();
        TutorialSingleton::Instance().setTuteControl(test.control);
        // The round before left its tutorial in the running scene, so each round opens its popup
        // in a new one.
        auto host = engine::make<engine::Scene>();
        engine::director::replaceScene(host);
        // One update lets the director switch to the new scene before the popup is added to it.
        advance(engine::kUpdateSeconds);
        auto popup = TutorialLayer::create();
        host->addChild(popup);
        popup->Loading({320, 480});
        advance(1);
        // The inner node is called "button" in both panels, so the panel has to be found first to
        // reach the right one.
        tap(*popup->find<engine::Node>(test.button)->find<engine::Node>("button"));
        advance(1);
        const TutorialSingleton& settings = TutorialSingleton::Instance();
        EXPECT_FALSE(settings.getIsFirstLaunch());
        EXPECT_EQ(settings.getIsBatsmanOnly(), test.batsmanOnly);
        EXPECT_EQ(settings.getIsBowlerOnly(), !test.batsmanOnly);
        // Both counts are set whichever role was chosen; the role decides which of them the
        // practice uses.
        EXPECT_EQ(settings.getNumberOfBallsDelInTute(), 6);
        EXPECT_EQ(settings.getNumberOfBallsRecInTute(), 12);
        auto tutorial = runningTutorial();
        ASSERT_TRUE(tutorial) << test.button;
        // The two control types are compared by number, so Tap and Swipe must keep matching values
        // in both.
        EXPECT_EQ(static_cast<int>(tutorial->control()), static_cast<int>(test.control));
        // Practice shows no popup: the part is under way at once.
        EXPECT_EQ(tutorial->popupKind(),
                  test.batsmanOnly ? TutePopup::BattingWelcome : TutePopup::BowlingWelcome);
        // Practice still has a popup kind, so the kind alone does not tell whether a popup is
        // shown. What is hidden is the node two levels above the popup's root.
        EXPECT_FALSE(tutorial->popupRoot()->parent()->parent()->isVisible());
    }
}

TEST_F(EntryPopups, TheOfferStartsTheGuidedTapLessonOrIsPutOff) {
    MenuDataManager& menu = MenuDataManager::sharedInstance();
    // Both marks start at 0, so finding them at 1 shows that the answer to the offer wrote them.
    menu.setIsFirstLauch(0);
    menu.setbtnTutorialStatus(0);
    auto offer = ConfirmTutorialLayer::create();
    scene->addChild(offer);
    offer->Loading(0);
    advance(1);
    tap(*offer->find<engine::Node>("cancel_btn"));
    advance(1);
    EXPECT_EQ(menu.getIsFirstLauch(), 1);
    EXPECT_EQ(menu.getbtnTutorialStatus(), 1) << "turned down: the hub offers it no more";
    EXPECT_FALSE(runningTutorial());

    // Turning the offer down has set both marks to 1; without this reset the checks after the
    // start button would prove nothing.
    menu.setIsFirstLauch(0);
    menu.setbtnTutorialStatus(0);
    // Leaves bowling practice behind on purpose: starting the offered lesson has to replace these
    // settings.
    TutorialSingleton::Instance().preparePractice(Role::Bowling);
    auto again = ConfirmTutorialLayer::create();
    scene->addChild(again);
    again->Loading(0);
    advance(1);
    tap(*again->find<engine::Node>("start_btn"));
    advance(1);
    EXPECT_EQ(menu.getIsFirstLauch(), 1);
    EXPECT_EQ(menu.getbtnTutorialStatus(), 1);
    EXPECT_TRUE(menu.hidePanelsForTutorial);
    EXPECT_TRUE(TutorialSingleton::Instance().getIsFirstLaunch());
    // Three balls to receive, as the guided lesson has, instead of the 12 that the practice popup
    // sets.
    EXPECT_EQ(TutorialSingleton::Instance().getNumberOfBallsRecInTute(), 3);
    auto tutorial = runningTutorial();
    ASSERT_TRUE(tutorial);
    EXPECT_EQ(tutorial->control(), TutorialControl::Tap);
    // The first-launch guidance wins over the practice flags left from before.
    EXPECT_EQ(tutorial->popupKind(), TutePopup::BattingWelcome);
    EXPECT_TRUE(tutorial->popupRoot()->isVisible());
}

TEST_F(EntryPopups, TheControlChoiceTakesEffectAtOnceAndStaysOpen) {
    GameSession& session = GameSession::sharedInstance();
    // Starts from the control that is not going to be tapped, so both the session and the
    // highlighted button have to change.
    session.setPlayerControl(BattingControl::Swipe);
    auto choice = ControlsSelectLayer::create();
    scene->addChild(choice);
    advance(1);
    EXPECT_TRUE(choice->find<engine::Node>("swip_btn_select")->isVisible());
    EXPECT_FALSE(choice->find<engine::Node>("tuch_btn_select")->isVisible());
    tap(*choice->find<engine::Node>("tuch_btn"));
    // No time passes between the tap and this check: the choice is stored during the touch itself,
    // without a confirming step.
    EXPECT_EQ(session.getPlayerControl(), BattingControl::Tap);
    EXPECT_TRUE(choice->find<engine::Node>("tuch_btn_select")->isVisible());
    EXPECT_FALSE(choice->find<engine::Node>("swip_btn_select")->isVisible());
    EXPECT_TRUE(choice->isRunning());
    // A number that stands for no control is ignored, and the choice made before it stays.
    choice->enableControl(7);
    EXPECT_EQ(session.getPlayerControl(), BattingControl::Tap);

    // Leaving hands over to a new settings screen, where the choice was opened from.
    tap(*choice->find<engine::Node>("exit_btn"));
    advance(1);
    EXPECT_FALSE(choice->isRunning());
    bool settingsShown = false;
    for (const auto& child : scene->children()) {
        // Keeps the answer once it is true, so a later child of another type cannot undo it.
        settingsShown = settingsShown || std::dynamic_pointer_cast<SettingsLayer>(child) != nullptr;
    }
    EXPECT_TRUE(settingsShown);
    // The session is shared by the whole process, so the control is put back to Swipe for the
    // tests that follow.
    session.setPlayerControl(BattingControl::Swipe);
}

// Whoever leaves the choice lands on the settings screen that opened it, never on a hub left pushed aside.
TEST_F(EntryPopups, LeavingTheControlChoiceBringsBackTheSettings) {
    // The back key and the exit button must lead to the same place, so both go through the same
    // checks.
    for (const bool byBackKey : {false, true}) {
        SCOPED_TRACE(byBackKey ? "back key" : "exit button");
        // Leaving takes the layer out of the scene, so each way out needs a new one.
        auto choice = ControlsSelectLayer::create();
        scene->addChild(choice);
        advance(1);
        if (byBackKey) {
            runtime->backKey();
        } else {
            tap(*choice->find<engine::Node>("exit_btn"));
        }
        // Gives the old layer time to go and the settings time to arrive before the scene's
        // children are read.
        advance(2);
        EXPECT_FALSE(choice->isRunning());
        std::shared_ptr<SettingsLayer> settings;
        for (const engine::NodePtr& child : scene->children()) {
            if (auto found = std::dynamic_pointer_cast<SettingsLayer>(child)) {
                settings = found;
            }
        }
        ASSERT_NE(settings, nullptr);
        EXPECT_TRUE(settings->isRunning());
        // Without this the settings of the first round would still be in the scene, and the second
        // round would pass even if its own never came.
        settings->removeFromParent();
        advance(1);
    }
}

} // namespace
