/*
 * Keeps people as rows with tick boxes, narrows them by a search text and reports changed ticks to
 * the owner through a callback. m_entries holds each person with the row widget and is what ticks,
 * counts and ids are read from; the list view holds only the rows now on offer, so a search can
 * take rows out and reset() can put them back. attach() finds the widgets and wires their
 * handlers; before it, the other methods work on the entries alone. challengeFriends stands apart:
 * it puts user ids into the session and swaps the hub for the lobby.
 */
#include "multiplayer/screens/friend_list.h"

#include <algorithm>

#include "backend/social/file_utils.h"
#include "core/constants/asset_names.h"
#include "core/constants/node_tags.h"
#include "core/media_player.h"
#include "core/session/game_session.h"
#include "core/ui/widgets.h"
#include "core/util/safe_paths.h"
#include "core/util/text.h"
#include "match/lobby/loading_layer.h"

namespace {
constexpr char kBox[] = "CheckBox_15";
constexpr char kPictureFolder[] = "facebookInvImg/";
constexpr char kPictureSuffix[] = "_50.jpg";

std::string lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Gives null when the row has no such child or it is no check box, so callers test the result.
std::shared_ptr<engine::CheckBox> boxOf(const engine::WidgetPtr& row) {
    return std::dynamic_pointer_cast<engine::CheckBox>(row->findOrNull(kBox));
}
} // namespace

std::pair<int, int> friendRowWindow(int selected, int rowCount) {
    if (rowCount <= 0) {
        return {0, 0};
    }
    // With 20 rows to a window, half is 10. Of 100 rows, choosing 25 gives [15, 35). Choosing 3
    // would start below zero, so the window is [0, 20) instead. Choosing 99 gives [89, 109), cut
    // to [89, 100), so near the end fewer than 20 rows show.
    const int n = std::clamp(selected, 0, rowCount - 1);
    const int half = kFriendWindowRows / 2;
    const int first = n - half < 0 ? 0 : n - half;
    const int last = n - half < 0 ? kFriendWindowRows : n + half;
    return {first, std::min(last, rowCount)};
}

std::string friendPicturePath(const std::string& key) {
    // The key is a remote id or name: it must not lead the path out of the picture folder.
    if (!isSafeFileName(key + kPictureSuffix)) {
        return image_file::kDefaultPicture;
    }
    const std::string path =
        social::utils::FileUtils::getDocumentPath(std::string(kPictureFolder) + key + kPictureSuffix);
    return social::utils::FileUtils::isFileExist(path) ? path : std::string(image_file::kDefaultPicture);
}

void FriendList::attach(engine::Node& panel, std::function<void()> onTicksChanged) {
    m_view = panel.child<engine::ListView>("listview");
    m_selectAll = panel.child<engine::CheckBox>("selectall");
    m_search = panel.child<engine::Widget>("textfillimg")->child<engine::TextField>("search");
    m_emptyNote = panel.childOrNull("empty_note");
    m_onTicksChanged = std::move(onTicksChanged);
    m_selectAll->setTouchable(true);
    m_selectAll->onToggle([this](engine::CheckBox&, bool checked) {
        MediaPlayer::playSFXButton();
        selectAll(checked);
    });
    m_search->onEvent([this](engine::TextField&, engine::TextField::Event event) {
        if (event == engine::TextField::Event::Inserted || event == engine::TextField::Event::Deleted) {
            textSearch();
        }
    });
    // Also drops people left from an earlier attach(), so that no row of another panel is carried
    // over.
    clear();
}

void FriendList::clear() {
    m_entries.clear();
    if (m_view) {
        m_view->removeAllItems();
    }
    showEmptyNote();
}

void FriendList::showEmptyNote() {
    if (m_emptyNote) {
        m_emptyNote->setVisible(m_entries.empty());
    }
}

engine::WidgetPtr FriendList::add(std::string_view layoutFile, std::string id, std::string name) {
    auto row = engine::loadLayout(layoutFile);
    // The index is the entry's place in m_entries, and the handlers below keep it. It stays right
    // because entries are only appended, or dropped all together by clear(); removing a single one
    // would leave the later rows with wrong indexes.
    const int index = static_cast<int>(m_entries.size());
    row->setTag(index);
    setLabelText(*row, "name", name);
    if (const auto box = boxOf(row)) {
        box->setTag(index);
        box->setTouchable(true);
        box->onToggle([this, index](engine::CheckBox&, bool) {
            MediaPlayer::playSFXButton();
            ticksChanged();
            showWindow(index);
        });
    }
    row->setTouchable(true);
    row->onTouch([this, index](engine::Widget& sender, engine::TouchPhase phase) {
        if (phase != engine::TouchPhase::Ended) {
            return;
        }
        // A tap on the row flips its box here, while the box's own handler above only reports a
        // change. The box is looked up from the sender because a handler holding the row's shared
        // pointer would keep that row alive.
        if (const auto box = std::dynamic_pointer_cast<engine::CheckBox>(sender.findOrNull(kBox))) {
            MediaPlayer::playSFXButton();
            box->setChecked(!box->isChecked());
            ticksChanged();
        }
        showWindow(index);
    });
    m_entries.push_back({std::move(id), std::move(name), row});
    if (m_view) {
        m_view->pushItem(row);
    }
    showEmptyNote();
    return row;
}

