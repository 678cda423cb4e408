// The older bridge to the social network. The game uses its listener slot, which also carries the multiplayer
// service's connect results.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "backend/facebook_listener.h"

struct FacebookUser {
    std::string userName, firstName, lastName, profileId, homeTown, location, email, gender;
    std::string accessToken; // never saved
    // Each friend is a name, an id, or both in that order.
    std::vector<std::vector<std::string>> friends;

    std::string fullName() const { return firstName + " " + lastName; }
};

class SocialManager {
public:
    // The five texts of a post, in the order in which the Java side takes them.
    struct WallPost {
        std::string name, caption, description, link, picture;
    };

    static SocialManager& sharedObject();

    // Not owned: a listener clears the slot before it dies.
    void setFacebookDelegate(FacebookListener* listener) { m_listener = listener; }
    FacebookListener* getFacebookDelegate() const { return m_listener; }

    void setCurrentFacebookUser(std::optional<FacebookUser> user) { m_user = std::move(user); }
    // Null, and forgotten for good, once the Java side has no active session.
    FacebookUser* getCurrentFacebookUser();

    void performLoginUsingFacebook();
    void perfromLogoutFromFacebook();
    bool isFacebookSessionActive() const;
    void postMessageOnWall(const WallPost& post);
    void autoPostMessageOnWall(const WallPost& post);
    void hasUserLikedMyFBPage(const std::string& page);
    bool checkNetworkStatusForHost(const std::string& host) const;
    void openFacebookPage(const std::string& page, bool reportLike);
    void fetchFrienList(int first, int count, int kind);
    void inviteFBFriend(const std::string& text);
    void fetchFBUserDetails(bool flag);

    // The picture arrives through the listener's fbUserPhotoCallback.
    void getProfilePicForID(const std::string& id, bool force);
    // Kinds: 0 square, 1 small, 2 normal, 3 large.
    void getProfilePicForID(const std::string& id, int kind, bool force);
    void getProfilePicForID(const std::string& id, int width, int height, bool force);
    void downloadPhoto(const std::string& id, const std::string& address, const std::string& file,
                       bool force);

private:
    FacebookListener* m_listener = nullptr;
    std::optional<FacebookUser> m_user;
};

namespace WAPUtils {
void shareOnWhatsApp(const std::string& text);
}
