// The chat popup on the baked pack: what it sends, what it keeps, and how it looks.
#include "multiplayer/screens/chat_layer.h"

#include <gtest/gtest.h>

#include "../match/layers/layers_fixture.h"
#include "core/session/game_session.h"
#include "core/tables/table_managers.h"

namespace {

// Opens the chat popup in a chosen language, works it by taps and typed keys, and checks the
// phrases that reach the session's sent list. Ready-made phrases are ticked and sent with the
// button, while typed ones go out on Enter or when the popup is removed. The session holds the
// language, the sent list, the custom phrases and the last sent id, so it must be set up before
// open().
class ChatLayerTest : public layers_test::LayersTest {
protected:
    // The session outlives each test, so the chat and the opponent are emptied. The last sent id
    // starts at -1, which lets a test see that no ready-made phrase was sent.
    ChatLayerTest() {
        auto& session = GameSession::sharedInstance();
        session.chat = {};
        session.opponent.userId.clear();
        session.setLastSendChatId(-1);
    }

    std::shared_ptr<ChatLayer> open(ChatLanguage language) {
        // The language is stored before the popup is created, so the popup opens on that tab.
        GameSession::sharedInstance().setchatlangStatus(language);
        auto chat = ChatLayer::create();
        scene->addChild(chat);
        advance(0.5f);
        return chat;
    }

    static std::shared_ptr<engine::ListView> list(const ChatLayer& chat, const char* name) {
        return chat.find<engine::ListView>(name);
    }
    static engine::Node& boxOfRow(const engine::ListView& view, std::size_t row) {
        return *view.items().at(row)->find<engine::CheckBox>("CheckBox_5");
    }
    // Follows a player's steps: touch the field, type, let one frame take in the text, press
    // Enter, then wait for what follows. Enter is what sends the phrase.
    void type(ChatLayer& chat, const std::string& text) {
        tap(*chat.find("Panel_2")->child("textfillimg"));
        runtime->typeText(text);
        advance(engine::kUpdateSeconds);
        runtime->enterKey();
        advance(0.6f);
    }
    // Returns a reference into the session, so each call shows the list as it is at that moment.
    static const TextList& sent() { return GameSession::sharedInstance().chat.sent; }
};

TEST_F(ChatLayerTest, SendsTheTickedReadyMadePhraseInTheChosenLanguage) {
    const auto& rows = ChatDataManager::sharedDataManager().getChatDataMgrVector();
    // Rows 0 and 2 are tapped below, so the table needs at least three phrases.
    ASSERT_GE(rows.size(), 3u);
    for (const ChatLanguage language : {ChatLanguage::English, ChatLanguage::Hindi}) {
        // Empties what the previous language sent, so that exactly one phrase is expected in each
        // pass.
        GameSession::sharedInstance().chat = {};
        auto chat = open(language);
        const auto phrases = list(*chat, "ListView_6");
        ASSERT_EQ(phrases->items().size(), rows.size());
        tap(boxOfRow(*phrases, 0));
        tap(boxOfRow(*phrases, 2)); // unticks the first
        EXPECT_TRUE(chat->find("send_btn_glow")->isVisible());
        tap(*chat->find("send_btn"));
        ASSERT_EQ(sent().size(), 1u);
        // The same row is sent in either language, and only the column it is read from changes.
        EXPECT_EQ(sent()[0], language == ChatLanguage::Hindi ? rows[2].hindi : rows[2].english);
        // The id kept is that of the phrase in row 2, the one still ticked.
        EXPECT_EQ(GameSession::sharedInstance().getLastSendChatId(), 2);
        advance(0.5f);
        EXPECT_EQ(chat->parent(), nullptr) << "the popup closes after sending";
    }
    EXPECT_TRUE(takeProblems().empty());
}

TEST_F(ChatLayerTest, SendingWithNothingTickedOnlyCloses) {
    auto chat = open(ChatLanguage::English);
    tap(*chat->find("send_btn"));
    advance(0.5f);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(chat->parent(), nullptr);
}

TEST_F(ChatLayerTest, ATypedPhraseIsSentOnceKeptInFrontAndSaved) {
    GameSession::sharedInstance().chat.customPhrases = {"Well bowled"};
    auto chat = open(ChatLanguage::Custom);
    EXPECT_TRUE(chat->find("Panel_2")->child("textfillimg")->isVisible());
    // The custom tab swaps the ready-made list for the text field and a list of its own,
    // ListView_6_0.
    EXPECT_FALSE(list(*chat, "ListView_6")->isVisible());
    type(*chat, "Nice shot");
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0], "Nice shot");
    // The new phrase goes in front of the one already kept, and the visible list grows to two rows
    // with it.
    EXPECT_EQ(GameSession::sharedInstance().chat.customPhrases, (TextList{"Nice shot", "Well bowled"}));
    EXPECT_EQ(list(*chat, "ListView_6_0")->items().size(), 2u);
    // Position 0 means the text made from the custom phrases begins with the newest one.
    EXPECT_EQ(GameSession::sharedInstance().getCustomChatStrFromVector().find("Nice shot"), 0u);

    type(*chat, "Well bowled"); // already kept: neither sent nor moved
    EXPECT_EQ(sent().size(), 1u);
    EXPECT_EQ(GameSession::sharedInstance().chat.customPhrases, (TextList{"Nice shot", "Well bowled"}));
    // Typed phrases leave the last sent id as the constructor set it.
    EXPECT_EQ(GameSession::sharedInstance().getLastSendChatId(), -1);
}

TEST_F(ChatLayerTest, TypingAPhraseDropsTheHeldCustomTick) {
    GameSession::sharedInstance().chat.customPhrases = {"Good luck", "Well played"};
    auto chat = open(ChatLanguage::Custom);
    tap(boxOfRow(*list(*chat, "ListView_6_0"), 1)); // "Well played"
    // Sending "Hello" puts it in front, so the list becomes Hello, Good luck, Well played, and row
    // 1 now holds another phrase than the one ticked.
    type(*chat, "Hello");
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_FALSE(chat->find("send_btn_glow")->isVisible());
    tap(*chat->find("send_btn"));
    // Without the fix the old tick would now name "Good luck" and send it.
    EXPECT_EQ(sent(), (TextList{"Hello"}));
}

TEST_F(ChatLayerTest, RemoveLayerSendsWhatIsBeingTyped) {
    auto chat = open(ChatLanguage::Custom);
    tap(*chat->find("Panel_2")->child("textfillimg"));
    runtime->typeText("Bye");
    // Enter is not pressed; one frame lets the field take the text before the popup is told to go.
    advance(engine::kUpdateSeconds);
    chat->removeLayer();
    advance(0.5f);
    EXPECT_EQ(sent(), (TextList{"Bye"}));
    EXPECT_EQ(chat->parent(), nullptr);
}

TEST_F(ChatLayerTest, DrawsEachTab) {
    GameSession::sharedInstance().chat.customPhrases = {"Good luck"};
    for (const ChatLanguage language : {ChatLanguage::English, ChatLanguage::Hindi, ChatLanguage::Custom}) {
        auto chat = open(language);
        // The language's number goes into the name, so the three tabs are saved as separate
        // pictures.
        const std::string file =
            testing::TempDir() + "chat_" + std::to_string(static_cast<int>(language)) + ".png";
        EXPECT_TRUE(runtime->saveFrame(file));
        // Taken off at once, without the closing movement, so the next tab is not drawn over this
        // one.
        chat->removeFromParent();
    }
    EXPECT_TRUE(takeProblems().empty());
}

} // namespace
