#include "engine/json.h"

#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <charconv>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// Deeper nesting than this is no file of ours, and building it would cost the stack on the way out.
constexpr std::size_t kMaxDepth = 256;

// Builds a value from the reader's events without recursion, so that depth costs no stack.
class Builder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, Builder> {
public:
    bool Null() { return add(Value()); }
    bool Bool(bool flag) { return add(Value(flag)); }
    bool Int(int number) { return add(Value(number)); }
    bool Uint(unsigned number) { return add(Value(static_cast<std::int64_t>(number))); }
    bool Int64(std::int64_t number) { return add(Value(number)); }
    bool Uint64(std::uint64_t number) {
        if (number > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            return add(Value(static_cast<double>(number)));
        }
        return add(Value(static_cast<std::int64_t>(number)));
    }
    bool Double(double number) { return add(Value(number)); }
    bool String(const char* text, rapidjson::SizeType length, bool) {
        return add(Value(std::string_view(text, length)));
    }
    bool Key(const char* text, rapidjson::SizeType length, bool) {
        m_stack.back().key.assign(text, length);
        return true;
    }
    bool StartObject() { return open(Value(ValueMap{})); }
    bool EndObject(rapidjson::SizeType) { return close(); }
    bool StartArray() { return open(Value(ValueList{})); }
    bool EndArray(rapidjson::SizeType) { return close(); }

    Value take() { return std::move(m_result); }

private:
    struct Open {
        Value container;
        std::string key;
    };

    bool add(Value value) {
        if (m_stack.empty()) {
            m_result = std::move(value);
            return true;
        }
        Open& top = m_stack.back();
        if (top.container.isMap()) {
            top.container.map().insert_or_assign(std::move(top.key), std::move(value));
            top.key.clear();
        } else {
            top.container.list().push_back(std::move(value));
        }
        return true;
    }

    bool open(Value container) {
        if (m_stack.size() >= kMaxDepth) {
            return false;
        }
        m_stack.push_back({std::move(container), {}});
        return true;
    }

    bool close() {
        Value done = std::move(m_stack.back().container);
        m_stack.pop_back();
        return add(std::move(done));
    }

    std::vector<Open> m_stack;
    Value m_result;
};

// The length of the well-formed UTF-8 sequence at the start of the text, or 0.
std::size_t sequenceLength(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) {
        return 1;
    }
    std::size_t length = 0;
    char32_t point = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        point = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        point = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        point = lead & 0x07;
    } else {
        return 0;
    }
    if (text.size() < length) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) {
            return 0;
        }
        point = (point << 6) | (byte(i) & 0x3F);
    }
    constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool surrogate = point >= 0xD800 && point <= 0xDFFF;
    return point < kSmallest[length] || surrogate || point > 0x10FFFF ? 0 : length;
}

// JSON text is UTF-8, and a reader refuses anything else; a text that is not gets U+FFFD for each bad byte.
std::string wellFormed(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    while (!text.empty()) {
        const std::size_t length = sequenceLength(text);
        if (length == 0) {
            result += "\xEF\xBF\xBD";
            text.remove_prefix(1);
        } else {
            result.append(text.substr(0, length));
            text.remove_prefix(length);
        }
    }
    return result;
}

void writeText(rapidjson::Writer<rapidjson::StringBuffer>& writer, const std::string& text, bool key) {
    const std::string clean = wellFormed(text);
    const auto length = static_cast<rapidjson::SizeType>(clean.size());
    if (key) {
        writer.Key(clean.data(), length);
    } else {
        writer.String(clean.data(), length);
    }
}

// Only values made by code reach here, and parsed ones are bounded, so recursion is safe.
void write(rapidjson::Writer<rapidjson::StringBuffer>& writer, const Value& value) {
    switch (value.type()) {
        case Value::Type::Null: writer.Null(); break;
        case Value::Type::Bool: writer.Bool(value.asBool()); break;
        case Value::Type::Int: writer.Int64(value.asInt64()); break;
        case Value::Type::Float:
        case Value::Type::Double: {
            // JSON has no infinities or "not a number". A float is written in its own shortest form, so that
            // 0.1f reads back as 0.1.
            if (!std::isfinite(value.asDouble())) {
                writer.Null();
                break;
            }
            char buffer[64];
            const auto result = value.type() == Value::Type::Float
                                    ? std::to_chars(buffer, buffer + sizeof buffer, value.asFloat())
                                    : std::to_chars(buffer, buffer + sizeof buffer, value.asDouble());
            std::string number(buffer, result.ptr);
            if (number.find_first_of(".eE") == std::string::npos) {
                number += ".0"; // still a real number when read back
            }
            writer.RawValue(number.data(), number.size(), rapidjson::kNumberType);
            break;
        }
        case Value::Type::Text: writeText(writer, value.asString(), false); break;
        case Value::Type::List:
            writer.StartArray();
            for (const Value& element : value.asList()) {
                write(writer, element);
            }
            writer.EndArray();
            break;
        case Value::Type::Map:
            writer.StartObject();
            for (const auto& [key, member] : value.asMap()) {
                writeText(writer, key, true);
                write(writer, member);
            }
            writer.EndObject();
            break;
    }
}

} // namespace

std::optional<Value> parseJson(std::string_view text) {
    // The reader takes a zero byte for the end of the text, which would hide what follows it.
    if (text.find('\0') != std::string_view::npos) {
        return std::nullopt;
    }
    rapidjson::MemoryStream stream(text.data(), text.size());
    rapidjson::Reader reader;
    Builder builder;
    constexpr unsigned kFlags = rapidjson::kParseIterativeFlag | rapidjson::kParseValidateEncodingFlag;
    if (reader.Parse<kFlags>(stream, builder).IsError()) {
        return std::nullopt;
    }
    return builder.take();
}

std::string toJson(const Value& value) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    write(writer, value);
    return std::string(buffer.GetString(), buffer.GetSize());
}

} // namespace engine
