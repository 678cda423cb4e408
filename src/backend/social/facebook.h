// The game's one door to the social network: the logged-in player and friends from two caches, the fetches
// that fill them, and photo and score posts. Everything is announced by notification, with no object.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "backend/social/data.h"
#include "backend/social/request.h"
#include "backend/social/session.h"

namespace social::facebook {

inline constexpr char FacebookLoginStatusChangedNotification[] = "FacebookLoginStatusChangedNotification";
inline constexpr char FacebookPhotoPostedRetryNotification[] = "FacebookPhotoPostedRetryNotification";
inline constexpr char FacebookUserDetailDidFetchNotification[] = "FacebookUserDetailDidFetchNotification";
inline constexpr char FacebookUserDetailNotFetchNotification[] = "FacebookUserDetailNotFetchNotification";
inline constexpr char FacebookFriendsDidFetchNotification[] = "FacebookFriendsDidFetchNotification";
inline constexpr char FacebookFriendsNotFetchNotification[] = "FacebookFriendsNotFetchNotification";
inline constexpr char FacebookInvFriendsDidFetchNotification[] = "FacebookInvFriendsDidFetchNotification";
inline constexpr char FacebookInvFriendsNotFetchNotification[] = "FacebookInvFriendsNotFetchNotification";
inline constexpr char FacebookScoresDidFetchNotification[] = "FacebookScoresDidFetchNotification";
inline constexpr char FacebookScoresNotFetchNotification[] = "FacebookScoresNotFetchNotification";
inline constexpr char FacebookPhotoPostedNotification[] = "FacebookPhotoPostedNotification";
inline constexpr char FacebookPhotoNotPostedNotification[] = "FacebookPhotoNotPostedNotification";

// The caches, in the writable folder.
inline constexpr char kUserCacheFile[] = "facebook.plist";
inline constexpr char kInvitableCacheFile[] = "facebookInvFriend.plist";

class Facebook {
public:
    // The active session must exist before the first call, or its reports go unheard.
    static Facebook& getInstance();

    // Reopens a stored log-in without a dialog.
    void start();

    std::optional<GraphUser> getUser() const;
    // Empty while nobody is known.
    std::string getUserId() const;
    std::optional<GraphUser> getFriend(const std::string& id) const;
    std::vector<GraphUser> getFriends() const;
    std::vector<GraphUser> getInvitableFriends() const;

    // A fetch is ignored while another of its kind runs; the two friend fetches count as one kind.
    void fetchUserDetails(UserCallback done = {});
    void fetchFriends(ListCallback<GraphUser> done = {});
    void fetchInvitableFriends(ListCallback<GraphUser> done = {});
    void fetchScores(ListCallback<GraphScore> done = {});

    // Posts the score unless the network holds a better one.
    void postScore(std::int64_t score);
    void setDirtyScore(std::int64_t score);
    std::int64_t getDirtyScore() const;
    void clearDirtyScore();

    // Posts the saved share picture, asking for the permission first when it is missing.
    void postPhoto();
    bool getPostPhotoPending() const { return m_photoPending; }
    void setPostPhotoPending(bool pending) { m_photoPending = pending; }

    void purgeData();

private:
    Facebook();

    void sessionStatusCallback(const Session& session);
    void storeUser(const GraphUser& user);
    void storeScores(const std::vector<GraphScore>& scores);
    ListCallback<GraphUser> friendsCompletion(data::Data& cache, ListCallback<GraphUser> done,
                                              const char* fetched, const char* failed);

    data::Data m_users;
    data::Data m_invitable;
    bool m_photoPending = false;
    bool m_fetchingUser = false;
    bool m_fetchingFriends = false;
    bool m_fetchingScores = false;
};

} // namespace social::facebook
