#include "core/util/safe_paths.h"

#include <array>

#include "engine/files.h"

namespace {

constexpr std::size_t kLongestName = 128;

// Pictures of the pack that a peer may name by a folder and a file.
constexpr std::array<std::string_view, 1> kBundledFolders = {"fbpics"};
// The folders of the writable folder into which pictures are downloaded.
constexpr std::array<std::string_view, 4> kDownloadFolders = {"facebookImages", "facebookInvImg",
                                                              "facebookLBImg", "facebookOppImg"};

template <std::size_t N>
bool isOneOf(std::string_view name, const std::array<std::string_view, N>& names) {
    for (const std::string_view candidate : names) {
        if (name == candidate)
            return true;
    }
    return false;
}

// "folder/file" with both parts safe and the folder among those given.
template <std::size_t N>
bool isFileInFolder(std::string_view path, const std::array<std::string_view, N>& folders) {
    const std::size_t slash = path.find('/');
    if (slash == std::string_view::npos)
        return false;
    const std::string_view folder = path.substr(0, slash);
    const std::string_view file = path.substr(slash + 1);
    return isOneOf(folder, folders) && isSafeFileName(file);
}

} // namespace

bool isSafeFileName(std::string_view name) {
    if (name.empty() || name.size() > kLongestName || name == "." || name == "..")
        return false;
    if (name.find("..") != std::string_view::npos)
        return false;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || byte < 0x20 || byte == 0x7F)
            return false;
    }
    return true;
}

bool isSafePeerPicturePath(std::string_view path) {
    if (isSafeFileName(path))
        return true;
    if (isFileInFolder(path, kBundledFolders) || isFileInFolder(path, kDownloadFolders))
        return true;
    const std::string& writable = engine::files::writablePath();
    if (writable.empty() || !path.starts_with(writable))
        return false;
    return isFileInFolder(path.substr(writable.size()), kDownloadFolders);
}
