// Making widgets of flat layout descriptions, and loading layout files.
#include <functional>
#include <utility>

#include "engine/diagnostics.h"
#include "engine/director.h"
#include "engine/label.h"
#include "engine/scroll_view.h"
#include "engine/sprite.h"
#include "layout_builder.h"

namespace engine {
namespace {

// The screen that a root without a size covers, before the design resolution is known.
constexpr Size kDesignScreen{640, 960};

// Both sides must be positive before the window's size is used; otherwise the design screen stands
// in.
Size screenSize() {
    const Size window = director::windowSize();
    return window.width > 0 && window.height > 0 ? window : kDesignScreen;
}

// A missing key gives one shared null value, so callers can read through the result without a
// check. The reference is into the map or to that static, never to a temporary.
const Value& key(const ValueMap& keys, std::string_view name) {
    static const Value none;
    const auto found = keys.find(name);
    return found == keys.end() ? none : found->second;
}

// Tells an absent key from one that is there, for settings where the widget's own default should
// stand if the layout says nothing.
bool has(const ValueMap& keys, std::string_view name) {
    return keys.find(name) != keys.end();
}

// A single number stands for both: 0.5 gives (0.5, 0.5), and [2, 3] gives (2, 3).
Vec2 pair(const Value& value) {
    if (value.isList()) {
        return {value.at(0).asFloat(), value.at(1).asFloat()};
    }
    return {value.asFloat(), value.asFloat()};
}

Size sizeOf(const Value& value) {
    const Vec2 both = pair(value);
    return {both.x, both.y};
}

// The file being loaded, which problems name; clones are made of no file.
std::string& currentFile() {
    // Set by loadLayout() for as long as a load lasts, and empty otherwise.
    static std::string file;
    return file;
}

void problem(const std::string& what) {
    reportProblem((currentFile().empty() ? std::string("a cloned layout") : currentFile()) + ": " + what);
}

// An unreadable colour is reported and becomes white, so that the rest of the widget is still
// built.
Color colorOf(const Value& value) {
    if (const std::optional<Color> color = LayoutBuilder::parseColor(value)) {
        return *color;
    }
    problem("no colour \"" + value.asString() + "\"");
    return kWhite;
}

// Any other word, or none, means centred.
TextAlign alignOf(const Value& value) {
    const std::string align = value.asString();
    return align == "left" ? TextAlign::Left : align == "right" ? TextAlign::Right : TextAlign::Center;
}

// Where a label or a field's text sits across its box.
Vec2 anchorOf(TextAlign align) {
    return {align == TextAlign::Left ? 0.0f : align == TextAlign::Right ? 1.0f : 0.5f, 0.5f};
}

// Gives each widget type a maker of the same signature, so that they fit in one table.
template <class T>
WidgetPtr made() {
    return make<T>();
}

const std::map<std::string, std::function<WidgetPtr()>, std::less<>>& makers() {
    static const std::map<std::string, std::function<WidgetPtr()>, std::less<>> table{
        {"panel", made<Panel>},       {"image", made<Sprite>},    {"button", made<Button>},
        {"label", made<Label>},       {"bar", made<LoadingBar>},  {"radial", made<RadialProgress>},
        {"checkbox", made<CheckBox>}, {"field", made<TextField>}, {"scroll", made<ScrollView>},
        {"list", made<ListView>},     {"pages", made<PageView>},
    };
    return table;
}

// For sprites and what derives from them: first the keys they have in common, then those of the
// particular type.
void configurePicture(Sprite& sprite, const ValueMap& keys) {
    if (has(keys, "image")) {
        sprite.setImage(key(keys, "image").asString());
    }
    if (const Value& slice = key(keys, "slice"); !slice.isNull()) {
        if (slice.isList()) {
            sprite.setBorders(slice.at(0).asFloat(), slice.at(1).asFloat(), slice.at(2).asFloat(),
                              slice.at(3).asFloat());
        } else {
            // One number means the same border on all four sides.
            const float border = slice.asFloat();
            sprite.setBorders(border, border, border, border);
        }
    }
    sprite.setRound(key(keys, "round").asBool());
    sprite.setAdditive(key(keys, "additive").asBool());
    // At most one of these branches runs, so a key meant for another type, such as "percent" on a
    // button, is ignored.
    if (auto* button = dynamic_cast<Button*>(&sprite)) {
        if (has(keys, "pressed")) {
            button->setPressedImage(key(keys, "pressed").asString());
        }
        if (has(keys, "disabled")) {
            button->setDisabledImage(key(keys, "disabled").asString());
        }
    } else if (auto* bar = dynamic_cast<LoadingBar*>(&sprite)) {
        static const std::map<std::string, LoadingBar::Direction, std::less<>> directions{
            {"right", LoadingBar::Direction::Right},
            {"left", LoadingBar::Direction::Left},
            {"up", LoadingBar::Direction::Up},
            {"down", LoadingBar::Direction::Down}};
        if (has(keys, "direction")) {
            const auto found = directions.find(key(keys, "direction").asString());
            // An unknown direction is reported and leaves the bar's own direction as it was.
            found != directions.end()
                ? bar->setDirection(found->second)
                : problem("no bar direction \"" + key(keys, "direction").asString() + "\"");
        }
        if (has(keys, "percent")) {
            bar->setPercent(key(keys, "percent").asInt());
        }
    } else if (auto* radial = dynamic_cast<RadialProgress*>(&sprite)) {
        if (has(keys, "percent")) {
            radial->setPercent(key(keys, "percent").asFloat());
        }
    } else if (auto* box = dynamic_cast<CheckBox*>(&sprite)) {
        if (has(keys, "mark")) {
            box->setMarkImage(key(keys, "mark").asString());
        }
        box->setChecked(key(keys, "checked").asBool());
    }
}

void configureLabel(Label& label, const ValueMap& keys) {
    if (has(keys, "font")) {
        label.setFont(key(keys, "font").asString());
    }
    if (has(keys, "fontSize")) {
        label.setFontSize(key(keys, "fontSize").asFloat());
    }
    if (has(keys, "pictures")) {
        label.setShowsPictures(key(keys, "pictures").asBool());
    }
    if (has(keys, "fit")) {
        label.setFitWidth(key(keys, "fit").asFloat());
    }
    if (has(keys, "wrap")) {
        label.setWrapWidth(key(keys, "wrap").asFloat());
    }
    // The anchor follows the alignment, so that left-aligned text grows rightwards from its
    // position. An "anchor" key is applied later, in configure(), and replaces this one.
    const TextAlign align = alignOf(key(keys, "align"));
    label.setAlign(align);
    label.setAnchor(anchorOf(align));
    // The text comes last, when its font, widths and alignment are already set.
    label.setText(key(keys, "text").asString());
}

void configureField(TextField& field, const ValueMap& keys) {
    // The look of a field's text belongs to its inner label, so the font, colour and alignment go
    // there and not to the field.
    Label& label = field.label();
    if (has(keys, "font")) {
        label.setFont(key(keys, "font").asString());
    }
    if (has(keys, "fontSize")) {
        label.setFontSize(key(keys, "fontSize").asFloat());
    }
    if (has(keys, "color")) {
        label.setColor(colorOf(key(keys, "color")));
    }
    const TextAlign align = alignOf(key(keys, "align"));
    label.setAlign(align);
    label.setAnchor(anchorOf(align));
    field.setPlaceholder(key(keys, "placeholder").asString());
    // The limit and the secrecy are in place before any text is put in.
    field.setMaxLength(key(keys, "maxLength").asInt());
    field.setSecret(key(keys, "secret").asBool());
    if (has(keys, "text")) {
        field.setText(key(keys, "text").asString());
    }
}

void configureScroll(ScrollView& view, const ValueMap& keys) {
    const std::string direction = key(keys, "direction").asString();
    // No direction, or "vertical", leaves the view as it was made; any other word is reported and
    // does the same.
    if (direction == "horizontal") {
        view.setDirection(ScrollView::Direction::Horizontal);
    } else if (!direction.empty() && direction != "vertical") {
        problem("no scrolling direction \"" + direction + "\"");
    }
    if (has(keys, "bounce")) {
        view.setBounces(key(keys, "bounce").asBool());
    }
    if (auto* list = dynamic_cast<ListView*>(&view)) {
        list->setSpacing(key(keys, "spacing").asFloat());
    }
}

} // namespace

// Makes the widget, sets it up and then builds its children, in that order because children are
// placed by the size the widget has by then. The box is the parent's and matters only for placing.
WidgetPtr LayoutBuilder::build(const Value& description, Size box) {
    const ValueMap& keys = description.asMap();
    std::string type = key(keys, "type").asString();
    // Without a type, an "image" key makes a sprite and anything else a panel.
    if (type.empty()) {
        type = has(keys, "image") ? "image" : "panel";
    }
    WidgetPtr widget;
    if (const auto maker = makers().find(type); maker != makers().end()) {
        widget = maker->second();
    } else {
        problem("no widget type \"" + type + "\"");
    }
    // An unknown type, or a maker that gives nothing, falls back to a panel, so that the children
    // below it are still built.
    if (!widget) {
        widget = std::make_shared<Panel>();
    }
    // The whole description is copied, children included. playLayoutAction() reads the actions and
    // the rest poses from it later.
    widget->m_description = std::make_shared<const Value>(description);
    configure(*widget, keys, box);
    addChildren(*widget, keys);
    return widget;
}

// The order of the steps counts: what is specific to the type comes first, the general keys can
// then override it, and the position is worked out at the end.
void LayoutBuilder::configure(Widget& widget, const ValueMap& keys, Size box) {
    const std::string type = key(keys, "type").asString();
    if (auto* sprite = dynamic_cast<Sprite*>(&widget)) {
        configurePicture(*sprite, keys);
    } else if (auto* label = dynamic_cast<Label*>(&widget)) {
        configureLabel(*label, keys);
    } else if (auto* field = dynamic_cast<TextField*>(&widget)) {
        configureField(*field, keys);
    }
    // Tested apart from the chain above, and before the size, which is common to all widgets.
    if (auto* panel = dynamic_cast<Panel*>(&widget)) {
        if (has(keys, "fill")) {
            panel->setFill(colorOf(key(keys, "fill")));
        }
        if (has(keys, "clip")) {
            panel->setClipping(key(keys, "clip").asBool());
        }
    }
    // After the picture or label is set up, so that a size given in the layout has the last word.
    if (has(keys, "size")) {
        widget.setSize(sizeOf(key(keys, "size")));
    }
    if (auto* view = dynamic_cast<ScrollView*>(&widget)) {
        configureScroll(*view, keys);
        // The container is sized after the view itself and its direction, and before addChildren()
        // places anything in it.
        if (has(keys, "content")) {
            view->setContainerSize(sizeOf(key(keys, "content")));
        }
    }
    if (has(keys, "anchor")) {
        widget.setAnchor(pair(key(keys, "anchor")));
    }
    if (has(keys, "scale")) {
        const Vec2 scale = pair(key(keys, "scale"));
        widget.setScale(scale.x, scale.y);
    }
    widget.setRotation(key(keys, "rotation").asFloat());
    widget.setFlipped(key(keys, "flip").asBool());
    if (has(keys, "visible")) {
        widget.setVisible(key(keys, "visible").asBool());
    }
    if (has(keys, "opacity")) {
        widget.setOpacity(key(keys, "opacity").asInt());
    }
    // A field's colour has already gone to its label in configureField().
    if (has(keys, "color") && !dynamic_cast<TextField*>(&widget)) {
        widget.setColor(colorOf(key(keys, "color")));
    }
    if (has(keys, "bright")) {
        widget.m_bright = key(keys, "bright").asBool();
    }
    // Goes by the type as written, so a widget without one takes no touches unless "touch" says
    // so.
    const bool takesTouches = type == "button" || type == "checkbox" || type == "field" || type == "scroll" ||
                              type == "list" || type == "pages";
    widget.m_touchable = has(keys, "touch") ? key(keys, "touch").asBool() : takesTouches;
    // Of all the types, only a button sinks touches unless "sink" says otherwise.
    widget.m_sinks = has(keys, "sink") ? key(keys, "sink").asBool() : type == "button";
    widget.setName(key(keys, "name").asString());
    if (has(keys, "tag")) {
        widget.setTag(key(keys, "tag").asInt());
    }
    // Must stay last: without "at" or "mid", the placement depends on the size, anchor and scale
    // set above.
    widget.setPosition(placement(widget, keys, box));
}

// "at" wins over "mid". "at" is a position in the parent's box, "mid" an offset from its centre:
// [10, 0] in a box of 200 by 100 gives (110, 50). Both place the anchor point. Layout actions call
// this again to find the rest position.
Vec2 LayoutBuilder::placement(const Widget& widget, const ValueMap& keys, Size box) {
    if (has(keys, "at")) {
        return pair(key(keys, "at"));
    }
    if (has(keys, "mid")) {
        return box.center() + pair(key(keys, "mid"));
    }
    // The box of the widget in the middle of its parent's, whatever its anchor.
    const Size size = widget.size();
    // Shifts the anchor point so that the box is what gets centred. A 50 by 20 widget at scale 1
    // with anchor (0, 0), in a box of 200 by 100, goes to (75, 40).
    const Vec2 anchor = widget.anchor();
    return box.center() + Vec2{(anchor.x - 0.5f) * size.width * widget.scaleX(),
                               (anchor.y - 0.5f) * size.height * widget.scaleY()};
}

// Children go where their parent keeps them: items in a list, pages in a page view, the container
// of a scroll view, or else the widget itself.
void LayoutBuilder::addChildren(Widget& widget, const ValueMap& keys) {
    auto* view = dynamic_cast<ScrollView*>(&widget);
    auto* list = dynamic_cast<ListView*>(&widget);
    auto* pages = dynamic_cast<PageView*>(&widget);
    for (const Value& description : key(keys, "children").asList()) {
        if (!description.isMap()) {
            continue;
        }
        // Children of a scroll view are placed in its container, which may be larger than the
        // view; a page is placed in the view's own size.
        const Size box = view && !pages ? view->container().size() : widget.size();
        const WidgetPtr child = build(description, box);
        const Value& z = key(description.asMap(), "z");
        // Lists and page views take their children in order, and "z" is not used for them.
        if (list) {
            list->pushItem(child);
        } else if (pages) {
            pages->addPage(child);
        } else {
            Node& parent = view ? view->container() : static_cast<Node&>(widget);
            z.isNull() ? parent.addChild(child) : parent.addChild(child, z.asInt());
        }
    }
}

// Does not return null: a file that cannot be resolved gives an empty panel as large as the
// screen.
WidgetPtr loadLayout(std::string_view file) {
    struct Loading {
        // Takes over the name that problems report and keeps the previous one. The destructor puts
        // it back on every way out, so a load inside another leaves the outer name intact.
        explicit Loading(std::string_view file) : before(std::exchange(currentFile(), std::string(file))) {}
        ~Loading() { currentFile() = std::move(before); }
        std::string before;
    } loading(file);
    const std::optional<Value> root = LayoutBuilder::resolveFile(file);
    if (!root) {
        auto empty = std::make_shared<Panel>();
        empty->setSize(screenSize());
        return empty;
    }
    // A copy, since a root without a size is given the screen's, such as [640, 960]. Added to the
    // keys, the size also ends up in the description that the widget keeps.
    ValueMap keys = root->asMap();
    if (!keys.contains("size")) {
        const Size screen = screenSize();
        keys["size"] = ValueList{screen.width, screen.height};
    }
    // The screen acts as the parent's box, so a root without "at" or "mid" is centred on it.
    return LayoutBuilder::build(Value(std::move(keys)), screenSize());
}

} // namespace engine
