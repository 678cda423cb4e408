/*
 * Fetches profile pictures over HTTP and stores them as files whose folder, suffix and
 * notification depend on the PhotoKind. The public download calls build an address and pass
 * through fetch, which refuses needless or unusable requests, writes the body to disk and then
 * tells listeners. Paths come from photoPath both when saving and when looking a picture up, so
 * the two agree.
 */
#include "backend/social/photo_loader.h"

#include <fmt/core.h>

#include "backend/social/file_utils.h"
#include "core/util/safe_paths.h"
#include "core/util/single_instance.h"
#include "engine/http.h"
#include "engine/notifications.h"
#include "engine/settings.h"
#include "engine/texture.h"

namespace social::facebook {
namespace {

namespace FileUtils = utils::FileUtils;

constexpr int kHttpOk = 200;

struct PhotoPlace {
    const char* folder;
    const char* suffix;
    const char* notification;
};

// By PhotoKind.
constexpr PhotoPlace kPlaces[] = {
    {kOwnPhotoFolder, ".jpg", PhotoLoaderLoadedNotification},
    {kFriendPhotoFolder, "_50.jpg", PhotoLoaderLoadedNotificationURL},
    {kLeaderboardPhotoFolder, "_50.jpg", PhotoLoaderLoadedNotificationLB},
    {kOpponentPhotoFolder, ".jpg", PhotoLoaderLoadedNotificationOpp},
};

// The kind is used as an index, so the table must keep the order of the enum and have a row for
// each value.
const PhotoPlace& placeOf(PhotoKind kind) {
    return kPlaces[static_cast<int>(kind)];
}

std::string squarePictureAddress(const std::string& id, int size) {
    return pictureAddress(id, fmt::format("width={0}&height={0}", size));
}

} // namespace

// The key becomes part of a file name, so it is checked before a path is built. For a Friend with
// key "42" the path ends in "facebookInvImg/42_50.jpg".
std::string photoPath(PhotoKind kind, const std::string& key) {
    const PhotoPlace& place = placeOf(kind);
    return isSafeFileName(key)
               ? FileUtils::getDocumentPath(fmt::format("{}/{}{}", place.folder, key, place.suffix))
               : "";
}

std::string existingPhotoPath(PhotoKind kind, const std::string& key) {
    const std::string path = photoPath(kind, key);
    return !path.empty() && FileUtils::isFileExist(path) ? path : "";
}

std::string pictureAddress(const std::string& id, const std::string& query) {
    // Nothing is put between graph_url and the id, so the setting must end with its own slash.
    return engine::deployment()["graph_url"].asString() + id + "/picture?" + query;
}

bool isWebAddress(const std::string& address) {
    return address.starts_with("http://") || address.starts_with("https://");
}

PhotoLoader& PhotoLoader::getInstance() {
    static SingleInstance<PhotoLoader> instance(
        [] { return std::shared_ptr<PhotoLoader>(new PhotoLoader()); });
    return instance.get();
}

PhotoLoader::PhotoLoader() {
    for (const char* folder : {kOwnPhotoFolder, kFriendPhotoFolder, kLeaderboardPhotoFolder})
        createImgFolder(folder);
}

// Returns true only when a request was sent. The player's own picture is fetched even when its
// file exists, so that a changed one replaces it.
bool PhotoLoader::fetch(PhotoKind kind, const std::string& key, const std::string& address) {
    const std::string path = photoPath(kind, key);
    // The insert comes last because it has an effect: a request refused by an earlier test must
    // not leave its key pending. The set knows keys, not kinds, so a running download blocks the
    // same key for other kinds too.
    if (path.empty() || !isWebAddress(address) || (kind != PhotoKind::Own && FileUtils::isFileExist(path)) ||
        !m_pending.insert(key).second)
        return false;

    engine::http::Request request;
    request.url = address;
    engine::http::send(request, [this, kind, key, path](const engine::http::Response& response) {
        // Done before the status is looked at; otherwise a failed download would block its key for
        // the rest of the run.
        m_pending.erase(key);
        if (response.status != kHttpOk || !FileUtils::createFile(response.body, path))
            return;
        // The path may have held an older picture whose texture is still cached. It is dropped
        // before the notification, so that a listener who loads the picture at once gets the new
        // file.
        engine::textures::remove(path);
        engine::notifications::post(placeOf(kind).notification, key);
    });
    return true;
}

void PhotoLoader::download(const std::string& userId, int size) {
    fetch(PhotoKind::Own, userId, squarePictureAddress(userId, size));
}

void PhotoLoader::download(const std::string& key, const std::string& address) {
    // Counts requests that were really sent, not those refused because the file exists or a
    // download is running.
    if (fetch(PhotoKind::Friend, key, address))
        ++m_downloadCount;
}

void PhotoLoader::downloadLBImg(const std::string& userId, int size) {
    fetch(PhotoKind::Leaderboard, userId, squarePictureAddress(userId, size));
}

void PhotoLoader::downloadOppImg(const std::string& userId, int size) {
    fetch(PhotoKind::Opponent, userId, squarePictureAddress(userId, size));
}

void PhotoLoader::createImgFolder(const std::string& folder) {
    FileUtils::createDirectory(folder);
}

// The stored pictures go with the folder. A folder that is not there yet is simply created.
void PhotoLoader::removeNCreateImgFolder(const std::string& folder) {
    FileUtils::removeDirectory(folder);
    createImgFolder(folder);
}

bool PhotoLoader::isPhotoExist(const std::string& userId) const {
    return !existingPhotoPath(PhotoKind::Own, userId).empty();
}

bool PhotoLoader::isPhotoExistImgUrl(const std::string& key) const {
    return !existingPhotoPath(PhotoKind::Friend, key).empty();
}

engine::TexturePtr PhotoLoader::loadTexture(const std::string& userId) const {
    const auto texture = engine::textures::tryLoad(photoPath(PhotoKind::Own, userId));
    return texture ? texture : engine::textures::load("fb-default.png");
}

} // namespace social::facebook
