// A list of people with tick boxes, a select-all box and a search field, as the buddy popup and both tabs of
// the invite panel show it.
#pragma once

#include "engine/ui.h"

class FriendList {
public:
    struct Entry {
        std::string id;
        std::string name;
        engine::WidgetPtr row;
    };

    // Takes over the list, the select-all box and the search field of the panel, with no rows.
    void attach(engine::Node& panel, std::function<void()> onTicksChanged);
    // Appends a row made from the layout, with the name filled in.
    engine::WidgetPtr add(std::string_view layoutFile, std::string id, std::string name);
    // Nothing ticked, nothing searched for.
    void reset();

    const std::vector<Entry>& entries() const { return m_entries; }
    std::vector<std::string> tickedIds() const;

private:
    void ticksChanged();
    void selectAll(bool checked);
    void textSearch();

    std::vector<Entry> m_entries;
    std::shared_ptr<engine::ListView> m_view;
    std::shared_ptr<engine::CheckBox> m_selectAll;
    std::shared_ptr<engine::TextField> m_search;
    std::function<void()> m_onTicksChanged;
};

// Opens the lobby of a friend match in place of the hub, to challenge these users.
void challengeFriends(const std::vector<std::string>& userIds, const engine::WidgetPtr& layout);
