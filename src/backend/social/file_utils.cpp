/*
 * Puts names under the writable folder and hands the file work to the engine and the standard
 * library, reporting failures as false.
 */
#include "backend/social/file_utils.h"

#include <filesystem>

#include "engine/files.h"

namespace social::utils::FileUtils {

std::string getDocumentPath(const std::string& name) {
    return engine::files::writablePath() + "/" + name;
}

bool isFileExist(const std::string& path) {
    return engine::files::exists(path);
}

bool createFile(std::string_view bytes, const std::string& path) {
    return engine::files::write(path, bytes);
}

bool createDirectory(const std::string& name) {
    std::error_code error;
    return std::filesystem::create_directory(getDocumentPath(name), error);
}

bool removeDirectory(const std::string& name) {
    std::error_code error;
    const std::string path = getDocumentPath(name);
    // An empty name is refused because its path would be the writable folder itself, and
    // everything in it would go.
    return !name.empty() && std::filesystem::is_directory(path, error) && engine::files::remove(path);
}

} // namespace social::utils::FileUtils
