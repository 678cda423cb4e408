#include "engine/notifications.h"

#include <memory>
#include <string>

namespace engine::notifications {
namespace {

struct Registration {
    const void* owner;
    std::string name;
    Observer observer;
    bool active = true;
};

// In the order of observing. A post works on a copy of the matching entries, so observers may change the
// list while they are called; an entry dropped meanwhile is marked and skipped.
std::vector<std::shared_ptr<Registration>>& registry() {
    // Never destroyed: nodes that stop observing may die after the exit handlers.
    static auto& entries = *new std::vector<std::shared_ptr<Registration>>;
    return entries;
}

template <typename Predicate>
void dropWhere(Predicate matches) {
    auto& entries = registry();
    std::erase_if(entries, [&](const std::shared_ptr<Registration>& entry) {
        if (!matches(*entry)) {
            return false;
        }
        entry->active = false;
        return true;
    });
}

} // namespace

void observe(const void* owner, std::string_view name, Observer observer) {
    remove(owner, name);
    if (observer) {
        registry().push_back(
            std::make_shared<Registration>(Registration{owner, std::string(name), std::move(observer)}));
    }
}

void remove(const void* owner, std::string_view name) {
    dropWhere([&](const Registration& entry) { return entry.owner == owner && entry.name == name; });
}

void removeAll(const void* owner) {
    dropWhere([&](const Registration& entry) { return entry.owner == owner; });
}

void post(std::string_view name, const Value& object) {
    std::vector<std::shared_ptr<Registration>> called;
    for (const auto& entry : registry()) {
        if (entry->name == name) {
            called.push_back(entry);
        }
    }
    // The object may belong to an observer that goes away during the call.
    const Value kept = object; // NOLINT(performance-unnecessary-copy-initialization)
    for (const auto& entry : called) {
        // The copy in `called` keeps the function alive should it stop observing while it runs.
        if (entry->active) {
            entry->observer(kept);
        }
    }
}

} // namespace engine::notifications
