// The log-in, name-entry and leaderboard popups, driven by touch over the default pack.
#include "backend/screens/leader_board_layer.h"
#include "backend/screens/login_layer.h"
#include "backend/screens/phone_number_layer.h"
#include "backend/screens/startup_steps.h"
#include "backend/social/session.h"
#include "engine/director.h"
#include "engine/label.h"
#include "hub/screen_fixture.h"
#include "tournament/event_manger.h"

namespace {

// Plays the Java side for the popups: the handlers only count or note the calls, and the tests
// read the counters after touching a button. Each test starts from an empty scene with a named
// player.
class BackendScreens : public MenuScreenTest {
protected:
    BackendScreens() {
        engine::java::define("com/util/Helper", "closeApp", "()V", [this](const engine::ValueList&) {
            ++closes;
            return engine::Value();
        });
        // Only the fourth argument is kept, the flag that says what kind of save it is. The length
        // of saveFlags is therefore also the number of saves.
        engine::java::define("com/brelmomobile/parse/ParseHelper", "createOrSaveUser",
                             "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V",
                             [this](const engine::ValueList& arguments) {
                                 saveFlags.push_back(arguments.at(3).asInt());
                                 return engine::Value();
                             });
        // Keeps the first argument, by which the rename test tells which entry was updated.
        engine::java::define("com/brelmomobile/parse/ParseHelper", "updateEventUserInfo",
                             "(Ljava/lang/String;Ljava/lang/String;)V",
                             [this](const engine::ValueList& arguments) {
                                 entryUpdates.push_back(arguments.at(0).asString());
                                 return engine::Value();
                             });
        engine::java::define("com/social/facebook/Session", "open", "(Z[Ljava/lang/String;II)V",
                             [this](const engine::ValueList&) {
                                 ++opens;
                                 // Whoever opens the session has said so before the answer can come.
                                 loggingInAtOpen = menu().getActionFBLogin();
                                 return engine::Value();
                             });
        // show() hangs popups into the running scene, so an empty one is put in place first and
        // given a moment to take over.
        engine::director::replaceScene(engine::make<engine::Scene>());
        advance(0.1f);
        UserProfile::sharedInstance().user.name = "Nila Rao";
        // The mark the tests measure against: a popup that sends the start-up on changes it, and
        // one that must not leaves it at 5.
        menu().startupStep = 5;
        menu().setActionFBLogin(false);
        menu().setIsSecondLayerAdded(false);
        GameSession::sharedInstance().setFromSetting(false);
    }

    static MenuDataManager& menu() { return MenuDataManager::sharedInstance(); }
    // Adds the popup to the running scene and lets a second pass before it is touched. The
    // returned pointer keeps the popup alive after it has removed itself, so a test can still ask
    // for its parent.
    template <class Popup>
    std::shared_ptr<Popup> show(std::shared_ptr<Popup> popup) {
        engine::director::runningScene().addChild(popup);
        advance(1);
        return popup;
    }
    static engine::NodePtr find(const engine::Node& root, const std::string& name) {
        return root.findOrNull(name);
    }
    // Types as a player would: open the field, enter the text, press enter, wait. It returns
    // nothing because ASSERT_NE can only be used in a void function; a failure there leaves this
    // helper, not the whole test.
    void typeName(const engine::Node& popup, const std::string& text) {
        auto field = std::dynamic_pointer_cast<engine::TextField>(find(popup, "TextField_addbyid"));
        ASSERT_NE(field, nullptr);
        // The same field is filled several times in one test, so each entry starts from an empty
        // text.
        field->setText("");
        field->open();
        runtime->typeText(text);
        runtime->enterKey();
        advance(0.6f);
    }

