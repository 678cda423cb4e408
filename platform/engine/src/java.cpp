/*
 * A table of callable methods, looked up by the exact class name, method name and signature
 * together, so overloads with different signatures are separate entries.
 */
#include "engine/java.h"

#include <map>
#include <memory>
#include <string>
#include <tuple>

namespace engine::java {
namespace {

using Key = std::tuple<std::string, std::string, std::string>;

std::map<Key, std::shared_ptr<Method>>& methods() {
    static std::map<Key, std::shared_ptr<Method>> table;
    return table;
}

} // namespace

Value call(std::string_view className, std::string_view name, std::string_view signature,
           const ValueList& arguments) {
    const auto found = methods().find(Key(className, name, signature));
    if (found == methods().end()) {
        // An undefined method is no error here: the caller gets a default Value.
        return {};
    }
    // A method may define or forget methods while it runs.
    const std::shared_ptr<Method> method = found->second;
    return (*method)(arguments);
}

void define(std::string_view className, std::string_view name, std::string_view signature, Method method) {
    Key key(className, name, signature);
    // An empty method removes the entry. Otherwise a new object replaces the old one, which a call
    // in progress still holds.
    if (method) {
        methods()[std::move(key)] = std::make_shared<Method>(std::move(method));
    } else {
        methods().erase(key);
    }
}

void forgetAll() {
    methods().clear();
}

} // namespace engine::java
