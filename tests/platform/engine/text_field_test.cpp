/*
 * Drives text fields through typing, deletion, opening and tapping, and checks both their text and
 * the events they send. The fixture's field() adds each new field to the layer and hooks it to one
 * shared list, heard, so the order of events across several fields can be compared exactly.
 */
#include "widget_fixture.h"

namespace widget_tests {
namespace {

using Event = engine::TextField::Event;
using testing::ElementsAre;

// The address tells which field sent the event, and the defaulted comparison lets whole records be
// matched.
struct Heard {
    engine::TextField* field;
    Event event;
    bool operator==(const Heard&) const = default;
};

class TextFields : public WidgetTest {
protected:
    std::shared_ptr<engine::TextField> field(std::string_view name) {
        auto made = engine::make<engine::TextField>();
        made->setName(name);
        made->setSize({300, 60});
        made->onEvent([this](engine::TextField& sender, Event event) { heard.push_back({&sender, event}); });
        layer->addChild(made);
        return made;
    }

    std::vector<Heard> heard;
};

TEST_F(TextFields, TheLimitCountsCharactersNotBytes) {
    const auto name = field("name");
    name->setMaxLength(5);
    name->insert("h\xC3\xA9llo w\xC3\xB6rld"); // héllo wörld
    EXPECT_EQ(name->text(), "h\xC3\xA9llo");
    name->insert("!");
    EXPECT_EQ(name->text(), "h\xC3\xA9llo");
    // The insert that was cut short sent one event; the one into a full field sent none.
    EXPECT_THAT(heard, ElementsAre(Heard{name.get(), Event::Inserted}));

    name->deleteBackward();
    name->deleteBackward();
    name->deleteBackward();
    name->deleteBackward();
    EXPECT_EQ(name->text(), "h");
    // One character is in place, so four of the six fit. The fourth is a combining sign that
    // counts as a character of its own, which is why the next deletion removes it and leaves its
    // letter.
    name->insert(
        "\xE0\xA4\xA8\xE0\xA4\xAE\xE0\xA4\xB8\xE0\xA5\x8D\xE0\xA4\xA4\xE0\xA5\x87"); // नमस्ते: 6 characters
    EXPECT_EQ(name->text(), "h\xE0\xA4\xA8\xE0\xA4\xAE\xE0\xA4\xB8\xE0\xA5\x8D");
    name->deleteBackward();
    EXPECT_EQ(name->text(), "h\xE0\xA4\xA8\xE0\xA4\xAE\xE0\xA4\xB8");

    // Typed text stays on one line, and a text set from outside is held to the limit as well.
    name->setText("");
    name->insert("a\nb");
    EXPECT_EQ(name->text(), "ab");
    name->setText("abcdefgh");
    EXPECT_EQ(name->text(), "abcde");
    heard.clear();
    name->setText("");
    name->deleteBackward();
    EXPECT_TRUE(heard.empty());
}

TEST_F(TextFields, OneFieldIsOpenAtATime) {
    const auto first = field("first");
    const auto second = field("second");
    EXPECT_EQ(engine::TextField::opened(), nullptr);

    first->open();
    first->open();
    // Opening the second closes the first, whose Closed comes before the second's Opened. The
    // repeated open and close calls send nothing.
    second->open();
    EXPECT_FALSE(first->isOpen());
    EXPECT_TRUE(second->isOpen());
    EXPECT_EQ(engine::TextField::opened(), second.get());
    second->close();
    second->close();
    EXPECT_EQ(engine::TextField::opened(), nullptr);
    EXPECT_THAT(heard, ElementsAre(Heard{first.get(), Event::Opened}, Heard{first.get(), Event::Closed},
                                   Heard{second.get(), Event::Opened}, Heard{second.get(), Event::Closed}));

    // Leaving the scene closes it.
    first->open();
    first->removeFromParent();
    EXPECT_EQ(engine::TextField::opened(), nullptr);
    EXPECT_EQ(heard.back(), (Heard{first.get(), Event::Closed}));
}

TEST_F(TextFields, ATapOpensTheFieldAndSecretTextShowsDots) {
    const auto secret = field("secret");
    secret->setPosition({200, 300});
    EXPECT_TRUE(secret->isTouchable());
    finger().down({200, 300}).up();
    EXPECT_TRUE(secret->isOpen());

    secret->setSecret(true);
    secret->insert("k\xC3\xB6y");
    // Three dots for three characters, though ö takes two bytes.
    EXPECT_EQ(secret->label().text(), "\xE2\x80\xA2\xE2\x80\xA2\xE2\x80\xA2");
    secret->setSecret(false);
    EXPECT_EQ(secret->label().text(), "k\xC3\xB6y");
    secret->setPlaceholder("Tap to type");
    secret->setText("");
    EXPECT_EQ(secret->label().text(), "Tap to type");
    secret->close();
}

} // namespace
} // namespace widget_tests