void FriendList::reset() {
    if (m_search) {
        m_search->setText("");
    }
    if (m_view) {
        // A search may have left rows out of the view, so it is emptied and refilled from
        // m_entries in their first order.
        m_view->removeAllItems();
        for (const Entry& entry : m_entries) {
            m_view->pushItem(entry.row);
        }
    }
    // Unticks through untick() and not ticksChanged(), so the owner's callback is not called from
    // here.
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        untick(i);
    }
    if (m_selectAll) {
        m_selectAll->setChecked(false);
    }
    showWindow(0);
    if (m_view) {
        m_view->refresh();
        m_view->scrollToTop();
    }
}

// Rows outside the window stay in the list view and are only hidden. The index counts places in
// m_entries, not places among the rows a search has left in the view.
void FriendList::showWindow(int selected) {
    const auto [first, last] = friendRowWindow(selected, static_cast<int>(m_entries.size()));
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        const int index = static_cast<int>(i);
        m_entries[i].row->setVisible(index >= first && index < last);
    }
}

void FriendList::untick(std::size_t index) {
    if (index < m_entries.size()) {
        if (const auto box = boxOf(m_entries[index].row)) {
            box->setChecked(false);
        }
    }
}

bool FriendList::isTicked(std::size_t index) const {
    if (index >= m_entries.size()) {
        return false;
    }
    const auto box = boxOf(m_entries[index].row);
    return box && box->isChecked();
}

int FriendList::tickedCount() const {
    int count = 0;
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        count += isTicked(i) ? 1 : 0;
    }
    return count;
}

std::vector<std::string> FriendList::tickedIds() const {
    std::vector<std::string> ids;
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        if (isTicked(i)) {
            ids.push_back(m_entries[i].id);
        }
    }
    return ids;
}

void FriendList::ticksChanged() {
    if (m_selectAll) {
        // Ticked only when each entry is ticked. Without the test for an empty list, 0 == 0 would
        // tick the box with no one in it.
        m_selectAll->setChecked(!m_entries.empty() && tickedCount() == static_cast<int>(m_entries.size()));
    }
    if (m_onTicksChanged) {
        m_onTicksChanged();
    }
}

void FriendList::selectAll(bool checked) {
    const std::size_t rows = std::min<std::size_t>(m_entries.size(), kFriendSelectAllRows);
    for (std::size_t i = 0; i < rows; ++i) {
        if (const auto box = boxOf(m_entries[i].row)) {
            box->setChecked(checked);
        }
    }
    // The owner is told directly and not through ticksChanged(). With 80 people only the first 50
    // get ticked, and ticksChanged() would find 50 against 80 and clear the select-all box just
    // pressed.
    if (m_onTicksChanged) {
        m_onTicksChanged();
    }
}

// Matches the text anywhere in the name, whatever the case. An empty text is found in each name,
// so clearing the field brings all rows back. Rows taken out stay alive in m_entries and keep
// their ticks, and matches are made visible even outside the window of showWindow().
void FriendList::textSearch() {
    if (!m_view) {
        return;
    }
    const std::string wanted = lowered(m_search ? m_search->text() : std::string());
    m_view->removeAllItems();
    for (const Entry& entry : m_entries) {
        const bool match = lowered(entry.name).find(wanted) != std::string::npos;
        entry.row->setVisible(match);
        if (match) {
            m_view->pushItem(entry.row);
        }
    }
    m_view->refresh();
}

void challengeFriends(const std::vector<std::string>& userIds, const engine::WidgetPtr& layout) {
    auto& session = GameSession::sharedInstance();
    // Ids left from an earlier choice would otherwise be challenged along with these.
    session.removeAllChallengesToSend();
    for (const std::string& id : userIds) {
        session.addToChallengesToSend(id);
    }
    session.gameMode = GameMode::Friend;
    session.startKind = StartKind::NewMatch;
    const auto lobby = LoadingLayer::build(MenuState::Lobby);
    // With no hub in the running scene the session is still set up for the friend match, but the
    // lobby is not put on screen from here.
    if (const auto hub = engine::director::runningScene().childByTag<CricketLayer>(node_tag::kHub)) {
        hub->setVisible(false);
        hub->removeWithAction(MenuState::Lobby, CloseKind::PushRight, layout, lobby, {0, 0});
    }
}
