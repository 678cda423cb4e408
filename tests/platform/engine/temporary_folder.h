// A folder of its own for a test, removed with everything in it at the end.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace engine_test {

class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = testing::TempDir() + "engine-XXXXXX";
        // mkdtemp fills in the six X's in place, so it needs a writable buffer, and pattern holds
        // the real name afterwards.
        if (mkdtemp(pattern.data()) == nullptr) {
            ADD_FAILURE() << "no temporary folder";
        }
        m_path = pattern + "/";
    }
    ~TemporaryFolder() {
        std::error_code error;
        // With an error code this overload reports a failed removal without throwing, which a
        // destructor must not do.
        std::filesystem::remove_all(m_path, error);
    }
    // A copy would remove the same folder a second time, possibly while the other object still
    // uses it.
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    // Ends in a slash.
    const std::string& path() const { return m_path; }

    std::string put(const std::string& name, const std::string& bytes) const {
        const std::filesystem::path file = m_path + name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
        return file.string();
    }

    std::string get(const std::string& name) const {
        // A file that cannot be opened reads as an empty string.
        std::ifstream file(m_path + name, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    }

    std::vector<std::string> names() const {
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(m_path)) {
            found.push_back(std::filesystem::relative(entry.path(), m_path).string());
        }
        // Directory iteration has no set order; sorting lets tests compare whole lists.
        std::sort(found.begin(), found.end());
        return found;
    }

private:
    std::string m_path;
};

} // namespace engine_test
