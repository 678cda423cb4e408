#include "tournament/tournament.h"

#include <algorithm>

#include "core/profile/user_profile.h"
#include "core/tables/data_manager.h"
#include "core/util/single_instance.h"
#include "engine/settings.h"
#include "multiplayer/relay_manager.h"

Tournament& Tournament::sharedInstance() {
    // Never destroyed, so that no screen outlives it while the program ends.
    static auto* const instance = new SingleInstance<Tournament>([] { return engine::make<Tournament>(); });
    return instance->get();
}

bool Tournament::init() {
    m_runsTable = loadRunsTable();
    return true;
}

void Tournament::update(float seconds) {
    if (paused || lobby.open) {
        return;
    }
    for (TGAMEROOM& room : bracket.rooms) {
        if (room.open) {
            room.clock -= seconds;
            room.open = room.clock >= 1;
        }
    }
}

void Tournament::prepare(TournamentType kind) {
    type = kind;
    m_stadiumCalculated = false;
    m_theme = 0;
    m_stadium = 0;
    m_feePaid = false;
}

void Tournament::resetTournamentValues() {
    if (m_created) {
        return;
    }
    unscheduleAll();
    stopAllActions();
    static_cast<TournamentState&>(*this) = TournamentState();
    m_progress = {};
    bracket = Bracket(type);
    lobby.name = kLobbyName;

    const User& user = UserProfile::sharedInstance().user;
    // A player whom the backend has not registered yet can still play offline.
    ownUserId = user.userId.empty() ? "local" : user.userId;
    engine::settings::set("USER_ID", user.userId);
    engine::settings::set("USER_NAME", user.name);
    engine::settings::set("IS_USERID_CREATED", true);
}

bool Tournament::isConnected() {
    return RelayManager::sharedInstance().isLinkUp();
}

// A request made without a link fails within the call, so repeating it at once would never return.
void Tournament::retryLater(std::string_view key, std::function<void()> request) {
    scheduleOnce(key, isConnected() ? 0.5f : 5.0f, std::move(request));
}

void Tournament::chooseStadium(int stadium) {
    if (m_stadiumCalculated) {
        return;
    }
    m_stadiumCalculated = true;
    m_stadium = stadium;
    const ShopStruct* row = DataManager::sharedDataManager().getShopData(stadium + kDefaultStadiumId);
    m_theme = row ? std::clamp(row->uiId, 0, kThemeCount - 1) : 0;
}
