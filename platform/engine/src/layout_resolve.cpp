// Resolving a layout file into flat descriptions: fillings first, then included files, then styles, so that
// a widget's own keys win over what it starts from.
#include <cctype>

#include "engine/diagnostics.h"
#include "engine/files.h"
#include "engine/json.h"
#include "layout_builder.h"

namespace engine {
namespace {

constexpr std::string_view kSharedStyles = "ui/styles.json";
// Deeper chains of includes or styles are taken to be cycles.
constexpr int kMostNesting = 8;
// A title keeps this much of its button's width, so that it never reaches the edge.
constexpr float kTitleWidth = 0.88f;

// The path is the one the styles were read from, by which a change of file is noticed.
struct SharedStyles {
    std::string path;
    ValueMap styles;
    ValueMap colors;
};

// Reads the shared file on first use, and again when its name resolves to another path. That
// replaces the maps, so references into them last only until then.
const SharedStyles& sharedStyles() {
    static SharedStyles shared;
    static bool loaded = false;
    const std::string path = files::resolve(kSharedStyles);
    if (loaded && path == shared.path) {
        return shared;
    }
    // Set before reading, so that a missing or malformed file is reported once and not at every
    // lookup. The maps stay empty then.
    loaded = true;
    shared = {path, {}, {}};
    const std::optional<std::string> text = files::read(kSharedStyles);
    const std::optional<Value> root = text ? parseJson(*text) : std::nullopt;
    if (!root || !root->isMap()) {
        reportProblem(std::string(kSharedStyles) +
                      (text ? ": malformed shared styles" : ": missing shared styles"));
        return shared;
    }
    shared.styles = (*root)["styles"].asMap();
    shared.colors = (*root)["colors"].asMap();
    return shared;
}

// The base's keys, then the top's; children of both are kept, the base's first.
ValueMap overlay(ValueMap base, const ValueMap& top) {
    for (const auto& [key, value] : top) {
        // Lists of children are joined, [a] under [b] giving [a, b]; every other key of the top
        // replaces the base's value whole, maps and lists included.
        if (key == "children" && base.contains(key)) {
            ValueList& children = base[key].list();
            children.insert(children.end(), value.asList().begin(), value.asList().end());
        } else {
            base[key] = value;
        }
    }
    return base;
}

bool isNameCharacter(char c) {
    // The cast matters: isalnum is undefined for negative values, which a plain char can have.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// Replaces "$name" throughout a value, going into lists and maps. The keys of maps are left alone,
// and a filling that is put in is not itself filled again here.
Value fill(const Value& value, const ValueMap& fills) {
    if (fills.empty()) {
        return value;
    }
    if (value.isList()) {
        ValueList filled;
        for (const Value& item : value.asList()) {
            filled.push_back(fill(item, fills));
        }
        return filled;
    }
    if (value.isMap()) {
        ValueMap filled;
        for (const auto& [key, item] : value.asMap()) {
            filled[key] = fill(item, fills);
        }
        return filled;
    }
    if (!value.isText()) {
        return value;
    }
    const std::string text = value.asString();
    // A text that is nothing but one name takes the filling with its type: with n as 5, "$n"
    // becomes the number 5, while "x$n" becomes the text "x5".
    if (text.size() > 1 && text[0] == '$') {
        if (const auto whole = fills.find(std::string_view(text).substr(1)); whole != fills.end()) {
            return whole->second;
        }
    }
    std::string filled;
    for (std::size_t at = 0; at < text.size();) {
        if (text[at] != '$') {
            filled += text[at++];
            continue;
        }
        std::size_t end = at + 1;
        while (end < text.size() && isNameCharacter(text[end])) {
            ++end;
        }
        // The longest name that is filled, so that "$i_x" can mean "$i" followed by "_x".
        for (; end > at + 1; --end) {
            // With i as 3, "$i_x" tries "i_x", then "i_", then "i", and gives "3_x".
            if (const auto found = fills.find(std::string_view(text).substr(at + 1, end - at - 1));
                found != fills.end()) {
                filled += found->second.asString();
                break;
            }
        }
        // No name matched, so the "$" stays and the characters after it are copied as plain text.
        if (end == at + 1) {
            filled += '$';
            end = at + 1;
        }
        at = end;
    }
    return filled;
}

// Resolves one layout file. Widgets are flattened from the root down: resolve() repeats a widget
// for its "each" items, resolveOne() flattens one of them and calls resolve() for its children.
// The styles of the files read gather in one map that all widgets share.
class Resolver {
public:
    explicit Resolver(std::string file) : m_file(std::move(file)) {}

    std::optional<Value> resolveRoot() {
        std::optional<ValueMap> root = read(m_file);
        if (!root) {
            return std::nullopt;
        }
        // Before any widget is resolved, so that all of them find the root's styles, and these win
        // over those of included files.
        takeStyles(*root);
        ValueList resolved = resolve(*root, {}, 0);
        // An "each" at the root can give no widget or several. Either is reported; the first of
        // several is used.
        if (resolved.size() != 1) {
            problem("the root must be one widget");
            return resolved.empty() ? std::nullopt : std::optional<Value>(resolved.front());
        }
        return resolved.front();
    }

private:
    void problem(const std::string& what) const { reportProblem(m_file + ": " + what); }

    std::optional<ValueMap> read(const std::string& file) const {
        const std::optional<std::string> text = files::read(file);
        if (!text) {
            reportProblem(file + ": missing layout");
            return std::nullopt;
        }
        std::optional<Value> root = parseJson(*text);
        if (!root || !root->isMap()) {
            reportProblem(file + ": malformed layout");
            return std::nullopt;
        }
        return root->asMap();
    }

    // A layout's own styles; those read first win.
    void takeStyles(ValueMap& root) {
        if (const auto found = root.find("styles"); found != root.end()) {
            for (const auto& [name, style] : found->second.asMap()) {
                // Keeps the style already there, so an included file cannot change one that was
                // read before it.
                m_styles.try_emplace(name, style);
            }
            root.erase(found);
        }
    }

    ValueList resolve(const ValueMap& raw, const ValueMap& fills, int depth) {
        // Counts levels of children. It ends a file that includes itself from one of its own
        // children, which the count in resolveOne() misses as that starts at 0 for each widget.
        if (depth > 64) {
            problem("widgets nested too deeply");
            return {};
        }
        const auto each = raw.find("each");
        if (each == raw.end()) {
            return {resolveOne(raw, fills, depth)};
        }
        // The fillings of each item win over those of `with`.
        ValueMap single = raw;
        single.erase("each");
        ValueMap shared = fills;
        if (const auto with = single.find("with"); with != single.end()) {
            for (const auto& [key, value] : with->second.asMap()) {
                shared[key] = fill(value, fills);
            }
            // Its values are in the shared fillings already. Left in, resolveOne() would lay them
            // over those of each item.
            single.erase(with);
        }
        ValueList widgets;
        for (const Value& item : each->second.asList()) {
            // A fresh copy for each item, so that no filling leaks from one to the next.
            ValueMap filled = shared;
            if (item.isMap()) {
                for (const auto& [key, value] : item.asMap()) {
                    filled[key] = fill(value, fills);
                }
            } else {
                // An item that is not a map fills "$i": each [1, 2] with the name "b$i" gives b1
                // and b2.
                filled["i"] = item;
            }
            widgets.push_back(resolveOne(single, filled, depth));
        }
        return widgets;
    }

    Value resolveOne(const ValueMap& raw, ValueMap fills, int depth) {
        if (const auto with = raw.find("with"); with != raw.end()) {
            // The values of "with" are filled from the outer fillings only, so they cannot refer
            // to each other and their order does not matter.
            const ValueMap outer = fills;
            for (const auto& [key, value] : with->second.asMap()) {
                fills[key] = fill(value, outer);
            }
        }
        ValueMap keys = filled(raw, fills);
        // The included file may itself name an include, which overlay() brings up into the keys
        // for the next round. Each file goes beneath what is gathered so far: size 20 here wins
        // over size 10 in the file.
        for (int included = 0; keys.contains("include"); ++included) {
            const std::string file = keys["include"].asString();
            keys.erase("include");
            if (included == kMostNesting) {
                problem("includes that include each other: " + file);
                break;
            }
            std::optional<ValueMap> base = read(file);
            if (!base) {
                // read() has reported it, and "include" is already erased, so the loop ends with
                // the keys so far.
                continue;
            }
            takeStyles(*base);
            for (const auto& [key, value] : (*base)["with"].asMap()) {
                // The included file's own "with" holds defaults: it supplies only names that the
                // includer left open. They stay in the fillings for the children too.
                fills.try_emplace(key, value);
            }
            keys = overlay(filled(*base, fills), keys);
        }
        // After the includes, so that a style named by an included file counts when the widget
        // names none. The widget's keys go on top of it.
        if (const auto style = keys.find("style"); style != keys.end()) {
            const std::string names = style->second.asString();
            keys.erase(style);
            keys = overlay(expandStyles(names, 0), keys);
        }
        // After the styles, which may supply the title, icon or size, and before the children, so
        // that the new ones are resolved and get their own styles.
        addTitleAndIcon(keys);
        if (const auto children = keys.find("children"); children != keys.end()) {
            ValueList resolved;
            for (const Value& child : children->second.asList()) {
                if (!child.isMap()) {
                    problem("a child that is not an object");
                    continue;
                }
                // One child can become several widgets through "each", or none; they take its
                // place in order.
                for (Value& widget : resolve(child.asMap(), fills, depth + 1)) {
                    resolved.push_back(std::move(widget));
                }
            }
            children->second = std::move(resolved);
        }
        return keys;
    }

    // The widget's keys with the fillings, except its children, which are filled as they are resolved.
    static ValueMap filled(const ValueMap& raw, const ValueMap& fills) {
        ValueMap keys;
        for (const auto& [key, value] : raw) {
            if (key != "with" && key != "each") {
                // Children are kept raw because their own "with" and "each" may give other
                // fillings for the same names.
                keys[key] = key == "children" ? value : fill(value, fills);
            }
        }
        return keys;
    }

    // Names are separated by spaces, and a later one wins over an earlier one; repeated spaces are
    // skipped.
    ValueMap expandStyles(const std::string& names, int depth) {
        ValueMap merged;
        for (std::size_t at = 0; at < names.size();) {
            const std::size_t end = std::min(names.find(' ', at), names.size());
            if (end > at) {
                merged = overlay(std::move(merged), expandStyle(names.substr(at, end - at), depth));
            }
            at = end + 1;
        }
        return merged;
    }

    ValueMap expandStyle(const std::string& name, int depth) {
        const ValueMap* style = nullptr;
        // The layout's own styles hide shared ones of the same name.
        if (const auto own = m_styles.find(name); own != m_styles.end()) {
            style = &own->second.asMap();
        } else if (const auto shared = sharedStyles().styles.find(name);
                   shared != sharedStyles().styles.end()) {
            style = &shared->second.asMap();
        }
        if (!style) {
            problem("no style \"" + name + "\"");
            return {};
        }
        // A copy, because "style" is erased from it while the stored style must stay whole for
        // later widgets.
        ValueMap keys = *style;
        ValueMap base;
        if (const auto parents = keys.find("style"); parents != keys.end()) {
            // Styles that start from each other would recurse without end; beyond this depth the
            // style counts as empty.
            if (depth == kMostNesting) {
                problem("styles that start from each other: " + name);
                return {};
            }
            base = expandStyles(parents->second.asString(), depth + 1);
            keys.erase(parents);
        }
        // A style's own keys win over those of the styles it starts from.
        return overlay(std::move(base), keys);
    }

    // The title and the icon become children of their own, so that a clone has them as they are.
    static void addTitleAndIcon(ValueMap& keys) {
        ValueList added;
        if (const auto icon = keys.find("icon"); icon != keys.end()) {
            ValueMap child{{"type", "image"}, {"name", "icon"}, {"image", icon->second}};
            if (const auto side = keys.find("iconSize"); side != keys.end()) {
                // A single number makes a square icon: 32 becomes [32, 32].
                child["size"] = side->second.isList() ? side->second : ValueList{side->second, side->second};
            }
            added.push_back(std::move(child));
        }
        if (const auto title = keys.find("title"); title != keys.end()) {
            ValueMap child{
                {"type", "label"}, {"name", "title"}, {"style", "caption"}, {"text", title->second}};
            if (const auto size = keys.find("titleSize"); size != keys.end()) {
                child["fontSize"] = size->second;
            }
            if (const Value& size = keys["size"]; size.isList()) {
                // A width of 200 leaves 176 for the title.
                child["fit"] = size.at(0).asFloat() * kTitleWidth;
            }
            added.push_back(std::move(child));
        }
        // These now live in the children, so they must not remain as keys of the widget.
        for (const char* key : {"icon", "iconSize", "title", "titleSize"}) {
            keys.erase(key);
        }
        if (!added.empty()) {
            // The widget's other children come first, then the icon, then the title.
            keys = overlay(std::move(keys), {{"children", added}});
        }
    }

    std::string m_file;
    ValueMap m_styles;
};

// Gives 0 to 15 for a digit in either case, and -1 for any other character.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

} // namespace

std::optional<Value> LayoutBuilder::resolveFile(std::string_view file) {
    return Resolver(std::string(file)).resolveRoot();
}

std::optional<Color> LayoutBuilder::parseColor(const Value& value) {
    std::string text = value.asString();
    if (!text.starts_with('#')) {
        const ValueMap& colors = sharedStyles().colors;
        // A name is looked up once; the shared colour must itself be hex digits, not another name.
        const auto named = colors.find(text);
        if (named == colors.end()) {
            return std::nullopt;
        }
        text = named->second.asString();
    }
    // The "#" with three or four pairs of digits. This check also keeps the loop below within the
    // four channels.
    if (text.size() != 7 && text.size() != 9) {
        return std::nullopt;
    }
    std::uint8_t channels[4] = {0, 0, 0, 255};
    // Channel n sits at characters 2n + 1 and 2n + 2: "#ff8000" gives 255, 128, 0 and keeps the
    // alpha of 255 set above.
    for (std::size_t channel = 0; channel * 2 + 1 < text.size(); ++channel) {
        const int high = hexDigit(text[channel * 2 + 1]);
        const int low = hexDigit(text[channel * 2 + 2]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        channels[channel] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

} // namespace engine
