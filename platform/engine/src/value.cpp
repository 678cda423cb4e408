/*
 * Holds a value of one of several types and reads it as whichever type the caller asks for. The
 * reading functions switch on the type held and convert: texts go through the leading-number
 * readers, and a type without a conversion gives 0, false or an empty text. Lookups that find
 * nothing return references to shared empty objects, so calls can be chained without checks. The
 * non-const list() and map() differ: they may replace what the value holds.
 */
#include "engine/value.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

#include "number_text.h"

namespace engine {
namespace {

// A function-local static, because operator[] and at() return references that must outlive the
// call; the same object answers every miss.
const Value& nullValue() {
    static const Value value;
    return value;
}

const ValueList& emptyList() {
    static const ValueList list;
    return list;
}

const ValueMap& emptyMap() {
    static const ValueMap map;
    return map;
}

// The blanks are listed out so that the result does not depend on the locale, as that of
// std::isspace would.
bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// The text from its first non-blank character, as the C library's number readers skip it.
std::string_view skipBlanks(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size() && isSpace(text[start])) {
        ++start;
    }
    return text.substr(start);
}

// The leading whole number of a text, clamped to the range; 0 when it does not start with one.
std::int64_t leadingInteger(std::string_view text) {
    text = skipBlanks(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    std::uint64_t magnitude = 0;
    const char* end = text.data() + text.size();
    // An unsigned target accepts no sign, so a second one, as in "+-5", leaves stop at the start
    // and gives 0. A number out of range also leaves magnitude unset, but moves stop past its
    // digits, which tells the two failures apart.
    const auto [stop, error] = std::from_chars(text.data(), end, magnitude);
    constexpr std::uint64_t kLargest = std::numeric_limits<std::int64_t>::max();
    if (stop == text.data()) {
        return 0;
    }
    // -9223372036854775808 lands here too: its magnitude is one above kLargest, and the clamp
    // gives exactly that value.
    if (error == std::errc::result_out_of_range || magnitude > kLargest) {
        return negative ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
    }
    const auto value = static_cast<std::int64_t>(magnitude);
    return negative ? -value : value;
}

// The leading decimal number of a text, whatever the locale; 0 when it does not start with one. Hexadecimal,
// infinities and "nan" are not numbers here.
double leadingReal(std::string_view text) {
    text = skipBlanks(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // std::from_chars would itself accept "inf", "nan" and a minus sign, so the first character
    // must be a digit or a point. "0x10" gets through, but reading stops at the x and gives 0.
    if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text.front())) || text.front() == '.')) {
        return 0;
    }
    double value = 0;
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range) {
        // Too large or too small: the sign of the exponent tells which.
        const std::string_view number = text.substr(0, static_cast<std::size_t>(stop - text.data()));
        const std::size_t exponent = number.find_first_of("eE");
        const bool tiny =
            exponent != std::string_view::npos && exponent + 1 < number.size() && number[exponent + 1] == '-';
        // std::from_chars leaves value untouched when out of range, so it is set here: 1e400
        // becomes the largest finite double and 1e-400 becomes 0.
        value = tiny ? 0 : std::numeric_limits<double>::max();
    } else if (error != std::errc{}) {
        return 0;
    }
    return negative ? -value : value;
}

std::int64_t realToInteger(double number) {
    if (std::isnan(number)) {
        return 0;
    }
    // This literal rounds to 2^63, one above the largest int64, so >= also keeps 2^63 itself from
    // the cast, which would be undefined for it. Within the limits the cast drops the fraction:
    // -2.9 gives -2.
    constexpr double kLimit = 9223372036854775807.0;
    if (number >= kLimit) {
        return std::numeric_limits<std::int64_t>::max();
    }
    if (number <= -kLimit) {
        return std::numeric_limits<std::int64_t>::min();
    }
    return static_cast<std::int64_t>(number);
}

// `word` must be given in lower case, since only the characters of `text` are lowered.
bool equalsIgnoringCase(std::string_view text, std::string_view word) {
    if (text.size() != word.size()) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != word[i]) {
            return false;
        }
    }
    return true;
}

} // namespace

Value::Value() = default;
Value::Value(bool flag) : m_data(flag) {}
Value::Value(int number) : m_data(std::int64_t{number}) {}
Value::Value(std::int64_t number) : m_data(number) {}
Value::Value(float number) : m_data(number) {}
Value::Value(double number) : m_data(number) {}
Value::Value(const char* text) : m_data(std::string(text ? text : "")) {}
Value::Value(std::string_view text) : m_data(std::string(text)) {}
Value::Value(std::string text) : m_data(std::move(text)) {}
Value::Value(ValueList list) : m_data(std::move(list)) {}
Value::Value(ValueMap map) : m_data(std::move(map)) {}
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

