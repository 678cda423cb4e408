// Files and folders in the application's writable folder.
#pragma once

#include <string>
#include <string_view>

namespace social::utils::FileUtils {

std::string getDocumentPath(const std::string& name);

// These take a full path. createFile is true only once every byte is written.
bool isFileExist(const std::string& path);
bool createFile(std::string_view bytes, const std::string& path);

// These take a name in the writable folder, and are false when there was nothing to do.
bool createDirectory(const std::string& name);
bool removeDirectory(const std::string& name);

} // namespace social::utils::FileUtils
