// Turns layout descriptions into widgets: styles, included files and fillings are resolved first into a flat
// description, which each widget keeps so that it can be cloned.
#pragma once

#include <optional>
#include <string>

#include "engine/value.h"
#include "engine/widget.h"

namespace engine {

class LayoutBuilder {
public:
    // A flat description, as resolve() makes it. `box` is the size of the parent's box, which places it.
    static WidgetPtr build(const Value& description, Size box = {});
    // Reads the file and resolves its root; nothing, reported, when it is missing or malformed.
    static std::optional<Value> resolveFile(std::string_view file);

    // Where the layout puts the widget in a parent's box of that size.
    static Vec2 placement(const Widget& widget, const ValueMap& keys, Size box);
    // A shared colour's name or "#rrggbb" / "#rrggbbaa"; nothing when it is neither.
    static std::optional<Color> parseColor(const Value& value);

private:
    static void configure(Widget& widget, const ValueMap& keys, Size box);
    static void addChildren(Widget& widget, const ValueMap& keys);
};

} // namespace engine
