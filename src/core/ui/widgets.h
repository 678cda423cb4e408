// What every screen does with its widgets: buttons, texts, pictures and theme variants.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/ui.h"

enum class ButtonSound { Click, Silent };

// Makes the widget touchable; when a touch ends on it, plays the button sound and then runs the action.
void bindButton(const engine::WidgetPtr& button, std::function<void()> action,
                ButtonSound sound = ButtonSound::Click);
// The same for the parent's child at that path, which it returns.
engine::WidgetPtr bindButton(const engine::Node& parent, std::string_view path, std::function<void()> action,
                             ButtonSound sound = ButtonSound::Click);

// Visible and touchable, or neither: a widget that is only hidden still takes touches.
void setActive(engine::Widget& widget, bool active);
void setLabelText(const engine::Node& parent, std::string_view path, std::string_view text);
void setChildVisible(const engine::Node& parent, std::string_view path, bool visible);

// Adds a widget layer to the screen, loads the layout into it and returns the layout's root.
engine::WidgetPtr addLayoutLayer(engine::Node& screen, std::string_view file, int zOrder = 0,
                                 int tag = engine::kNoTag);

// Of the parent's children prefix + "0" to prefix + "3", leaves only the theme's visible (and, for buttons,
// touchable) and returns it. A theme outside that range counts as 0.
engine::WidgetPtr showThemeVariant(const engine::Node& parent, std::string_view prefix, int theme);

// Shows a picture in the middle of the holder, in place of the one shown there before, fitted into a square
// of that side (0: the holder's size). The default face stands in, silently, for one that is missing. For a
// picture code pass MenuDataManager::getAIImagePath(code).
std::shared_ptr<engine::Sprite> showPicture(engine::Node& holder, std::string_view path, float side = 0,
                                            bool round = false);

// Puts one colour over the whole visible screen, behind the screen's own parts, in place of the one put there
// before under that tag: a full-screen sheet that a squarer or a longer window shows smaller than itself
// then hides what lies beneath it all the same.
void addScreenBackdrop(engine::Node& screen, engine::Color colour, int tag);

// Moves the node by the offset and back, for ever, taking `seconds` each way.
void bobForever(engine::Node& node, engine::Vec2 offset, float seconds);

namespace UtilHelper {
// Wraps the text into the label and makes the backing picture as high as the lines need. Either may be null.
void wrapText(std::string_view text, int lineLength, float lineHeight, engine::Label* label,
              engine::Node* backing, float singleLineHeight);
} // namespace UtilHelper
