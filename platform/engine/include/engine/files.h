// Finding assets through the search paths, and reading and writing the player's files.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/value.h"

namespace engine::files {

void setAssetRoot(const std::string& folder);
// Folders below the asset root, tried in order; replaces the earlier list.
void setSearchPaths(std::vector<std::string> folders);
const std::vector<std::string>& searchPaths();

// The full path of an asset, or "" when no search path has it. An absolute path stands for itself.
std::string resolve(std::string_view name);
bool exists(std::string_view name);

// Makes the folder. Throws std::runtime_error when it cannot.
void setWritablePath(const std::string& folder);
// Ends in a slash.
const std::string& writablePath();

// The whole of an asset or of the file at an absolute path.
std::optional<std::string> read(std::string_view name);

enum class Access { Normal, OwnerOnly };
// Writes beside the file, syncs and renames, so the file is either the old one or the new one.
// Makes missing folders. False when the bytes did not all reach the disk.
bool write(const std::string& path, std::string_view bytes, Access access = Access::Normal);
// Removes what writes of this file left behind when the process died before their rename.
void removeUnfinishedWrites(const std::string& path);
// Removes a file, or a folder with all that it holds.
bool remove(const std::string& path);
bool makeFolder(const std::string& path);
// Renames a file that cannot be understood so that the next write does not destroy it.
void setAside(const std::string& path);

// Property lists in their XML form, with a dictionary at the root.
std::optional<ValueMap> parsePropertyList(std::string_view xml);
std::string formatPropertyList(const ValueMap& dictionary);
// Nothing when the file is missing or unreadable. An unreadable one in the writable folder is set aside.
std::optional<ValueMap> readPropertyList(std::string_view name);
bool writePropertyList(const std::string& path, const ValueMap& dictionary);

} // namespace engine::files
