#include "multiplayer/presence_poll.h"

#include "core/session/game_session.h"
#include "multiplayer/relay_manager.h"

void PresencePoll::start(std::vector<std::string> ids) {
    m_unasked = std::move(ids);
    m_results.clear();
    m_waiting = false;
}

bool PresencePoll::step() {
    auto& manager = RelayManager::sharedInstance();
    RelayManager::PresenceCheck& check = m_subject == Subject::Users ? manager.userCheck : manager.roomCheck;
    if (m_waiting) {
        // No time-out: while the answer is outstanding the marks stay as they are.
        if (check.pending || !check.answered) {
            return false;
        }
        // Asked from the last to the first, so each answer goes in front.
        m_results.insert(m_results.begin(), check.online);
        check = {};
        m_waiting = false;
        return m_unasked.empty();
    }
    if (m_unasked.empty()) {
        return true;
    }
    m_waiting = true;
    check = {};
    check.pending = true;
    const std::string id = m_unasked.back();
    m_unasked.pop_back();
    auto& session = GameSession::sharedInstance();
    if (m_subject == Subject::Users) {
        session.liveUserQuery = UserQuery::OnlineCheck;
        manager.GetLiveUserInfo(id);
    } else {
        session.liveRoomQuery = RoomQuery::OnlineCheck;
        manager.GetLiveRoomInfo(id);
    }
    return false;
}
