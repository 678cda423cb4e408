// Property lists in their XML form: a dictionary of keys and values inside a plist element.
#include <cctype>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <pugixml.hpp>
#include <sstream>

#include "engine/diagnostics.h"
#include "engine/files.h"
#include "number_text.h"

namespace engine::files {
namespace {

// Our files nest a few levels; anything far deeper is damage, and reading it would cost the stack.
constexpr int kMaxDepth = 64;

std::optional<Value> readValue(const pugi::xml_node& node, int depth);

// Walks the children as pairs, a key element and then the element holding its value. One malformed
// pair or unreadable value gives up the whole dictionary rather than returning part of it; a dict
// without children yields an empty map, not nullopt.
std::optional<ValueMap> readDictionary(const pugi::xml_node& node, int depth) {
    ValueMap members;
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element) {
            continue;
        }
        if (std::string_view(child.name()) != "key") {
            return std::nullopt;
        }
        pugi::xml_node element = child.next_sibling();
        while (element && element.type() != pugi::node_element) {
            element = element.next_sibling();
        }
        if (!element) {
            return std::nullopt;
        }
        // Members sit one level below their dictionary: with the outermost at 0, its values are
        // read at 1, and a value at 65 is refused.
        std::optional<Value> member = readValue(element, depth + 1);
        if (!member) {
            return std::nullopt;
        }
        // When a key occurs twice, the later value replaces the earlier.
        members.insert_or_assign(child.text().get(), std::move(*member));
        // The value is already consumed, so the loop must go on from it; otherwise it would be met
        // as the next child and refused for not being a key.
        child = element;
    }
    return members;
}

// Reads the whole text as one number. std::from_chars takes neither leading blanks nor a plus
// sign, so both are stripped first: " +12 " becomes 12, while "12px", an empty text and a number
// outside the type's range give nullopt.
template <typename Number>
std::optional<Value> readNumber(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
        text.remove_prefix(1);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
        text.remove_suffix(1);
    }
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return Value(number);
}

// Chooses by element name. nullopt means damage and travels up through the enclosing lists and
// dictionaries, whereas an empty Value is a valid result that gets stored.
std::optional<Value> readValue(const pugi::xml_node& node, int depth) {
    if (depth > kMaxDepth) {
        return std::nullopt;
    }
    const std::string_view kind = node.name();
    if (kind == "string" || kind == "date") {
        return Value(node.text().get());
    }
    if (kind == "integer") {
        return readNumber<std::int64_t>(node.text().get());
    }
    if (kind == "real") {
        return readNumber<double>(node.text().get());
    }
    if (kind == "true" || kind == "false") {
        return Value(kind == "true");
    }
    if (kind == "dict") {
        std::optional<ValueMap> members = readDictionary(node, depth);
        return members ? std::optional<Value>(Value(std::move(*members))) : std::nullopt;
    }
    if (kind == "array") {
        ValueList elements;
        for (const pugi::xml_node& child : node.children()) {
            if (child.type() != pugi::node_element) {
                continue;
            }
            std::optional<Value> element = readValue(child, depth + 1);
            if (!element) {
                return std::nullopt;
            }
            elements.push_back(std::move(*element));
        }
        return Value(std::move(elements));
    }
    // Reached when one key directly follows another, as readDictionary then offers the second as
    // the first one's value, or when a key stands in an array.
    if (kind == "key") {
        return std::nullopt; // a key with no value
    }
    // A kind we never write (such as data) reads as nothing rather than spoiling the whole file.
    return Value();
}

void writeValue(pugi::xml_node parent, const Value& value);

// Each key goes directly before its value, the order by which readDictionary pairs them.
void writeDictionary(pugi::xml_node node, const ValueMap& members) {
    for (const auto& [key, member] : members) {
        node.append_child("key").text().set(key.c_str());
        writeValue(node, member);
    }
}

void writeValue(pugi::xml_node parent, const Value& value) {
    switch (value.type()) {
        // A property list has no null; an empty text reads the same through every conversion.
        case Value::Type::Null: parent.append_child("string"); break;
        case Value::Type::Bool: parent.append_child(value.asBool() ? "true" : "false"); break;
        case Value::Type::Int: parent.append_child("integer").text().set(value.asString().c_str()); break;
        case Value::Type::Float:
            parent.append_child("real").text().set(shortestText(value.asFloat()).c_str());
            break;
        case Value::Type::Double:
            parent.append_child("real").text().set(shortestText(value.asDouble()).c_str());
            break;
        case Value::Type::Text: parent.append_child("string").text().set(value.asString().c_str()); break;
        case Value::Type::List: {
            pugi::xml_node array = parent.append_child("array");
            for (const Value& element : value.asList()) {
                writeValue(array, element);
            }
            break;
        }
        case Value::Type::Map: writeDictionary(parent.append_child("dict"), value.asMap()); break;
    }
}

// The comment that ends a file written here: the check of every byte before it.
constexpr std::string_view kCheckOpening = "<!-- check ";
constexpr std::string_view kCheckClosing = " -->";
constexpr std::size_t kCheckDigits = 16;

