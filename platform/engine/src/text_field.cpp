/*
 * An editable line of text, shown by a child Label, that reports opening, closing and typing to
 * one event handler. A single shared pointer allows one open field at a time. Changes to the text,
 * the placeholder or the secrecy go through refresh(), which decides what the label shows; draw()
 * adds just the caret.
 */
#include <string>

#include "engine/canvas.h"
#include "engine/label.h"
#include "utf8.h"

namespace engine {
namespace {

// The one field that has the keyboard.
TextField* openField = nullptr;

constexpr int kPlaceholderOpacity = 140;
constexpr std::string_view kSecretDot = "\u2022";
constexpr float kCaretWidth = 3;
constexpr float kCaretGap = 3;
// Of the field's height.
constexpr float kCaretHeight = 0.6f;

} // namespace

TextField::TextField() : m_label(std::make_shared<Label>()) {
    setTouchable(true);
    m_label->setShowsPictures(false);
    addChild(m_label);
}

TextField::~TextField() {
    // Otherwise the pointer would outlive the field. No Closed event is announced here.
    if (openField == this) {
        openField = nullptr;
    }
}

TextField* TextField::opened() {
    return openField;
}

void TextField::setText(std::string_view text) {
    m_text = utf8::firstCharacters(text, m_maxLength);
    refresh();
}

void TextField::setPlaceholder(std::string_view text) {
    m_placeholder = text;
    refresh();
}

void TextField::setSecret(bool secret) {
    m_secret = secret;
    refresh();
}

void TextField::open() {
    if (isOpen()) {
        return;
    }
    if (openField) {
        // Must come before the assignment below, since close() sets openField to null. The other
        // field's Closed is thus announced before this one's Opened.
        openField->close();
    }
    openField = this;
    announce(Event::Opened);
}

void TextField::close() {
    if (!isOpen()) {
        return;
    }
    openField = nullptr;
    announce(Event::Closed);
}

void TextField::insert(std::string_view typed) {
    std::string line;
    for (const char c : typed) {
        if (c != '\n' && c != '\r') {
            line += c;
        }
    }
    if (m_maxLength > 0) {
        // Room is counted in characters, not bytes: a limit of 10 with 8 present lets 2 more in
        // and drops the rest. A limit of 0 means none here.
        const int room = m_maxLength - utf8::length(m_text);
        if (room <= 0) {
            return;
        }
        line = utf8::firstCharacters(line, room);
    }
    // Typing nothing but line breaks changes nothing and announces nothing.
    if (line.empty()) {
        return;
    }
    m_text += line;
    refresh();
    announce(Event::Inserted);
}

void TextField::deleteBackward() {
    if (m_text.empty()) {
        return;
    }
    utf8::dropLast(m_text);
    refresh();
    announce(Event::Deleted);
}

void TextField::setSize(Size size) {
    Widget::setSize(size);
    m_label->setPosition({m_label->anchor().x * size.width, size.height / 2});
    m_label->setFitWidth(size.width);
}

void TextField::onExit() {
    close();
    Widget::onExit();
}

void TextField::handleTouch(TouchPhase phase, const Touch& /*touch*/) {
    if (phase == TouchPhase::Ended) {
        open();
    }
}

void TextField::draw(Canvas& canvas, const Transform& toWorld, float alpha) {
    if (!isOpen()) {
        return;
    }
    const Rect text = m_label->boundingBox();
    // With no text the label shows the placeholder, so the caret stands at its start, not after
    // it.
    const float x = m_text.empty() ? text.minX() : text.maxX() + kCaretGap;
    const float height = size().height * kCaretHeight;
    canvas.drawQuad(nullptr, toWorld, {{x, (size().height - height) / 2}, {kCaretWidth, height}},
                    {{0, 0}, {1, 1}}, faded(m_label->color(), alpha));
}

void TextField::refresh() {
    std::string shown;
    if (m_secret) {
        // One dot for each character, not for each byte.
        for (int character = utf8::length(m_text); character > 0; --character) {
            shown += kSecretDot;
        }
    } else {
        shown = m_text;
    }
    m_label->setOpacity(shown.empty() ? kPlaceholderOpacity : 255);
    m_label->setText(shown.empty() ? m_placeholder : shown);
}

void TextField::announce(Event event) {
    if (m_eventHandler) {
        // A copy, because the handler may replace m_eventHandler while it runs, which would
        // destroy the function being called.
        const auto handler = m_eventHandler;
        handler(*this, event);
    }
}

} // namespace engine
