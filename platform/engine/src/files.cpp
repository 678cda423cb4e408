/*
 * Finds assets by name and replaces files whole, so that a reader of the path meets the old
 * content or the new and not a mixture. read() and exists() look names up through resolve(), which
 * goes by the asset root and search paths shared by the whole process; these need setting before
 * the first lookup. write() fills a temporary file beside its target and renames it into place,
 * and removeUnfinishedWrites() clears what an interrupted write left behind.
 */
#include "engine/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/diagnostics.h"

namespace engine::files {
namespace {

namespace fs = std::filesystem;

struct Places {
    std::string assetRoot; // "" or ending in a slash
    std::vector<std::string> searchPaths;
    std::string writable;
};

Places& places() {
    static Places instance;
    return instance;
}

std::string withSlash(std::string folder) {
    if (!folder.empty() && folder.back() != '/') {
        folder += '/';
    }
    return folder;
}

// A name that climbs out of the folder it is looked up in is no asset of ours.
bool climbsOut(std::string_view name) {
    std::size_t start = 0;
    while (start <= name.size()) {
        // Whole parts between slashes are compared, so "a/../b" is refused while "a..b" passes.
        // Without another slash, end becomes the size and the next start lies past it, which ends
        // the loop.
        const std::size_t end = std::min(name.find('/', start), name.size());
        if (name.substr(start, end - start) == "..") {
            return true;
        }
        start = end + 1;
    }
    return false;
}

// Beside the file it becomes: "<name>.new-" and six characters of the temporary name.
constexpr std::string_view kUnfinishedInfix = ".new-";
constexpr std::size_t kUnfinishedSuffix = 6;

bool isFile(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

bool writeAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        // write() may take fewer bytes than it is given, so the loop goes on with the rest. EINTR
        // means a signal came before anything was written, and the same bytes are tried again.
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Makes the rename itself last through a power cut.
void syncFolder(const std::string& folder) {
    const int descriptor = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

mode_t creationMode(Access access) {
    if (access == Access::OwnerOnly) {
        return 0600;
    }
    // The temporary file starts private; an ordinary file gets what the user's mask allows. The mask can only
    // be read by setting it, so that is done once.
    static const mode_t kOrdinary = [] {
        const mode_t mask = ::umask(022);
        ::umask(mask);
        // With a mask of 022, 0666 becomes 0644.
        return static_cast<mode_t>(0666 & ~mask);
    }();
    return kOrdinary;
}

} // namespace

void setAssetRoot(const std::string& folder) {
    places().assetRoot = withSlash(folder);
}

void setSearchPaths(std::vector<std::string> folders) {
    places().searchPaths = std::move(folders);
}

const std::vector<std::string>& searchPaths() {
    return places().searchPaths;
}

std::string resolve(std::string_view name) {
    if (name.empty()) {
        return "";
    }
    // An absolute path is taken as it stands, without the asset root or the search paths.
    if (name.front() == '/') {
        std::string path(name);
        return isFile(path) ? path : "";
    }
    if (climbsOut(name)) {
        return "";
    }
    const Places& where = places();
    if (where.searchPaths.empty()) {
        std::string path = where.assetRoot + std::string(name);
        return isFile(path) ? path : "";
    }
    // The first folder that holds the file wins, so the order of the search paths matters. Once
    // any are set, the asset root itself is searched only if an empty folder name is among them.
    for (const std::string& folder : where.searchPaths) {
        const std::string base = !folder.empty() && folder.front() == '/' ? folder : where.assetRoot + folder;
        std::string path = withSlash(base) + std::string(name);
        if (isFile(path)) {
            return path;
        }
    }
    return "";
}

bool exists(std::string_view name) {
    return !resolve(name).empty();
}

void setWritablePath(const std::string& folder) {
    if (folder.empty()) {
        throw std::runtime_error("No folder was given for the player's files");
    }
    std::error_code error;
    fs::create_directories(folder, error);
    // What counts is whether the folder is there afterwards, so the error from creating it is not
    // looked at.
    if (!fs::is_directory(folder, error)) {
        throw std::runtime_error("Cannot make the folder " + folder + " for the player's files");
    }
    places().writable = withSlash(folder);
}

const std::string& writablePath() {
    return places().writable;
}

std::optional<std::string> read(std::string_view name) {
    const std::string path = resolve(name);
    if (path.empty()) {
        return std::nullopt;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad()) {
        return std::nullopt;
    }
    return bytes;
}

bool write(const std::string& path, std::string_view bytes, Access access) {
    if (path.empty() || path.back() == '/') {
        return false;
    }
    const fs::path target(path);
    const std::string folder = target.parent_path().string();
    std::error_code error;
    if (!folder.empty()) {
        fs::create_directories(folder, error);
    }
    // In the target's own folder, because rename() cannot move a file between file systems.
    std::string temporary = path + std::string(kUnfinishedInfix) + std::string(kUnfinishedSuffix, 'X');
    const int descriptor = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (descriptor < 0) {
        return false;
    }
    // The mode is set before any bytes go in. The fsync comes before the rename, or after a power
    // cut the name could stand for content that did not reach the disk.
    bool done = ::fchmod(descriptor, creationMode(access)) == 0 && writeAll(descriptor, bytes) &&
                ::fsync(descriptor) == 0;
    // Kept now because close() and unlink() may change errno. The value matters only when a step
    // has failed.
    int reason = errno;
    if (::close(descriptor) != 0 && done) {
        done = false;
        reason = errno;
    }
    if (done && ::rename(temporary.c_str(), path.c_str()) != 0) {
        done = false;
        reason = errno;
    }
    if (!done) {
        ::unlink(temporary.c_str());
        errno = reason; // so that the caller can tell why
        return false;
    }
    syncFolder(folder);
    return true;
}

// Must not run while a write to the same path is under way, as it would remove that write's
// temporary file.
void removeUnfinishedWrites(const std::string& path) {
    const fs::path target(path);
    const std::string prefix = target.filename().string() + std::string(kUnfinishedInfix);
    std::error_code error;
    fs::directory_iterator entries(target.parent_path().empty() ? fs::path(".") : target.parent_path(),
                                   error);
    for (; !error && entries != fs::directory_iterator(); entries.increment(error)) {
        const std::string name = entries->path().filename().string();
        // The length must match exactly. For "save.json" only "save.json.new-" and six more
        // characters qualify, so "save.json.new-old" is left alone.
        if (name.size() == prefix.size() + kUnfinishedSuffix && name.starts_with(prefix) &&
            entries->is_regular_file(error)) {
            std::error_code ignored;
            fs::remove(entries->path(), ignored);
        }
    }
}

bool remove(const std::string& path) {
    if (path.empty()) {
        return false;
    }
    std::error_code error;
    const auto removed = fs::remove_all(path, error);
    // A path where nothing existed gives a count of 0 and so returns false, although no error
    // occurred.
    return !error && removed != static_cast<std::uintmax_t>(-1) && removed > 0;
}

bool makeFolder(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    return fs::is_directory(path, error);
}

void setAside(const std::string& path) {
    std::error_code error;
    // symlink_status does not follow links, so a link to a missing file counts as existing, both
    // here and among the names already taken.
    if (!fs::exists(fs::symlink_status(path, error))) {
        return;
    }
    std::string aside = path + ".unreadable";
    // Looks for the first free name, so that earlier copies are kept: "save.unreadable", then
    // "save.unreadable-2", then "save.unreadable-3".
    for (int attempt = 2; fs::exists(fs::symlink_status(aside, error)); ++attempt) {
        aside = path + ".unreadable-" + std::to_string(attempt);
    }
    if (::rename(path.c_str(), aside.c_str()) == 0) {
        reportProblem("Set aside the unreadable file " + path + " as " + aside);
    } else {
        reportProblem("Cannot set aside the unreadable file " + path);
    }
}

} // namespace engine::files