bool passesCheck(std::string_view xml) {
    const std::size_t opening = xml.rfind(kCheckOpening);
    if (opening == std::string_view::npos) {
        return true; // as older versions wrote it
    }
    std::string_view rest = xml.substr(opening + kCheckOpening.size());
    // The writer ends the file with a line feed, which has to go before the length is compared.
    while (!rest.empty() && std::isspace(static_cast<unsigned char>(rest.back()))) {
        rest.remove_suffix(1);
    }
    // Exactly 20 characters may remain, 16 digits and the 4 of the closing, so a comment cut
    // short, or anything but blanks after it, fails.
    return rest.size() == kCheckDigits + kCheckClosing.size() && rest.ends_with(kCheckClosing) &&
           rest.substr(0, kCheckDigits) == checkOf(xml.substr(0, opening));
}

// Whether the path lies in the player's folder, where an unreadable file is set aside.
bool inWritableFolder(const std::string& path) {
    if (writablePath().empty()) {
        return false;
    }
    namespace fs = std::filesystem;
    std::error_code error;
    // Resolving links and dot segments first keeps a path such as saves/../other from counting as
    // inside saves.
    const std::string file = fs::weakly_canonical(path, error).string();
    std::string folder = fs::weakly_canonical(writablePath(), error).string();
    // Without the closing slash, a folder /data/save would also claim /data/save2/file.
    if (folder.empty() || folder.back() != '/') {
        folder += '/';
    }
    return file.starts_with(folder);
}

} // namespace

// Tests the raw bytes before parsing them. Each failure gives the same nullopt, so callers cannot
// tell a failed check from bad XML or a wrong root.
std::optional<ValueMap> parsePropertyList(std::string_view xml) {
    if (!passesCheck(xml)) {
        return std::nullopt;
    }
    pugi::xml_document document;
    // Texts come back exactly: blank ones are kept, and a carriage return, which the writer leaves as it is,
    // is not turned into a line feed.
    const unsigned options = (pugi::parse_default & ~pugi::parse_eol) | pugi::parse_ws_pcdata_single;
    if (!document.load_buffer(xml.data(), xml.size(), options, pugi::encoding_utf8)) {
        return std::nullopt;
    }
    const pugi::xml_node root = document.document_element();
    if (std::string_view(root.name()) != "plist") {
        return std::nullopt;
    }
    const pugi::xml_node dictionary =
        root.find_child([](const pugi::xml_node& node) { return node.type() == pugi::node_element; });
    // With no element inside the plist, dictionary is a null node whose name is empty, and it is
    // refused here as well.
    if (std::string_view(dictionary.name()) != "dict") {
        return std::nullopt;
    }
    return readDictionary(dictionary, 0);
}

std::string formatPropertyList(const ValueMap& dictionary) {
    pugi::xml_document document;
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    pugi::xml_node root = document.append_child("plist");
    root.append_attribute("version") = "1.0";
    writeDictionary(root.append_child("dict"), dictionary);
    std::ostringstream text;
    document.save(text, "\t", pugi::format_indent, pugi::encoding_utf8);
    std::string xml = text.str();
    // The check is computed before the comment is added, over the same bytes that passesCheck
    // takes. Declaration and indentation are among them, so any step that reformats the text has
    // to come before this line.
    xml += std::string(kCheckOpening) + checkOf(xml) + std::string(kCheckClosing) + "\n";
    return xml;
}

// A name that does not resolve returns at once. After that, a file that fails is set aside if it
// lies in the writable folder; elsewhere it stays in place and is reported.
std::optional<ValueMap> readPropertyList(std::string_view name) {
    const std::string path = resolve(name);
    if (path.empty()) {
        return std::nullopt;
    }
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    // Measured before reading, so that an oversized file is not loaded. If the size cannot be had,
    // the attempt goes on and read decides.
    if (!error && size > kLargestPropertyList) {
        reportProblem(path + " is larger than a property list may be; it is not read");
        if (inWritableFolder(path)) {
            setAside(path);
        }
        return std::nullopt;
    }
    const std::optional<std::string> bytes = read(path);
    std::optional<ValueMap> dictionary = bytes ? parsePropertyList(*bytes) : std::nullopt;
    if (!dictionary) {
        if (inWritableFolder(path)) {
            setAside(path);
        } else {
            reportProblem("Cannot read the property list " + path);
        }
    }
    return dictionary;
}

bool writePropertyList(const std::string& path, const ValueMap& dictionary) {
    return write(path, formatPropertyList(dictionary));
}

std::optional<ValueMap> readKeptPropertyList(const std::string& path) {
    std::optional<ValueMap> dictionary;
    // The callback both judges the bytes and keeps what it parsed. Each call overwrites
    // dictionary, so a rejected candidate leaves nothing behind; without a call the result stays
    // nullopt.
    readKept(path, kLargestPropertyList, [&dictionary](std::string_view bytes) {
        dictionary = parsePropertyList(bytes);
        return dictionary.has_value();
    });
    return dictionary;
}

bool writeKeptPropertyList(const std::string& path, const ValueMap& dictionary) {
    return writeKept(path, formatPropertyList(dictionary));
}

} // namespace engine::files
