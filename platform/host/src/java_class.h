// Defines the static methods of one Java class.
#pragma once

#include <functional>
#include <string>

#include "engine/java.h"

namespace host {

// A call's arguments as one list value, so that reading past their end is harmless.
using Arguments = const engine::Value&;

class JavaClass {
public:
    explicit JavaClass(const char* path) : m_path(path) {}

    // In the parameters an "S" stands for a string and a "B" for a bundle.
    void method(const char* name, std::string_view parameters, std::string_view result,
                std::function<engine::Value(Arguments)> body) const {
        engine::java::define(
            m_path, name, "(" + spelledOut(parameters) + ")" + spelledOut(result),
            [body = std::move(body)](const engine::ValueList& arguments) { return body(arguments); });
    }

    void procedure(const char* name, std::string_view parameters, std::function<void(Arguments)> body) const {
        method(name, parameters, "V", [body = std::move(body)](Arguments arguments) {
            body(arguments);
            return engine::Value();
        });
    }

private:
    static std::string spelledOut(std::string_view types) {
        std::string signature;
        for (const char type : types)
            signature += type == 'S'   ? "Ljava/lang/String;"
                         : type == 'B' ? "Landroid/os/Bundle;"
                                       : std::string(1, type);
        return signature;
    }

    const char* m_path;
};

} // namespace host