    int closes = 0, opens = 0;
    bool loggingInAtOpen = false;
    std::vector<int> saveFlags;
    std::vector<std::string> entryUpdates;
};

TEST_F(BackendScreens, TheFirstNameNeedsThreeLettersAndIsKeptAsTyped) {
    auto popup = show(PhoneNumberLayer::create());
    // "  a b  " is seven characters long but has only two that count. Below, " a b c " passes with
    // three, and its spaces are stored along with them.
    for (const char* refused : {"ab", "  a b  ", ""}) {
        typeName(*popup, refused);
        tap(*find(*popup, "go"));
        advance(1);
        EXPECT_EQ(UserProfile::sharedInstance().user.name, "Nila Rao") << refused;
        EXPECT_EQ(menu().startupStep, 5) << refused;
        // The popup says why, where the player looks, in words on screen.
        const auto hint = std::dynamic_pointer_cast<engine::Label>(find(*popup, "hint"));
        ASSERT_NE(hint, nullptr);
        EXPECT_EQ(hint->text(), "At least 3 characters, not counting spaces") << refused;
        // Finding the label is not enough: its centre has to lie within the visible area and its
        // height on screen must be at least 20.
        EXPECT_TRUE(engine::director::visibleRect().contains(hint->worldBox().center()));
        EXPECT_GE(hint->worldBox().size.height, 20.0f);
    }
    typeName(*popup, " a b c ");
    tap(*find(*popup, "go"));
    advance(1);
    EXPECT_EQ(UserProfile::sharedInstance().user.name, " a b c ");
    EXPECT_EQ(menu().startupStep, kLoadDataStep);
    // An accepted name takes the popup out of the scene, whereas the refused ones above left it
    // open for another try.
    EXPECT_EQ(popup->parent(), nullptr);
    EXPECT_TRUE(saveFlags.empty()) << "the start-up sends the record";
}

TEST_F(BackendScreens, ARenameFromTheSettingsSendsTheRecordAndEveryEntry) {
    EventManger::sharedInstance().events = {{"cup"}, {"league"}};
    // Entries are separated by commas, and each is an event and its entry joined by ";". "league"
    // has no entry here, so of the two events only "entry1" gets an update.
    EventManger::sharedInstance().setUserJoinedEventDataString("cup;entry1,league;,");
    GameSession::sharedInstance().setFromSetting(true);
    // The board is marked as fetched beforehand, so that the rename can be seen to clear the mark;
    // its rows may still show the old name.
    GameSession::sharedInstance().leaderboard(Board::Global) = {{"row"}, 1, 0, true};
    auto popup = show(PhoneNumberLayer::create());
    typeName(*popup, "Nila Rao Jr");
    tap(*find(*popup, "go"));
    advance(1);
    EXPECT_EQ(UserProfile::sharedInstance().user.name, "Nila Rao Jr");
    // Exactly one save, with flag 1. On the first name entry the popup sends nothing itself.
    EXPECT_EQ(saveFlags, std::vector<int>{1});
    EXPECT_EQ(entryUpdates, std::vector<std::string>{"entry1"});
    EXPECT_FALSE(GameSession::sharedInstance().leaderboard(Board::Global).fetched);
    EXPECT_FALSE(GameSession::sharedInstance().getFromSetting());
    // Coming from the settings, the step stays as it was; the first name entry moves it to
    // kLoadDataStep.
    EXPECT_EQ(menu().startupStep, 5);
}

// The same key on the same popup as in the next test. The settings flag makes the difference: here
// the popup leads back to the hub, there it closes the application.
TEST_F(BackendScreens, BackFromTheSettingsNameEntryReturnsToTheHubRunning) {
    GameSession::sharedInstance().setFromSetting(true);
    auto popup = show(PhoneNumberLayer::create());
    runtime->backKey();
    advance(1);
    EXPECT_EQ(menu().getCurrentState(), MenuState::Hub) << "state 0 would stop every countdown";
    EXPECT_FALSE(GameSession::sharedInstance().getFromSetting());
    EXPECT_EQ(menu().startupStep, 5);
    EXPECT_EQ(closes, 0);
    EXPECT_EQ(UserProfile::sharedInstance().user.name, "Nila Rao");
    EXPECT_TRUE(saveFlags.empty());
}

TEST_F(BackendScreens, BackOnTheFirstNameEntryAndOnTheLogInClosesTheApplication) {
    show(PhoneNumberLayer::create());
    runtime->backKey();
    advance(1);
    EXPECT_EQ(closes, 1);
    // The step moves on even though the application is asked to close.
    EXPECT_EQ(menu().startupStep, kLoadDataStep);

    show(LoginLayer::create());
    runtime->backKey();
    advance(1);
    // The counter is not reset between the two popups, so 2 means one close for each.
    EXPECT_EQ(closes, 2);
}

TEST_F(BackendScreens, TheLogInPopupSendsTheStartUpOnByTheChoice) {
    // A guest goes straight on only with a real name. "Connecting" is treated like an empty name,
    // so both lead to the name entry and leave the step at 5. The social log-in never asks, even
    // with an empty name.
    const struct {
        const char* button;
        const char* name;
        int step;
        bool asksForName;
    } cases[] = {
        {"facebookBtn", "", kSocialLoginStep, false},
        {"GuestBtn", "Nila Rao", kLoadDataStep, false},
        {"GuestBtn", "Connecting", 5, true},
        {"GuestBtn", "", 5, true},
    };
    for (const auto& choice : cases) {
        menu().startupStep = 5;
        UserProfile::sharedInstance().user.name = choice.name;
        auto popup = show(LoginLayer::create());
        shoot("login");
        tap(*find(*popup, choice.button));
        advance(1.5f);
        EXPECT_EQ(menu().startupStep, choice.step) << choice.button << " " << choice.name;
        // The field belongs to the name-entry popup, so finding it anywhere in the scene means
        // that popup was opened.
        const bool naming = engine::director::runningScene().findOrNull("TextField_addbyid") != nullptr;
        EXPECT_EQ(naming, choice.asksForName) << choice.button << " " << choice.name;
        // Throws away the popups of this case; a name field left in the scene would be found again
        // by the next one.
        engine::director::replaceScene(engine::make<engine::Scene>());
        advance(0.1f);
    }
}

TEST_F(BackendScreens, AGuestsShareStartsALogInThatTheHubWillNotTakeForALogOut) {
    // There has to be an active session for the share button to open, and it starts out in a state
    // that is not logged in.
    social::facebook::Session::initActiveSession(social::facebook::Session::State::CREATED, "app", {});
    GameSession::sharedInstance().setFBUser(false);
    auto popup = LeaderBoardLayer::create();
    popup->Loading({320, 60});
    show(popup);
    tap(*find(*popup, "fbshare"));
    advance(1);
    // One tap gives one open call. The log-in flag was already set inside that call, and the wish
    // to share is remembered for when the answer arrives.
    EXPECT_EQ(opens, 1);
    EXPECT_TRUE(loggingInAtOpen);
    EXPECT_TRUE(menu().getpostguestFbImge());
}

} // namespace
