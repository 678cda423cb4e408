// Widgets that show text: the label and the text field.
#pragma once

#include "engine/widget.h"

namespace engine {

class Font;
struct TextBlock;

enum class TextAlign { Left, Center, Right };

// UTF-8 text; its size follows the text. The node's colour tints the letters, not their outline.
class Label : public Widget {
public:
    Label();
    Label(std::string_view text, std::string_view fontFile);
    ~Label() override;

    const std::string& text() const { return m_text; }
    void setText(std::string_view text);
    void setFont(std::string_view fontFile);
    // In place of the font's own size.
    void setFontSize(float size);
    // The size the text is laid out at, before a fit width shrinks it; 0 with no font.
    float fontSize() const;
    void setAlign(TextAlign align);
    // A text wider than this is drawn smaller, so that it is never cut.
    void setFitWidth(float width);
    // Lines break at blanks to stay within this.
    void setWrapWidth(float width);
    // Whether the coin, trophy and wicket signs are drawn as pictures; turn it off for what people type.
    void setShowsPictures(bool shows);

protected:
    void draw(Canvas& canvas, const Transform& toWorld, float alpha) override;

private:
    void arrange();

    std::string m_text;
    std::shared_ptr<Font> m_font;
    std::unique_ptr<TextBlock> m_block;
    float m_fontSize = 0;
    float m_fitWidth = 0;
    float m_wrapWidth = 0;
    TextAlign m_align = TextAlign::Center;
    bool m_showsPictures = true;
};

// One line of typed text. A touch opens it; Enter, or opening another, closes it.
class TextField : public Widget {
public:
    enum class Event { Opened, Closed, Inserted, Deleted };

    TextField();
    ~TextField() override;

    const std::string& text() const { return m_text; }
    void setText(std::string_view text);
    void setPlaceholder(std::string_view text);
    // In UTF-8 characters; 0 for no limit.
    void setMaxLength(int characters) { m_maxLength = characters; }
    // Shows a dot for each character.
    void setSecret(bool secret);
    void onEvent(std::function<void(TextField& sender, Event event)> handler) {
        m_eventHandler = std::move(handler);
    }
    Label& label() { return *m_label; }

    void open();
    void close();
    bool isOpen() const { return opened() == this; }
    // The field that has the keyboard, if any.
    static TextField* opened();

    // What the keyboard does.
    void insert(std::string_view typed);
    void deleteBackward();

    void setSize(Size size) override;
    void onExit() override;

protected:
    void handleTouch(TouchPhase phase, const Touch& touch) override;
    void draw(Canvas& canvas, const Transform& toWorld, float alpha) override;

private:
    void refresh();
    void announce(Event event);

    std::shared_ptr<Label> m_label;
    std::string m_text;
    std::string m_placeholder;
    std::function<void(TextField&, Event)> m_eventHandler;
    int m_maxLength = 0;
    bool m_secret = false;
};

} // namespace engine
