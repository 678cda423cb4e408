/*
 * Keeps the player, friends and scores in two cached value maps and fills them from the network's
 * answers. A fetch sets its flag and sends a Request, whose callback stores the answer, calls the
 * caller's done, drops the flag and posts a notification, in that order. The getters read only the
 * caches and never wait for the network. Session reports arrive in sessionStatusCallback, which
 * asks for the profile of a player not yet known, empties the caches on log-out and announces the
 * change.
 */
#include "backend/social/facebook.h"

#include <utility>

#include "backend/social/file_utils.h"
#include "core/util/single_instance.h"
#include "engine/notifications.h"

namespace social::facebook {
namespace {

using engine::notifications::post;

// Keys at the top of a cache: profiles are kept by id under the first, the second says which of
// them is the player, and the third holds a score still to be confirmed by the network.
constexpr char kProfiles[] = "__profiles__";
constexpr char kUserId[] = "__user_id__";
constexpr char kDirtyScore[] = "__dirty_score__";

std::string profilePath(const std::string& id) {
    return std::string(kProfiles) + "/" + id;
}

// For id "7" this is "__profiles__/7/score". The score lives inside the profile, so writing a
// whole profile drops it unless it is copied over first; storeUser and friendsCompletion both do
// so.
std::string scorePath(const std::string& id) {
    return profilePath(id) + "/" + GraphUser::SCORE;
}

// An answer that could not be parsed still comes as a user, one without an id.
bool isSomebody(const std::optional<GraphUser>& user) {
    return user && !user->getId().empty();
}

// The player's own profile sits among the friends' and is left out here by its id. Only storeUser
// records such an id, and only in m_users.
std::vector<GraphUser> otherProfiles(const data::Data& cache) {
    const std::string ownId = cache.getString(kUserId);
    std::vector<GraphUser> users;
    for (const auto& [id, profile] : cache.get(kProfiles).asMap()) {
        if (id != ownId)
            users.emplace_back(profile);
    }
    return users;
}

} // namespace

Facebook& Facebook::getInstance() {
    // The constructor is private, so the object is made with new inside this member function;
    // make_shared could not reach it.
    static SingleInstance<Facebook> instance([] { return std::shared_ptr<Facebook>(new Facebook()); });
    return instance.get();
}

Facebook::Facebook()
    : m_users(utils::FileUtils::getDocumentPath(kUserCacheFile)),
      m_invitable(utils::FileUtils::getDocumentPath(kInvitableCacheFile)) {
    if (Session* session = Session::getActiveSession())
        session->setStatusCallback([this](const Session& reported) { sessionStatusCallback(reported); });
}

void Facebook::start() {
    Session* session = Session::getActiveSession();
    // In any other state nothing happens here, so a player without a stored token is not asked to
    // log in.
    if (session && session->getState() == Session::State::CREATED_TOKEN_LOADED)
        session->open(false, {}, DefaultAudience::Everyone, LoginBehavior::Silent);
}

// The profile is requested only when no player is cached, and the notification below does not wait
// for that answer. Listeners may therefore find getUser still empty right after a log-in.
void Facebook::sessionStatusCallback(const Session& session) {
    if (session.isOpened() && m_users.getString(kUserId).empty()) {
        Request::requestForMe([this](int, const std::optional<GraphUser>& user) {
            if (isSomebody(user))
                storeUser(*user);
        }).execute();
    }
    // Comes before the notification, so that listeners who read the caches on log-out no longer
    // find the old player.
    if (session.isClosed())
        purgeData();
    // A photo waiting for the permission turns this report into a retry notification, posted in
    // place of the usual one. The photo is not sent from here: postPhoto has to be called again,
    // which also drops the pending flag.
    const bool canPostNow = m_photoPending && session.hasPermission(kPublishPermission);
    post(canPostNow ? FacebookPhotoPostedRetryNotification : FacebookLoginStatusChangedNotification);
}

std::optional<GraphUser> Facebook::getUser() const {
    const std::string id = m_users.getString(kUserId);
    // The player is stored like any friend, so the id alone leads to the profile. The result is
    // also empty when the id is known but its profile is not.
    return id.empty() ? std::nullopt : getFriend(id);
}

std::string Facebook::getUserId() const {
    const auto user = getUser();
    return user ? user->getId() : "";
}

std::optional<GraphUser> Facebook::getFriend(const std::string& id) const {
    return m_users.getProperty<GraphUser>(profilePath(id));
}

std::vector<GraphUser> Facebook::getFriends() const {
    return otherProfiles(m_users);
}

std::vector<GraphUser> Facebook::getInvitableFriends() const {
    return otherProfiles(m_invitable);
}

// Replaces the whole stored profile, so a score already cached for this player is carried into the
// new one first. The id is written along with the profile, since getUser needs both.
void Facebook::storeUser(const GraphUser& user) {
    GraphUser profile = user;
    if (const std::int64_t score = m_users.getLong(scorePath(user.getId())); score != 0)
        profile.set(GraphUser::SCORE, score);
    profile.set(GraphUser::INSTALLED, true);
    m_users.set(profilePath(user.getId()), profile.getValue());
    m_users.set(kUserId, user.getId());
    m_users.save();
}

void Facebook::fetchUserDetails(UserCallback done) {
    // Sets the flag and tells what it was before, in one step. When a fetch was already running,
    // this call's done is dropped and never called.
    if (std::exchange(m_fetchingUser, true))
        return;
    Request::requestForMe([this, done = std::move(done)](int error, const std::optional<GraphUser>& user) {
        // Success needs an id as well as error 0: an answer that could not be read may come with
        // error 0, and done then gets that 0 with no user.
        const bool fetched = isSomebody(user);
        if (fetched)
            storeUser(*user);
        if (done)
            done(error, fetched ? user : std::nullopt);
        // Dropped after done has run, so a fetch started inside done is still ignored, while a
        // listener to the notification can start the next one.
        m_fetchingUser = false;
        post(fetched ? FacebookUserDetailDidFetchNotification : FacebookUserDetailNotFetchNotification);
    }).execute();
}

// Builds the callback shared by both friend fetches; they differ in the cache and the notification
// names. The cache is held by reference, so it must outlive the request, as the two members do
// while this object lives.
ListCallback<GraphUser> Facebook::friendsCompletion(data::Data& cache, ListCallback<GraphUser> done,
                                                    const char* fetched, const char* failed) {
    return [this, &cache, done = std::move(done), fetched, failed](int error,
                                                                   const std::vector<GraphUser>& users) {
        // Works on a copy, so done receives the users as the network sent them, without the cached
        // score. After an error the list is empty and the cache stays as it was.
        for (GraphUser profile : users) {
            // Reads the old score before the next line replaces the profile that holds it.
            profile.set(GraphUser::SCORE, cache.getLong(scorePath(profile.getId())));
            cache.set(profilePath(profile.getId()), profile.getValue());
        }
        if (error == 0)
            cache.save();
        if (done)
            done(error, users);
        m_fetchingFriends = false;
        post(error == 0 ? fetched : failed);
    };
}

void Facebook::fetchFriends(ListCallback<GraphUser> done) {
    if (std::exchange(m_fetchingFriends, true))
        return;
    Request::requestForFriends(friendsCompletion(m_users, std::move(done),
                                                 FacebookFriendsDidFetchNotification,
                                                 FacebookFriendsNotFetchNotification))
        .execute();
}

void Facebook::fetchInvitableFriends(ListCallback<GraphUser> done) {
    if (std::exchange(m_fetchingFriends, true))
        return;
    Request::requestForInvitableFriends(friendsCompletion(m_invitable, std::move(done),
                                                          FacebookInvFriendsDidFetchNotification,
                                                          FacebookInvFriendsNotFetchNotification))
        .execute();
}

void Facebook::storeScores(const std::vector<GraphScore>& scores) {
    for (const GraphScore& score : scores) {
        auto user = score.getUser();
        if (!isSomebody(user))
            continue;
        // A player seen for the first time gets a profile from the score entry, marked as
        // installed. A known one keeps the fuller profile from the friend fetch, and only the
        // score changes.
        if (!getFriend(user->getId())) {
            user->set(GraphUser::INSTALLED, true);
            m_users.set(profilePath(user->getId()), user->getValue());
        }
        // Must follow the profile write above, which would otherwise replace the score just set.
        m_users.set(scorePath(user->getId()), score.getScore());
    }
    m_users.save();
}

void Facebook::fetchScores(ListCallback<GraphScore> done) {
    if (std::exchange(m_fetchingScores, true))
        return;
    Request::requestForScores([this, done = std::move(done)](int error,
                                                             const std::vector<GraphScore>& scores) {
        if (error == 0)
            storeScores(scores);
        if (done)
            done(error, scores);
        m_fetchingScores = false;
        post(error == 0 ? FacebookScoresDidFetchNotification : FacebookScoresNotFetchNotification);
    }).execute();
}

// Marks the score as dirty first, then compares it with the one the network holds. With 500 held,
// a score of 450 is cleared without being posted; with 400 held, or none, 450 is posted and
// cleared once accepted. An error at either step leaves it dirty for a later attempt.
void Facebook::postScore(std::int64_t score) {
    setDirtyScore(score);
    Request::requestForMyScore([this, score](int error, const std::vector<GraphScore>& held) {
        if (error != 0)
            return;
        if (!held.empty() && held.front().getScore() >= score) {
            clearDirtyScore();
            return;
        }
        Request::requestForPostScore(score, [this](int, bool posted) {
            if (posted)
                clearDirtyScore();
        }).execute();
    }).execute();
}

void Facebook::setDirtyScore(std::int64_t score) {
    // Changes memory only; the value reaches the disk with the next save of m_users.
    m_users.set(kDirtyScore, score);
}

std::int64_t Facebook::getDirtyScore() const {
    return m_users.getLong(kDirtyScore);
}

void Facebook::clearDirtyScore() {
    m_users.clear(kDirtyScore);
}

void Facebook::postPhoto() {
    if (!isSessionOpen())
        return;
    // Without the permission the photo is only marked as pending and the permission is requested.
    // With it, the mark is dropped and the post goes out at once.
    m_photoPending = !isPermitted(kPublishPermission);
    if (m_photoPending) {
        Session::getActiveSession()->requestPublishPermissions({kPublishPermission});
        return;
    }
    Request::requestForPostPhoto([](int, bool posted) {
        post(posted ? FacebookPhotoPostedNotification : FacebookPhotoNotPostedNotification);
    }).execute();
}

// A guest whose log-in failed had no cache file, and must not get one: start-up reads its presence as a
// player who logs in, and would ask for the log-in again at every launch.
void Facebook::purgeData() {
    for (data::Data* cache : {&m_users, &m_invitable}) {
        // Memory is emptied whether or not there is a file. Other keys, such as the dirty score,
        // stay.
        cache->clear(kProfiles);
        cache->clear(kUserId);
        if (cache->isOnDisk())
            cache->save();
    }
}

} // namespace social::facebook
