// Downloads profile pictures into fixed folders of the writable folder, where the screens look for them.
#pragma once

#include <memory>
#include <set>
#include <string>

namespace engine {
class Texture;
}

namespace social::facebook {

// Posted, with the user id as text, once a picture is on disk.
inline constexpr char PhotoLoaderLoadedNotification[] = "PhotoLoaderLoadedNotification";
inline constexpr char PhotoLoaderLoadedNotificationURL[] = "PhotoLoaderLoadedNotificationURL";
inline constexpr char PhotoLoaderLoadedNotificationLB[] = "PhotoLoaderLoadedNotificationLB";
inline constexpr char PhotoLoaderLoadedNotificationOpp[] = "PhotoLoaderLoadedNotificationOpp";

inline constexpr char kOwnPhotoFolder[] = "facebookImages";
inline constexpr char kFriendPhotoFolder[] = "facebookInvImg";
inline constexpr char kLeaderboardPhotoFolder[] = "facebookLBImg";
inline constexpr char kOpponentPhotoFolder[] = "facebookOppImg";

enum class PhotoKind { Own, Friend, Leaderboard, Opponent };

// The full path at which a picture is or would be kept. Empty for a key that is no safe file name.
std::string photoPath(PhotoKind kind, const std::string& key);
// The same, but empty also while the file is missing.
std::string existingPhotoPath(PhotoKind kind, const std::string& key);
// The graph's address of a user's picture, such as ".../<id>/picture?<query>".
std::string pictureAddress(const std::string& id, const std::string& query);
bool isWebAddress(const std::string& address);

class PhotoLoader {
public:
    static PhotoLoader& getInstance();

    // One download runs for an id at a time. All but the first are skipped when the file exists.
    void download(const std::string& userId, int size);
    // A friend's picture; the key is the friend's id, or an invitable friend's name.
    void download(const std::string& key, const std::string& address);
    void downloadLBImg(const std::string& userId, int size);
    void downloadOppImg(const std::string& userId, int size);

    void createImgFolder(const std::string& folder);
    void removeNCreateImgFolder(const std::string& folder);

    bool isPhotoExist(const std::string& userId) const;
    bool isPhotoExistImgUrl(const std::string& key) const;
    // The player's own picture, or the default one.
    std::shared_ptr<engine::Texture> loadTexture(const std::string& userId) const;

    // How many friend pictures have been asked for in this run.
    int getPhotoDownloadCount() const { return m_downloadCount; }
    void setPhotoDownloadCount(int count) { m_downloadCount = count; }

private:
    PhotoLoader();
    bool fetch(PhotoKind kind, const std::string& key, const std::string& address);

    std::set<std::string> m_pending;
    int m_downloadCount = 0;
};

} // namespace social::facebook
