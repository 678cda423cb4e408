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
        case Value::Type::Text: {
            const std::string& text = value.asString();
            writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
            break;
        }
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
                writer.Key(key.data(), static_cast<rapidjson::SizeType>(key.size()));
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
