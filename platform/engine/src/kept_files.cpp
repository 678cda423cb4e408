// Files that the player must not lose: written twice, checked when read, and mended from the copy that is
// whole.
#include <fmt/format.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/diagnostics.h"
#include "engine/files.h"

namespace engine::files {
namespace {

namespace fs = std::filesystem;

enum class Found { Absent, Whole, Refused };

std::string copyOf(const std::string& path) {
    return path + std::string(kKeptCopySuffix);
}

// Reads no more than one block past the limit, so that a huge file costs nothing.
std::optional<std::string> readAtMost(const std::string& path, std::size_t largest) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    std::string bytes;
    std::array<char, 1 << 16> block{};
    while (bytes.size() <= largest && file) {
        file.read(block.data(), block.size());
        bytes.append(block.data(), static_cast<std::size_t>(file.gcount()));
    }
    if (file.bad()) {
        return std::nullopt;
    }
    return bytes;
}

// Why the file at the path cannot be used, or "" when it is whole; its bytes are then in `bytes`.
std::string refusalOf(const std::string& path, std::size_t largest, const WholeCheck& whole,
                      std::string& bytes) {
    std::error_code error;
    if (!fs::is_regular_file(path, error)) {
        return "is not a file";
    }
    const std::uintmax_t size = fs::file_size(path, error);
    if (!error && size > largest) {
        return fmt::format("holds {} bytes, more than the {} that it may", size, largest);
    }
    std::optional<std::string> read = readAtMost(path, largest);
    if (!read) {
        return "cannot be read";
    }
    if (read->size() > largest) {
        return fmt::format("holds more than the {} bytes that it may", largest);
    }
    if (!whole(*read)) {
        return "is damaged";
    }
    bytes = std::move(*read);
    return "";
}

Found readCopy(const std::string& path, std::size_t largest, const WholeCheck& whole, std::string& bytes) {
    std::error_code error;
    if (!fs::exists(fs::symlink_status(path, error))) {
        return Found::Absent;
    }
    const std::string refusal = refusalOf(path, largest, whole, bytes);
    if (refusal.empty()) {
        return Found::Whole;
    }
    reportProblem(path + " " + refusal + "; it is not read");
    setAside(path);
    return Found::Refused;
}

bool writeTelling(const std::string& path, std::string_view bytes, Access access) {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(path, error);
    if (fs::exists(status) && !fs::is_regular_file(status) && !fs::is_symlink(status)) {
        setAside(path); // a folder in the way would refuse every write
    }
    if (write(path, bytes, access)) {
        return true;
    }
    reportProblem(fmt::format("Cannot write {}: {}; the next save tries again", path, std::strerror(errno)));
    return false;
}

} // namespace

std::string checkOf(std::string_view bytes) {
    // 64-bit FNV-1a: each step is a one-to-one map of the state, so any change of one byte shows.
    constexpr std::uint64_t kOffset = 14695981039346656037ULL;
    constexpr std::uint64_t kPrime = 1099511628211ULL;
    std::uint64_t hash = kOffset;
    for (const char byte : bytes) {
        hash = (hash ^ static_cast<unsigned char>(byte)) * kPrime;
    }
    return fmt::format("{:016x}", hash);
}

std::optional<std::string> readKept(const std::string& path, std::size_t largest, const WholeCheck& whole,
                                    Access access) {
    const std::string copy = copyOf(path);
    std::string bytes;
    if (readCopy(path, largest, whole, bytes) == Found::Whole) {
        // The same bytes are as whole as the file; any others are written again.
        std::error_code error;
        const bool sameSize = fs::is_regular_file(copy, error) && fs::file_size(copy, error) == bytes.size();
        if (!sameSize || readAtMost(copy, largest) != bytes) {
            writeTelling(copy, bytes, access);
        }
        return bytes;
    }
    if (readCopy(copy, largest, whole, bytes) == Found::Whole) {
        reportProblem("Took " + path + " from its copy " + copy);
        writeTelling(path, bytes, access);
        return bytes;
    }
    return std::nullopt;
}

bool writeKept(const std::string& path, std::string_view bytes, Access access) {
    if (!writeTelling(path, bytes, access)) {
        return false;
    }
    writeTelling(copyOf(path), bytes, access);
    return true;
}

bool keptExists(const std::string& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error)) || fs::exists(fs::symlink_status(copyOf(path), error));
}

bool removeKept(const std::string& path) {
    const bool file = remove(path);
    const bool copy = remove(copyOf(path));
    return file || copy;
}

} // namespace engine::files