Value::Type Value::type() const {
    // The enumerators of Type must stand in the order of the alternatives of m_data, since the
    // index is cast straight to one.
    return static_cast<Type>(m_data.index());
}

bool Value::isNumber() const {
    const Type kind = type();
    return kind == Type::Int || kind == Type::Float || kind == Type::Double;
}

bool Value::asBool() const {
    switch (type()) {
        case Type::Bool: return std::get<bool>(m_data);
        case Type::Int: return std::get<std::int64_t>(m_data) != 0;
        case Type::Float: return std::get<float>(m_data) != 0;
        case Type::Double: return std::get<double>(m_data) != 0;
        case Type::Text: {
            const std::string_view text = skipBlanks(std::get<std::string>(m_data));
            // What a flag becomes as text reads back as that flag.
            if (equalsIgnoringCase(text, "true")) {
                return true;
            }
            // Any other text is true when it starts with a number other than zero: "0.5" is true,
            // "false" and "yes" are not.
            return leadingReal(text) != 0;
        }
        default: return false;
    }
}

int Value::asInt() const {
    const std::int64_t wide = asInt64();
    if (wide > std::numeric_limits<int>::max()) {
        return std::numeric_limits<int>::max();
    }
    if (wide < std::numeric_limits<int>::min()) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(wide);
}

std::int64_t Value::asInt64() const {
    switch (type()) {
        case Type::Bool: return std::get<bool>(m_data) ? 1 : 0;
        case Type::Int: return std::get<std::int64_t>(m_data);
        case Type::Float: return realToInteger(std::get<float>(m_data));
        case Type::Double: return realToInteger(std::get<double>(m_data));
        // "1e3" gives 1 here but 1000 through asDouble(), because this reader stops at the first
        // character that is not a digit.
        case Type::Text: return leadingInteger(std::get<std::string>(m_data));
        default: return 0;
    }
}

float Value::asFloat() const {
    const double wide = asDouble();
    // A finite number beyond a float's range, such as -1e300, becomes the largest float with its
    // sign kept; infinities and NaN skip the clamp and stay what they are.
    if (std::isfinite(wide) && std::fabs(wide) > std::numeric_limits<float>::max()) {
        return std::copysign(std::numeric_limits<float>::max(), static_cast<float>(wide));
    }
    return static_cast<float>(wide);
}

double Value::asDouble() const {
    switch (type()) {
        case Type::Bool: return std::get<bool>(m_data) ? 1 : 0;
        case Type::Int: return static_cast<double>(std::get<std::int64_t>(m_data));
        case Type::Float: return std::get<float>(m_data);
        case Type::Double: return std::get<double>(m_data);
        case Type::Text: return leadingReal(std::get<std::string>(m_data));
        default: return 0;
    }
}

std::string Value::asString() const {
    switch (type()) {
        case Type::Bool: return std::get<bool>(m_data) ? "true" : "false";
        case Type::Int: return std::to_string(std::get<std::int64_t>(m_data));
        case Type::Float: return shortestText(std::get<float>(m_data));
        case Type::Double: return shortestText(std::get<double>(m_data));
        case Type::Text: return std::get<std::string>(m_data);
        default: return "";
    }
}

const ValueList& Value::asList() const {
    const auto* list = std::get_if<ValueList>(&m_data);
    return list ? *list : emptyList();
}

const ValueMap& Value::asMap() const {
    const auto* map = std::get_if<ValueMap>(&m_data);
    return map ? *map : emptyMap();
}

ValueList& Value::list() {
    // Anything else held is discarded, so a default-made value turns into a list on first use. The
    // reference is good only while the value goes on holding that list.
    if (!std::holds_alternative<ValueList>(m_data)) {
        m_data = ValueList{};
    }
    return std::get<ValueList>(m_data);
}

ValueMap& Value::map() {
    if (!std::holds_alternative<ValueMap>(m_data)) {
        m_data = ValueMap{};
    }
    return std::get<ValueMap>(m_data);
}

const Value& Value::operator[](std::string_view key) const {
    const ValueMap& members = asMap();
    const auto found = members.find(key);
    return found == members.end() ? nullValue() : found->second;
}

const Value& Value::at(std::size_t index) const {
    const ValueList& elements = asList();
    return index < elements.size() ? elements[index] : nullValue();
}

bool Value::operator==(const Value& other) const {
    // The type counts as well: an Int 1 and a Double 1.0 are unequal, though both read as 1.
    return m_data == other.m_data;
}

} // namespace engine
