// Look-ups in a vector or array that no index can overrun.
#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>

template <class List>
bool isIndexOf(const List& list, std::int64_t index) {
    return index >= 0 && index < std::ssize(list);
}

// Null outside the list.
template <class List>
auto* entryAt(List& list, std::int64_t index) {
    return isIndexOf(list, index) ? &list[static_cast<std::size_t>(index)] : nullptr;
}

// The nearest entry; a value-initialised one when the list is empty.
template <class List>
typename List::value_type clampedAt(const List& list, std::int64_t index) {
    if (list.empty()) {
        return {};
    }
    return list[static_cast<std::size_t>(std::clamp<std::int64_t>(index, 0, std::ssize(list) - 1))];
}

template <class List, class Value>
bool contains(const List& list, const Value& value) {
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

// The first entry whose member equals the value, or null: findBy(rows, &ShopStruct::itemId, 8).
template <class List, class Member, class Value>
auto* findBy(List& list, Member member, const Value& value) {
    auto found =
        std::find_if(list.begin(), list.end(), [&](const auto& entry) { return entry.*member == value; });
    return found == list.end() ? nullptr : &*found;
}
