// A list of people with tick boxes, a select-all box and a search field, as the buddy popup and both tabs of
// the invite panel show it.
#pragma once

#include <utility>

#include "engine/ui.h"

// At most this many rows are shown at a time, around the one last chosen.
inline constexpr int kFriendWindowRows = 20;
// Select-all ticks this many rows at most.
inline constexpr int kFriendSelectAllRows = 50;

// The rows [first, last) shown when row `selected` of `rowCount` was chosen; an index past the end counts as
// the last row.
std::pair<int, int> friendRowWindow(int selected, int rowCount);

// "facebookInvImg/<key>_50.jpg" in the writable folder when it exists, else the default face. A key that
// could reach outside that folder also gives the default face.
std::string friendPicturePath(const std::string& key);

class FriendList {
public:
    struct Entry {
        std::string id;
        std::string name;
        engine::WidgetPtr row;
    };

    // Takes over the list, the select-all box and the search field of the panel, with no rows; the panel's
    // "empty_note", where it has one, is shown while the list has no one in it.
    void attach(engine::Node& panel, std::function<void()> onTicksChanged);
    // Appends a row made from the layout, with the name filled in.
    engine::WidgetPtr add(std::string_view layoutFile, std::string id, std::string name);
    // Nothing ticked, nothing searched for, the window at the top.
    void reset();
    // Shows only the rows of friendRowWindow around that row.
    void showWindow(int selected);
    // Unticks the row without telling anyone.
    void untick(std::size_t index);
    bool isTicked(std::size_t index) const;
    int tickedCount() const;
    void clear();

    const std::vector<Entry>& entries() const { return m_entries; }
    std::vector<std::string> tickedIds() const;

private:
    void ticksChanged();
    void selectAll(bool checked);
    void textSearch();
    void showEmptyNote();

    std::vector<Entry> m_entries;
    engine::NodePtr m_emptyNote;
    std::shared_ptr<engine::ListView> m_view;
    std::shared_ptr<engine::CheckBox> m_selectAll;
    std::shared_ptr<engine::TextField> m_search;
    std::function<void()> m_onTicksChanged;
};

// Opens the lobby of a friend match in place of the hub, to challenge these users.
void challengeFriends(const std::vector<std::string>& userIds, const engine::WidgetPtr& layout);
