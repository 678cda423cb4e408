// The variant value of property lists, settings, notifications and Java calls.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class Value;
using ValueList = std::vector<Value>;
using ValueMap = std::map<std::string, Value, std::less<>>;

class Value {
public:
    enum class Type { Null, Bool, Int, Float, Double, Text, List, Map };

    Value();
    Value(bool flag);
    Value(int number);
    Value(std::int64_t number);
    Value(float number);
    Value(double number);
    Value(const char* text);
    Value(std::string_view text);
    Value(std::string text);
    Value(ValueList list);
    Value(ValueMap map);
    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    Type type() const;
    bool isNull() const { return type() == Type::Null; }
    bool isText() const { return type() == Type::Text; }
    bool isList() const { return type() == Type::List; }
    bool isMap() const { return type() == Type::Map; }
    bool isNumber() const;

    // Conversions never fail: a text gives its leading number, and what does not convert gives 0 or nothing.
    bool asBool() const;
    int asInt() const;
    std::int64_t asInt64() const;
    float asFloat() const;
    double asDouble() const;
    std::string asString() const;
    const ValueList& asList() const;
    const ValueMap& asMap() const;

    // For writing: a value of another type first becomes an empty list or map.
    ValueList& list();
    ValueMap& map();

    // A member of a map or an element of a list; the null value when there is none.
    const Value& operator[](std::string_view key) const;
    const Value& at(std::size_t index) const;

    bool operator==(const Value& other) const;

private:
    std::variant<std::monostate, bool, std::int64_t, float, double, std::string, ValueList, ValueMap> m_data;
};

} // namespace engine
