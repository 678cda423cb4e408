// Finding assets through the search paths, and reading and writing the player's files.
#pragma once

#include <cstddef>
#include <functional>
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
// Makes missing folders. False when the bytes did not all reach the disk, with errno telling why.
bool write(const std::string& path, std::string_view bytes, Access access = Access::Normal);
// Removes what writes of this file left behind when the process died before their rename.
void removeUnfinishedWrites(const std::string& path);
// Removes a file, or a folder with all that it holds.
bool remove(const std::string& path);
bool makeFolder(const std::string& path);
// Renames a file that cannot be understood so that the next write does not destroy it.
void setAside(const std::string& path);

// Sixteen hexadecimal digits that change with any change of the bytes: damage, not forgery, is what it finds.
std::string checkOf(std::string_view bytes);

// A file that the player must not lose is kept twice: the file itself and, beside it, a copy of the same
// bytes under this suffix, so that damage to one of them leaves the other.
inline constexpr std::string_view kKeptCopySuffix = ".backup";
// Whether bytes read are a whole file of their kind.
using WholeCheck = std::function<bool(std::string_view bytes)>;
// The file's bytes, or else its copy's: the check is asked about the copy only when the file is refused or
// missing. A file that is not a plain file, is larger than `largest` or fails the check is refused with one
// line on standard error and set aside. A copy that was refused, missing or different is written again from
// the whole one, with the given access.
std::optional<std::string> readKept(const std::string& path, std::size_t largest, const WholeCheck& whole,
                                    Access access = Access::Normal);
// Writes the file and then its copy; each failure is one line on standard error. False when the file itself
// was not written, in which case the copy still holds what the file held.
bool writeKept(const std::string& path, std::string_view bytes, Access access = Access::Normal);
// Whether the file or its copy is there.
bool keptExists(const std::string& path);
// Removes the file and its copy.
bool removeKept(const std::string& path);

// Property lists in their XML form, with a dictionary at the root. What is written here ends in a comment
// holding the check of everything before it, and a file whose check fails is not read; a file with no check,
// as older versions wrote them, is read as it is.
std::optional<ValueMap> parsePropertyList(std::string_view xml);
std::string formatPropertyList(const ValueMap& dictionary);
// The most that a property list may hold; a larger one is refused unread.
inline constexpr std::size_t kLargestPropertyList = 8 << 20;
// Nothing when the file is missing or unreadable. An unreadable one in the writable folder is set aside.
std::optional<ValueMap> readPropertyList(std::string_view name);
bool writePropertyList(const std::string& path, const ValueMap& dictionary);
// The same for a property list kept twice.
std::optional<ValueMap> readKeptPropertyList(const std::string& path);
bool writeKeptPropertyList(const std::string& path, const ValueMap& dictionary);

} // namespace engine::files
